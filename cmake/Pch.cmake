# Precompiled headers for the heavy outside headers every layer reads (JSON, the log
# formatter, GLM, the standard containers), per target; the physics library adds
# Bullet and test programs GoogleTest. Off with -DMB_PCH=OFF.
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

# mb_precompile(TARGET [HEADERS...]): the common set plus the given headers.
function(mb_precompile target)
  if(NOT MB_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${MB_PCH_COMMON} ${ARGN})
endfunction()

# mb_precompile_tree(DIR): the common set for every C++ library and program defined in
# DIR and below (run once the tree is added, so no folder needs its own line).
function(mb_precompile_tree dir)
  if(NOT MB_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY")
      get_target_property(pch ${t} PRECOMPILE_HEADERS)
      if(NOT pch)
        mb_precompile(${t})
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    mb_precompile_tree(${sub})
  endforeach()
endfunction()
