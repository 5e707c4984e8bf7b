# The headless driver's own refusals, beyond what a script case can show: a directory
# given as the script is a script that cannot be read (251).
add_test(NAME headless/directory-as-script
         COMMAND bash -c "\"$1\" \"$2\" 2>/dev/null; test $? = 251" -- $<TARGET_FILE:vorna-headless>
                 ${CMAKE_CURRENT_SOURCE_DIR}/scripts)
