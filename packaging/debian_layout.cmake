# Run by CPack on its staging tree before the Debian package is built, to lay
# it out as Debian asks of a game: the programs move from the binary folder
# to /usr/games and lose their .comment section, the manual pages are
# compressed, and the changelog joins the copyright file, compressed too; the
# lintian overrides go where lintian looks for them. No time stamp or file
# name goes into the compressed files, so that the same sources give the same
# package.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(MAGIC_ITEM_GZIP gzip REQUIRED)
set(staging "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

function(compress file)
  execute_process(COMMAND "${MAGIC_ITEM_GZIP}" -9 -n -f "${file}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(bindir "${staging}/${CPACK_MAGIC_ITEM_BINDIR}")
set(games "${staging}/games")
if(NOT bindir STREQUAL games)
  file(MAKE_DIRECTORY "${games}")
  foreach(program IN LISTS CPACK_MAGIC_ITEM_PROGRAMS)
    file(RENAME "${bindir}/${program}" "${games}/${program}")
  endforeach()
  file(GLOB left_in_bindir "${bindir}/*")
  if(NOT left_in_bindir)
    file(REMOVE_RECURSE "${bindir}")
  endif()
endif()

# The strip at install time keeps the compiler's .comment section, which
# Debian's own strip (dh_strip) removes; it only names the compilers.
if(CPACK_OBJCOPY_EXECUTABLE)
  foreach(program IN LISTS CPACK_MAGIC_ITEM_PROGRAMS)
    execute_process(COMMAND "${CPACK_OBJCOPY_EXECUTABLE}" --remove-section=.comment "${games}/${program}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()

file(GLOB_RECURSE pages "${staging}/*")
list(FILTER pages INCLUDE REGEX "/man/man[1-9][^/]*/[^/]+\\.[1-9][^/.]*$")
foreach(page IN LISTS pages)
  compress("${page}")
endforeach()

set(changelog "${staging}/${CPACK_MAGIC_ITEM_DOC_DIR}/changelog")
file(COPY_FILE "${CPACK_MAGIC_ITEM_CHANGELOG}" "${changelog}")
file(CHMOD "${changelog}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
compress("${changelog}")

set(overrides "${staging}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(COPY_FILE "${CPACK_MAGIC_ITEM_LINTIAN_OVERRIDES}" "${overrides}/magic-item")
file(CHMOD "${overrides}/magic-item" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
