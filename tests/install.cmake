# The installed program: into a temporary prefix in every build; as the Debian package in
# the builds without sanitizers (a package of an instrumented program is not one to ship).
add_test(NAME install/tree
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install_test.sh tree ${PROJECT_BINARY_DIR}
                 $<TARGET_FILE:vorna-fixture> ${PROJECT_VERSION} $<TARGET_EXISTS:vorna-window>)
set_tests_properties(install/tree PROPERTIES TIMEOUT 120)
if(NOT VORNA_SANITIZE)
  add_test(NAME install/package
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install_test.sh package ${PROJECT_BINARY_DIR}
                   $<TARGET_FILE:vorna-fixture> ${PROJECT_VERSION} $<TARGET_EXISTS:vorna-window>)
  set_tests_properties(install/package PROPERTIES TIMEOUT 300)
endif()
