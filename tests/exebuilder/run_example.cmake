# Builds one program of examples/ with pseudoexe in a fresh directory, runs it with
# a fixed standard input and compares its output with the expected bytes; then
# again with the same input typed with Windows line ends (CR LF), which must
# make no difference.
#   cmake -DPSEUDOEXE=... -DEXAMPLE=x.txt -DINPUT=x.in -DEXPECTED=x.out -DWORK=dir -P run_example.cmake
if(NOT EXISTS "${INPUT}" OR NOT EXISTS "${EXPECTED}")
  message(FATAL_ERROR "every example needs its input and expected output: ${INPUT}, ${EXPECTED}")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${EXAMPLE}" NAME_WE)
file(COPY "${EXAMPLE}" DESTINATION "${WORK}")
execute_process(COMMAND "${PSEUDOEXE}" "${name}.txt" WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE messages ERROR_VARIABLE messages)
if(NOT status EQUAL 0 OR NOT messages STREQUAL "Ejecutable generado con exito\n")
  message(FATAL_ERROR "pseudoexe ended with ${status}:\n${messages}")
endif()
file(GLOB left "${WORK}/xemo_997373*")
if(left)
  message(FATAL_ERROR "temporary file left behind: ${left}")
endif()
file(READ "${INPUT}" input)
string(REPLACE "\n" "\r\n" input "${input}")
file(WRITE "${WORK}/${name}.crlf" "${input}")
file(READ "${EXPECTED}" expected)
foreach(typed "${INPUT}" "${WORK}/${name}.crlf")
  execute_process(COMMAND "${WORK}/${name}.exe" WORKING_DIRECTORY "${WORK}" INPUT_FILE "${typed}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}.exe with ${typed} ended with ${status}:\n${output}\n${errors}")
  endif()
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "output with ${typed} differs.\n--- expected\n${expected}\n--- got\n${output}")
  endif()
endforeach()
