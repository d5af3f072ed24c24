# Runs the bot over the sideways-drag levels on a new data folder: each level is started at its stored index
# as a sideways drag, completed through the bot's drag with exactly one level-completed event and none
# failed or skipped, and the stored index ends one past the last.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${APP} --level-list levels/drag_levels --levels 3 --headless --data ${DATA}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the app exited with ${result}\n${out}\n${err}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)

file(READ ${DATA}/analytics.jsonl analytics)
foreach(level 1 2 3)
  expect_count("level ${level} started \\(stored index ${level}\\), sideways drag" "${out}" 1
               "level ${level} to start at index ${level} as a sideways drag")
  expect_count("level ${level} completed" "${out}" 1 "level ${level} to complete")
  expect_count("\"args\":\\[\"${level}\"[^}]*\"call\":\"notifyLevelCompleted\"" "${analytics}" 1
               "one level-completed event of level ${level}")
  foreach(call notifyLevelFailed notifyLevelSkipped)
    expect_count("\"args\":\\[\"${level}\"[^}]*\"call\":\"${call}\"" "${analytics}" 0 "${call} of level ${level}")
  endforeach()
endforeach()
expect_count("level [0-9]+ failed" "${out}" 0 "a failed level")

file(READ ${DATA}/settings.json settings)
string(JSON index GET "${settings}" ints "PersistedValue:LevelIndex")
if(NOT index EQUAL 4)
  message(FATAL_ERROR "stored level index ${index} after the three drag levels, expected 4")
endif()
