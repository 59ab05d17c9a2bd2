# Link rules the build refuses to break (checked when CMake configures).

# Every target `target` links, directly or through others, into the variable `out`.
function(zoo_linked_targets target out)
  set(_seen "")
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(NOT TARGET ${_t})
      continue()
    endif()
    get_target_property(_deps ${_t} LINK_LIBRARIES)
    get_target_property(_ideps ${_t} INTERFACE_LINK_LIBRARIES)
    foreach(_d IN LISTS _deps _ideps)
      if(_d AND TARGET ${_d} AND NOT _d IN_LIST _seen)
        list(APPEND _seen ${_d})
        list(APPEND _todo ${_d})
      endif()
    endforeach()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# zoo_forbid_link(target lib...): target must reach none of the libs.
function(zoo_forbid_link target)
  zoo_linked_targets(${target} _linked)
  foreach(_lib ${ARGN})
    if(_lib IN_LIST _linked)
      message(FATAL_ERROR "${target} must not link ${_lib}")
    endif()
  endforeach()
endfunction()

# The runtime's layers link one way: none reaches itself again.
foreach(_lib platform_base platform_gfx platform_files platform_backend platform_runtime
             platform_ui platform_media platform_sdl platform_testing)
  zoo_forbid_link(${_lib} ${_lib})
endforeach()
zoo_forbid_link(platform_base platform_gfx platform_backend platform_runtime)
zoo_forbid_link(platform_backend platform_runtime platform_ui)
zoo_forbid_link(zoo platform_testing)
zoo_forbid_link(platform_testing platform_sdl PkgConfig::SDL2 PkgConfig::SDL2_TTF)
