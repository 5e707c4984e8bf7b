# libFuzzer targets (with VORNA_FUZZ): every fuzz/*_fuzz.cpp is one target. As a test each
# runs for VORNA_FUZZ_SECONDS from its committed corpus, fuzz/corpus/NAME, which holds its
# seeds and every input that once found a fault; scripts/fuzz.sh runs them for longer.
if(VORNA_FUZZ)
  set(VORNA_FUZZ_SECONDS 5 CACHE STRING "How long each fuzz target runs as a test")
  add_library(vorna_fuzz_support STATIC ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_support.cpp)
  target_link_libraries(vorna_fuzz_support PUBLIC vorna_core)
  target_compile_definitions(vorna_fuzz_support PRIVATE VORNA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*_fuzz.cpp)
  foreach(source IN LISTS fuzz_sources)
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" name ${name})
    add_executable(fuzz_${name} ${source})
    target_link_libraries(fuzz_${name} PRIVATE vorna_fuzz_support vorna_headless_backend vorna_terminal_backend)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME fuzz/${name}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/run_fuzz.sh $<TARGET_FILE:fuzz_${name}>
                     ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name} ${VORNA_FUZZ_SECONDS})
    set_tests_properties(fuzz/${name} PROPERTIES TIMEOUT 600)
  endforeach()
endif()
