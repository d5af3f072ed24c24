# Plays the same bot run twice, each from a fresh data folder with frame capture, and requires the same
# frames, byte for byte, and the same analytics records. Headless runs step a fixed time and bot runs pin
# the shared random source, so any difference is a fault: state leaking between levels or runs, an
# unseeded random draw, or the wall clock reaching the game. Records carry the game's frame and time, not
# the wall clock, so they compare whole.
#   -DAPP=<app> -DWORK=<folder> -DARGS=<the run's options, ';'-separated> [-DEVERY=<capture every N frames>]
#   [-DARGS1=... -DARGS2=...: options of the first and of the second run only, which must not change a
#   frame (the raster thread count)]
if(NOT EVERY)
  set(EVERY 10)
endif()
file(REMOVE_RECURSE ${WORK})
foreach(run 1 2)
  execute_process(COMMAND ${APP} ${ARGS} ${ARGS${run}} --headless --data ${WORK}/data-${run} --capture ${WORK}/frames-${run}
                          --capture-every ${EVERY}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${result}\n${out}\n${err}")
  endif()
endforeach()

file(GLOB first RELATIVE ${WORK}/frames-1 ${WORK}/frames-1/*.png)
file(GLOB second RELATIVE ${WORK}/frames-2 ${WORK}/frames-2/*.png)
list(LENGTH first count)
if(count LESS 2)
  message(FATAL_ERROR "the first run wrote ${count} frames")
endif()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the runs wrote different frames:\n${first}\n--\n${second}")
endif()
set(differing "")
foreach(frame ${first})
  file(SHA256 ${WORK}/frames-1/${frame} a)
  file(SHA256 ${WORK}/frames-2/${frame} b)
  if(NOT a STREQUAL b)
    list(APPEND differing ${frame})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "frames that differ between the two runs (of ${count}): ${differing}")
endif()

file(STRINGS ${WORK}/data-1/analytics.jsonl records1)
file(STRINGS ${WORK}/data-2/analytics.jsonl records2)
list(LENGTH records1 records)
if(records EQUAL 0)
  message(FATAL_ERROR "the first run wrote no analytics records")
endif()
if(NOT records1 STREQUAL records2)
  list(LENGTH records2 records2count)
  foreach(k RANGE 0 ${records})
    list(GET records1 ${k} a)
    list(GET records2 ${k} b)
    if(NOT a STREQUAL b)
      message(FATAL_ERROR "analytics record ${k} differs (${records} and ${records2count} records):\n${a}\n${b}")
    endif()
  endforeach()
  message(FATAL_ERROR "the analytics records differ (${records} and ${records2count} records)")
endif()
message(STATUS "${count} frames and ${records} analytics records identical in both runs")
