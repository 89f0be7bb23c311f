# The level maps: every text map of assets/levels is checked and compiled
# by levtool into a level file, and all are packed into data/maps.zda.
file(GLOB G3_LEVEL_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/*.txt)
g3_compile_and_pack(maps bin "Compiling level" TOOL levtool build CHECK SOURCES ${G3_LEVEL_TEXTS})
set(G3_LEVEL_BINS ${maps_FILES})

# make preview also draws every level whole, as the game's view shows it, into
# preview/levels/.
target_link_libraries(levelshot PRIVATE g3sdl)
set(G3_LEVEL_SHOTS)
foreach(bin ${G3_LEVEL_BINS})
  get_filename_component(name ${bin} NAME_WE)
  list(APPEND G3_LEVEL_SHOTS
    COMMAND ${G3_RUN_levelshot} ${bin} ${CMAKE_BINARY_DIR}/preview/bmp/levels/${name}.bmp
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
