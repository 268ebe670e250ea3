# Installs the build into a fresh prefix of its own, as a user without root
# would, then runs the installed program on a short session and checks that
# its manual page is in place, and that the rest is where the README says.
#
# Variables: BUILD_DIR, CONFIG, PREFIX, BINDIR, MANDIR, DOCDIR, DATADIR,
# MANUAL (the manual page as the build configured it); WEB_PAGE (the built web
# page) when the page is built, which then must be installed too, with the
# site folder beside it.
foreach(variable BUILD_DIR PREFIX BINDIR MANDIR DOCDIR DATADIR MANUAL)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "install_test.cmake needs -D ${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
set(config_option)
if(CONFIG)
  set(config_option --config "${CONFIG}")
endif()
# A DESTDIR from the caller's environment would put the files elsewhere.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DESTDIR
          "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${config_option}
  RESULT_VARIABLE install_status
  OUTPUT_VARIABLE install_log
  ERROR_VARIABLE install_log)
if(NOT install_status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${install_status}):\n${install_log}")
endif()

set(program "${PREFIX}/${BINDIR}/magic-item${CMAKE_EXECUTABLE_SUFFIX}")
if(NOT EXISTS "${program}")
  message(FATAL_ERROR "no program at ${program}; installed:\n${install_log}")
endif()

set(input "${PREFIX}.input")
file(WRITE "${input}" "42\nq\n")
execute_process(
  COMMAND "${program}"
  INPUT_FILE "${input}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
set(expected [=[
Please enter a seed: Pick a function
  a --- potions
  b --- scrolls
  c --- rings
  d --- rods
  e --- staves
  f --- wands
  g --- books and tomes
  h --- jewels and jewelry
  i --- cloaks and robes
  j --- boots and gloves
  k --- girdles and helms
  l --- bags and bottles
  m --- dusts and stones
  n --- household items and tools
  o --- musical instruments
  p --- the weird stuff
  q --- quit
  r --- armor
  s --- weapons
  t --- true random
]=])
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the installed program ended with status ${status}, not 0")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the installed program printed\n[${output}]\nin the place of\n[${expected}]")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "the installed program wrote to standard error:\n${errors}")
endif()

set(page "${PREFIX}/${MANDIR}/man6/magic-item.6")
if(NOT EXISTS "${page}")
  message(FATAL_ERROR "no manual page at ${page}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${MANUAL}" "${page}" RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the installed manual page ${page} differs from ${MANUAL}")
endif()

set(installed_files "${BINDIR}/magic-item-catalog${CMAKE_EXECUTABLE_SUFFIX}" "${MANDIR}/man6/magic-item-catalog.6"
    "${DOCDIR}/LICENSE" "${DOCDIR}/odds.md" "${DATADIR}/applications/magic-item.desktop"
    "${DATADIR}/metainfo/example.c_seed_1cf2c617.magic_item.metainfo.xml")
foreach(program magic-item magic-item-catalog)
  list(APPEND installed_files "${DATADIR}/bash-completion/completions/${program}"
    "${DATADIR}/zsh/vendor-completions/_${program}" "${DATADIR}/fish/vendor_completions.d/${program}.fish")
endforeach()
if(WEB_PAGE)
  list(APPEND installed_files "${DATADIR}/applications/magic-item-web.desktop"
    "${DATADIR}/metainfo/example.c_seed_1cf2c617.magic_item_page.metainfo.xml"
    "${DATADIR}/icons/hicolor/192x192/apps/magic-item.png" "${DATADIR}/icons/hicolor/512x512/apps/magic-item.png"
    "${DATADIR}/icons/hicolor/scalable/apps/magic-item.svg")
endif()
foreach(installed IN LISTS installed_files)
  if(NOT EXISTS "${PREFIX}/${installed}")
    message(FATAL_ERROR "nothing installed at ${PREFIX}/${installed}")
  endif()
endforeach()

if(WEB_PAGE)
  set(installed_page "${PREFIX}/${DATADIR}/magic-item/magic-item.html")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WEB_PAGE}" "${installed_page}" RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "the installed page ${installed_page} is missing or differs from ${WEB_PAGE}")
  endif()
  # The site folder beside it, file for file.
  get_filename_component(site "${WEB_PAGE}" DIRECTORY)
  file(GLOB site_files RELATIVE "${site}/site" "${site}/site/*")
  if(NOT site_files)
    message(FATAL_ERROR "no site folder beside ${WEB_PAGE}")
  endif()
  foreach(file IN LISTS site_files)
    set(installed_file "${PREFIX}/${DATADIR}/magic-item/site/${file}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${site}/site/${file}" "${installed_file}"
      RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "the installed ${installed_file} is missing or differs from the site's ${file}")
    endif()
  endforeach()
endif()
