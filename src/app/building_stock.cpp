/*
 * Draws the variants of a building stock from a seed and carries each out on the one open project.
 * The path for a variant is to draw it, open its base building, take that building's values, apply
 * the variant and write the file. The values must be taken after the opening and before the first
 * variant is applied, because the factors work on that snapshot and not on what the input holds at
 * the time. Applying changes the program's shared input, climate and heat supply in place, so
 * variants cannot be applied side by side in one program state.
 */
#include "app/building_stock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "app/file_commands.h"
#include "calc/site_factors.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

// splitmix64: the same numbers on every machine and library, which the standard distributions
// do not promise.
class StockRandom {
 public:
  // The + 1 lets index 0 change the state too: seed 0 with index 0 starts from 1. The four numbers
  // thrown away are part of the sequence, so another count would give other variants for the same
  // seed.
  StockRandom(std::uint64_t seed, std::uint64_t index) : state_((seed * 0x9E3779B97F4A7C15ULL) ^ (index + 1)) {
    for (int i = 0; i < 4; ++i) Next();
  }
  // The arithmetic is unsigned and wraps at 64 bits by definition, which the sequence relies on.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in [lo, hi).
  double Between(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // n must be at least 1, as the remainder by 0 is undefined.
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }

 private:
  std::uint64_t state_;
};

// Rounded as a user types it: to `step`.
double Typed(double value, double step) { return std::round(value / step) * step; }

// The site as the site window commits it: the typical-year test year loaded, then what the site
// gives the regulation check. A load that fails says why and hands no new climate over.
bool ChooseSite(Integer site) {
  ProjectInput& in = projectInput();
  BvInput& bv = Bv();
  in.SVEBY16_Generation = 0;
  in.SVEBY16_GenerationPlace = "\\Sveby16\\";
  in.SVEBY16 = site;
  in.SVEBY16_SiteName = MyClimate().D().SiteName(site, 0);
  for (int u = 1; u <= 2; ++u) bv.Bv_SpecialInairI.at(u, 4) = 0, bv.Bv_SpecialInairV.at(u, 12) = 0;
  // The outcome of the load is read from the address: an unchanged one means that no new climate
  // came. The old pointer is only compared, not read through, after the load. On failure the site
  // fields set above keep their new values.
  const ClimateClass* loaded = &MyClimate();
  LoadClimateFile(0);
  if (&MyClimate() == loaded) return false;
  ApplySvebySiteFactors(0);
  return true;
}

}  // namespace

// The order matters: StockVariant::base is an index into this list, so a row put in or moved makes
// the same seed pick other buildings. Whether the files exist shows first when one is opened.
std::vector<StockBase> StockBaseBuildings(const fs::path& programFolder) {
  const fs::path catalogue = programFolder / "TypicalBuildings";
  return {{"Kontor", programFolder / "Kontor.QN7", kPremisesBuilding},
          {"Skola", programFolder / "Skola.QN7", kPremisesBuilding},
          {"Hyresfast", programFolder / "Hyresfast.QN7", kDwellingBuilding},
          {"Typkontor", catalogue / "Kontor" / "Typkontor.qn7", kPremisesBuilding},
          {"Typskola", catalogue / "Skola" / "Typskola.qn7", kPremisesBuilding},
          {"Hyresfastighet", catalogue / "Bostad" / "Hyresfastighet.qn7", kDwellingBuilding}};
}

std::vector<Integer> StockSites() {
  const SVEBY16_DataClass& sites = MyClimate().D();
  std::vector<Integer> found;
  for (int nr = 1; nr <= sites.NrOfSite; ++nr)
    if (sites.HasTestYear(nr, 0)) found.push_back(static_cast<Integer>(nr));
  return found;
}

