# Compiles the kit's Ada units in KIT_DIR, where their sources are, and makes
# their ALI files read-only so that gnatmake uses them as they are.
#   cmake -DGNATMAKE=... -DKIT_DIR=... -DUNITS=pantalla,pseudo,... -P build_ada_kit.cmake
string(REPLACE "," ";" UNITS "${UNITS}")
# What an earlier build left: its compiled units, and sources of units the kit
# no longer has (a stale body would be taken for a unit's).
set(kept)
foreach(unit ${UNITS})
  list(APPEND kept ${KIT_DIR}/${unit}.ads ${KIT_DIR}/${unit}.adb)
endforeach()
file(GLOB old ${KIT_DIR}/*.ali ${KIT_DIR}/*.o ${KIT_DIR}/*.ads ${KIT_DIR}/*.adb)
list(REMOVE_ITEM old ${kept})
if(old)
  file(REMOVE ${old})
endif()
set(sources)
foreach(unit ${UNITS})
  if(EXISTS ${KIT_DIR}/${unit}.adb)
    list(APPEND sources ${unit}.adb)
  else()
    list(APPEND sources ${unit}.ads)
  endif()
endforeach()
# The kit reads like the standard library it sits beside: GNAT's warnings and
# style checks, with no warning left.
execute_process(
  COMMAND ${GNATMAKE} -c -q -O2 -gnatwa -gnatwe -gnaty3abcefhiklmnprt ${sources}
  WORKING_DIRECTORY ${KIT_DIR}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The Ada kit does not compile")
endif()
file(GLOB alis ${KIT_DIR}/*.ali)
file(CHMOD ${alis} PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
