# The newest entry of the Debian changelog (CHANGELOG), its first line, names
# VERSION, the project's version: "magic-item (VERSION) unstable; ...".
file(STRINGS "${CHANGELOG}" newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^magic-item \\(([^)]+)\\) ")
  message(FATAL_ERROR "The changelog's first line names no version of magic-item: ${newest_entry}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "The changelog's newest entry is version ${CMAKE_MATCH_1}; the project's is ${VERSION} "
                      "(project() in CMakeLists.txt): the two must be the same")
endif()
