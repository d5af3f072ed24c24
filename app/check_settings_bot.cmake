# Runs the app's --levels run with a --bot scenario on a fresh data folder: the scenario's line must say it
# passed and the bot must go on to end the level it ran on.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${APP} --levels 2 --bot ${SCENARIO} --headless --data ${DATA}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the app exited with ${result}\n${out}\n${err}")
endif()
if(NOT out MATCHES "puzzle_parade: ${EXPECTED}")
  message(FATAL_ERROR "no line \"${EXPECTED}\":\n${out}\n${err}")
endif()
if(NOT out MATCHES "puzzle_parade: level 2 completed")
  message(FATAL_ERROR "the level was not played after the scenario:\n${out}")
endif()
