# Builds one Ada test of the kit's units with gnatmake, with GNAT's warnings and
# style checks as errors, and runs it (with TEST.in as its input when there is
# one); the test reports its failed checks and ends with status 1.
#   cmake -DGNATMAKE=... -DKIT=... -DSOURCE_DIR=... -DTEST=name -DWORK=dir -P run_kit_test.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SOURCE_DIR}/checks.ads ${SOURCE_DIR}/checks.adb ${SOURCE_DIR}/${TEST}.adb DESTINATION ${WORK})
execute_process(
  COMMAND ${GNATMAKE} -q -gnatwa -gnatwe -gnaty3abcefhiklmnprt -I${KIT} ${TEST}.adb
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gnatmake ${TEST}.adb:\n${output}")
endif()
set(input)
if(EXISTS ${SOURCE_DIR}/${TEST}.in)
  set(input INPUT_FILE ${SOURCE_DIR}/${TEST}.in)
endif()
execute_process(
  COMMAND ${WORK}/${TEST}
  WORKING_DIRECTORY ${WORK}
  ${input}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST} ended with ${status}:\n${output}")
endif()
