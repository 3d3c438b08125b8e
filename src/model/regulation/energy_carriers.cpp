/*
 * Translates between the number of an energy carrier and its name, using two parallel tables
 * indexed by that number. The Swedish table serves as the key in both directions, while the
 * English one is used only for the name shown in a window. Nothing is stored between calls.
 */
#include "model/regulation/energy_carriers.h"

#include <array>

#include "runtime/runtime_error.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

// The position is the carrier number, so both tables must keep the same order. An entry left out
// would shift the later numbers and leave a null pointer at the end.
constexpr std::array<const char*, kLastRegulationCarrier + 1> kCarrierNames = {
    "VÄRME",
    "EL",
    "FJÄRRVÄRME",
    "FJÄRRKYLA",
    "BIOBRÄNSLE",
    "OLJA",
    "GAS",
    "GASOL",
    "NATURGAS",
    "STADSGAS",
    "PELLETS (LUFTTORKAD, 1TON=1,5M³)",
    "FLIS, STJÄLPT MÅTT LUFTTORKAT (30*2)",
    "FLIS, STJÄLPT MÅTT FÄRSK (50*2)",
    "TORV, FUKTHALT 50*2 (LUFTTORKAT)",
    "KÄRNBRÄNSLE",
    "ELDNINGSOLJA (E1)",
    "ELDNINGSOLJA (E2)",
    "ELDNINGSOLJA (E3)",
    "ELDNINGSOLJA (E4)",
    "ELDNINGSOLJA (E5)",
    "STENKOL",
    "KOKS",
    "VED",
};

// The same in English, for the English program's windows: the Swedish names stay the keys.
constexpr std::array<const char*, kLastRegulationCarrier + 1> kCarrierNamesEnglish = {
    "HEAT",
    "ELECTRICITY",
    "DISTRICT HEATING",
    "DISTRICT COOLING",
    "BIOFUEL",
    "OIL",
    "GAS",
    "LPG",
    "NATURAL GAS",
    "TOWN GAS",
    "PELLETS (AIR-DRIED, 1 TONNE = 1.5 M³)",
    "WOOD CHIPS, LOOSE MEASURE, AIR-DRIED (30*2)",
    "WOOD CHIPS, LOOSE MEASURE, FRESH (50*2)",
    "PEAT, MOISTURE 50*2 (AIR-DRIED)",
    "NUCLEAR FUEL",
    "HEATING OIL (E1)",
    "HEATING OIL (E2)",
    "HEATING OIL (E3)",
    "HEATING OIL (E4)",
    "HEATING OIL (E5)",
    "COAL",
    "COKE",
    "FIREWOOD",
};

}  // namespace

// The subscript is checked before either table is read, because both entries are fetched whichever
// language is shown.
std::string RegulationCarrierNameShown(int n) {
  CheckSubscript(n, 0, kLastRegulationCarrier);
  return CaptionByLanguage(kCarrierNames[static_cast<std::size_t>(n)], kCarrierNamesEnglish[static_cast<std::size_t>(n)]);
}

const char* RegulationCarrierName(int n) {
  CheckSubscript(n, 0, kLastRegulationCarrier);
  return kCarrierNames[static_cast<std::size_t>(n)];
}

// Compares the whole string exactly, so the caller must pass upper case. "EL" gives 1, but "el"
// and the English "ELECTRICITY" both give -1.
int RegulationCarrierNumber(const std::string& upperName) {
  for (int i = 0; i <= kLastRegulationCarrier; ++i)
    if (upperName == kCarrierNames[static_cast<std::size_t>(i)]) return i;
  return -1;
}

}  // namespace qn7
