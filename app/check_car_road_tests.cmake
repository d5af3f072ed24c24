# The car-road test levels' own checks of a run of check_level_list.cmake: the bot drew every entrance's
# route (one "car road" line each: 1 + 2 + 2 + 1 entrances) and each level was completed once.
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)
expect_count("car road [0-9]+: [0-9]+ cells, [0-9]+ buses" "${out}" 6 "a car road the bot drew")
foreach(level RANGE 1 ${COUNT})
  expect_count("level ${level} completed" "${out}" 1 "the completion of level ${level}")
endforeach()
