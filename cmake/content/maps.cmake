# The level maps: every text map of assets/levels is checked and compiled
# by levtool into a level file, and all are packed into data/maps.zda.
set(G3_LEVELS_GEN ${CMAKE_BINARY_DIR}/gen/levels)
file(MAKE_DIRECTORY ${G3_LEVELS_GEN})
file(GLOB G3_LEVEL_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/*.txt)

set(G3_LEVEL_BINS)
foreach(text ${G3_LEVEL_TEXTS})
  get_filename_component(name ${text} NAME_WE)
  add_custom_command(OUTPUT ${G3_LEVELS_GEN}/${name}.bin
    COMMAND ${G3_RUN_levtool} check ${text}
    COMMAND ${G3_RUN_levtool} build ${text} ${G3_LEVELS_GEN}/${name}.bin
    DEPENDS ${G3_DEP_levtool} ${text}
    COMMENT "Compiling level ${name}"
    VERBATIM)
  list(APPEND G3_LEVEL_BINS ${G3_LEVELS_GEN}/${name}.bin)
endforeach()

add_custom_command(OUTPUT ${G3_DATA_DIR}/maps.zda
  COMMAND ${G3_RUN_zdatool} pack ${G3_DATA_DIR}/maps.zda ${G3_LEVEL_BINS}
  DEPENDS ${G3_DEP_zdatool} ${G3_LEVEL_BINS}
  COMMENT "Packing maps.zda"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY G3_DATA ${G3_DATA_DIR}/maps.zda)
