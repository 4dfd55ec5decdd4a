# mb_library(NAME DIR [DEPS ...]): a static library of every .cpp under DIR.
# Sources are globbed so that adding a file needs no CMake edit.
function(mb_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# mb_test(NAME DIR [DEPS ...]): one GoogleTest program of the .cpp files in DIR (not below it).
function(mb_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE mb_test_support ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  mb_precompile(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "MB_ASSETS_DIR=${MB_ASSETS_DIR};SDL_AUDIODRIVER=dummy")
endfunction()
