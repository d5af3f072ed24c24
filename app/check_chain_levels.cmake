# Runs the bot over the main road's first seventeen levels on a new data folder and checks its chain levels
# (1, the story's opening, and 17, its middle): each is started at the stored index it should have, completed by its own chain (the bot's taps
# land on nothing that acts) with exactly one level-completed event, and leaves the stored index one
# higher; none is failed or skipped.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${APP} --levels 17 --headless --data ${DATA}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the app exited with ${result}\n${out}\n${err}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)

file(READ ${DATA}/analytics.jsonl analytics)
foreach(level 1 17)
  # The stored index a level starts at is the one the level before it left.
  expect_count("level ${level} started \\(stored index ${level}\\)" "${out}" 1 "level ${level} to start at index ${level}")
  expect_count("level ${level} started \\(stored index ${level}\\), chain" "${out}" 1 "level ${level} to be a chain level")
  expect_count("level ${level} completed" "${out}" 1 "level ${level} to complete")
  expect_count("\"args\":\\[\"${level}\"[^}]*\"call\":\"notifyLevelCompleted\"" "${analytics}" 1
               "one level-completed event of level ${level}")
  foreach(call notifyLevelFailed notifyLevelSkipped)
    expect_count("\"args\":\\[\"${level}\"[^}]*\"call\":\"${call}\"" "${analytics}" 0 "${call} of level ${level}")
  endforeach()
endforeach()
expect_count("level [0-9]+ failed" "${out}" 0 "a failed level")
# The bot holds the third level's fast-forward button through a touch: the game runs at least twice as
# fast while it is held, and back at normal speed afterwards.
expect_count("fast-forward held: time scale [2-9]\\.[0-9]+" "${out}" 1 "the fast-forward button held once")
expect_count("fast-forward eased back to time scale 1" "${out}" 1 "the speed back at 1 after the hold")

file(READ ${DATA}/settings.json settings)
string(JSON index GET "${settings}" ints "PersistedValue:LevelIndex")
if(NOT index EQUAL 18)
  message(FATAL_ERROR "stored level index ${index} after seventeen levels, expected 18")
endif()
