# The real program's command line with no display server at all: --help and --version answer on
# standard output with status 0; any other argument goes on to the game as before, which then
# cannot open a window. Run as:
#   cmake -DGAME=<vesksol> -DRUNTIME_DIR=<folder> -P command_line_test.cmake
file(MAKE_DIRECTORY ${RUNTIME_DIR})
set(help_pattern "^Usage: vesksol .*-h, --help .*-v, --version .*vesksol\\(6\\)[^\n]*\n$")
set(version_pattern "^vesksol \\(Talvira Solitaire\\) [0-9][0-9.]*\nLicense GPL-3\\.0-or-later")
# Each case: arguments (separated by ","), expected status, pattern of the standard output, pattern
# of the error output.
set(cases
  "--help|0|${help_pattern}|^$"
  "-h|0|${help_pattern}|^$"
  "--version|0|${version_pattern}|^$"
  "-v|0|${version_pattern}|^$"
  "-platform,xcb,--version|0|${version_pattern}|^$"
  "--no-such-option|1|^$|^vesksol: cannot open a window: [^\n]+\n$"
  "--,--help|1|^$|^vesksol: cannot open a window: [^\n]+\n$")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 args)
  list(GET parts 1 expected_status)
  list(GET parts 2 output_pattern)
  list(GET parts 3 error_pattern)
  string(REPLACE "," ";" args "${args}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            XDG_RUNTIME_DIR=${RUNTIME_DIR} ${GAME} ${args}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "${args}: status '${status}', expected ${expected_status}\n"
                        "output:\n${output}\nerrors:\n${errors}")
  endif()
  if(NOT output MATCHES "${output_pattern}")
    message(FATAL_ERROR "${args}: the output does not match ${output_pattern}:\n${output}")
  endif()
  if(NOT errors MATCHES "${error_pattern}")
    message(FATAL_ERROR "${args}: the error output does not match ${error_pattern}:\n${errors}")
  endif()
  message(STATUS "${args}: status ${status}")
endforeach()
