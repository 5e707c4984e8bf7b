# The orbit computation is checked against ERFA, the IAU's standard routines, for its
# epochs.
target_link_libraries(unit_orbit PRIVATE erfa)
