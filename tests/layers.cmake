# The layers: every library of the program can include exactly the headers of the
# libraries that layers/layers.txt lets it use, with the include paths the build gives it.
get_property(vorna_libraries GLOBAL PROPERTY VORNA_LIBRARIES)
set(layer_lines "")
foreach(library IN LISTS vorna_libraries)
  get_target_property(header ${library} VORNA_SAMPLE_HEADER)
  get_target_property(depends ${library} VORNA_DEPENDS)
  string(JOIN " " depends ${depends})
  string(APPEND layer_lines
         "${library}|${header}|${depends}|$<JOIN:$<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>,|>\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/layers.txt CONTENT "${layer_lines}")
add_test(NAME layers/includes
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/layers/check_layers.sh ${CMAKE_CXX_COMPILER}
                 ${CMAKE_CURRENT_SOURCE_DIR}/layers/layers.txt ${CMAKE_CURRENT_BINARY_DIR}/layers.txt
                 ${PROJECT_SOURCE_DIR})
