# The framebuffer snapshot helper of the unit tests that draw graphics.
add_library(vorna_test_snapshot STATIC ${CMAKE_CURRENT_SOURCE_DIR}/support/framebuffer_snapshot.cpp)
target_link_libraries(vorna_test_snapshot PUBLIC vorna_headless_backend GTest::gtest)
foreach(unit IN ITEMS unit_maplayers unit_scope)
  if(TARGET ${unit})
    target_link_libraries(${unit} PRIVATE vorna_test_snapshot)
  endif()
endforeach()
# Used when the test runs outside CTest, without VORNA_SOURCE_DIR.
target_compile_definitions(vorna_test_snapshot PRIVATE VORNA_SOURCE_ROOT="${PROJECT_SOURCE_DIR}")