// A folder that cannot be opened gives an empty list through the error code. The extension must
// match in case as well.
std::vector<fs::path> StockHeatPlants(const fs::path& heatPlantFolder) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(heatPlantFolder, ec))
    if (e.path().extension() == ".qn7heatp") found.push_back(e.path());
  // Directory order is unspecified, and a variant names its plant by position, so sorting keeps
  // the positions steady.
  std::sort(found.begin(), found.end());
  return found;
}

// Every draw advances the same generator, so adding, removing or reordering one changes all the
// values after it. Bases and sites must not be empty; plants may be 0.
StockVariant DrawStockVariant(std::uint64_t seed, std::size_t index, std::size_t bases, const std::vector<Integer>& sites,
                              std::size_t plants) {
  StockRandom r(seed, index);
  StockVariant v;
  v.index = index;
  v.base = r.Below(bases);
  v.site = sites[r.Below(sites.size())];
  // From a renovated to a poorly kept envelope of the same building.
  v.wallFactor = Typed(r.Between(0.5, 1.5), 0.01);
  // Rounding can reach the upper end that Between leaves out: 1.397 becomes 1.40.
  v.windowFactor = Typed(r.Between(0.6, 1.4), 0.01);
  v.roofFactor = Typed(r.Between(0.5, 1.5), 0.01);
  v.slabFactor = Typed(r.Between(0.6, 1.4), 0.01);
  v.doorFactor = Typed(r.Between(0.7, 1.3), 0.01);
  // From a unit without recovery to a good rotary exchanger; fans from good to old.
  v.recovery = Typed(r.Between(0.0, 85.0), 1.0);
  v.fanPower = Typed(r.Between(1.0, 3.0), 0.1);
  // One outcome more than there are plants, shifted down by one: with 3 plants the draw 0..3
  // becomes -1..2. Without plants it is -1 each time.
  v.heatPlant = static_cast<int>(r.Below(plants + 1)) - 1;
  return v;
}

bool OpenStockBase(const StockBase& base) {
  storageState().Ps_QuietLoad = 1;
  OpenProjectFile(base.file.string(), 0);
  if (storageState().Pl_LoadAborted != 0) return false;
  SetTypeBuildingRegulationDefaults(base.category);
  return true;
}

std::optional<StockBaseValues> TakeStockBaseValues(const std::vector<fs::path>& plants, std::string& why) {
  const BvInput& bv = Bv();
  StockBaseValues b;
  b.wall = bv.Bv_Wall;
  b.window = bv.Bv_Window;
  b.roof = bv.Bv_Roof[2];
  b.roofWindow = bv.Bv_Roof[6];
  b.slab = bv.Bv_Base[2];
  b.door = bv.Bv_PortUVal;
  const Primärenergi* supply = MyPrimEnergy();
  if (supply == nullptr || !supply->HasUnit(1)) {
    why = "the building has no heating system";
    return std::nullopt;
  }
  // A separate unit object, so that replacing the project's first unit later leaves this one for
  // the next variant.
  b.firstUnit = std::make_shared<PrimärEnergiUnits>(supply->Unit(1));
  for (const fs::path& p : plants) {
    // As the heating-system window loads one: over a copy of the unit, its name, then its whole
    // record; a damaged record loads nothing.
    auto unit = std::make_shared<PrimärEnergiUnits>(*b.firstUnit);
    // The name is read first, and the record only when there is a name. One bad file fails the
    // whole call, so plantUnits keeps the positions of `plants`.
    if (unit->LoadName(p.string()).empty() || unit->LoadLong(p.string()) != 0) {
      why = p.string() + " is no heat-plant file";
      return std::nullopt;
    }
    b.plantUnits.push_back(std::move(unit));
  }
  return b;
}

// For example, 0.18 by 1.27 is 0.2286 and becomes 0.23. A base of 0.01 by 0.4 would round to 0, so
// the lower limit lifts it to 0.01. The clamp needs a range maximum of at least 0.01.
Single ScaledStockUValue(RangedField field, Single base, double factor) {
  if (base <= 0) return base;
  const FieldRange& range = RangeOf(field);
  const double scaled = std::clamp(Typed(base * factor, 0.01), std::max(range.min, 0.01), range.max);
  return static_cast<Single>(scaled);
}

