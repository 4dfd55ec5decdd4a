# Precompiled headers for the heavy outside headers every layer reads (JSON, the log
# formatter, GLM, the standard containers): one precompiled set, built once by mb_pch and
# reused by every library and program (a precompiled header is large: one per target
# would fill the disk). Off with -DMB_PCH=OFF.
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

# mb_pch_target(): the library that builds the shared set, with the engine's usage
# requirements (the log formatter's definitions must match its users').
function(mb_pch_target)
  if(NOT MB_PCH OR TARGET mb_pch)
    return()
  endif()
  set(stub ${CMAKE_BINARY_DIR}/mb_pch_stub.cpp)
  file(WRITE ${stub} "// Builds the shared precompiled headers.\n")
  add_library(mb_pch STATIC ${stub})
  target_link_libraries(mb_pch PRIVATE mb_engine)
  target_precompile_headers(mb_pch PRIVATE ${MB_PCH_COMMON})
endfunction()

# mb_precompile(TARGET): the target compiles with the shared set.
function(mb_precompile target)
  if(NOT MB_PCH OR target STREQUAL "mb_pch")
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM mb_pch)
endfunction()

# mb_precompile_tree(DIR): every C++ library and program defined in DIR and below that
# links the engine (so its flags match the shared set), once the tree is added.
function(mb_precompile_tree dir)
  if(NOT MB_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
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
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    mb_precompile_tree(${sub})
  endforeach()
endfunction()
