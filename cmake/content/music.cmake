# The thirteen music modules: each score of assets/music is compiled by modc
# and all are packed into data/music.zda under the music list's names.
# `render-music` plays every module of the archive into music/ for listening.
set(G3_MUSIC
  0.glimb3-title 1.labyrinth 2.anctemple 3.happytimes 4.almostthere
  5.risingsun 6.deepwildness 7.thechallenge 8.twinrainbow 9.yist
  10.tastyflowers x.levelcomplete y.jingle)
list(TRANSFORM G3_MUSIC PREPEND ${CMAKE_SOURCE_DIR}/assets/music/ OUTPUT_VARIABLE G3_MUSIC_SCORES)
list(TRANSFORM G3_MUSIC_SCORES APPEND .mus)
g3_compile_and_pack(music mod "Compiling" TOOL modc SOURCES ${G3_MUSIC_SCORES})

add_custom_target(render-music
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/music
  COMMAND ${G3_RUN_modrender} ${CMAKE_BINARY_DIR}/music
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Writing the modules of music.zda to music/"
  VERBATIM)
# The archive comes from the `data` target; depending on it (not on the
# file) keeps the pack from running twice in a parallel build.
add_dependencies(render-music data modrender)
