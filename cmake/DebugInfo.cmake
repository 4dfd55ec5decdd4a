# How much debug information an optimised build with debug information (RelWithDebInfo)
# carries; Debug builds, and so the sanitizer and fuzz builds, always carry all of it.
#   lines  (the default) -g1: functions, inlined calls and line tables. Backtraces (gdb,
#          a debugger attached to a crash, perf and callgrind) name every frame with its
#          file and line, and breakpoints and stepping work by line; gdb shows no local
#          variables, arguments or types (print a value in a Debug build, or with full).
#          About a sixth less compile work for a library unit than lean.
#   lean   -g without GCC's variable-tracking assignments: the same symbols, types and line
#          tables as full; locals and arguments of optimised code are found less often
#          ("<optimized out>"). About a tenth less than full. Clang has no such pass: there
#          it is -g.
#   full   -g as CMake gives it: variables tracked through every register move.
# The test programs carry none unless MB_TEST_DEBUG_INFO is on (cmake/Library.cmake).
set(MB_DEBUG_INFO lines CACHE STRING "debug information of RelWithDebInfo builds: lines, lean or full")
set_property(CACHE MB_DEBUG_INFO PROPERTY STRINGS lines lean full)
if(NOT MB_DEBUG_INFO MATCHES "^(lines|lean|full)$")
  message(FATAL_ERROR "MB_DEBUG_INFO=${MB_DEBUG_INFO}: lines, lean or full")
endif()

if(MB_DEBUG_INFO STREQUAL "lean")
  add_compile_options(
    "$<$<AND:$<CONFIG:RelWithDebInfo>,$<COMPILE_LANG_AND_ID:CXX,GNU>>:-fno-var-tracking-assignments>"
    "$<$<AND:$<CONFIG:RelWithDebInfo>,$<COMPILE_LANG_AND_ID:C,GNU>>:-fno-var-tracking-assignments>")
elseif(MB_DEBUG_INFO STREQUAL "lines")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()
