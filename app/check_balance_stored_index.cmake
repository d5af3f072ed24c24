# The balance bot from a stored sort level index START (written into the settings file before the run):
# the level selection shows that level, scrolled into view, the bot taps it by a touch (level NEXT: START,
# or 1 for a START below 1), solves it, its continue opens the level after it and the stored index rises
# by one. With BROKEN set the content's
# first hand-made sort level holds a weight out of range: the run names the file and the field once, and
# plays a generated level 1 in its place that takes moves to solve.
file(REMOVE_RECURSE ${WORK})
set(content_option "")
if(BROKEN)
  file(COPY ${CONTENT}/ DESTINATION ${WORK}/content)
  file(WRITE ${WORK}/content/balancescale/levels/sort_level_1.json [=[
{"type": "BalanceScale.SortScaleConfig", "fields": {
  "colors": {"asset": "balancescale/palettes/bright"},
  "scales": [{"left": 2, "right": 2}],
  "stacks": [{"weights": [{"colorIndex": 0, "weight": 2147483647}]}, {"weights": [{"colorIndex": 1, "weight": 2}]},
             {"weights": [{"colorIndex": 0, "weight": 2}]}, {"weights": [{"colorIndex": 1, "weight": 2}]}]}}
]=])
  set(content_option --content ${WORK}/content)
endif()
file(WRITE ${WORK}/data/settings.json "{\"format\": 1, \"ints\": {\"PersistedValue:BalanceSortLevelIndex\": ${START}}}\n")
execute_process(COMMAND ${APP} --game balance --levels 1 --headless --data ${WORK}/data ${content_option}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the app exited with ${result}\n${out}\n${err}")
endif()
math(EXPR after "${NEXT} + 1")
foreach(expected
    "balance sort: level selection shows [0-9]+ levels, ${NEXT} playable, taps level ${NEXT}\n"
    "balance sort: solves level ${NEXT} in [1-9][0-9]* moves"
    "balance sort: shows the completion screen, taps continue\n[^\n]*balance sort: level ${after} shows its HUD\n"
    "balance sort: back on the home menu, the sort level index rose from ${NEXT} to ${after}\n"
    "balance bot solved 1 of 1 sort levels and 1 of 1 count levels")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "missing \"${expected}\"\n${out}\n${err}")
  endif()
endforeach()
string(REGEX MATCHALL "\\[Error\\][^\n]*" errors "${out}\n${err}")
if(BROKEN)
  # Counted by their marks: an error's text may hold a ';', which would split it as a list.
  string(REGEX MATCHALL "\\[Error\\]" marks "${out}\n${err}")
  list(LENGTH marks error_count)
  if(NOT error_count EQUAL 1 OR NOT errors MATCHES
     "balancescale/levels/sort_level_1: stacks/0/weights/0/weight: 2147483647 is out of range")
    message(FATAL_ERROR "expected one error naming the record's file and field, found ${error_count}:\n${errors}\n${out}")
  endif()
elseif(errors)
  message(FATAL_ERROR "the run logged an error:\n${errors}\n${out}")
endif()
file(READ ${WORK}/data/settings.json settings)
string(JSON index GET "${settings}" ints "PersistedValue:BalanceSortLevelIndex")
if(NOT index EQUAL after)
  message(FATAL_ERROR "the stored sort level index is ${index}, not ${after}\n${out}")
endif()
