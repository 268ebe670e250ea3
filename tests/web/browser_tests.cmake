# Each test method of tests/web/*_test.py is a test of its own,
# Page.Class.test_name, run in a browser of its own: a new file or method is
# found when the build is configured, and a change to a test file configures
# the build again. A test marked timing holds the lock page_timing and runs
# alone: the load of the tests beside it stretched the page's tasks past
# 50 ms. A test marked axe is left out where axe-core is missing.
file(GLOB browser_test_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*_test.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${browser_test_files} web/browser.py web/list_tests.py)
execute_process(
  COMMAND ${MAGIC_ITEM_SELENIUM_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/web/list_tests.py ${browser_test_files}
  RESULT_VARIABLE listed OUTPUT_VARIABLE browser_tests ERROR_VARIABLE listing_errors)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "The browser tests could not be listed:\n${listing_errors}")
endif()
string(STRIP "${browser_tests}" browser_tests)
string(REPLACE "\n" ";" browser_tests "${browser_tests}")
set(axe_argument)
if(MAGIC_ITEM_AXE)
  set(axe_argument --axe ${MAGIC_ITEM_AXE})
endif()
set(left_out_for_axe 0)
foreach(browser_test IN LISTS browser_tests)
  separate_arguments(browser_test UNIX_COMMAND "${browser_test}")
  list(POP_FRONT browser_test test_file test_name)
  if("axe" IN_LIST browser_test AND NOT MAGIC_ITEM_AXE)
    math(EXPR left_out_for_axe "${left_out_for_axe} + 1")
    continue()
  endif()
  add_test(NAME Page.${test_name}
    COMMAND ${CMAKE_COMMAND} -E env MAGIC_ITEM_CHROMIUM=${MAGIC_ITEM_CHROMIUM}
      MAGIC_ITEM_CHROMEDRIVER=${MAGIC_ITEM_CHROMEDRIVER}
      ${MAGIC_ITEM_SELENIUM_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/web/${test_file}.py
      --page ${MAGIC_ITEM_PAGE} --program $<TARGET_FILE:magic-item>
      --catalog $<TARGET_FILE:magic-item-catalog> --screenshots ${CMAKE_CURRENT_BINARY_DIR}/web/screenshots
      ${axe_argument} ${test_name})
  set_tests_properties(Page.${test_name} PROPERTIES LABELS "browser;${browser_test}")
  if("timing" IN_LIST browser_test)
    set_tests_properties(Page.${test_name} PROPERTIES RESOURCE_LOCK page_timing RUN_SERIAL ON)
  endif()
endforeach()
if(left_out_for_axe GREATER 0)
  message(STATUS "${left_out_for_axe} of the page's accessibility tests are left out: they need axe-core "
                 "(npm ci --ignore-scripts at the top of the sources)")
endif()
