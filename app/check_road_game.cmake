# The road family's own checks of a run of check_level_list.cmake with --game road from a fresh data
# folder: the five tutorials, then the first city with every one of its boards drawn (and with COUNT past 6
# the second city, after its vehicle introduction at the same index), and the stored index moved on by one
# per level. With COUNT past 7 the third city, whose single car is handed over from board to board.
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)
expect_count("a Tutorial road level" "${out}" 5 "a tutorial level")
expect_count("level 6 started[^\n]*a Regular road level" "${out}" 1 "the first city")
# Past the tutorials every city is reached through the globe menu, whose Play the bot taps once it shows:
# one menu before each city (COUNT - 5 of them), the first between tutorial 5 and the first city.
math(EXPR menus "${COUNT} - 5")
expect_count("globe menu shown" "${out}" ${menus} "a globe menu")
expect_count("globe menu: play" "${out}" ${menus} "a tap on the globe's Play")
string(FIND "${out}" "level 5 completed" tutorial_end)
string(FIND "${out}" "globe menu shown (stored index 6)" first_menu)
string(FIND "${out}" "level 6 started" first_city)
if(tutorial_end EQUAL -1 OR first_menu LESS tutorial_end OR first_city LESS first_menu)
  message(FATAL_ERROR "the globe menu did not come between tutorial 5 and the first city:\n${out}")
endif()
if(COUNT EQUAL 6)
  # Five tutorial boards and the first city's two.
  expect_count("road board [0-9]+x[0-9]+, [0-9]+ roads" "${out}" 7 "a printed road board")
endif()
if(COUNT GREATER 6)
  # The second city needs the Police car: its index first introduces it, then plays the city and moves on.
  expect_count("level 7 started[^\n]*a Bonus road level" "${out}" 1 "the vehicle introduction at index 7")
  expect_count("level 7 started[^\n]*a Regular road level" "${out}" 1 "the second city at index 7")
endif()
if(COUNT GREATER 7)
  # The third city hands its single car over from board to board: every board is reached and completed.
  expect_count("level 8 started[^\n]*a Bonus road level" "${out}" 1 "the vehicle introduction at index 8")
  expect_count("level 8 started[^\n]*a Regular road level" "${out}" 1 "the third city at index 8")
  expect_count("level 8 completed" "${out}" 1 "the third city completed")
endif()
# A fresh data folder starts at index 1.
math(EXPR after "${COUNT} + 1")
file(READ ${DATA}/settings.json settings)
if(NOT settings MATCHES "\"PersistedValue:RoadSortLevelIndex\": ${after}[,\n ]")
  message(FATAL_ERROR "the stored road index is not ${after} after ${COUNT} levels from index 1:\n${settings}")
endif()
if(NOT out MATCHES "stored level index ${after}")
  message(FATAL_ERROR "the road bot printed no stored index ${after}:\n${out}")
endif()
