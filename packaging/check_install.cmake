# Installs the built tree under PREFIX, which differs from the configured prefix, and checks
# the installed files that name installed paths: the launcher link, the desktop entry's command
# and the manual page's data directory; and the names the desktop entry gives in each language.
cmake_minimum_required(VERSION 3.16)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install --prefix ${PREFIX} failed")
endif()

function(expect_text file text where)
  string(FIND "${text}" "${where}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${file} lacks \"${where}\"; it holds:\n${text}")
  endif()
endfunction()

if(NOT IS_SYMLINK ${PREFIX}/${LAUNCHERDIR}/vesksol OR NOT EXISTS ${PREFIX}/${LAUNCHERDIR}/vesksol)
  message(FATAL_ERROR "${PREFIX}/${LAUNCHERDIR}/vesksol does not lead to the game")
endif()
if(NOT EXISTS ${PREFIX}/${GAMEDIR}/FRONT.BMP)
  message(FATAL_ERROR "no data directory in ${PREFIX}/${GAMEDIR}")
endif()

set(entry ${PREFIX}/share/applications/vesksol.desktop)
file(READ ${entry} text)
expect_text(${entry} "${text}" "\nExec=${PREFIX}/${LAUNCHERDIR}/vesksol\n")
foreach(name "Name=Talvira Solitaire" "Name[de]=Talvira Patience" "Name[nb]=Talvira Kabal")
  expect_text(${entry} "${text}" "\n${name}\n")
endforeach()

set(page ${PREFIX}/share/man/man6/vesksol.6.gz)
execute_process(COMMAND gzip -dc ${page} OUTPUT_VARIABLE text RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read ${page}")
endif()
expect_text(${page} "${text}" "\n.I ${PREFIX}/${GAMEDIR}/\n")
expect_text(${page} "${text}" "\"Talvira Solitaire ${VERSION}\"")

file(REMOVE_RECURSE ${PREFIX})
