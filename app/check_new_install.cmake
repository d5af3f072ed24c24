# Runs the app twice on one data folder: the first run is a new install (the feature flag registry says
# "Handling new install"), the second is not.
file(REMOVE_RECURSE ${DATA})

function(run_app out_var)
  execute_process(COMMAND ${APP} --frames 30 --headless --data ${DATA}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the app exited with ${result}\n${out}\n${err}")
  endif()
  set(${out_var} "${out}\n${err}" PARENT_SCOPE)
endfunction()

run_app(first)
if(NOT first MATCHES "Handling new install")
  message(FATAL_ERROR "the first run on a fresh data folder was no new install:\n${first}")
endif()
run_app(second)
if(second MATCHES "Handling new install")
  message(FATAL_ERROR "the second run on the same data folder was handled as a new install:\n${second}")
endif()
