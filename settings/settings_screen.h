#pragma once

namespace vorna {

// Edits the site and aperture of "settings.cfg" (main menu entry 4).
void EditSettings();

}  // namespace vorna
