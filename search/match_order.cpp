#include "search/match_order.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string_view>
#include <utility>

#include "catalogue/real6.h"

namespace vorna {
namespace {

// Byte by byte as unsigned code page 852 codes; on a common prefix the shorter is smaller.
int CompareText(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

template <typename T>
int CompareValues(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// The difference as the program's 6-byte reals hold it, so that equal differences of
// catalogue magnitudes compare equal.
double HeldMagnitudeDifference(const DoubleStarRecord& r) { return Real6(MagnitudeDifference(r)); }

void Reverse(std::vector<DoubleStarRecord>& matches) { std::reverse(matches.begin(), matches.end()); }

// Ranks that order like the keys, equal keys sharing a rank, turned round for the keys
// that select the smallest, so that the selection always takes the highest rank.
std::vector<std::int64_t> SelectionRanks(const std::vector<DoubleStarRecord>& matches, int sortKey) {
  std::size_t n = matches.size();
  std::vector<std::size_t> byKey(n);
  std::iota(byKey.begin(), byKey.end(), std::size_t{0});
  std::sort(byKey.begin(), byKey.end(), [&](std::size_t a, std::size_t b) {
    return CompareSortKey(matches[a], matches[b], sortKey) < 0;
  });
  std::vector<std::int64_t> rank(n);
  std::int64_t current = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && CompareSortKey(matches[byKey[i - 1]], matches[byKey[i]], sortKey) != 0) ++current;
    rank[byKey[i]] = SelectsSmallest(sortKey) ? -current : current;
  }
  return rank;
}

// A tournament tree over list positions answering "where is the first highest rank".
class FirstHighest {
 public:
  explicit FirstHighest(const std::vector<std::int64_t>& rank) {
    while (leaves_ < rank.size()) leaves_ *= 2;
    rank_.assign(leaves_, kDone);
    std::copy(rank.begin(), rank.end(), rank_.begin());
    best_.assign(2 * leaves_, 0);
    for (std::size_t i = 0; i < leaves_; ++i) best_[leaves_ + i] = i;
    for (std::size_t node = leaves_ - 1; node >= 1; --node) Combine(node);
  }
  std::size_t Position() const { return best_[1]; }
  void Set(std::size_t position, std::int64_t rank) {
    rank_[position] = rank;
    for (std::size_t node = (leaves_ + position) / 2; node >= 1; node /= 2) Combine(node);
  }
  std::int64_t Rank(std::size_t position) const { return rank_[position]; }
  static constexpr std::int64_t kDone = std::numeric_limits<std::int64_t>::min();

 private:
  // The left child holds the lower positions, so it wins ties.
  void Combine(std::size_t node) {
    std::size_t left = best_[2 * node], right = best_[2 * node + 1];
    best_[node] = rank_[right] > rank_[left] ? right : left;
  }
  std::size_t leaves_ = 1;
  std::vector<std::int64_t> rank_;
  std::vector<std::size_t> best_;
};

}  // namespace

bool SelectsSmallest(int sortKey) { return sortKey == 19 || sortKey == 20; }

bool ReversesAfterSelection(int sortKey) {
  switch (sortKey) {
    case 1: case 3: case 5: case 7: case 9: case 11: case 13: case 16: case 17: case 20: return true;
    default: return false;
  }
}

int CompareSortKey(const DoubleStarRecord& a, const DoubleStarRecord& b, int sortKey) {
  switch ((sortKey + 1) / 2) {
    case 1: return CompareText(a.constellation, b.constellation);
    case 2: return CompareText(a.name, b.name);
    case 3: return CompareValues(a.hd, b.hd);
    case 4: return CompareValues(RightAscensionHours(a), RightAscensionHours(b));
    case 5: return CompareValues(DeclinationDegrees(a), DeclinationDegrees(b));
    case 6: return CompareValues<double>(a.mag1, b.mag1);
    case 7: return CompareValues<double>(a.mag2, b.mag2);
    case 8: return CompareValues(HeldMagnitudeDifference(a), HeldMagnitudeDifference(b));
    case 9: return CompareValues<double>(a.separation, b.separation);
    case 10: return CompareValues(a.minAperture, b.minAperture);
    default: return 0;
  }
}

void OrderMatchesBySelection(std::vector<DoubleStarRecord>& matches, int sortKey) {
  Reverse(matches);
  int wanted = SelectsSmallest(sortKey) ? -1 : 1;
  std::size_t n = matches.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (CompareSortKey(matches[j], matches[best], sortKey) * wanted > 0) best = j;
    }
    if (best != i) std::swap(matches[i], matches[best]);
  }
  if (ReversesAfterSelection(sortKey)) Reverse(matches);
}

// Runs the very same passes as the classic method, exchanges included, but finds each
// pass's pick in a tournament tree instead of scanning the rest of the list.
void OrderMatches(std::vector<DoubleStarRecord>& matches, int sortKey) {
  Reverse(matches);
  std::size_t n = matches.size();
  if (n >= 2) {
    FirstHighest tree(SelectionRanks(matches, sortKey));
    std::vector<std::size_t> order(n);  // order[i]: index in `matches` of the entry now at i
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = 0; i + 1 < n; ++i) {
      std::size_t best = tree.Position();
      std::int64_t displaced = tree.Rank(i);
      if (best != i) {
        std::swap(order[i], order[best]);
        tree.Set(best, displaced);
      }
      tree.Set(i, FirstHighest::kDone);
    }
    std::vector<DoubleStarRecord> ordered;
    ordered.reserve(n);
    for (std::size_t index : order) ordered.push_back(std::move(matches[index]));
    matches = std::move(ordered);
  }
  if (ReversesAfterSelection(sortKey)) Reverse(matches);
}

}  // namespace vorna
