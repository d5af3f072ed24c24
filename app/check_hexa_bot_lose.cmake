# The hexagon bot on a board too small to win: level 1 made of four cells with a goal of 500, from stored
# values of 100 coins and no boosters. The first loss is continued for the 100 coins (three stacks go,
# the same board plays on); the next losses, with no coins left, go home for a life each and the bot taps
# Play again. Three boards end lost, two lives are left of five, and the stored level stays at 1: one
# past the none won.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK}/content)
file(WRITE ${WORK}/content/levels/map_1.json [=[
{"type": "MapDataLevelConfigSO", "fields": {"Goals": [{"Type": "AnyColor", "Target": 500}], "Difficulty": "Hard",
 "LevelData": {"Cells": [{"Row": 0, "Col": 0, "State": "Open"}, {"Row": 1, "Col": 0, "State": "Open"},
                         {"Row": 0, "Col": 1, "State": "Open"}, {"Row": -1, "Col": 0, "State": "Open"}]}}}
]=])
file(WRITE ${WORK}/data/settings.json [=[
{"format": 1, "ints": {"FirstGame": 1, "Coin": 100, "Hammer": 0, "Move": 0, "Shuffle": 0, "CurrentLevel": 1,
                       "CurrentLuckyWheel": 1}}
]=])
execute_process(COMMAND ${APP} --game hexa --levels 3 --headless --data ${WORK}/data --content ${WORK}/content
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the app exited with ${result}\n${out}\n${err}")
endif()
foreach(expected
    "hexa board 1: level 1 lost after [0-9]+ drops and [0-9]+ clears, coins 100, lives 5, stored level 1"
    "hexa board 1: continues for 100 coins"
    "hexa board 1: level 1 lost after [0-9]+ drops and [0-9]+ clears, coins 0, lives 5, stored level 1"
    "hexa board 1: goes home for a life"
    "hexa board 3: goes home for a life"
    "hexa bot won 0 of 3 boards, stored level 1")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "missing \"${expected}\"\n${out}")
  endif()
endforeach()
string(REGEX MATCHALL "hexa home: level 1, taps Play" plays "${out}")
list(LENGTH plays play_count)
if(NOT play_count EQUAL 3)
  message(FATAL_ERROR "expected three plays from the home view, found ${play_count}\n${out}")
endif()
file(READ ${WORK}/data/settings.json stored)
if(NOT stored MATCHES "\"Lives\": 2" OR NOT stored MATCHES "\"Coin\": 0")
  message(FATAL_ERROR "expected 2 lives and 0 coins stored\n${stored}")
endif()
