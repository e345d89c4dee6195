# Helpers shared by the front-end and C++ translator tests: in-process
# translation of a source text, and starting a program with its own
# arguments and environment. Included by both test folders; defined once.
if(NOT TARGET pseudo_test_support)
  add_library(pseudo_test_support STATIC
    ${CMAKE_CURRENT_LIST_DIR}/cpp_translation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/run_program.cpp
  )
  target_include_directories(pseudo_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
  target_link_libraries(pseudo_test_support PUBLIC pseudo_cpp GTest::gtest)
endif()