// The checks of ventilation and plant number come before any change, so a refusal there leaves the
// project as it was. From the choice of site on, a failure leaves it partly changed.
bool ApplyStockVariant(const StockVariant& v, const StockBaseValues& b, std::string& why) {
  if (!CheckFieldValue(RangedField::HeatRecoveryEfficiency, v.recovery).ok ||
      !CheckFieldValue(RangedField::SpecificFanPower, v.fanPower).ok) {
    why = "a ventilation value outside its range";
    return false;
  }
  // The size is cast to int because -1 must pass; compared as unsigned it would be huge and be
  // refused.
  if (v.heatPlant >= static_cast<int>(b.plantUnits.size())) {
    why = "no such heat plant";
    return false;
  }
  if (!ChooseSite(v.site)) {
    why = "the site's climate was not loaded";
    return false;
  }
  BvInput& bv = Bv();
  // The factors apply to the snapshot, so a second call does not compound: a wall of 0.20 by 0.5
  // gives 0.10 both times.
  for (int d = 0; d <= 3; ++d) {
    bv.Bv_Wall(d, 2) = ScaledStockUValue(RangedField::WallUValue, b.wall(d, 2), v.wallFactor);
    bv.Bv_Window(d, 2) = ScaledStockUValue(RangedField::WindowUValue, b.window(d, 2), v.windowFactor);
    bv.Bv_PortUVal[d] = ScaledStockUValue(RangedField::DoorUValue, b.door[d], v.doorFactor);
  }
  bv.Bv_Roof[2] = ScaledStockUValue(RangedField::RoofUValue, b.roof, v.roofFactor);
  bv.Bv_Roof[6] = ScaledStockUValue(RangedField::RoofWindowUValue, b.roofWindow, v.windowFactor);
  bv.Bv_Base[2] = ScaledStockUValue(RangedField::SlabUValue, b.slab, v.slabFactor);
  for (int d = 1; d <= 2; ++d) {
    bv.Bv_Verkningsgrad[d] = static_cast<Single>(v.recovery);
    bv.Bv_Fantal[d] = static_cast<Single>(v.fanPower);
    // The hygiene fans follow the fan figure, as the project file's reader makes them follow it.
    bv.Bv_Sfp_HygDay[d] = bv.Bv_SFP_HygNight[d] = bv.Bv_Fantal[d];
  }
  // The project gets a copy, as several variants may use the same plant.
  const auto& unit = v.heatPlant < 0 ? b.firstUnit : b.plantUnits[static_cast<std::size_t>(v.heatPlant)];
  if (!MyPrimEnergy()->Replace_SpecItem(std::make_shared<PrimärEnergiUnits>(*unit), 1)) {
    why = "the heating system's first unit could not be replaced";
    return false;
  }
  MarkProjectChanged();
  return true;
}

// Both fields are put back whether or not the writing succeeded, so that the next save does not go
// to the variant's file.
bool WriteStockVariant(const fs::path& target) {
  StorageState& st = storageState();
  st.Pv_SaveElsewhere = 1;
  st.Ps_SaveElsewhereFile = target.string();
  const bool written = WriteProjectFile();
  st.Pv_SaveElsewhere = 0;
  st.Ps_SaveElsewhereFile.clear();
  return written;
}

// Padding to six digits keeps name order and number order alike up to 999999. With six digits the
// buffer holds a base name of 67 characters; a longer one is cut, extension first.
std::string StockVariantFileName(const StockVariant& variant, const StockBase& base) {
  char name[80];
  std::snprintf(name, sizeof name, "v%06zu-%s.qn7", variant.index, base.name.c_str());
  return name;
}

}  // namespace qn7
