# The window front end under Xvfb: every folder under sdl/cases/ is one case run by
# sdl/run_window_case.sh, which compares the window with the headless snapshots of the
# same steps. The unit tests of the window's own logic are beside them in sdl/unit/.
if(TARGET vorna_sdl AND TARGET vorna-windowtest)
  file(GLOB window_cases LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sdl/cases/*)
  foreach(case_dir IN LISTS window_cases)
    if(EXISTS ${case_dir}/steps)
      get_filename_component(case_name ${case_dir} NAME)
      add_test(NAME window/${case_name}
               COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sdl/run_window_case.sh
                       $<TARGET_FILE:vorna> $<TARGET_FILE:vorna-headless> $<TARGET_FILE:vorna-windowtest>
                       $<TARGET_FILE:vorna-fixture> ${case_dir} ${PROJECT_SOURCE_DIR}/data)
      set_tests_properties(window/${case_name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
    endif()
  endforeach()

  file(RELATIVE_PATH module_from_bindir ${CMAKE_INSTALL_FULL_BINDIR} ${VORNA_INSTALL_FULL_MODULEDIR})
  foreach(mode no-display terminal-option no-module)
    add_test(NAME window/${mode} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sdl/front_end_choice.sh $<TARGET_FILE:vorna> ${mode}
                                         ${module_from_bindir} ${VORNA_INSTALL_FULL_MODULEDIR}/vorna-window.so)
    set_tests_properties(window/${mode} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)
  endforeach()

  add_test(NAME window/module-symbols
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sdl/window_module_symbols.sh $<TARGET_FILE:vorna> $<TARGET_FILE:vorna-window>)

  vorna_unit_test(sdl SOURCES sdl/unit/sdl_input_test.cpp sdl/unit/picture_scaler_test.cpp sdl/unit/window_pointer_test.cpp
                  sdl/unit/frame_damage_test.cpp
                  LIBRARIES vorna_sdl)
endif()
