# Batched ("unity") compiles: a few files of one folder of a library are compiled as one
# unit, so the headers and templates they share are read and instantiated once a batch
# (about half the compile time at 4 files a batch). Batches never cross a folder, so a file
# added to one folder regroups that folder alone. A file whose helpers cannot share a unit
# with its neighbours (the same name in two anonymous namespaces) is listed in
# MB_UNITY_SKIP below and compiles on its own. -DMB_UNITY_LIBS=0 compiles every file alone.
set(MB_UNITY_LIBS 4 CACHE STRING "files per batch of a library (0 or 1: one unit a file)")

# Files that keep a unit of their own, relative to the source root.
set(MB_UNITY_SKIP
  content/scenes/reward_popups_ui.cpp
  content/units/unit_avatar.cpp
  platform/gui/event_system.cpp
  platform/gui/skin_painter.cpp
  platform/web/md5.cpp
  services/common/kx_common.cpp
  services/cross_promo/cross_promo_data.cpp
  services/cross_promo/cross_promo_item.cpp)

# mb_unity(TARGET BATCH): the target's .cpp files in batches of BATCH, by folder.
function(mb_unity target batch)
  if(NOT batch GREATER 1)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(by_folder "")
  foreach(src ${srcs})
    if(NOT src MATCHES "\\.cpp$" OR src MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${path})
    if(rel IN_LIST MB_UNITY_SKIP)
      continue()
    endif()
    get_filename_component(folder ${rel} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(APPEND by_folder ${key})
    list(APPEND files_${key} ${src})
  endforeach()
  list(REMOVE_DUPLICATES by_folder)
  foreach(key ${by_folder})
    set(n 0)
    foreach(src ${files_${key}})
      math(EXPR chunk "${n} / ${batch}")
      set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${key}_${chunk})
      math(EXPR n "${n} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# mb_unity_tree(DIR): every static library defined in DIR and below, once the tree is added.
function(mb_unity_tree dir)
  mb_targets_under(${dir} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      mb_unity(${t} ${MB_UNITY_LIBS})
    endif()
  endforeach()
endfunction()
