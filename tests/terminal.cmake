# The terminal front end: its input decoder's unit tests need the backend library, and
# runs of the real program in a tmux pane.
if(TARGET unit_terminal AND TARGET vorna_terminal_backend)
  target_link_libraries(unit_terminal PRIVATE vorna_terminal_backend)
endif()
foreach(mode quit runtime-error suspend)
  add_test(NAME terminal/${mode}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/terminal_front_end.sh $<TARGET_FILE:vorna> ${mode})
  set_tests_properties(terminal/${mode} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)
endforeach()
