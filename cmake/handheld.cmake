# The handheld package of a cross build: glimb3-handheld-ARCH.tar.gz holds
# one folder, glimb3/, with the stripped game, its four archives in data/,
# the start script and README of dist/handheld, and the licence.
set(G3_DIST_ROOT ${CMAKE_BINARY_DIR}/dist)
set(G3_DIST_DIR ${G3_DIST_ROOT}/glimb3)
set(G3_DIST ${CMAKE_BINARY_DIR}/glimb3-handheld-${G3_ARCH}.tar.gz)
set(G3_DIST_FILES ${CMAKE_SOURCE_DIR}/dist/handheld/glimb3.sh ${CMAKE_SOURCE_DIR}/dist/handheld/README.txt)
if(EXISTS ${CMAKE_SOURCE_DIR}/LICENSE)
  list(APPEND G3_DIST_FILES ${CMAKE_SOURCE_DIR}/LICENSE)
endif()
set(G3_DIST_ARCHIVES)
foreach(a gfx music maps sound)
  list(APPEND G3_DIST_ARCHIVES ${G3_DATA_DIR}/${a}.zda)
endforeach()

add_custom_command(OUTPUT ${G3_DIST}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${G3_DIST_ROOT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${G3_DIST_DIR}/data
  COMMAND ${CMAKE_STRIP} -o ${G3_DIST_DIR}/glimb3 $<TARGET_FILE:glimb3>
  COMMAND ${CMAKE_COMMAND} -E copy ${G3_DIST_ARCHIVES} ${G3_DIST_DIR}/data/
  COMMAND ${CMAKE_COMMAND} -E copy ${G3_DIST_FILES} ${G3_DIST_DIR}/
  COMMAND ${CMAKE_COMMAND} -E chdir ${G3_DIST_ROOT} ${CMAKE_COMMAND} -E tar czf ${G3_DIST} glimb3
  DEPENDS glimb3 data ${G3_DIST_ARCHIVES} ${G3_DIST_FILES}
  COMMENT "Packing ${G3_DIST}"
  VERBATIM)
add_custom_target(dist-handheld ALL DEPENDS ${G3_DIST})
