# The console module, shared by the runtime library and the kit. The kit compiles
# these same sources into its own library, so generated programs link one archive.
add_library(pseudo_console STATIC console.cpp console_encoding.cpp)
set_target_properties(pseudo_console PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(pseudo_console PUBLIC ${PROJECT_SOURCE_DIR})
