# Build-time half of kavelund_resource_library(): lists SOURCE_DIR, writes OUTPUT.qrc and runs
# rcc --binary into OUTPUT when the listing or any listed file changed.
# Inputs: RCC, SOURCE_DIR, OUTPUT.
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "Resource library folder not found: ${SOURCE_DIR}")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
list(FILTER files EXCLUDE REGEX "(^|/)\\.")  # no hidden files (editor and VCS leftovers)
list(SORT files)

set(qrc "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
foreach(file IN LISTS files)
  string(REPLACE "&" "&amp;" alias "${file}")
  string(REPLACE "<" "&lt;" alias "${alias}")
  string(REPLACE "&" "&amp;" path "${SOURCE_DIR}/${file}")
  string(REPLACE "<" "&lt;" path "${path}")
  string(APPEND qrc "  <file alias=\"${alias}\">${path}</file>\n")
endforeach()
string(APPEND qrc "</qresource>\n</RCC>\n")

set(qrc_file "${OUTPUT}.qrc")
set(stale TRUE)
if(EXISTS "${OUTPUT}" AND EXISTS "${qrc_file}")
  file(READ "${qrc_file}" old_qrc)
  if(old_qrc STREQUAL qrc)
    set(stale FALSE)
    foreach(file IN LISTS files)
      if("${SOURCE_DIR}/${file}" IS_NEWER_THAN "${OUTPUT}")
        set(stale TRUE)
        break()
      endif()
    endforeach()
  endif()
endif()
if(NOT stale)
  return()
endif()

# The listing is kept only once rcc has succeeded, so a failed run is retried next time.
file(WRITE "${qrc_file}.tmp" "${qrc}")
# Format version 1 carries no modification times; zlib only, so readers need no zstd.
execute_process(
  COMMAND "${RCC}" --binary --format-version 1 --no-zstd -o "${OUTPUT}.tmp" "${qrc_file}.tmp"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${OUTPUT}.tmp" "${qrc_file}.tmp")
  message(FATAL_ERROR "rcc failed for ${qrc_file}")
endif()
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
file(RENAME "${qrc_file}.tmp" "${qrc_file}")
