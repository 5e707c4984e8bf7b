#include "tools/datagen/orbit_catalogue.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tools/datagen/text_fields.h"

namespace vorna::datagen {
namespace {

// The columns of the text version (1-based, inclusive), from its header; a magnitude
// takes seven columns with its flags before it ("<", ">") and after it ("v", "k", "?").
struct Columns {
  int first, last;
};
[[maybe_unused]] constexpr Columns kPosition{1, 18};  // not read: the WDS number names the pair
constexpr Columns kWds{20, 29}, kDiscoverer{31, 37}, kComponents{38, 44}, kHd{52, 57},
    kHip{59, 64}, kMag1{66, 72}, kMag2{73, 79}, kPeriod{82, 92}, kPeriodUnit{93, 93}, kAxis{106, 114},
    kAxisUnit{115, 115}, kInclination{126, 133}, kNode{144, 151}, kPeriastron{163, 174}, kPeriastronUnit{175, 175},
    kEccentricity{188, 195}, kArgument{206, 213}, kGrade{234, 234}, kReference{238, 245};

std::string Field(const std::string& line, Columns c) {
  if (static_cast<int>(line.size()) < c.first) return "";
  return Trim(std::string_view(line).substr(c.first - 1, c.last - c.first + 1));
}

[[noreturn]] void Malformed(const std::string& path, int line, const std::string& what) {
  throw std::runtime_error(path + ":" + std::to_string(line) + ": " + what);
}

// A number, or none for "." and blanks.
std::optional<double> Number(const std::string& text, const std::string& path, int line) {
  if (text.empty() || text == ".") return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) Malformed(path, line, "not a number: '" + text + "'");
  return value;
}

// A magnitude without the flags around it ("<13.2", "5.35v", "7.31v?", whose "?" runs
// into the next magnitude's columns), or none.
std::optional<double> Magnitude(const std::string& text) {
  std::size_t start = text.find_first_of("-0123456789");
  if (start == std::string::npos) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(text.c_str() + start, &end);
  return end == text.c_str() + start ? std::nullopt : std::optional<double>(value);
}

int Integer(const std::string& text, const std::string& path, int line) {
  if (text.empty()) return 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) Malformed(path, line, "not a whole number: '" + text + "'");
  }
  return std::atoi(text.c_str());
}

// "124139.60-012657.9" -> degrees.
bool ParsePosition(const std::string& text, double& ra, double& dec) {
  if (text.size() != 18 || (text[9] != '+' && text[9] != '-')) return false;
  for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 17}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  auto number = [&](int at, int length) { return std::atof(text.substr(at, length).c_str()); };
  ra = (number(0, 2) + number(2, 2) / 60.0 + number(4, 5) / 3600.0) * 15.0;
  dec = (number(10, 2) + number(12, 2) / 60.0 + number(14, 4) / 3600.0) * (text[9] == '-' ? -1 : 1);
  return true;
}

// The reference's year: "Sca2007c" -> 2007, "B__1960c" -> 1960.
int ReferenceYear(const std::string& reference) {
  for (std::size_t i = 0; i + 4 <= reference.size(); ++i) {
    std::string four = reference.substr(i, 4);
    bool digits = true;
    for (char c : four) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (digits) return std::atoi(four.c_str());
  }
  return 0;
}

}  // namespace

Orb6Catalogue ReadOrb6Orbits(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  Orb6Catalogue catalogue;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Orb6Orbit o;
    o.line = number;
    // The header rows (title, column rulers, field names) have no position.
    if (!ParsePosition(line.substr(0, 18), o.ra, o.dec)) continue;
    o.wds = Field(line, kWds);
    // A discoverer designation is a code of letters and a number in columns 31-37, the
    // components after it; other names (a BD or GJ number) run on into those columns.
    std::string discoverer = line.size() >= 37 ? line.substr(kDiscoverer.first - 1, 7) : "";
    std::string components = Field(line, kComponents);
    bool isDiscoverer = !discoverer.empty() && std::isalpha(static_cast<unsigned char>(discoverer[0])) &&
                        std::isdigit(static_cast<unsigned char>(discoverer[6])) &&
                        (components.empty() || std::isalpha(static_cast<unsigned char>(components[0])));
    if (isDiscoverer) {
      o.discoverer = discoverer;
      o.components = components;
    }
    o.hd = Integer(Field(line, kHd), path, number);
    o.hip = Integer(Field(line, kHip), path, number);
    o.mag1 = Magnitude(Field(line, kMag1));
    o.mag2 = Magnitude(Field(line, kMag2));
    std::string grade = Field(line, kGrade);
    o.grade = grade.size() == 1 && std::isdigit(static_cast<unsigned char>(grade[0])) ? grade[0] - '0' : 0;
    o.reference = Field(line, kReference);
    o.referenceYear = ReferenceYear(o.reference);

    auto period = Number(Field(line, kPeriod), path, number);
    auto axis = Number(Field(line, kAxis), path, number);
    auto inclination = Number(Field(line, kInclination), path, number);
    auto node = Number(Field(line, kNode), path, number);
    auto periastron = Number(Field(line, kPeriastron), path, number);
    auto eccentricity = Number(Field(line, kEccentricity), path, number);
    auto argument = Number(Field(line, kArgument), path, number);
    if (!period || !axis || !inclination || !node || !periastron || !eccentricity || !argument || *period <= 0 ||
        *axis <= 0 || *eccentricity < 0 || *eccentricity >= 1) {
      ++catalogue.incomplete;
      continue;
    }
    OrbitElements& e = o.elements;
    std::string periodUnit = Field(line, kPeriodUnit), axisUnit = Field(line, kAxisUnit),
                periastronUnit = Field(line, kPeriastronUnit);
    if (periodUnit.empty() || periodUnit == "y") {
      e.period = *period;
    } else if (periodUnit == "d") {
      e.period = *period / kBesselianYearDays;
    } else if (periodUnit == "h") {
      e.period = *period / 24.0 / kBesselianYearDays;
    } else if (periodUnit == "c") {
      e.period = *period * 100.0;
    } else {
      Malformed(path, number, "unknown unit of the period: '" + periodUnit + "'");
    }
    if (axisUnit.empty() || axisUnit == "a") {
      e.semiMajorAxis = *axis;
    } else if (axisUnit == "m") {
      e.semiMajorAxis = *axis / 1000.0;
    } else if (axisUnit == "u") {
      e.semiMajorAxis = *axis / 1e6;
    } else {
      Malformed(path, number, "unknown unit of the semi-major axis: '" + axisUnit + "'");
    }
    if (periastronUnit.empty() || periastronUnit == "y") {
      e.periastronEpoch = *periastron;
    } else if (periastronUnit == "d") {
      e.periastronEpoch = BesselianYearOfJulianDate(2400000.0 + *periastron);
    } else if (periastronUnit == "m") {
      e.periastronEpoch = BesselianYearOfJulianDate(2400000.5 + *periastron);
    } else {
      Malformed(path, number, "unknown unit of the periastron time: '" + periastronUnit + "'");
    }
    e.inclination = *inclination;
    e.node = *node;
    e.eccentricity = *eccentricity;
    e.periastronArgument = *argument;
    catalogue.orbits.push_back(std::move(o));
  }
  return catalogue;
}

}  // namespace vorna::datagen
