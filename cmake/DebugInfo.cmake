# How much debug information an optimised build with debug information (RelWithDebInfo)
# carries; Debug builds, and so the sanitizer and fuzz builds, always carry all of it.
#   lean   (the default) -g without GCC's variable-tracking assignments: the same symbols,
#          types and line tables (backtraces with files and lines, breakpoints, stepping,
#          printing globals and members); locals and arguments of optimised code are found
#          less often ("<optimized out>" in gdb). Clang has no such pass: there it is -g.
#   full   -g as CMake gives it: variables tracked through every register move.
#   lines  -g1: functions and line tables only (backtraces with files and lines; gdb shows
#          no variables or types).
# The test programs carry none unless MB_TEST_DEBUG_INFO is on (cmake/Library.cmake).
set(MB_DEBUG_INFO lean CACHE STRING "debug information of RelWithDebInfo builds: lean, full or lines")
set_property(CACHE MB_DEBUG_INFO PROPERTY STRINGS lean full lines)
if(NOT MB_DEBUG_INFO MATCHES "^(lean|full|lines)$")
  message(FATAL_ERROR "MB_DEBUG_INFO=${MB_DEBUG_INFO}: lean, full or lines")
endif()

if(MB_DEBUG_INFO STREQUAL "lean")
  add_compile_options("$<$<AND:$<CONFIG:RelWithDebInfo>,$<COMPILE_LANG_AND_ID:CXX,GNU>>:-fno-var-tracking-assignments>"
    "$<$<AND:$<CONFIG:RelWithDebInfo>,$<COMPILE_LANG_AND_ID:C,GNU>>:-fno-var-tracking-assignments>")
elseif(MB_DEBUG_INFO STREQUAL "lines")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()
