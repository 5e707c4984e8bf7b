#include "search/match_order.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/cp852.h"

namespace vorna {
namespace {

using Records = std::vector<DoubleStarRecord>;

// Pairs are told apart by their position angle, which no key looks at.
std::string Tags(const Records& records) {
  std::string tags;
  for (const DoubleStarRecord& r : records) tags += static_cast<char>(r.positionAngle);
  return tags;
}

// A pair whose every key quantity grows with `level`.
DoubleStarRecord AtLevel(char tag, int level) {
  static const char* const kConstellations[] = {"", "AND", "BOO", "CAS"};
  static const char* const kNames[] = {"", "alf", "bet", "gam"};
  DoubleStarRecord r;
  r.positionAngle = static_cast<std::uint8_t>(tag);
  r.constellation = kConstellations[level];
  r.name = kNames[level];
  r.hd = 1000 * level;
  r.raHours = static_cast<std::int8_t>(level);
  r.decDegrees = static_cast<std::int8_t>(10 * level - 25);
  r.decMinutes = 30;
  r.mag1 = level;
  r.mag2 = 3 * level;  // difference 2 x level
  r.separation = 1.5 * level;
  r.minAperture = static_cast<std::uint16_t>(50 * level);
  return r;
}

// Found in file order P Q R S T with key levels 2 1 1 3 1. Traced by hand: the reversal
// gives T S R Q P; picking the first largest gives S P R Q T, picking the first
// smallest T R Q P S.
TEST(OrderMatches, EveryKeyPlacesEqualKeysAsTheClassicMethodDoes) {
  const Records found = {AtLevel('P', 2), AtLevel('Q', 1), AtLevel('R', 1), AtLevel('S', 3), AtLevel('T', 1)};
  for (int key = 1; key <= 20; ++key) {
    const char* expected = nullptr;
    if (key == 19) {
      expected = "TRQPS";
    } else if (key == 20) {
      expected = "SPQRT";
    } else if (ReversesAfterSelection(key)) {
      expected = "TQRPS";
    } else {
      expected = "SPRQT";
    }
    Records fast = found, classic = found;
    OrderMatches(fast, key);
    OrderMatchesBySelection(classic, key);
    EXPECT_EQ(Tags(fast), expected) << "key " << key;
    EXPECT_EQ(Tags(classic), expected) << "key " << key;
  }
}

TEST(OrderMatches, ReversesAfterSelectionForHalfTheKeys) {
  std::string reversing;
  for (int key = 1; key <= 20; ++key) {
    if (ReversesAfterSelection(key)) reversing += std::to_string(key) + " ";
  }
  EXPECT_EQ(reversing, "1 3 5 7 9 11 13 16 17 20 ");
}

DoubleStarRecord Tagged(char tag) {
  DoubleStarRecord r;
  r.positionAngle = static_cast<std::uint8_t>(tag);
  return r;
}

TEST(OrderMatches, WorkedExamples) {
  auto withConstellation = [](char tag, const char* constellation) {
    DoubleStarRecord r = Tagged(tag);
    r.constellation = constellation;
    return r;
  };
  auto withAperture = [](char tag, int aperture) {
    DoubleStarRecord r = Tagged(tag);
    r.minAperture = static_cast<std::uint16_t>(aperture);
    return r;
  };
  auto withDeclination = [](char tag, int degrees, int minutes) {
    DoubleStarRecord r = Tagged(tag);
    r.decDegrees = static_cast<std::int8_t>(degrees);
    r.decMinutes = static_cast<std::uint8_t>(minutes);
    return r;
  };
  auto withRa = [](char tag, int hours, int minutes) {
    DoubleStarRecord r = Tagged(tag);
    r.raHours = static_cast<std::int8_t>(hours);
    r.raMinutes = static_cast<std::uint8_t>(minutes);
    return r;
  };
  auto withMagnitudes = [](char tag, double mag1, double mag2) {
    DoubleStarRecord r = Tagged(tag);
    r.mag1 = mag1;
    r.mag2 = mag2;
    return r;
  };
  auto withName = [](char tag, std::string_view name) {
    DoubleStarRecord r = Tagged(tag);
    r.name = std::string(name);
    return r;
  };
  struct Case {
    const char* what;
    Records found;
    int key;
    const char* expected;
  };
  const Case cases[] = {
      {"A1 A2 B1 by constellation up: file order", {withConstellation('a', "AND"), withConstellation('b', "AND"),
                                                    withConstellation('c', "BOO")}, 1, "abc"},
      {"A1 A2 B1 by constellation down", {withConstellation('a', "AND"), withConstellation('b', "AND"),
                                          withConstellation('c', "BOO")}, 2, "cba"},
      {"apertures 100 60 60 80: the later 60 first",
       {withAperture('a', 100), withAperture('b', 60), withAperture('c', 60), withAperture('d', 80)}, 19, "cbda"},
      {"apertures down", {withAperture('a', 100), withAperture('b', 60), withAperture('c', 60), withAperture('d', 80)},
       20, "adbc"},
      {"declination up, minutes taken away below 0",
       {withDeclination('a', 10, 0), withDeclination('b', -5, 30), withDeclination('c', -5, 10)}, 9, "bca"},
      {"declination down", {withDeclination('a', 10, 0), withDeclination('b', -5, 30), withDeclination('c', -5, 10)},
       10, "acb"},
      {"0 deg 30 min is north of -0 deg 0 min and of -1 deg 0 min",
       {withDeclination('a', 0, 30), withDeclination('b', -1, 0), withDeclination('c', 0, 0)}, 9, "bca"},
      {"right ascension up", {withRa('a', 5, 50), withRa('b', 5, 10)}, 7, "ba"},
      {"right ascension minutes count", {withRa('a', 5, 50), withRa('b', 6, 0), withRa('c', 5, 10)}, 8, "bac"},
      {"difference: key 15 largest first",
       {withMagnitudes('a', 4.0, 6.5), withMagnitudes('b', 3.0, 8.0), withMagnitudes('c', 6.5, 4.0)}, 15, "bac"},
      {"difference: key 16 largest last",
       {withMagnitudes('a', 4.0, 6.5), withMagnitudes('b', 3.0, 8.0), withMagnitudes('c', 6.5, 4.0)}, 16, "cab"},
      {"mag1 up", {withMagnitudes('a', 4.5, 0), withMagnitudes('b', 2.1, 0), withMagnitudes('c', 3.0, 0)}, 11, "bca"},
      {"mag2 down", {withMagnitudes('a', 0, 4.5), withMagnitudes('b', 0, 2.1), withMagnitudes('c', 0, 9.0)}, 14,
       "cab"},
      {"names: capitals before small letters", {withName('a', "alf"), withName('b', "Alf"), withName('c', "Bet")}, 3,
       "bca"},
      {"names: a prefix before the longer name", {withName('a', "alf2"), withName('b', "alf"), withName('c', "al")}, 3,
       "cba"},
      {"names: Polish letters after every ASCII letter",
       {withName('a', "z"_cp), withName('b', "ś"_cp), withName('c', "Ż"_cp), withName('d', "a"_cp)}, 3, "dabc"},
      {"one match", {withAperture('a', 5)}, 20, "a"},
      {"no match", {}, 1, ""},
  };
  for (const Case& c : cases) {
    Records fast = c.found, classic = c.found;
    OrderMatches(fast, c.key);
    OrderMatchesBySelection(classic, c.key);
    EXPECT_EQ(Tags(fast), c.expected) << c.what;
    EXPECT_EQ(Tags(classic), c.expected) << c.what;
  }
}

TEST(OrderMatches, HdNumbersCompareSigned) {
  DoubleStarRecord a = Tagged('a'), b = Tagged('b');
  a.hd = -5;
  b.hd = 3;
  Records list = {b, a};
  OrderMatches(list, 5);
  EXPECT_EQ(Tags(list), "ab");
}

// The fast ordering must give exactly the classic order, ties included: random lists
// drawn from few key values, so nearly every key is shared by several pairs.
TEST(OrderMatches, MatchesTheSelectionSortOnRandomListsWithManyTies) {
  std::mt19937 random(20240611);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Codes 0 and 255, prefixes, and one text too long to pack into a number, which sends
  // the lists that hold it down the comparison of the text itself.
  const std::string kTexts[] = {"AND", "A", "UMA", "uma", std::string("A\0", 2), "\x97\xff", "ANDROMEDA"};
  for (int round = 0; round < 400; ++round) {
    int size = pick(70);
    Records list;
    for (int i = 0; i < size; ++i) {
      DoubleStarRecord r;
      r.positionAngle = static_cast<std::uint16_t>(i);
      r.constellation = kTexts[pick(7)];
      r.name = kTexts[pick(6)];
      r.hd = pick(5) - 2;
      r.raHours = static_cast<std::int8_t>(pick(3));
      r.raMinutes = static_cast<std::uint8_t>(pick(2) * 30);
      r.decDegrees = static_cast<std::int8_t>(pick(3) - 1);
      r.decMinutes = static_cast<std::uint8_t>(pick(2) * 30);
      r.mag1 = pick(4) / 2.0;
      r.mag2 = pick(4) / 2.0 + 0.1 * pick(3);
      r.separation = pick(3) * 0.5;
      r.minAperture = static_cast<std::uint16_t>(pick(4) * 20);
      list.push_back(r);
    }
    for (int key = 1; key <= 20; ++key) {
      Records fast = list, classic = list;
      OrderMatches(fast, key);
      OrderMatchesBySelection(classic, key);
      ASSERT_EQ(fast.size(), classic.size());
      for (std::size_t i = 0; i < fast.size(); ++i) {
        ASSERT_EQ(Bytes(fast[i]), Bytes(classic[i])) << "round " << round << " key " << key << " entry " << i;
      }
    }
  }
}

}  // namespace
}  // namespace vorna
