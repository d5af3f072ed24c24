# The hexagon family's progress survives kills. The hexagon bot plays --levels 40 from a new install; each
# round is killed with SIGKILL (timeout --signal=KILL) after a different number of seconds and the next
# round starts on the same data folder. After every kill the settings file still parses, nothing was set
# aside as corrupt, the stored "CurrentLevel" has not gone back from the previous round's, and it is at
# most `slack` boards behind the last stored level the killed run printed (the saves of the newest wins
# may still have been on their way to the disk, a board taking a fraction of a second headless): wins are
# written while the game runs, not only at its exit.
# Kills may land on any frame, so each round runs for its own time (DELAYS, in seconds).
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)
screen_option(screen)
if(NOT DELAYS)
  set(DELAYS 6 3.5 5 2.5 4.5 3)
endif()
file(REMOVE_RECURSE ${DATA})
set(settings_file ${DATA}/settings.json)
set(slack 3)
set(previous 1)
set(round 0)
set(progressed FALSE)
foreach(delay IN LISTS DELAYS)
  math(EXPR round "${round} + 1")
  execute_process(COMMAND timeout --signal=KILL ${delay} ${APP} ${screen} --game hexa --levels 40 --headless
                          --data ${DATA}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # timeout sends the signal to its own process group too, so a killed round reads "Subprocess killed"
  # (or 137); a run that ended by itself before its time must have succeeded.
  if(NOT result MATCHES "killed" AND NOT result EQUAL 137 AND NOT result EQUAL 0)
    message(FATAL_ERROR "round ${round}: the app exited with ${result}\n${out}\n${err}")
  endif()
  if(NOT EXISTS ${settings_file})
    message(FATAL_ERROR "round ${round}: no settings file after ${delay} s\n${out}")
  endif()
  file(GLOB aside ${settings_file}.corrupt-*)
  if(aside)
    message(FATAL_ERROR "round ${round}: the settings file was set aside as corrupt: ${aside}\n${err}")
  endif()
  file(READ ${settings_file} text)
  string(JSON level ERROR_VARIABLE json_error GET "${text}" ints CurrentLevel)
  if(json_error)
    message(FATAL_ERROR "round ${round}: the settings file does not parse or holds no level: ${json_error}\n${text}")
  endif()
  string(JSON coins ERROR_VARIABLE json_error GET "${text}" ints Coin)
  if(json_error OR coins LESS 0)
    message(FATAL_ERROR "round ${round}: the stored coins are missing or negative: ${json_error}\n${text}")
  endif()
  if(level LESS previous)
    message(FATAL_ERROR "round ${round}: the stored level went back from ${previous} to ${level}\n${out}")
  endif()
  # The newest stored level the run printed (each board's outcome line names it).
  string(REGEX MATCHALL "stored level [0-9]+" printed "${out}")
  if(printed)
    list(GET printed -1 last)
    string(REGEX REPLACE "stored level " "" last "${last}")
    math(EXPR behind "${last} - ${level}")
    if(behind GREATER slack)
      message(FATAL_ERROR "round ${round}: the run stored level ${last} but the file holds ${level}\n${out}")
    endif()
  endif()
  if(out MATCHES "hexa bot stuck")
    message(FATAL_ERROR "round ${round}: the bot got stuck\n${out}")
  endif()
  message(STATUS "round ${round}: killed after ${delay} s, stored level ${level}, coins ${coins}")
  if(level GREATER previous)
    set(progressed TRUE)
  endif()
  set(previous ${level})
endforeach()
# Rounds that never won a board would prove nothing.
if(NOT progressed OR previous LESS 3)
  message(FATAL_ERROR "the rounds won too little to check: stored level ${previous}")
endif()
