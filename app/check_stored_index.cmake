# A check_level_list.cmake run's progress from a fresh data folder: level K of the run started at stored
# index K, and the stored index KEY ends one past COUNT (no continue replayed a level instead).
foreach(level RANGE 1 ${COUNT})
  if(NOT out MATCHES "level ${level} started \\(stored index ${level}\\)")
    message(FATAL_ERROR "level ${level} of ${LIST} did not start at stored index ${level}:\n${out}")
  endif()
endforeach()
math(EXPR after "${COUNT} + 1")
file(READ ${DATA}/settings.json settings)
string(JSON index GET "${settings}" ints "PersistedValue:${KEY}")
if(NOT index EQUAL after)
  message(FATAL_ERROR "the stored ${KEY} is ${index}, not ${after}, after ${COUNT} levels of ${LIST}:\n${out}")
endif()
