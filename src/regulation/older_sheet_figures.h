#pragma once
// The requirement figures of the older specific-energy sheet (regulation versions BBR 15 to
// BBR 24 and the Estonian rules): the value sets of its eight requirement tables, the premises and
// dwelling requirements of the versions before BBR 22, the allowed installed electric power, the
// installed power of the electrically fed heat-production units and the mean U-value of the
// envelope. No window here: the sheet (dialogs/regulation/older_energy_sheet) writes the texts.
//
// Version indexes are those of the sheet's version list: 0 BBR 15, 1 BBR 16, 2 BBR 19, 3 BBR 20,
// 4 BBR 21, 5 BBR 22, 6 BBR 24, 7 the Estonian rules. A zone option index counts from the south:
// for BBR 16 to 21 option 0 is climate zone III and 2 zone I; for BBR 15 option 0 is the southern
// and 1 the northern zone.
#include <array>
#include <cstdint>
#include <span>

#include "runtime/types.h"

namespace qn7 {

class UmClass;
struct BvInput;

// ---- Requirement tables ---------------------------------------------------------------------

// The eight tables, indexed (building type, zone 1..4, 1 the northernmost).
enum class OlderTable : std::uint8_t {
  SpecReq,       // specific energy, not electrically heated, kWh/m²; 9999 no requirement
  ElSpecReq,     // the same, electrically heated
  UmReq,         // mean U-value, W/m²K
  InstPowerReq,  // base of the allowed installed electric power, kW; 9999 none
  AreaPowerAdd,  // power addition per m² of Atemp above 130 m², kW/m²
  FlowPowerAdd,  // power addition per l/s,m² of air flow above 0.35 and per m² of Atemp, kW
  FlowAddReq,    // energy addition per l/s,m² above 0.35, not electrically heated, kWh/m²
  ElFlowAddReq,  // the same, electrically heated
};

// One row a value set writes: the table, the building type and its zones 1..zones.
struct OlderStandardRow {
  OlderTable table;
  std::int8_t type;
  std::int8_t zones;
  Single value[4];
};

// The rows the set of a version writes; cells that no row names keep what they held. Empty for an
// index outside 0..6 (the Estonian rules among them).
std::span<const OlderStandardRow> OlderStandardRows(Integer versionIndex);

// Building types of BBR 22 and 24 (the index of the sheet's type list).
inline constexpr Integer kOlderTypePremises = 4;
inline constexpr Integer kOlderTypeSmallPremises = 5;
// The marker of a missing requirement.
inline constexpr Single kOlderNoRequirement = 9999;
// Atemp above which the allowed power grows, m², and the air flow above which the additions
// start, l/s,m².
inline constexpr Single kOlderBaseArea = 130;
inline constexpr double kOlderBaseFlow = 0.35;

// ---- Requirements of the versions before BBR 22 ----------------------------------------------

// What a version and zone option ask of premises: the energy requirement and its flow
// coefficient; for electric heating the allowed power's base P0, area addition Pa and flow
// addition Pq (all 0 where the version gives none).
struct OlderPremisesRequirement {
  Integer maxSpecEnergy = 0;
  Single flowAddCoeff = 0;
  Single p0 = 0, pa = 0, pq = 0;
};
// False when the version and option give no values (the sheet then keeps what it showed).
// BBR 15 does not look at the heating.
bool OlderPremisesValues(Integer versionIndex, Integer zonIndex, bool electric, OlderPremisesRequirement& out);

// What a version and zone option ask of dwellings: the energy requirement, the mean U-value limit
// of the sheet's U line (0: BBR 15 has no line) and, electrically heated, P0 and Pa.
struct OlderDwellingRequirement {
  Integer maxSpecEnergy = 0;
  Single meanULimit = 0;
  Single p0 = 0, pa = 0;
};
bool OlderDwellingValues(Integer versionIndex, Integer zonIndex, bool electric, OlderDwellingRequirement& out);

// ---- Installed electric power ----------------------------------------------------------------

// The area addition of the allowed power: Pa for every m² of Atemp above 130 m², kW (Single
// arithmetic, as the sheet shows it).
Single OlderAreaAddition(Single atemp, Single pa);
// The flow addition: Pq x (q - 0.35) x Atemp for q above 0.35 l/s,m², kW.
Single OlderFlowAddition(Single q, Single pq, Single atemp);
// The allowed power of a dwelling's power line: P0 plus the area addition, never below P0.
Single OlderDwellingMaxPower(Single p0, Single pa, Single atemp);

}  // namespace qn7
