# The configure step of the page with one of its tools out of sight must stop
# with a message that names the Debian package that brings the tool. The other
# tools are named as the build found them; the one hidden, HIDDEN (its cache
# variable) looked for as FILE, is looked for again with every folder that
# holds FILE ignored. With HIDDEN empty, Node is reached through a link in a
# folder of its own instead, and the configure step must find its modules.
#
# Variables: SOURCE_DIR, WORK_DIR, GENERATOR, MAKE_PROGRAM, CXX_COMPILER, the
# tools as found (EMCMAKE, NODE, NODE_MODULES, ESBUILD), HIDDEN, FILE
# and PACKAGE.
foreach(variable SOURCE_DIR WORK_DIR GENERATOR MAKE_PROGRAM CXX_COMPILER EMCMAKE NODE NODE_MODULES ESBUILD)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "missing_tool_test.cmake needs -D ${variable}=...")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(tools MAGIC_ITEM_EMCMAKE=${EMCMAKE} MAGIC_ITEM_NODE=${NODE} MAGIC_ITEM_NODE_MODULES=${NODE_MODULES}
          MAGIC_ITEM_ESBUILD=${ESBUILD})
set(ignored)
if(HIDDEN)
  list(FILTER tools EXCLUDE REGEX "^${HIDDEN}=")
  # Every folder where the configure step could find it: those of the PATH
  # and the Node modules' folders, the real ones too.
  string(REPLACE ":" ";" folders "$ENV{PATH}")
  list(APPEND folders /usr/share/nodejs /usr/lib/nodejs /usr/lib/node_modules /usr/local/lib/node_modules)
  foreach(folder IN LISTS folders)
    if(EXISTS "${folder}/${FILE}")
      file(REAL_PATH "${folder}" real_folder)
      list(APPEND ignored "${folder}" "${real_folder}")
    endif()
  endforeach()
else()
  # Node through a link in a folder of its own: its modules are found all the same.
  list(FILTER tools EXCLUDE REGEX "^MAGIC_ITEM_(NODE|NODE_MODULES)=")
  file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere/bin")
  file(CREATE_LINK "${NODE}" "${WORK_DIR}/elsewhere/bin/node" SYMBOLIC)
  list(APPEND tools MAGIC_ITEM_NODE=${WORK_DIR}/elsewhere/bin/node)
endif()
list(TRANSFORM tools PREPEND "-D")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DBUILD_TESTING=OFF
    -DMAGIC_ITEM_WEB=ON ${tools} "-DCMAKE_IGNORE_PATH=${ignored}"
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
string(REGEX REPLACE "[ \n]+" " " said "${log}")
if(NOT HIDDEN)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "With Node reached through a link, the configure step failed (${status}):\n${log}")
  endif()
elseif(status EQUAL 0)
  message(FATAL_ERROR "With ${FILE} hidden, the configure step did not stop:\n${log}")
elseif(NOT said MATCHES "install the Debian package ${PACKAGE} ")
  message(FATAL_ERROR "With ${FILE} hidden, the configure step's message does not name ${PACKAGE}:\n${log}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
