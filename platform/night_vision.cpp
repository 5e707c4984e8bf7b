#include "platform/night_vision.h"

namespace vorna {
namespace {
bool nightVision = false;
}

bool NightVision() { return nightVision; }
void SetNightVision(bool on) { nightVision = on; }
const Palette& ShownPalette() { return nightVision ? kNightPalette : kVgaPalette; }

}  // namespace vorna
