# The committed data files: read back and checked by the generator's validation mode,
# and compared with a fresh run of the generator where its sources are at hand.
target_link_libraries(unit_datagen PRIVATE vorna_datagen)

set(VORNA_DATA_SOURCES "${PROJECT_SOURCE_DIR}/../shared/data/sources" CACHE PATH
    "The public catalogues the data files are made from")
add_test(NAME data/check COMMAND vorna-datagen --check --data ${PROJECT_SOURCE_DIR}/data)
add_test(NAME data/regeneration
         COMMAND vorna-datagen --check-regeneration --data ${PROJECT_SOURCE_DIR}/data --sources ${VORNA_DATA_SOURCES})
# Without the sources the comparison cannot run: the test is skipped (exit 77) and says
# why in its output, which scripts/test.sh shows; the configuration says so too.
set_tests_properties(data/regeneration PROPERTIES SKIP_RETURN_CODE 77)
if(NOT IS_DIRECTORY "${VORNA_DATA_SOURCES}")
  message(NOTICE "data/regeneration will be skipped: no sources folder at ${VORNA_DATA_SOURCES} "
                 "(set VORNA_DATA_SOURCES)")
endif()
