# Installing: the icons drawn from the block sheet, the screenshots, and
# the install rules of install-files.cmake. `make install` builds the parts
# named in G3_INSTALL_TARGETS and then runs cmake --install.
set(G3_ICON_SIZES 32 48 64 128)
set(G3_ICONS)
foreach(size ${G3_ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}/glimb3.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${G3_RUN_gfxgen} icon ${G3_GFX_DIR}/blocks.bmp ${size} ${icon}
    DEPENDS ${G3_DEP_gfxgen} ${G3_GFX_DIR}/blocks.bmp
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND G3_ICONS ${icon})
endforeach()
set(icon ${CMAKE_BINARY_DIR}/icons/scalable/glimb3.svg)
add_custom_command(OUTPUT ${icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/scalable
  COMMAND ${G3_RUN_gfxgen} icon ${G3_GFX_DIR}/blocks.bmp scalable ${icon}
  DEPENDS ${G3_DEP_gfxgen} ${G3_GFX_DIR}/blocks.bmp
  COMMENT "Drawing the scalable icon"
  VERBATIM)
list(APPEND G3_ICONS ${icon})
# The block sheet comes from the `data` target; depending on it keeps the
# pictures from being drawn twice in a parallel build.
add_custom_target(icons ALL DEPENDS ${G3_ICONS})
add_dependencies(icons data)

include(${CMAKE_CURRENT_LIST_DIR}/install-files.cmake)
set(G3_INSTALL_TARGETS data icons)
set(entries ${G3_INSTALL_FILES})
while(entries)
  list(POP_FRONT entries dest kind src)
  get_filename_component(dir ${dest} DIRECTORY)
  get_filename_component(name ${dest} NAME)
  if(kind STREQUAL "PROGRAM")
    install(PROGRAMS ${CMAKE_SOURCE_DIR}/${src} DESTINATION ${dir} RENAME ${name})
  elseif(kind STREQUAL "TARGET")
    # As a target, so that cmake --install --strip strips it.
    if(NOT name STREQUAL src)
      message(FATAL_ERROR "install-files.cmake: the program ${src} installs as ${name}: a target keeps its name")
    endif()
    install(TARGETS ${src} RUNTIME DESTINATION ${dir})
    list(APPEND G3_INSTALL_TARGETS ${src})
  elseif(kind STREQUAL "BUILT")
    install(FILES ${CMAKE_BINARY_DIR}/${src} DESTINATION ${dir} RENAME ${name})
  elseif(kind STREQUAL "FILE")
    install(FILES ${CMAKE_SOURCE_DIR}/${src} DESTINATION ${dir} RENAME ${name})
  elseif(kind STREQUAL "PREFIXED")
    # The prefix is known only now (cmake --install --prefix may change
    # it); the file is written straight to its place, so that a root
    # install writes nothing into the build tree.
    install(CODE "
      set(out \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dest}\")
      message(STATUS \"Installing: \${out}\")
      file(READ \"${CMAKE_SOURCE_DIR}/${src}\" text)
      string(REPLACE \"@PREFIX@\" \"\${CMAKE_INSTALL_PREFIX}\" text \"\${text}\")
      file(WRITE \"\${out}\" \"\${text}\")")
  else()
    message(FATAL_ERROR "install-files.cmake: unknown kind ${kind} for ${dest}")
  endif()
endwhile()
add_custom_target(install-parts DEPENDS ${G3_INSTALL_TARGETS})

# make screenshots: the pictures the metainfo names, for publishing at the
# address it gives. Three levels as the game's own tile view draws them
# (levelshot), a screenful each, doubled as the -x2 window shows them.
set(G3_SCREENSHOTS glimb301:0 glimb305:560 glimb310:2080)
set(G3_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
set(G3_SCREENSHOT_COMMANDS)
foreach(shot ${G3_SCREENSHOTS})
  string(REPLACE ":" ";" shot ${shot})
  list(GET shot 0 level)
  list(GET shot 1 x)
  list(APPEND G3_SCREENSHOT_COMMANDS
    COMMAND ${G3_RUN_levelshot} ${CMAKE_BINARY_DIR}/gen/maps/${level}.bin ${G3_SCREENSHOT_DIR}/${level}.bmp
    COMMAND convert ${G3_SCREENSHOT_DIR}/${level}.bmp -crop 320x192+${x}+0 +repage -scale 200% ${G3_SCREENSHOT_DIR}/${level}.png
    COMMAND ${CMAKE_COMMAND} -E rm ${G3_SCREENSHOT_DIR}/${level}.bmp)
endforeach()
add_custom_target(screenshots
  COMMAND ${CMAKE_COMMAND} -E make_directory ${G3_SCREENSHOT_DIR}
  ${G3_SCREENSHOT_COMMANDS}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Drawing the screenshots into ${G3_SCREENSHOT_DIR}"
  VERBATIM)
add_dependencies(screenshots data levelshot)
