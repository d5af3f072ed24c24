# Runs bots with a --data that names a regular file, so no save can succeed: each bot still plays its levels,
# the failed save is reported in exactly one line, and the run exits non-zero since nothing was stored.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(blocker ${WORK}/data-is-a-file)
file(WRITE ${blocker} "a file where the data folder would go")
# name|options (comma-separated)|line every played level prints|how many
set(cases
  "main road|--levels,3|level [0-9]+ completed|3"
  "road|--game,road,--levels,2|level [0-9]+ completed|2"
  "balance|--game,balance,--levels,2|solves level [0-9]+ in|4"
  "hexa|--game,hexa,--levels,2|hexa board [0-9]+: level [0-9]+ started|2")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 options)
  list(GET parts 2 played)
  list(GET parts 3 count)
  string(REPLACE "," ";" options "${options}")
  execute_process(COMMAND ${APP} --headless --data ${blocker} ${options}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  set(out "${out}\n${err}")
  if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${name}: expected a non-zero exit, got '${result}':\n${out}")
  endif()
  expect_count("could not save[^\n]*" "${out}" 1 "${name}: a failed save line")
  # The hexagon family's lives and free ads add their own line, once for the whole run of failures.
  if(name STREQUAL "hexa")
    expect_count("Could not save LivesManager preferences[^\n]*" "${out}" 1 "${name}: the lives' failed save line")
  endif()
  expect_count("${played}" "${out}" ${count} "${name}: '${played}'")
  file(READ ${blocker} left)
  if(NOT left STREQUAL "a file where the data folder would go")
    message(FATAL_ERROR "${name}: the file named by --data was changed")
  endif()
endforeach()
