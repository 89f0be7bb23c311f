# The thirteen music modules: each score of assets/music is compiled by modc
# and all are packed into data/music.zda under the music list's names.
# `render-music` plays every module of the archive into music/ for listening.
set(G3_MUSIC
  0.glimb3-title 1.labyrinth 2.anctemple 3.happytimes 4.almostthere
  5.risingsun 6.deepwildness 7.thechallenge 8.twinrainbow 9.yist
  10.tastyflowers x.levelcomplete y.jingle)
set(G3_MUSIC_GEN ${CMAKE_BINARY_DIR}/gen/music)
file(MAKE_DIRECTORY ${G3_MUSIC_GEN})

set(G3_MUSIC_MODS)
foreach(name ${G3_MUSIC})
  set(score ${CMAKE_SOURCE_DIR}/assets/music/${name}.mus)
  add_custom_command(OUTPUT ${G3_MUSIC_GEN}/${name}.mod
    COMMAND ${G3_RUN_modc} ${score} ${G3_MUSIC_GEN}/${name}.mod
    DEPENDS ${G3_DEP_modc} ${score}
    COMMENT "Compiling ${name}.mod"
    VERBATIM)
  list(APPEND G3_MUSIC_MODS ${G3_MUSIC_GEN}/${name}.mod)
endforeach()

add_custom_command(OUTPUT ${G3_DATA_DIR}/music.zda
  COMMAND ${G3_RUN_zdatool} pack ${G3_DATA_DIR}/music.zda ${G3_MUSIC_MODS}
  DEPENDS ${G3_DEP_zdatool} ${G3_MUSIC_MODS}
  COMMENT "Packing music.zda"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY G3_DATA ${G3_DATA_DIR}/music.zda)

add_custom_target(render-music
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/music
  COMMAND ${G3_RUN_modrender} ${CMAKE_BINARY_DIR}/music
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Writing the modules of music.zda to music/"
  VERBATIM)
# The archive comes from the `data` target; depending on it (not on the
# file) keeps the pack from running twice in a parallel build.
add_dependencies(render-music data modrender)
