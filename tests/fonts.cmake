# The committed font tables are what tools/fonts makes of the console fonts: checked only
# where those fonts are installed (Debian's console-setup-linux).
if(EXISTS /usr/share/consolefonts/Uni2-VGA16.psf.gz AND EXISTS /usr/share/consolefonts/Uni2-VGA8.psf.gz)
  set(font_check_dir ${CMAKE_CURRENT_BINARY_DIR}/font-check)
  add_test(NAME fonts/tables-up-to-date
           COMMAND sh -c "mkdir -p '${font_check_dir}' && '$<TARGET_FILE:vorna-fontgen>' '${font_check_dir}' && cmp '${font_check_dir}/font_8x16.cpp' '${PROJECT_SOURCE_DIR}/platform/font_8x16.cpp' && cmp '${font_check_dir}/font_8x8.cpp' '${PROJECT_SOURCE_DIR}/platform/font_8x8.cpp'")
endif()
