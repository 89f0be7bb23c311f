# Installing: the icons drawn from the block sheet, and the install rules
# of install-files.cmake. `make install` builds the parts named in
# G3_INSTALL_TARGETS and then runs cmake --install.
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
    install(PROGRAMS $<TARGET_FILE:${src}> DESTINATION ${dir} RENAME ${name})
    list(APPEND G3_INSTALL_TARGETS ${src})
  elseif(kind STREQUAL "BUILT")
    install(FILES ${CMAKE_BINARY_DIR}/${src} DESTINATION ${dir} RENAME ${name})
  elseif(kind STREQUAL "FILE")
    install(FILES ${CMAKE_SOURCE_DIR}/${src} DESTINATION ${dir} RENAME ${name})
  else()
    message(FATAL_ERROR "install-files.cmake: unknown kind ${kind} for ${dest}")
  endif()
endwhile()
add_custom_target(install-parts DEPENDS ${G3_INSTALL_TARGETS})
