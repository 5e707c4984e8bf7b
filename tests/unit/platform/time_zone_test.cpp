#include "platform/time_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vorna {
namespace {

// Each test sets zones of its own; the process's TZ comes back afterwards.
class TimeZoneTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    if (tz != nullptr) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) {
      SetClockZone(*saved_);
    } else {
      unsetenv("TZ");
      tzset();
    }
  }

 private:
  std::optional<std::string> saved_;
};

struct Case {
  const char* zone;  // a TZ value
  LocalDateTime when;
  int standardHours, summerHours;
  bool summer;
};

constexpr int kHour = 3600;

void ExpectCases(const Case* first, const Case* last) {
  for (const Case* c = first; c != last; ++c) {
    SetClockZone(c->zone);
    ZoneOffsets z = ZoneOffsetsAt(c->when);
    std::string what = std::string(c->zone) + " " + std::to_string(c->when.year) + "-" +
                       std::to_string(c->when.month) + "-" + std::to_string(c->when.day) + " " +
                       std::to_string(c->when.hour) + ":" + std::to_string(c->when.minute);
    EXPECT_EQ(z.standardSeconds, c->standardHours * kHour) << what;
    EXPECT_EQ(z.summerSeconds, c->summerHours * kHour) << what;
    EXPECT_EQ(z.summer, c->summer) << what;
  }
}

// Summer time starts on the last Sunday of March at 2:00 (the clock jumps to 3:00) and
// ends on the last Sunday of October at 3:00 (the clock goes back to 2:00), the same in
// the fixed rule of the headless driver and in the zone database's Central European zones.
TEST_F(TimeZoneTest, CentralEuropeanSwitchInstants) {
  const char* zones[] = {kCentralEuropeanZone, ":Europe/Warsaw", ":Europe/Berlin"};
  struct Switch {
    int year, marchSunday, octoberSunday;
  };
  const Switch switches[] = {{2021, 28, 31}, {2023, 26, 29}, {2024, 31, 27}, {2025, 30, 26}, {2030, 31, 27},
                             {2035, 25, 28}};
  for (const char* zone : zones) {
    for (const Switch& s : switches) {
      const Case cases[] = {
          // the hour before and after the switch forward; 2:30 does not exist and is read
          // as summer time
          {zone, {s.year, 3, s.marchSunday, 1, 0, 0}, 1, 2, false},
          {zone, {s.year, 3, s.marchSunday, 1, 59, 59}, 1, 2, false},
          {zone, {s.year, 3, s.marchSunday, 2, 30, 0}, 1, 2, true},
          {zone, {s.year, 3, s.marchSunday, 3, 0, 0}, 1, 2, true},
          {zone, {s.year, 3, s.marchSunday, 3, 59, 0}, 1, 2, true},
          // the day before the switch is still winter, the day after summer
          {zone, {s.year, 3, s.marchSunday - 1, 22, 0, 0}, 1, 2, false},
          {zone, {s.year, 3, s.marchSunday + 1, 0, 30, 0}, 1, 2, true},
          // the hour before and after the switch back; 2:00 to 2:59 comes twice and is
          // taken at its first pass, in summer time
          {zone, {s.year, 10, s.octoberSunday, 1, 0, 0}, 1, 2, true},
          {zone, {s.year, 10, s.octoberSunday, 2, 30, 0}, 1, 2, true},
          {zone, {s.year, 10, s.octoberSunday, 3, 0, 0}, 1, 2, false},
          {zone, {s.year, 10, s.octoberSunday, 3, 59, 0}, 1, 2, false},
          {zone, {s.year, 10, s.octoberSunday - 1, 23, 0, 0}, 1, 2, true},
          {zone, {s.year, 10, s.octoberSunday + 1, 21, 0, 0}, 1, 2, false},
      };
      ExpectCases(std::begin(cases), std::end(cases));
    }
  }
}

