# gfx.zda: every picture of the game, drawn by gfxgen from assets/gfx.
set(G3_GFX_DIR ${CMAKE_BINARY_DIR}/gfx)
set(G3_GFX_ENTRIES logo back blocks font fontbig tk-vesk tk-logo storya storyb storyc storyd storye)
set(G3_GFX_BMPS)
foreach(name ${G3_GFX_ENTRIES})
  list(APPEND G3_GFX_BMPS ${G3_GFX_DIR}/${name}.bmp)
endforeach()
file(GLOB G3_GFX_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/gfx/*.txt)

add_custom_command(
  OUTPUT ${G3_GFX_BMPS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${G3_GFX_DIR}
  COMMAND ${G3_RUN_gfxgen} build ${CMAKE_SOURCE_DIR}/assets/gfx ${G3_GFX_DIR}
  DEPENDS ${G3_DEP_gfxgen} ${G3_GFX_SOURCES}
  COMMENT "Drawing the pictures"
  VERBATIM)
add_custom_command(
  OUTPUT ${G3_DATA_DIR}/gfx.zda
  COMMAND ${G3_RUN_zdatool} pack ${G3_DATA_DIR}/gfx.zda ${G3_GFX_BMPS}
  DEPENDS ${G3_DEP_zdatool} ${G3_GFX_BMPS}
  COMMENT "Packing gfx.zda"
  VERBATIM)
# The build fails while a picture is missing or of the wrong size; the
# stamp is written only once the archive has passed.
add_custom_command(
  OUTPUT ${G3_GFX_DIR}/gfx.zda.checked
  COMMAND sh ${CMAKE_SOURCE_DIR}/tests/tools/gfx-archive.sh ${CMAKE_BINARY_DIR} ${G3_TOOLS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${G3_GFX_DIR}/gfx.zda.checked
  DEPENDS ${G3_DATA_DIR}/gfx.zda ${G3_DEP_zdatool} ${CMAKE_SOURCE_DIR}/tests/tools/gfx-archive.sh
  COMMENT "Checking gfx.zda"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY G3_DATA ${G3_DATA_DIR}/gfx.zda ${G3_GFX_DIR}/gfx.zda.checked)

# make preview: the contact sheet of the blocks, every picture as PNG and a
# made-up game screen, all taken back out of the archive the game reads.
set(G3_PREVIEW_DIR ${CMAKE_BINARY_DIR}/preview)
set(G3_PREVIEW_COMMANDS)
foreach(name ${G3_GFX_ENTRIES})
  list(APPEND G3_PREVIEW_COMMANDS
    COMMAND ${G3_RUN_zdatool} extract ${G3_DATA_DIR}/gfx.zda ${name}.bmp ${G3_PREVIEW_DIR}/bmp/${name}.bmp
    COMMAND convert ${G3_PREVIEW_DIR}/bmp/${name}.bmp ${G3_PREVIEW_DIR}/${name}.png)
endforeach()
add_custom_target(preview
  COMMAND ${CMAKE_COMMAND} -E make_directory ${G3_PREVIEW_DIR}/bmp
  ${G3_PREVIEW_COMMANDS}
  COMMAND ${G3_RUN_gfxgen} sheet ${G3_PREVIEW_DIR}/bmp/blocks.bmp ${G3_PREVIEW_DIR}/bmp/font.bmp
          ${G3_PREVIEW_DIR}/bmp/contact.bmp
  COMMAND convert ${G3_PREVIEW_DIR}/bmp/contact.bmp ${G3_PREVIEW_DIR}/blocks-contact.png
  COMMAND ${G3_RUN_gfxgen} mockup ${G3_PREVIEW_DIR}/bmp/blocks.bmp ${G3_PREVIEW_DIR}/bmp/back.bmp
          ${G3_PREVIEW_DIR}/bmp/fontbig.bmp ${G3_PREVIEW_DIR}/bmp/mockup.bmp
  COMMAND convert ${G3_PREVIEW_DIR}/bmp/mockup.bmp ${G3_PREVIEW_DIR}/game-mockup.png
  DEPENDS ${G3_DATA_DIR}/gfx.zda ${G3_DEP_gfxgen} ${G3_DEP_zdatool}
  COMMENT "Writing the picture preview to ${G3_PREVIEW_DIR}"
  VERBATIM)
