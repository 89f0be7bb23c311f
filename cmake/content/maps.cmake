# The level maps: every text map of assets/levels is checked and compiled
# by levtool into a level file, and all are packed into data/maps.zda.
set(G3_LEVELS_GEN ${CMAKE_BINARY_DIR}/gen/levels)
file(MAKE_DIRECTORY ${G3_LEVELS_GEN})
file(GLOB G3_LEVEL_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/*.txt)

set(G3_LEVEL_BINS)
foreach(text ${G3_LEVEL_TEXTS})
  get_filename_component(name ${text} NAME_WE)
  add_custom_command(OUTPUT ${G3_LEVELS_GEN}/${name}.bin
    COMMAND $<TARGET_FILE:levtool> check ${text}
    COMMAND $<TARGET_FILE:levtool> build ${text} ${G3_LEVELS_GEN}/${name}.bin
    DEPENDS levtool ${text}
    COMMENT "Compiling level ${name}"
    VERBATIM)
  list(APPEND G3_LEVEL_BINS ${G3_LEVELS_GEN}/${name}.bin)
endforeach()

add_custom_command(OUTPUT ${G3_DATA_DIR}/maps.zda
  COMMAND $<TARGET_FILE:zdatool> pack ${G3_DATA_DIR}/maps.zda ${G3_LEVEL_BINS}
  DEPENDS zdatool ${G3_LEVEL_BINS}
  COMMENT "Packing maps.zda"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY G3_DATA ${G3_DATA_DIR}/maps.zda)

# make preview also draws every level whole, as the game's view shows it, into
# preview/levels/.
target_link_libraries(levelshot PRIVATE g3sdl)
set(G3_LEVEL_SHOTS)
foreach(bin ${G3_LEVEL_BINS})
  get_filename_component(name ${bin} NAME_WE)
  list(APPEND G3_LEVEL_SHOTS
    COMMAND $<TARGET_FILE:levelshot> ${bin} ${CMAKE_BINARY_DIR}/preview/bmp/levels/${name}.bmp
    COMMAND convert ${CMAKE_BINARY_DIR}/preview/bmp/levels/${name}.bmp ${CMAKE_BINARY_DIR}/preview/levels/${name}.png)
endforeach()
add_custom_target(preview-levels
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/preview/bmp/levels ${CMAKE_BINARY_DIR}/preview/levels
  ${G3_LEVEL_SHOTS}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Drawing every level into ${CMAKE_BINARY_DIR}/preview/levels"
  VERBATIM)
add_dependencies(preview-levels data levelshot)
add_dependencies(preview preview-levels)
