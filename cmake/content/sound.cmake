# The thirteen sound effects: each recipe of assets/sfx is synthesized into
# a WAV and all are packed into data/sound.zda in the game's id order.
# `render-sfx` extracts them again into sfx/ for listening.
set(G3_SFX klonk krack aj blubb jipie chew knirk tada trdoor boink bat klack splash)
set(G3_SFX_GEN ${CMAKE_BINARY_DIR}/gen/sfx)
file(MAKE_DIRECTORY ${G3_SFX_GEN})

set(G3_SFX_WAVS)
foreach(name ${G3_SFX})
  set(recipe ${CMAKE_SOURCE_DIR}/assets/sfx/${name}.sfx)
  add_custom_command(OUTPUT ${G3_SFX_GEN}/${name}.wav
    COMMAND ${G3_RUN_sfxsynth} ${recipe} ${G3_SFX_GEN}/${name}.wav
    DEPENDS ${G3_DEP_sfxsynth} ${recipe}
    COMMENT "Synthesizing ${name}.wav"
    VERBATIM)
  list(APPEND G3_SFX_WAVS ${G3_SFX_GEN}/${name}.wav)
endforeach()

add_custom_command(OUTPUT ${G3_DATA_DIR}/sound.zda
  COMMAND ${G3_RUN_zdatool} pack ${G3_DATA_DIR}/sound.zda ${G3_SFX_WAVS}
  DEPENDS ${G3_DEP_zdatool} ${G3_SFX_WAVS}
  COMMENT "Packing sound.zda"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY G3_DATA ${G3_DATA_DIR}/sound.zda)

set(G3_SFX_OUT ${CMAKE_BINARY_DIR}/sfx)
set(render)
foreach(name ${G3_SFX})
  list(APPEND render COMMAND ${G3_RUN_zdatool} extract ${G3_DATA_DIR}/sound.zda ${name}.wav ${G3_SFX_OUT}/${name}.wav)
endforeach()
add_custom_target(render-sfx
  COMMAND ${CMAKE_COMMAND} -E make_directory ${G3_SFX_OUT}
  ${render}
  COMMENT "Writing the effects of sound.zda to sfx/"
  VERBATIM)
# The archive is built by the `data` target; depending on it (not on the
# file) keeps the pack from running twice in a parallel build.
add_dependencies(render-sfx data)
if(TARGET render-music)
  add_dependencies(render-music render-sfx)
endif()
