// Ordering the matches by one of the 20 sort keys. The order among pairs with equal keys
// is that of the program's classic method: reverse the list, selection-sort it (each pass
// takes the first extreme key from the front), and for half of the keys reverse it again.
#pragma once

#include <vector>

#include "catalogue/double_star_record.h"

namespace vorna {

// Negative, zero or positive as the key of `a` is below, equal to or above that of `b`
// for sortKey 1..20 (both entries of a pair of keys compare the same quantity).
int CompareSortKey(const DoubleStarRecord& a, const DoubleStarRecord& b, int sortKey);
// Keys 19 and 20 select the smallest key at each pass, all others the largest.
bool SelectsSmallest(int sortKey);
// Keys 1, 3, 5, 7, 9, 11, 13, 16, 17 and 20 reverse the list after the selection.
bool ReversesAfterSelection(int sortKey);

// Puts the matches in the order of the classic method in O(n log n).
void OrderMatches(std::vector<DoubleStarRecord>& matches, int sortKey);
// The classic method itself, step by step: about n * n / 2 key comparisons.
void OrderMatchesBySelection(std::vector<DoubleStarRecord>& matches, int sortKey);

}  // namespace vorna
