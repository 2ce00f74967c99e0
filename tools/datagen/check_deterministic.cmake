# Generates the data directory twice and fails unless both runs succeed and
# produce the same files with the same bytes.
cmake_minimum_required(VERSION 3.16)

file(REMOVE_RECURSE ${WORK_DIR})
foreach(run a b)
    execute_process(COMMAND ${GENERATOR} ${WORK_DIR}/${run} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "generator run ${run} failed (${rc})")
    endif()
endforeach()

file(GLOB_RECURSE files_a RELATIVE ${WORK_DIR}/a ${WORK_DIR}/a/*)
file(GLOB_RECURSE files_b RELATIVE ${WORK_DIR}/b ${WORK_DIR}/b/*)
if(NOT files_a STREQUAL files_b)
    message(FATAL_ERROR "runs wrote different file sets:\n${files_a}\n${files_b}")
endif()
foreach(f ${files_a})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/a/${f} ${WORK_DIR}/b/${f}
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "${f} differs between runs")
    endif()
endforeach()

set(expected
    SORT.BMP FRONT.BMP BACK.BMP SIGN.BMP IMGCARD.BMP GOAL.BMP LOGO.BMP
    BG/BG1.JPG BG/BG2.JPG BG/BG3.JPG BG/BG4.JPG BG/BG5.JPG
    SORT@2x.BMP FRONT@2x.BMP BACK@2x.BMP SIGN@2x.BMP IMGCARD@2x.BMP GOAL@2x.BMP LOGO@2x.BMP
    BG/BG1@2x.JPG BG/BG2@2x.JPG BG/BG3@2x.JPG BG/BG4@2x.JPG BG/BG5@2x.JPG
    Snd1.wav Snd2.wav Snd3.wav Snd4.wav Win.wav Win2.wav
    help/index.html help/index.de.html help/index.no.html)
foreach(f ${expected})
    if(NOT f IN_LIST files_a)
        message(FATAL_ERROR "missing ${f}")
    endif()
endforeach()
list(LENGTH files_a count)
message(STATUS "${count} files, identical across runs")
file(REMOVE_RECURSE ${WORK_DIR})
