# make uninstall: cmake -DPREFIX=... [-DDESTDIR=...] -P cmake/uninstall.cmake
# Removes every file of install-files.cmake, then the game's own
# directories once empty. Under a DESTDIR every directory left empty up to
# DESTDIR goes too, so a staged install leaves nothing; on the real system
# shared directories (share/icons, share/man ...) stay.
include(${CMAKE_CURRENT_LIST_DIR}/install-files.cmake)
if(NOT PREFIX)
  message(FATAL_ERROR "uninstall.cmake: PREFIX is not set")
endif()
set(root "${DESTDIR}${PREFIX}")

# rmdir takes a directory only when it is empty.
function(remove_if_empty dir)
  if(IS_DIRECTORY "${dir}" AND NOT IS_SYMLINK "${dir}")
    execute_process(COMMAND rmdir "${dir}" OUTPUT_QUIET ERROR_QUIET)
  endif()
endfunction()

set(entries ${G3_INSTALL_FILES})
set(dirs)
while(entries)
  list(POP_FRONT entries dest kind src)
  if(EXISTS "${root}/${dest}" OR IS_SYMLINK "${root}/${dest}")
    message(STATUS "Removing ${root}/${dest}")
    file(REMOVE "${root}/${dest}")
  endif()
  get_filename_component(dir ${dest} DIRECTORY)
  list(APPEND dirs ${dir})
endwhile()
foreach(dir ${G3_INSTALL_DIRS})
  remove_if_empty("${root}/${dir}")
endforeach()

if(DESTDIR)
  # Each file's directory, then its parents: a parent goes once its
  # children have.
  list(REMOVE_DUPLICATES dirs)
  foreach(dir ${dirs})
    set(path "${PREFIX}/${dir}")
    while(NOT path STREQUAL "/" AND NOT path STREQUAL "")
      remove_if_empty("${DESTDIR}${path}")
      get_filename_component(path "${path}" DIRECTORY)
    endwhile()
  endforeach()
endif()
