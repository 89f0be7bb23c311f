# The handheld package of a cross build, in the layout of handheld port
# collections: glimb3-handheld-ARCH.tar.gz holds the start script
# "Glimb 3.sh" and beside it the folder glimb3/ with the stripped game, its
# four archives in data/, libs/ (sdl12-compat, SDL_mixer, libmodplug, made
# by scripts/build-port-libs.sh), licenses/, the pad mapping, port.json,
# README.md, gameinfo.xml, and a screenshot and a cover drawn from the
# game's own first level. scripts/check-port-symbols.sh refuses a package
# that asks a firmware for more than glibc 2.34 and SDL 2.
set(G3_DIST_ROOT ${CMAKE_BINARY_DIR}/dist)
set(G3_DIST_DIR ${G3_DIST_ROOT}/glimb3)
set(G3_DIST ${CMAKE_BINARY_DIR}/glimb3-handheld-${G3_ARCH}.tar.gz)
set(G3_PORT ${CMAKE_BINARY_DIR}/port)
set(G3_HANDHELD ${CMAKE_SOURCE_DIR}/dist/handheld)

# port.json names the architecture as port collections spell it.
set(G3_PORT_ARCH ${G3_ARCH})
if(G3_ARCH STREQUAL "arm64")
  set(G3_PORT_ARCH aarch64)
endif()
configure_file(${G3_HANDHELD}/port.json.in ${G3_PORT}/port.json @ONLY)

set(G3_PORT_LIBS ${G3_PORT}/libs/libSDL-1.2.so.0 ${G3_PORT}/libs/libSDL_mixer-1.2.so.0 ${G3_PORT}/libs/libmodplug.so.1)
add_custom_command(OUTPUT ${G3_PORT_LIBS}
  COMMAND ${CMAKE_COMMAND} -E env "CC=${CMAKE_C_COMPILER}" "CXX=${CMAKE_CXX_COMPILER}"
          "CFLAGS=${G3_TARGET_CFLAGS} -O2" "CXXFLAGS=${G3_TARGET_CXXFLAGS} -O2" "LDFLAGS=${G3_TARGET_LDFLAGS}"
          sh ${CMAKE_SOURCE_DIR}/scripts/build-port-libs.sh ${G3_ARCH} ${G3_TRIPLET} ${CMAKE_SYSROOT} ${G3_PORT}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/build-port-libs.sh ${CMAKE_SOURCE_DIR}/scripts/apt-private.sh
  COMMENT "Building the libraries of the ${G3_ARCH} package"
  VERBATIM)

# The first screen of the first level, doubled, and the same with the
# game's logo over it; drawn by the native build's levelshot.
set(G3_SHOT_LEVEL ${CMAKE_BINARY_DIR}/gen/maps/glimb301.bin)
add_custom_command(OUTPUT ${G3_PORT}/screenshot.png ${G3_PORT}/cover.png
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy ${G3_RUN_levelshot} ${G3_SHOT_LEVEL} ${G3_PORT}/level.bmp
  COMMAND convert ${G3_PORT}/level.bmp -crop 320x240+0+0 +repage -scale 200% ${G3_PORT}/screenshot.png
  COMMAND convert ${G3_PORT}/screenshot.png ( ${CMAKE_BINARY_DIR}/gfx/logo.bmp -transparent magenta -scale 200% )
          -gravity center -composite ${G3_PORT}/cover.png
  DEPENDS ${G3_DEP_levelshot} ${G3_SHOT_LEVEL} data
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Drawing the package's screenshot and cover"
  VERBATIM)

set(G3_DIST_FILES ${G3_HANDHELD}/glimb3.gptk ${G3_HANDHELD}/README.md ${G3_HANDHELD}/gameinfo.xml
    ${G3_PORT}/port.json ${G3_PORT}/screenshot.png ${G3_PORT}/cover.png)
if(EXISTS ${CMAKE_SOURCE_DIR}/LICENSE)
  list(APPEND G3_DIST_FILES ${CMAKE_SOURCE_DIR}/LICENSE)
endif()
set(G3_DIST_ARCHIVES)
foreach(a gfx music maps sound)
  list(APPEND G3_DIST_ARCHIVES ${G3_DATA_DIR}/${a}.zda)
endforeach()

add_custom_command(OUTPUT ${G3_DIST}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${G3_DIST_ROOT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${G3_DIST_DIR}/data ${G3_DIST_DIR}/libs
  COMMAND ${CMAKE_STRIP} -o ${G3_DIST_DIR}/glimb3 $<TARGET_FILE:glimb3>
  COMMAND ${CMAKE_COMMAND} -E copy ${G3_DIST_ARCHIVES} ${G3_DIST_DIR}/data/
  COMMAND ${CMAKE_COMMAND} -E copy ${G3_PORT_LIBS} ${G3_DIST_DIR}/libs/
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${G3_PORT}/licenses ${G3_DIST_DIR}/licenses
  COMMAND ${CMAKE_COMMAND} -E copy ${G3_DIST_FILES} ${G3_DIST_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy "${G3_HANDHELD}/Glimb 3.sh" ${G3_DIST_ROOT}/
  COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/check-port-symbols.sh ${G3_TRIPLET} ${G3_DIST_DIR}
  COMMAND ${CMAKE_COMMAND} -E chdir ${G3_DIST_ROOT} ${CMAKE_COMMAND} -E tar czf ${G3_DIST} "Glimb 3.sh" glimb3
  DEPENDS glimb3 data ${G3_DIST_ARCHIVES} ${G3_DIST_FILES} ${G3_PORT_LIBS} "${G3_HANDHELD}/Glimb 3.sh"
          ${CMAKE_SOURCE_DIR}/scripts/check-port-symbols.sh
  COMMENT "Packing ${G3_DIST}"
  VERBATIM)
add_custom_target(dist-handheld ALL DEPENDS ${G3_DIST})
