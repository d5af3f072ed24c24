# The road-sorting test boards' own checks of a run of check_level_list.cmake: each board is printed with
# its roads, one has a pedestrian pick-up road, and the analytics log holds one start and one completion
# of every level.
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)
file(READ ${DATA}/analytics.jsonl analytics)
foreach(level RANGE 1 ${COUNT})
  foreach(call notifyLevelStarted notifyLevelCompleted)
    expect_count("\"args\":\\[\"${level}\"[^}]*\"call\":\"${call}\"" "${analytics}" 1 "one ${call} of level ${level}")
  endforeach()
endforeach()
expect_count("road board [0-9]+x[0-9]+, [0-9]+ roads" "${out}" ${COUNT} "a printed road board")
if(NOT out MATCHES "picks up pedestrians")
  message(FATAL_ERROR "no board with a pedestrian pick-up road:\n${out}")
endif()
