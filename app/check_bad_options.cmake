# Runs the app with option values it must refuse: each run has to end at once with a non-zero exit and
# one line on stderr naming the option, before any frame runs or any file is written.
cmake_policy(SET CMP0007 NEW)
set(blocker ${WORK}/not-a-folder)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${blocker} "a file where a folder would go")
set(cases
  "--seconds|inf|--seconds"
  "--seconds|1e30|--seconds"
  "--seconds|nan|--seconds"
  "--seconds|-1|--seconds"
  "--scene||--scene"
  "--data||--data"
  "--capture|${blocker}/frames|--capture"
  "--level-list|../levels/main_road|--level-list"
  "--level-list|levels/no_such_list|--level-list"
  "--raster-threads|0|--raster-threads"
  "--raster-threads|65|--raster-threads"
  "--raster-threads|two|--raster-threads"
  "--flag|noRvs|--flag"
  "--flag|=on|--flag"
  "--flag|noRvs=yes|--flag"
  "--flag|noSuchFlag=on|--flag")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 option)
  list(GET parts 1 value)
  list(GET parts 2 named)
  execute_process(COMMAND ${APP} --headless --frames 2 --data ${WORK}/data ${option} "${value}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${option} '${value}': expected a non-zero exit, got '${result}'")
  endif()
  string(STRIP "${err}" err)
  string(FIND "${err}" "\n" newline)
  if(NOT newline EQUAL -1 OR NOT err MATCHES "^puzzle_parade: ${named}")
    message(FATAL_ERROR "${option} '${value}': expected one line about ${named}, got:\n${err}")
  endif()
  if(out MATCHES "frames,")
    message(FATAL_ERROR "${option} '${value}': the app ran:\n${out}")
  endif()
endforeach()

# An option the app does not know, or a known one without its value, is named on the first line, and the
# usage follows.
foreach(case "--bogus|unknown option \"--bogus\"" "--levls|unknown option \"--levls\"" "--frames|--frames needs a value")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 option)
  list(GET parts 1 named)
  execute_process(COMMAND ${APP} --headless --data ${WORK}/data ${option}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result EQUAL 2)
    message(FATAL_ERROR "${option}: expected exit code 2, got '${result}'")
  endif()
  string(FIND "${err}" "\n" newline)
  if(newline EQUAL -1)
    message(FATAL_ERROR "${option}: expected a line naming it and the usage, got:\n${err}")
  endif()
  string(SUBSTRING "${err}" 0 ${newline} first)
  string(SUBSTRING "${err}" ${newline} -1 rest)
  if(NOT first STREQUAL "puzzle_parade: ${named}" OR NOT rest MATCHES "\nusage: puzzle_parade .*--headless")
    message(FATAL_ERROR "${option}: expected 'puzzle_parade: ${named}' and then the usage, got:\n${err}")
  endif()
  if(out MATCHES "frames,")
    message(FATAL_ERROR "${option}: the app ran:\n${out}")
  endif()
endforeach()
