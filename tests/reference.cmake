# The search against an independent reference: true altitudes from ERFA (Debian's
# liberfa-dev, installed by scripts/deps.sh test); the orbits' epochs too. Without ERFA the test is still there,
# and fails, so that a missing reference never passes for agreement.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ERFA IMPORTED_TARGET erfa)
if(ERFA_FOUND)
  add_executable(reference_sky ${CMAKE_CURRENT_SOURCE_DIR}/reference/sky_reference.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/reference/visible_set_test.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/reference/orbit_epoch_test.cpp)
  target_link_libraries(reference_sky PRIVATE vorna_core GTest::gtest_main PkgConfig::ERFA)
  gtest_discover_tests(reference_sky TEST_PREFIX "reference." DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "VORNA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
else()
  add_test(NAME reference.erfa-missing
           COMMAND sh -c "echo 'ERFA (liberfa-dev) is missing: scripts/deps.sh test installs it' >&2; exit 1")
endif()
