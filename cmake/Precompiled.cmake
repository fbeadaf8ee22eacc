# kavelund_precompile(<target> core|widgets|tests): compiles the headers most units of a target
# include once, so that a cold build (CI on a clean clone) stays short.
option(KAVELUND_PCH "Use precompiled headers" ON)
function(kavelund_precompile target kind)
  if(KAVELUND_PCH AND TARGET ${target})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${kind}.h)
    endif()
  endif()
endfunction()
