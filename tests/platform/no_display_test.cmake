# The real program with no display server it can use. --help and --version answer on standard
# output with status 0, as they need no display. Anything else starts the game as before, which
# then prints one line on its error output naming what is missing and ends with status 1, not
# with an abort: with no display named at all, and with a Wayland display that cannot be reached.
# Run as:
#   cmake -DGAME=<vesksol> -DRUNTIME_DIR=<folder> -P no_display_test.cmake
file(MAKE_DIRECTORY ${RUNTIME_DIR})
set(help "^Usage: vesksol .*-h, --help .*-v, --version .*vesksol\\(6\\)[^\n]*\n$")
set(version "^vesksol \\(Talvira Solitaire\\) [0-9][0-9.]*\nLicense GPL-3\\.0-or-later")
set(no_window "^vesksol: cannot open a window: [^\n]+\n$")
# Each case: the arguments (separated by ",", "-" for none), WAYLAND_DISPLAY ("-" for unset), the
# status, and patterns of the standard output and of the error output.
set(cases
  "--help|-|0|${help}|^$"
  "-h|-|0|${help}|^$"
  "--version|-|0|${version}|^$"
  "-v|-|0|${version}|^$"
  "-platform,xcb,--version|-|0|${version}|^$"
  "--help|vesk-no-such-display|0|${help}|^$"
  "-|-|1|^$|${no_window}"
  "-|vesk-no-such-display|1|^$|${no_window}"
  "--no-such-option|-|1|^$|${no_window}"
  "--,--help|-|1|^$|${no_window}")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 args)
  list(GET parts 1 wayland)
  list(GET parts 2 expected_status)
  list(GET parts 3 output_pattern)
  list(GET parts 4 error_pattern)
  if(args STREQUAL "-")
    set(args "")
  endif()
  string(REPLACE "," ";" args "${args}")
  if(wayland STREQUAL "-")
    set(wayland --unset=WAYLAND_DISPLAY)
  else()
    set(wayland WAYLAND_DISPLAY=${wayland})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM ${wayland}
            XDG_RUNTIME_DIR=${RUNTIME_DIR} ${GAME} ${args}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
  set(what "'${args}' with ${wayland}")
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "${what}: status '${status}', expected ${expected_status}\n"
                        "output:\n${output}\nerrors:\n${errors}")
  endif()
  if(NOT output MATCHES "${output_pattern}")
    message(FATAL_ERROR "${what}: the output does not match ${output_pattern}:\n${output}")
  endif()
  if(NOT errors MATCHES "${error_pattern}")
    message(FATAL_ERROR "${what}: the error output does not match ${error_pattern}:\n${errors}")
  endif()
  message(STATUS "${what}: status ${status} ${errors}")
endforeach()
