#pragma once
// The components of the energy balance that the balance windows chart and tabulate: 21 columns in
// kWh/m² (gains positive, losses negative) and the two sums "Värme till byggnaden" and "Värme från
// byggnaden". Column c is series c of the year and month charts:
//   1 heat left in the drained hot water, 2 hot-water heat given to the building, 3 lighting,
//   4 appliances, 5 fans, 6 persons, 7 sun, 8 heating coil, 9 radiators, 10 cooling coil,
//   11 room cooling, 12 free cooling, 13..17 transmission through walls, windows, doors, roof and
//   ground slab, 18 ventilation, 19 air leakage, 20 drain losses, 21 storage.
// The hot-water heat that stays in the building leaves it again through the envelope: the five
// transmission columns are scaled by f = 1 + (column 2) / (their sum), so gains and losses stack
// to the same length.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

inline constexpr int kBalanceComponents = 21;
inline constexpr int kStorageColumn = 21;
inline constexpr int kVentilationColumn = 18;

// One period's components; element 0 is unused.
struct BalanceValues {
  std::array<Single, kBalanceComponents + 1> column{};
  Single heatIn = 0;   // "Värme till byggnaden"
  Single heatOut = 0;  // "Värme från byggnaden"
  // The transmission scale factor the columns 13..17 were formed with.
  Single transmissionFactor = 1;
};

// The display text of column 1..21: the component's name, Swedish in every language.
std::string_view BalanceComponentText(int column);
// The text of balance number 1..17, the numbering of the per-class tables: 1 radiators .. 7
// lighting, 8..10 cooling, 11..15 transmission, 16 ventilation, 17 air leakage.
std::string_view BalanceNumberText(int number);
inline constexpr std::string_view kStorageText = "Lagring";
inline constexpr std::string_view kImbalanceText = "Obalans";
inline constexpr std::string_view kHeatInText = "Värme till byggnaden";
inline constexpr std::string_view kHeatOutText = "Värme från byggnaden";

// A name above, or "Dag", "Natt", "Totalt", as the program's language shows it in the windows,
// on their pages and in their sheets; the Swedish name stays what the rows are known by. A text
// the language file lacks is shown as it stands.
std::string ShownBalanceText(std::string_view name);

// The energies of one period that the components are formed from, Wh/m². The loss paths hold what
// the period lost through them (cooling and transmission positive when heat leaves).
struct BalanceEnergies {
  Single heatRad = 0, heatBatt = 0, solar = 0, person = 0, fan = 0, aux = 0, light = 0;
  Single coolBatt = 0, coolRoom = 0, coolFree = 0;
  // Walls, windows, doors, roof, ground slab.
  std::array<Single, 5> transmission{};
  Single vent = 0, leakage = 0;
  Single hotWater = 0;
  Single heatToBuildingPercent = 0;  // share of the hot-water heat given off indoors
};

// The components of `e`. `gains` and `losses` (Wh/m², losses negative) are the period's totals
// that close the balance; with `withStorage` the difference between them, after the hot water, is
// the storage column (day and night part), without it storage is 0 (the year, the months).
// A period without transmission keeps f = 1: there is no path to scale.
BalanceValues FormBalance(const BalanceEnergies& e, Single gains, Single losses, bool withStorage);

// The year result's period 0 (year), 1 (day part) or 2 (night part): each loss path nets the heat
// it brought in (sub-part 2), as the months do. So the day and night bars balance through their
// storage, the storage only moves heat between them (the two cancel over the year), and the year's
// bar closes without one; counted gross, the heat gained through the envelope would stand in the
// storage of both parts and be missing from the year.
BalanceEnergies YearBalanceEnergies(Integer period);
BalanceValues YearBalance(Integer period);

// Month 1..12 of the week (every user day's month set summed): each loss path nets the heat it
// brought in (sub-part 2), ventilation no lower than 0, and storage is 0. The sums are the month's
// gains with the hot water and its losses less the hot water.
BalanceEnergies MonthBalanceEnergies(Integer month);
BalanceValues MonthBalance(Integer month);

}  // namespace qn7
