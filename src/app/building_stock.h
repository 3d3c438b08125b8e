#pragma once
// A building stock made as a user's batch makes one: each variant starts from one of the base
// buildings (the three type buildings and the catalogue's typical buildings), opened as the
// program opens a file, and changes what a stock study varies, each as the program's own windows
// and measures change it:
//   - the site: a standard site with a test year, loaded and committed as the site window does it
//     (the climate, then the site's geographic factor and climate zone for the regulation check);
//   - the envelope's U-values (walls, windows, roof and roof windows, ground slab, doors), each
//     part scaled by a factor of its own, as the U-value measures scale them;
//   - the air-handling unit's heat recovery and specific fan power, as the ventilation measures
//     set them;
//   - the heating system: its first production unit replaced by a unit of the heat-plant folder,
//     loaded as the heating-system window loads one, or kept.
// Every value is checked against the input's own range before it is stored. A variant depends
// only on the seed and its number, never on the other variants made with it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/input/field_ranges.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class PrimärEnergiUnits;

struct StockBase {
  std::string name;  // the file's name without its extension
  std::filesystem::path file;
  Integer category;  // of the regulation check: 1 a dwelling, 2 premises
};

// The type buildings of the program folder, then the catalogue's typical buildings.
std::vector<StockBase> StockBaseBuildings(const std::filesystem::path& programFolder);
// The standard sites with a test year in the typical-year data set, in number order.
std::vector<Integer> StockSites();
// The heat-plant files (".qn7heatp") of the folder, in name order.
std::vector<std::filesystem::path> StockHeatPlants(const std::filesystem::path& heatPlantFolder);

struct StockVariant {
  std::size_t index = 0;
  std::size_t base = 0;  // into the base buildings
  Integer site = 0;      // a standard site's number
  // Factors on the base building's U-values, to two decimals.
  double wallFactor = 1, windowFactor = 1, roofFactor = 1, slabFactor = 1, doorFactor = 1;
  double recovery = 0;  // the heat recovery's efficiency, whole percent
  double fanPower = 0;  // the specific fan power, kW/(m³/s), to one decimal
  int heatPlant = -1;   // into the heat plants; -1 keeps the building's own first unit
};

// Variant `index` of the stock of `seed`: the same on every machine and library.
StockVariant DrawStockVariant(std::uint64_t seed, std::size_t index, std::size_t bases,
                              const std::vector<Integer>& sites, std::size_t plants);

// What the open base building has, to which a variant's factors apply, and each heat plant
// loaded over its first production unit.
struct StockBaseValues {
  FixedArray2<Single, 0, 3, 0, 3> wall{};
  FixedArray2<Single, 0, 4, 0, 4> window{};
  Single roof = 0, roofWindow = 0, slab = 0;
  FixedArray<Single, 0, 5> door{};
  std::shared_ptr<PrimärEnergiUnits> firstUnit;
  std::vector<std::shared_ptr<PrimärEnergiUnits>> plantUnits;
};

// Opens the base building as the program opens a file; a type building without a site of its own
// gets the start's site and regulation defaults. False when it was not read.
bool OpenStockBase(const StockBase& base);
// The open project's values; nothing, with `why`, when it has no heating system or a heat plant
// is no heat-plant file.
std::optional<StockBaseValues> TakeStockBaseValues(const std::vector<std::filesystem::path>& plants, std::string& why);

// A U-value scaled by the factor, to two decimals, inside its field's range; 0 (no such part)
// stays 0 and a positive one stays positive.
Single ScaledStockUValue(RangedField field, Single base, double factor);

// Carries the variant out on the open project (opened from its base building). False, with
// `why`, when the site's climate could not be loaded or a value was refused: the project is then
// partly changed, and the caller writes no file of it.
bool ApplyStockVariant(const StockVariant& variant, const StockBaseValues& base, std::string& why);

// Writes the open project to `target` with the project writer, as a copy saved elsewhere: the
// project's own path stays. False after the writer's message.
bool WriteStockVariant(const std::filesystem::path& target);

// The file name of a variant: "v000017-Skola.qn7".
std::string StockVariantFileName(const StockVariant& variant, const StockBase& base);

}  // namespace qn7
