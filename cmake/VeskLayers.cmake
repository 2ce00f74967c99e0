# The layers of the core, each a static library of one folder of the source tree that may use
# only the layers below it:
#
#   vesk_layer(NAME [BELOW layer...])
#
# makes the library vesk_NAME of NAME/*.cpp, linked to the layers it builds on, and holds it to
# them twice over:
# - An upward include does not compile. The layer's include folder (in the build tree) holds the
#   folders of the layer and of those below it, and the headers every layer shares
#   (VESK_SHARED_HEADERS), and nothing else; each header of the layer is also compiled on its own
#   there, so a header no source of the layer includes is held to it too.
# - An upward call does not link. The program vesk_NAME_links, built with everything else, links
#   every object of the layer (whole archive) with the layers below alone, so a call into a
#   higher layer is an undefined reference there and fails the build.
# What the compiler cannot see, an include that climbs out of its folder ("../"), is checked by
# scripts/check-layers.sh.
#
# VESK_LAYER_SOURCES is the folder that holds the layers' folders (default: src of the project).

if(CMAKE_VERSION VERSION_LESS 3.24)
  message(FATAL_ERROR "The layers' link check needs CMake 3.24 or later (whole-archive linking).")
endif()
if(NOT VESK_LAYER_SOURCES)
  set(VESK_LAYER_SOURCES ${PROJECT_SOURCE_DIR}/src)
endif()
set(VESK_LAYER_CHECKS ${CMAKE_BINARY_DIR}/layers)
file(WRITE ${VESK_LAYER_CHECKS}/links_main.cpp
  "// Links every object of one layer with the layers below it, and nothing above.\nint main() { return 0; }\n")

function(vesk_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "BELOW")
  # The layer and every layer below it, directly or not.
  set(sees ${name})
  foreach(below IN LISTS LAYER_BELOW)
    get_property(below_sees GLOBAL PROPERTY VESK_LAYER_SEES_${below})
    list(APPEND sees ${below_sees})
  endforeach()
  list(REMOVE_DUPLICATES sees)
  set_property(GLOBAL PROPERTY VESK_LAYER_SEES_${name} ${sees})

  set(root ${VESK_LAYER_CHECKS}/${name}/include)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(entry IN LISTS sees VESK_SHARED_HEADERS)
    file(CREATE_LINK ${VESK_LAYER_SOURCES}/${entry} ${root}/${entry} SYMBOLIC)
  endforeach()

  file(GLOB sources CONFIGURE_DEPENDS ${VESK_LAYER_SOURCES}/${name}/*.cpp)
  add_library(vesk_${name} STATIC ${sources})
  target_include_directories(vesk_${name} PRIVATE ${root})
  list(TRANSFORM LAYER_BELOW PREPEND vesk_ OUTPUT_VARIABLE below_libraries)
  target_link_libraries(vesk_${name} PUBLIC ${below_libraries})

  # Each header on its own, as its layer sees the tree.
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${VESK_LAYER_SOURCES} ${VESK_LAYER_SOURCES}/${name}/*.h)
  set(header_sources)
  foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER ${header} stem)
    set(header_source ${VESK_LAYER_CHECKS}/${name}/${stem}.cpp)
    set(text "#include \"${header}\"\n")
    unset(old)
    if(EXISTS ${header_source})
      file(READ ${header_source} old)
    endif()
    if(NOT old STREQUAL text)
      file(WRITE ${header_source} ${text})
    endif()
    list(APPEND header_sources ${header_source})
  endforeach()
  add_executable(vesk_${name}_links ${VESK_LAYER_CHECKS}/links_main.cpp ${header_sources})
  target_include_directories(vesk_${name}_links PRIVATE ${root})
  target_link_libraries(vesk_${name}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,vesk_${name}>")
  set_target_properties(vesk_${name}_links PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VESK_LAYER_CHECKS})
endfunction()
