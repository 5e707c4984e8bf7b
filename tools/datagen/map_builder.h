// The sky map's files: the star zones, the map's record of each catalogue pair, the
// orbits of the pairs that have one, the constellation figures and the Messier objects;
// and the default settings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "map/map_files.h"
#include "map/star_zone_record.h"
#include "settings/observer_settings.h"
#include "tools/datagen/catalogue_builder.h"
#include "tools/datagen/source_catalogues.h"

namespace vorna::datagen {

// Stars fainter than this (magnitude x 100) are not on the map.
inline constexpr int kFaintestMapStar = 900;

struct MapData {
  std::array<std::vector<StarZoneRecord>, kZoneCount> zones;  // zone n at index n - 1
  std::vector<MapDoubleRecord> doubles;
  std::vector<OrbitRecord> orbits;  // in catalogue order
  std::vector<ConstellationLineRecord> lines;
  std::vector<DeepSkyRecord> deepSky;
  std::vector<std::string> report;
};

MapData BuildMap(const Sources& sources, const Catalogue& catalogue);

// The deep-sky record's bytes that the map does not read hold, in this generator's files:
// offset 8, the magnitude x 100 (signed 16-bit, 32767 when unknown); offset 12, the
// smaller dimension in tenths of an arc-minute (signed 16-bit); offset 16, a description
// of up to 50 code page 852 characters after a length byte ("NGC 1976 Orion Nebula").
inline constexpr std::int16_t kUnknownDeepSkyMagnitude = 32767;
std::int16_t DeepSkyMagnitude(const DeepSkyRecord& record);
std::int16_t DeepSkyMinorSize(const DeepSkyRecord& record);
std::string DeepSkyDescription(const DeepSkyRecord& record);

// The settings delivered with the program: Warsaw, 52 deg 14' N, 21 deg 01' E, and a
// 100 mm telescope.
ObserverSettings DefaultSettings();

}  // namespace vorna::datagen
