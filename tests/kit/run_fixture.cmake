# Builds one C++ fixture through bcc32.exe, runs it with a fixed standard input in
# a fresh directory and compares its standard output with the expected bytes.
#   cmake -DBCC=... -DSOURCE=x.cpp -DINPUT=x.in -DEXPECTED=x.out -DWORK=dir -P run_fixture.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${BCC}" "-e${WORK}/program.exe" "${SOURCE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE messages ERROR_VARIABLE messages)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/program.exe")
  message(FATAL_ERROR "bcc32.exe failed (${status}):\n${messages}")
endif()
execute_process(COMMAND "${WORK}/program.exe" WORKING_DIRECTORY "${WORK}" INPUT_FILE "${INPUT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the program ended with ${status}:\n${output}\n${errors}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs.\n--- expected\n${expected}\n--- got\n${output}")
endif()
