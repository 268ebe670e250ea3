# The page, one file with its module and scripts, stays within its budget of
# bytes, so that a phone on a slow link has it soon.
#   cmake -D PAGE=... -D LIMIT=... -P page_size_test.cmake
file(SIZE "${PAGE}" size)
if(size GREATER LIMIT)
  message(FATAL_ERROR "The page is ${size} bytes, over its budget of ${LIMIT}")
endif()
message(STATUS "The page is ${size} bytes, within its budget of ${LIMIT}")
