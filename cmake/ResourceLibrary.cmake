# kavelund_resource_library(<target> SOURCE_DIR <dir> OUTPUT <file> [DEPENDS <targets or files>...])
# Builds a picture/sound library: a Qt binary resource file (rcc --binary) of every file under
# SOURCE_DIR, which holds one folder per resource type (bitmap/, jpeg/, wave/, cursor/). The folder
# is listed at build time, so its files may be made by earlier build rules named in DEPENDS.
# Identical input gives byte-identical output: entries are sorted and no time stamps are written.
set(KAVELUND_RESOURCE_LIBRARY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ResourceLibraryBuild.cmake)

function(kavelund_resource_library target)
  cmake_parse_arguments(ARG "" "SOURCE_DIR;OUTPUT" "DEPENDS" ${ARGN})
  if(NOT ARG_SOURCE_DIR OR NOT ARG_OUTPUT)
    message(FATAL_ERROR "kavelund_resource_library(${target}): SOURCE_DIR and OUTPUT are required")
  endif()
  get_filename_component(source_dir ${ARG_SOURCE_DIR} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(output ${ARG_OUTPUT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  # The listing must happen on every build (files may appear or vanish without a configure run);
  # the script itself skips rcc when the output is already up to date.
  set(check ${CMAKE_CURRENT_BINARY_DIR}/${target}.check)
  set_source_files_properties(${check} PROPERTIES SYMBOLIC TRUE)
  add_custom_command(
    OUTPUT ${check}
    BYPRODUCTS ${output} ${output}.qrc
    COMMAND ${CMAKE_COMMAND}
      -DRCC=$<TARGET_FILE:Qt6::rcc>
      -DSOURCE_DIR=${source_dir}
      -DOUTPUT=${output}
      -P ${KAVELUND_RESOURCE_LIBRARY_SCRIPT}
    DEPENDS ${ARG_DEPENDS} ${KAVELUND_RESOURCE_LIBRARY_SCRIPT}
    COMMENT "Resource library ${target}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${check})
  set_property(TARGET ${target} PROPERTY KAVELUND_RESOURCE_FILE ${output})
endfunction()
