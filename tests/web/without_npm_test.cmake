# The sources as a checkout without `npm ci` has them: every entry at the top
# of SOURCE_DIR but the npm folder, linked from a folder under WORK_DIR. Their
# configure step with the page and its browser tests must say that it leaves
# the accessibility tests out for want of axe-core, and leave them out, and
# keep the other browser tests. The tools are those that the build found.
foreach(variable SOURCE_DIR WORK_DIR GENERATOR EMCMAKE NODE CHROMIUM CHROMEDRIVER SELENIUM_PYTHON)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "without_npm_test.cmake needs -D ${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
set(sources "${WORK_DIR}/sources")
file(MAKE_DIRECTORY "${sources}")
file(GLOB entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
list(REMOVE_ITEM entries node_modules)
foreach(entry IN LISTS entries)
  file(CREATE_LINK "${SOURCE_DIR}/${entry}" "${sources}/${entry}" SYMBOLIC)
endforeach()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${sources}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    -DBUILD_TESTING=ON -DMAGIC_ITEM_WEB=ON -DMAGIC_ITEM_EMCMAKE=${EMCMAKE} -DMAGIC_ITEM_NODE=${NODE}
    -DMAGIC_ITEM_CHROMIUM=${CHROMIUM} -DMAGIC_ITEM_CHROMEDRIVER=${CHROMEDRIVER}
    -DMAGIC_ITEM_SELENIUM_PYTHON=${SELENIUM_PYTHON}
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The configure step without the npm folder failed (${status}):\n${log}")
endif()
foreach(said
    "of the page's accessibility tests are left out: they need axe-core"
    "leaves out Lighthouse's scores: they need Lighthouse")
  string(FIND "${log}" "${said}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The configure step without the npm folder did not say \"${said}\":\n${log}")
  endif()
endforeach()

function(count_tests result)
  execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK_DIR}/build" -N ${ARGN}
    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT listing MATCHES "Total Tests: ([0-9]+)")
    message(FATAL_ERROR "ctest -N ${ARGN} failed in the build without the npm folder:\n${listing}")
  endif()
  set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
count_tests(with_axe -L axe)
count_tests(in_the_browser -L browser)
if(NOT with_axe EQUAL 0 OR in_the_browser EQUAL 0)
  message(FATAL_ERROR "Without the npm folder the build has ${with_axe} tests that run axe-core (none expected) "
                      "and ${in_the_browser} browser tests (some expected)")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
