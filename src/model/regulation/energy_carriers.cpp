#include "model/regulation/energy_carriers.h"

#include <array>

#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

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

}  // namespace

const char* RegulationCarrierName(int n) {
  CheckSubscript(n, 0, kLastRegulationCarrier);
  return kCarrierNames[static_cast<std::size_t>(n)];
}

int RegulationCarrierNumber(const std::string& upperName) {
  for (int i = 0; i <= kLastRegulationCarrier; ++i)
    if (upperName == kCarrierNames[static_cast<std::size_t>(i)]) return i;
  return -1;
}

}  // namespace qn7
