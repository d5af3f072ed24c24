# Helpers the app's check scripts share.

# Fails naming `what` unless `pattern` occurs `expected` times in `text` (the run's output is shown).
function(expect_count pattern text expected what)
  string(REGEX MATCHALL "${pattern}" found "${text}")
  list(LENGTH found count)
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "expected ${what} ${expected} times, found it ${count} times:\n${out}")
  endif()
endfunction()

# Sets `var` to the app's options for a screen of SCREEN (WxH), none when SCREEN is not given.
function(screen_option var)
  if(SCREEN)
    set(${var} --screen ${SCREEN} PARENT_SCOPE)
  else()
    set(${var} "" PARENT_SCOPE)
  endif()
endfunction()
