// The search proper: every pair of the catalogue tried against the criteria, the matches
// kept in file order and then put in the order of the sort key.
#pragma once

#include "catalogue/double_star_record.h"
#include "search/search_criteria.h"
#include "search/visibility_test.h"

namespace vorna {

// The tests in their fixed order: magnitudes, separation, aperture, the three kinds of
// pair, the constellation, and, when only visible pairs are wanted, the visibility test.
bool MeetsCriteria(const DoubleStarRecord& record, const SearchCriteria& criteria,
                   const PreparedVisibility& visibility);
// Reads "doubles.dat" and fills `matchList` from `searchCriteria`, ordered by its sort key.
void RunSearch();

}  // namespace vorna