TEST_F(TimeZoneTest, ZonesElsewhere) {
  const Case cases[] = {
      // without summer time: the letter L stands for one hour more
      {":Asia/Tokyo", {2024, 1, 15, 22, 0, 0}, 9, 10, false},
      {":Asia/Tokyo", {2024, 7, 15, 22, 0, 0}, 9, 10, false},
      {":America/Guayaquil", {2027, 7, 1, 20, 0, 0}, -5, -4, false},
      {":UTC", {2031, 6, 21, 12, 0, 0}, 0, 1, false},
      // the southern summer: summer time in January, standard time in July; summer time
      // ends on the first Sunday of April at 3:00 and starts on the first Sunday of
      // October at 2:00
      {":Australia/Sydney", {2024, 1, 15, 22, 0, 0}, 10, 11, true},
      {":Australia/Sydney", {2024, 7, 15, 22, 0, 0}, 10, 11, false},
      {":Australia/Sydney", {2024, 4, 7, 1, 30, 0}, 10, 11, true},
      {":Australia/Sydney", {2024, 4, 7, 3, 0, 0}, 10, 11, false},
      {":Australia/Sydney", {2024, 10, 6, 1, 59, 0}, 10, 11, false},
      {":Australia/Sydney", {2024, 10, 6, 3, 0, 0}, 10, 11, true},
      // a US zone: summer time from the second Sunday of March to the first of November
      {":America/New_York", {2024, 1, 15, 21, 0, 0}, -5, -4, false},
      {":America/New_York", {2024, 7, 4, 21, 0, 0}, -5, -4, true},
      {":America/New_York", {2024, 3, 10, 1, 59, 0}, -5, -4, false},
      {":America/New_York", {2024, 3, 10, 3, 0, 0}, -5, -4, true},
      {":America/New_York", {2024, 11, 3, 0, 59, 0}, -5, -4, true},
      {":America/New_York", {2024, 11, 3, 2, 0, 0}, -5, -4, false},
      {":America/Denver", {2033, 12, 24, 20, 0, 0}, -7, -6, false},
      // Ireland keeps its summer clock as the standard one and winter as the exception:
      // the clock ahead in summer is still summer time
      {":Europe/Dublin", {2024, 1, 15, 21, 0, 0}, 0, 1, false},
      {":Europe/Dublin", {2024, 7, 15, 21, 0, 0}, 0, 1, true},
      {":Europe/London", {2024, 7, 15, 21, 0, 0}, 0, 1, true},
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

TEST_F(TimeZoneTest, HalfHoursAndDatesOutsideTheDatabase) {
  SetClockZone(":Asia/Kolkata");
  ZoneOffsets india = ZoneOffsetsAt({2024, 1, 15, 22, 0, 0});
  EXPECT_EQ(india.standardSeconds, 19800);
  EXPECT_EQ(india.summerSeconds, 23400);
  EXPECT_FALSE(india.summer);

  const Case cases[] = {
      // far ahead the zone's present rule goes on
      {":Europe/Warsaw", {2600, 7, 1, 12, 0, 0}, 1, 2, true},
      {":Europe/Warsaw", {65535, 12, 31, 23, 59, 59}, 1, 2, false},
      // before 1970 the zone's rules of 400 years on, on the same calendar
      {":Europe/Warsaw", {1500, 7, 1, 12, 0, 0}, 1, 2, true},
      {":Europe/Warsaw", {1, 1, 1, 0, 0, 0}, 1, 2, false},
      // the form's own calendar: 29 February 2100 is taken as 1 March, minute 60 as the
      // next hour
      {kCentralEuropeanZone, {2100, 2, 29, 12, 0, 0}, 1, 2, false},
      {kCentralEuropeanZone, {2024, 3, 31, 1, 60, 0}, 1, 2, true},
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

TEST(ZoneNames, OnlyZonesOfTheDatabase) {
  for (const char* name : {"Europe/Warsaw", "UTC", "Australia/Sydney", "America/Argentina/Buenos_Aires", "Etc/GMT+5"}) {
    EXPECT_TRUE(IsKnownZoneName(name)) << name;
  }
  for (const char* name : {"", "Mars/Olympus_Mons", "europe/warsaw", "Europe", "Europe/", "/Europe/Warsaw",
                           "../zoneinfo/UTC", "Europe/../UTC", "./UTC", "Europe//Warsaw", "zone.tab",
                           "CET-1CEST,M3.5.0,M10.5.0/3", "Europe/Warsaw "}) {
    EXPECT_FALSE(IsKnownZoneName(name)) << name;
  }
}

}  // namespace
}  // namespace vorna
