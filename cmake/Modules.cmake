# kavelund_library(<name> FOLDER <dir> [TOOL] [EXCLUDE <file names...>] LINKS <libs...>)
# A static library of every .cpp in a folder (not recursive), so that new units need no list edits.
# Every such library is linked into the test runner; all but TOOL libraries also into the program.
function(kavelund_library name)
  cmake_parse_arguments(ARG "TOOL" "FOLDER" "LINKS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${ARG_FOLDER}/${excluded})
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    # A folder whose units are still to come.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
  set_property(GLOBAL APPEND PROPERTY KAVELUND_TEST_LIBRARIES ${name})
  if(NOT ARG_TOOL)
    set_property(GLOBAL APPEND PROPERTY KAVELUND_LIBRARIES ${name})
  endif()
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(kavelund_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# kavelund_sources(<target>): every .cpp of the current folder (not recursive) joins a library made
# in a parent folder, so that a large library's units can stand in sub-folders by subject.
function(kavelund_sources target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
endfunction()

# kavelund_hot_sources(<files...>): units of the current folder whose pixel loops run over whole
# table pictures. They are optimised in the Debug build too (-O2, beyond the sanitizer build's -O1),
# the sanitizers kept, so that the tests that redraw the whole table after every move stay affordable
# there. They skip the precompiled header, which is compiled at the build's own level (clang refuses
# a header built with other -O).
function(kavelund_hot_sources)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "$<$<CONFIG:Debug>:-O2>" SKIP_PRECOMPILE_HEADERS ON)
endfunction()
