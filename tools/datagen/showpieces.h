// The showpieces: pairs every observer looks for, kept in the catalogue whatever the
// selection's cuts say, each checked by the validation.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorna::datagen {

struct Showpiece {
  std::string_view constellation;  // "ORI"
  std::string_view sacName;        // the SAC row: name and components
  std::string_view sacComponents;
  std::int32_t hd;                 // the primary's HD number
  std::string_view name;           // the pair's name in the catalogue
  std::string_view label;          // as observers call it
};

inline constexpr Showpiece kShowpieces[] = {
    // The Trapezium: SAC gives its A star 6.7, beyond the primary cut of 6.5; Hipparcos's
    // 4.98 for it (with no colour) is the light of the nebula around it.
    {"ORI", "Theta1 Ori", "AB", 37020, "the1", "theta1 Ori (the Trapezium)"},
    {"CYG", "Beta Cyg", "", 183912, "bet1", "beta Cyg (Albireo)"},
    {"UMA", "Zeta UMa", "", 116656, "zet", "zeta UMa (Mizar)"},
    {"AND", "Gamma And", "", 12533, "gam1", "gamma And (Almach)"},
    {"LYR", "Epsilon1 Lyr", "AB", 173582, "eps1", "epsilon1 Lyr"},
    {"LYR", "Epsilon2 Lyr", "CD", 173607, "eps2", "epsilon2 Lyr"},
    {"GEM", "Alpha Gem", "", 60179, "alf", "alpha Gem (Castor)"},
    {"LEO", "Gamma Leo", "", 89484, "gam1", "gamma Leo (Algieba)"},
    {"UMA", "Xi UMa", "", 98231, "xi", "xi UMa (Alula Australis)"},
    {"BOO", "Epsilon Boo", "", 129989, "eps", "epsilon Boo (Izar)"},
    {"CVN", "Alpha CVn", "", 112413, "alf2", "alpha CVn (Cor Caroli)"},
    {"CNC", "Iota Cnc", "", 74739, "iot", "iota Cnc"},
    {"ORI", "Beta Ori", "", 34085, "bet", "beta Ori (Rigel)"},
    {"VIR", "Gamma Vir", "", 110379, "gam", "gamma Vir (Porrima)"},
    {"CYG", "61 Cyg", "", 201091, "61", "61 Cyg"},
    {"OPH", "70 Oph", "", 165341, "70", "70 Oph"},
    {"CMA", "Alpha CMa", "", 48915, "alf", "alpha CMa (Sirius)"},
    {"ORI", "Sigma Ori", "ABxD", 37468, "sigD", "sigma Ori AB-D"},
};

}  // namespace vorna::datagen
