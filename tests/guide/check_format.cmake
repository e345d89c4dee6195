# Fails with the problems found in the guide's example marks, if any.
#   cmake -DPROBLEMS=problems.txt -P check_format.cmake
file(READ "${PROBLEMS}" problems)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "docs/guia.md:\n${problems}")
endif()
