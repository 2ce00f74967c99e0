# Shows that a layer built with vesk_layer (cmake/VeskLayers.cmake) can only use the layers below
# it: in a scratch project of two layers, "low" and "high" (which builds on low), the build
# passes while high uses low, and fails when low calls a function of high, or includes a header
# of high from a source or from a header that no source includes. An include written with "../"
# the compiler finds from the including file's folder: that one scripts/check-layers.sh finds.
# Run with -DLAYERS=<VeskLayers.cmake> -DCHECK=<check-layers.sh> -DWORK_DIR=<scratch folder>
# -DGENERATOR=<CMake generator>.
set(project ${WORK_DIR}/project)
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${project}/CMakeLists.txt "cmake_minimum_required(VERSION 3.16)
project(Layers LANGUAGES CXX)
set(VESK_LAYER_SOURCES \${PROJECT_SOURCE_DIR}/src)
include(${LAYERS})
vesk_layer(low)
vesk_layer(high BELOW low)
")
file(WRITE ${project}/src/low/low.h "#pragma once\nint Low();\n")
file(WRITE ${project}/src/high/high.h "#pragma once\nint High();\n")
file(WRITE ${project}/src/high/high.cpp
  "#include \"high/high.h\"\n#include \"low/low.h\"\nint High() { return Low() + 1; }\n")

# build(NAME LOW_SOURCE EXPECTED): builds the project with this low/low.cpp and fails the test
# unless the build passes (EXPECTED "passes") or fails with output matching EXPECTED.
function(build name low_source expected)
  file(WRITE ${project}/src/low/low.cpp "${low_source}")
  set(dir ${WORK_DIR}/build-${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${dir} -G ${GENERATOR}
    RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "${name}: the scratch project does not configure:\n${out}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dir}
    RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "passes")
    if(NOT built EQUAL 0)
      message(FATAL_ERROR "${name}: a layer using the one below it does not build:\n${out}")
    endif()
  elseif(built EQUAL 0 OR NOT out MATCHES "${expected}")
    message(FATAL_ERROR "${name}: expected the build to fail with \"${expected}\":\n${out}")
  endif()
  message(STATUS "${name}: as expected")
endfunction()

set(low "#include \"low/low.h\"\nint Low() { return 1; }\n")
build(downward "${low}" passes)
build(upward_call "#include \"low/low.h\"\nint High();\nint Low() { return High(); }\n"
  "undefined reference to `High\\(\\)'")
build(upward_include "#include \"high/high.h\"\n${low}" "high/high.h: No such file")
file(WRITE ${project}/src/low/unused.h "#pragma once\n#include \"high/high.h\"\n")
build(upward_include_in_a_header "${low}" "low/unused.h:2:10: fatal error: high/high.h")
file(REMOVE ${project}/src/low/unused.h)

file(WRITE ${project}/src/low/low.cpp "#include \"../high/high.h\"\n${low}")
execute_process(COMMAND ${CHECK} ${project}/src RESULT_VARIABLE checked OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(checked EQUAL 0 OR NOT out MATCHES "low/low.cpp:1:#include \"../high/high.h\"")
  message(FATAL_ERROR "an include climbing out of its folder went unnoticed:\n${out}")
endif()
