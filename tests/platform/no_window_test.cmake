# The real program with no display server it can use: one line on its error output naming what
# is missing, and status 1, not an abort. Run as:
#   cmake -DGAME=<vesksol> -DRUNTIME_DIR=<folder> -P no_window_test.cmake
file(MAKE_DIRECTORY ${RUNTIME_DIR})
foreach(case "none" "wayland")
  if(case STREQUAL "none")
    set(wayland --unset=WAYLAND_DISPLAY)
  else()
    set(wayland WAYLAND_DISPLAY=vesk-no-such-display)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM ${wayland}
            XDG_RUNTIME_DIR=${RUNTIME_DIR} ${GAME}
    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output TIMEOUT 60)
  if(NOT status STREQUAL "1")
    message(FATAL_ERROR "${case}: status '${status}', expected 1; error output:\n${errors}")
  endif()
  if(NOT errors MATCHES "^vesksol: cannot open a window: [^\n]+\n$")
    message(FATAL_ERROR "${case}: expected one line naming what is missing, got:\n${errors}")
  endif()
  message(STATUS "${case}: ${errors}")
endforeach()
