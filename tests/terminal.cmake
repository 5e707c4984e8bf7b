# The terminal front end: runs of the real program in a tmux pane (its input decoder's
# unit tests are unit/terminal/).
foreach(mode quit runtime-error suspend)
  add_test(NAME terminal/${mode}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/terminal_front_end.sh $<TARGET_FILE:vorna> ${mode})
  set_tests_properties(terminal/${mode} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)
endforeach()
