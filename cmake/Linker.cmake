# The linker: lld when the compiler can use it (the game and its ~70 test programs link
# large static libraries; lld links them several times faster than GNU ld), else the
# compiler's own. -DMB_LINKER=bfd|gold|lld|mold picks one; -DMB_LINKER=default the compiler's.
# The static libraries are thin archives (lists of their object files): the game library is
# ~110 MB of objects, and a full archive copies them all again after every edited file.
include(CheckLinkerFlag)
set(MB_LINKER "auto" CACHE STRING "linker: auto (lld when present), default, or a -fuse-ld= name")

if(MB_LINKER STREQUAL "auto")
  check_linker_flag(CXX "-fuse-ld=lld" MB_HAVE_LLD)
  if(MB_HAVE_LLD)
    set(_mb_linker lld)
  endif()
elseif(NOT MB_LINKER STREQUAL "default")
  check_linker_flag(CXX "-fuse-ld=${MB_LINKER}" MB_HAVE_LINKER_${MB_LINKER})
  if(NOT MB_HAVE_LINKER_${MB_LINKER})
    message(FATAL_ERROR "MB_LINKER=${MB_LINKER}: the compiler cannot link with -fuse-ld=${MB_LINKER}")
  endif()
  set(_mb_linker ${MB_LINKER})
endif()
if(_mb_linker)
  add_link_options(-fuse-ld=${_mb_linker})
  message(STATUS "Linking with ${_mb_linker}")
else()
  message(STATUS "Linking with the compiler's default linker")
endif()

option(MB_THIN_ARCHIVES "static libraries as thin archives (they name the objects in the build folder)" ON)
if(MB_THIN_ARCHIVES)
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
endif()
