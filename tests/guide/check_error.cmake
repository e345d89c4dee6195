# One program of the guide that must not translate: pseudocpp, pseudoexe and
# pseudoada each stop on it with status 1 and exactly the expected line (in a
# UTF-8 console, as the guide is written), and pseudoexe leaves nothing behind.
#   cmake -DPSEUDOCPP=... -DPSEUDOEXE=... -DPSEUDOADA=... -DSOURCE=x.txt
#         -DEXPECTED=x.err -DWORK=dir -P check_error.cmake
file(READ "${EXPECTED}" expected)
get_filename_component(name "${SOURCE}" NAME_WE)
foreach(tool "${PSEUDOCPP}" "${PSEUDOEXE}" "${PSEUDOADA}")
  get_filename_component(toolName "${tool}" NAME)
  set(dir "${WORK}/${toolName}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(COPY "${SOURCE}" DESTINATION "${dir}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 "${tool}" "${name}.txt"
                  WORKING_DIRECTORY "${dir}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 1 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "${toolName} ended with ${status}:\n${output}\n--- expected\n${expected}")
  endif()
endforeach()
file(GLOB left "${WORK}/pseudoexe/xemo_997373*" "${WORK}/pseudoexe/*.exe")
if(left)
  message(FATAL_ERROR "pseudoexe left ${left}")
endif()
