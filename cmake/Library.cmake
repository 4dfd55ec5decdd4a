# mb_library(NAME DIR [DEPS ...]): a static library of every .cpp under DIR.
# Sources are globbed so that adding a file needs no CMake edit.
function(mb_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# Test programs link the whole game each; with their debug information a build folder holds
# ~8 GB of them. They are compiled and linked without it unless MB_TEST_DEBUG_INFO is on (the
# default in Debug builds, so the sanitizer and fuzz builds keep file and line in their
# reports): debug information is a third of a test file's compile time.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(_mb_test_debug_default ON)
else()
  set(_mb_test_debug_default OFF)
endif()
option(MB_TEST_DEBUG_INFO "compile and link test programs with their debug information" ${_mb_test_debug_default})
# A test program compiles its files in batches of MB_TEST_UNITY_BATCH, each batch one unit:
# the headers and the templates they share are then read and instantiated once a batch.
# A file whose helpers cannot share a unit with the others carries SKIP_UNITY_BUILD_INCLUSION.
option(MB_TEST_UNITY "compile each test program's files in batches" ON)
set(MB_TEST_UNITY_BATCH 8 CACHE STRING "files per batch of a test program")

# Outside Debug builds the test programs' own code is compiled without optimisation (-O0;
# the libraries they test keep theirs): -O2 costs a test batch a third more compile time
# than -O1, and -O1 10-25% more than -O0. The test code itself does little work.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(_mb_test_opt_default OFF)
else()
  set(_mb_test_opt_default ON)
endif()
option(MB_TEST_NO_OPT "compile the test programs' own code without optimisation (-O0)" ${_mb_test_opt_default})

# mb_test_flags(TARGET): the compile and link flags every test target shares.
function(mb_test_flags target)
  if(MB_TEST_NO_OPT)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  if(NOT MB_TEST_DEBUG_INFO)
    target_compile_options(${target} PRIVATE -g0)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_options(${target} PRIVATE -Wl,--strip-debug)
    endif()
  endif()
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
  mb_precompile(${name} mb_pch_tests)
  mb_test_flags(${name})
  if(MB_TEST_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${MB_TEST_UNITY_BATCH})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "MB_ASSETS_DIR=${MB_ASSETS_DIR};SDL_AUDIODRIVER=dummy")
endfunction()
