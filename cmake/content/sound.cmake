# The thirteen sound effects: each recipe of assets/sfx is synthesized into
# a WAV and all are packed into data/sound.zda in the game's id order.
# `render-sfx` extracts them again into sfx/ for listening.
set(G3_SFX klonk krack aj blubb jipie chew knirk tada trdoor boink bat klack splash)
list(TRANSFORM G3_SFX PREPEND ${CMAKE_SOURCE_DIR}/assets/sfx/ OUTPUT_VARIABLE G3_SFX_RECIPES)
list(TRANSFORM G3_SFX_RECIPES APPEND .sfx)
g3_compile_and_pack(sound wav "Synthesizing" TOOL sfxsynth SOURCES ${G3_SFX_RECIPES})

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
