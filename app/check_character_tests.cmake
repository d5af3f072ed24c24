# Loads the character test level list (or the list LIST) headless for ten seconds of game time: the run
# must end with exit code 0 and print no error or exception line (the characters spawn, are customized
# and stand).
#   cmake -DAPP=<puzzle_parade> -DDATA=<folder> [-DLIST=<level list>] -P check_character_tests.cmake
if(NOT LIST)
  set(LIST levels/character_tests)
endif()
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${APP} --headless --level-list ${LIST} --seconds 10 --data ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}:\n${out}\n${err}")
endif()
string(REGEX MATCHALL "[^\n]*\\[(Error|Exception)\\][^\n]*" bad "${out}\n${err}")
if(bad)
  message(FATAL_ERROR "error lines:\n${bad}")
endif()
if(NOT "${out}\n${err}" MATCHES "Loading level 1")
  message(FATAL_ERROR "the level did not load:\n${out}")
endif()
