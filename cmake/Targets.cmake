# mb_targets_under(DIR OUT): every target defined in DIR and in the folders added below it,
# DIR's own first, once the tree is added (the precompiled headers and the batched compiles
# are set on the targets a tree defines).
function(mb_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    mb_targets_under(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()
