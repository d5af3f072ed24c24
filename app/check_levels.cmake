# Runs the app's --levels run twice on one data folder and checks the stored level index and the analytics
# log: each run moves the index 5 on, and every level played was reported started and completed exactly
# once by each forwarder (the publisher's SDK, the event analytics service, the mobile analytics service).
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)
file(REMOVE_RECURSE ${DATA})

function(run_levels expected_index)
  execute_process(COMMAND ${APP} --levels 5 --headless --data ${DATA}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the app exited with ${result}\n${out}\n${err}")
  endif()
  # (The level bot's own lines: a hexagon board's lines name the family's board level too.)
  string(REGEX MATCHALL "puzzle_parade: level [0-9]+ started" started "${out}")
  string(REGEX MATCHALL "puzzle_parade: level [0-9]+ completed" completed "${out}")
  list(LENGTH started started_count)
  list(LENGTH completed completed_count)
  if(NOT started_count EQUAL 5 OR NOT completed_count EQUAL 5)
    message(FATAL_ERROR "expected 5 level starts and ends, got ${started_count} and ${completed_count}:\n${out}")
  endif()
  file(READ ${DATA}/settings.json settings)
  string(JSON index GET "${settings}" ints "PersistedValue:LevelIndex")
  if(NOT index EQUAL expected_index)
    message(FATAL_ERROR "stored level index ${index}, expected ${expected_index}")
  endif()
endfunction()

run_levels(6)
run_levels(11)

# "service call arg0 arg1 ..." for every record of the analytics log.
read_analytics_calls(${DATA}/analytics.jsonl)

foreach(level RANGE 1 10)
  expect_once("PublisherSdk notifyLevelStarted ${level}")
  expect_once("PublisherSdk notifyLevelCompleted ${level}")
  expect_once("EventAnalytics addProgressionEvent Start ${level}")
  expect_once("EventAnalytics addProgressionEvent Complete ${level}")
  expect_once("MobileAnalytics trackProgressionEvent Started Levels ${level}")
  expect_once("MobileAnalytics trackProgressionEvent Completed Levels ${level}")
endforeach()
foreach(c IN LISTS calls)
  if(c MATCHES "notifyLevelStarted 11|Start 11$|Levels 11$")
    message(FATAL_ERROR "level 11 was never played, yet the log has \"${c}\"")
  endif()
endforeach()
