# Precompiled headers for the heavy outside headers every layer reads (JSON, the log
# formatter, GLM, the standard containers): one precompiled set, built once by mb_pch and
# reused by every library and program (a precompiled header is large: one per target
# would fill the disk). The test programs reuse a second set, mb_pch_tests, which adds
# GoogleTest and GoogleMock. Off with -DMB_PCH=OFF.
# With ccache the compiler is told to let ccache cache through precompiled headers.
option(MB_PCH "Precompile the heavy outside headers" ON)

if(MB_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

set(MB_PCH_COMMON
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <nlohmann/json.hpp>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>)
set(MB_PCH_TESTS ${MB_PCH_COMMON} <gtest/gtest.h> <gmock/gmock.h>)

# mb_pch_set(NAME HEADERS <headers...> USES <targets...>): a library that builds one
# precompiled set, compiled with the usage requirements of USES (definitions that change
# what the headers declare, such as the log formatter's, must match the set's users').
function(mb_pch_set name)
  cmake_parse_arguments(ARG "" "" "HEADERS;USES" ${ARGN})
  if(NOT MB_PCH OR TARGET ${name})
    return()
  endif()
  set(stub ${CMAKE_BINARY_DIR}/${name}_stub.cpp)
  file(WRITE ${stub} "// Builds a shared set of precompiled headers.\n")
  add_library(${name} STATIC ${stub})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# mb_pch_target(): the set of the libraries and programs, with the engine's requirements.
function(mb_pch_target)
  mb_pch_set(mb_pch HEADERS ${MB_PCH_COMMON} USES mb_engine)
endfunction()

# mb_precompile(TARGET [SET]): the target compiles with a shared set (mb_pch by default).
function(mb_precompile target)
  set(set mb_pch)
  if(ARGC GREATER 1)
    set(set ${ARGV1})
  endif()
  if(NOT MB_PCH OR target STREQUAL set)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${set})
endfunction()

# mb_precompile_tree(DIR): every C++ library and program defined in DIR and below that
# links the engine (so its flags match the shared set), once the tree is added.
function(mb_precompile_tree dir)
  if(NOT MB_PCH)
    return()
  endif()
  mb_targets_under(${dir} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE")
      get_target_property(pch ${t} PRECOMPILE_HEADERS)
      get_target_property(reuse ${t} PRECOMPILE_HEADERS_REUSE_FROM)
      if(NOT pch AND NOT reuse)
        mb_precompile(${t})
      endif()
    endif()
  endforeach()
endfunction()
