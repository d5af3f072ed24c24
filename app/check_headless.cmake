# Runs the app as a player would on a machine without a display: no DISPLAY, no --headless, no --data, a
# HOME of its own. The run has to say that it runs headless, for how long, and how to see the game, and name
# the data folder it stored progress in (under that HOME), where the settings then are.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_DATA_HOME
                        HOME=${WORK}/home ${APP} --frames 30
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the app exited with ${result}:\n${out}\n${err}")
endif()
string(REGEX MATCH "puzzle_parade: No display: running headless[^\n]*" line "${out}")
if(NOT line)
  message(FATAL_ERROR "no line saying the run is headless:\n${out}\n${err}")
endif()
foreach(part "for 30 frames" "DISPLAY" "Xvfb" "--capture DIR" "--levels N")
  string(FIND "${line}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the headless line does not say '${part}':\n${line}")
  endif()
endforeach()
if(NOT out MATCHES "puzzle_parade: 30 frames,")
  message(FATAL_ERROR "the headless run did not run its frames:\n${out}\n${err}")
endif()
set(folder ${WORK}/home/.local/share/puzzle-parade)
string(FIND "${out}" "puzzle_parade: progress is stored in ${folder} " at)
if(at EQUAL -1)
  message(FATAL_ERROR "the run does not name its data folder ${folder}:\n${out}")
endif()
if(NOT EXISTS ${folder}/settings.json)
  message(FATAL_ERROR "the run named ${folder} but stored no settings there")
endif()

# With --data the folder is the player's choice, and no line repeats it.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        HOME=${WORK}/home ${APP} --frames 3 --data ${WORK}/data
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT result EQUAL 0 OR out MATCHES "progress is stored in")
  message(FATAL_ERROR "a run with --data (exit ${result}) names a data folder:\n${out}\n${err}")
endif()
