// The building stock: a variant of the office carried out and written by the project writer, then
// read back by the program's own reader with every varied value as worked out by hand, the base
// file untouched; the draws inside the input's ranges and covering the bases, sites and heat
// plants; the U-value scaling at its bounds.
#include "app/building_stock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>

#include "app/file_commands.h"
#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Integer SiteNamed(const std::string& name) {
  for (const Integer nr : StockSites())
    if (MyClimate().D().SiteName(nr, 0) == name) return nr;
  return 0;
}

int PlantNamed(const std::vector<fs::path>& plants, const std::string& stem) {
  for (std::size_t i = 0; i < plants.size(); ++i)
    if (plants[i].stem() == stem) return static_cast<int>(i);
  return -2;
}

class BuildingStockTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7", true};
  test::ScratchFolder folder;
  ScriptedMessageBoxes shown;
  const fs::path data = QN7_BUILD_DATA_DIR;
  const std::vector<fs::path> plants = StockHeatPlants(data / "HeatPlants");
};

TEST_F(BuildingStockTest, AVariantOfTheOfficeIsWrittenAndReadBackWithWhatItWasGiven) {
  ASSERT_TRUE(program.loaded());
  const StockBase office{"Kontor", data / "Kontor.QN7", kPremisesBuilding};
  const std::string before = Bytes(office.file);
  ASSERT_TRUE(OpenStockBase(office));
  std::string why;
  const std::optional<StockBaseValues> base = TakeStockBaseValues(plants, why);
  ASSERT_TRUE(base) << why;
  // The office as shipped: walls 0.18, windows and doors 1.0, roof 0.12, roof windows 2.0, slab
  // 0.05 W/m²K; a unit recovering 80 %, fans of 1.5 kW/(m³/s); district heating.
  ASSERT_FLOAT_EQ(base->wall(0, 2), 0.18f);
  ASSERT_FLOAT_EQ(base->roof, 0.12f);

  StockVariant v;
  v.index = 17;
  v.site = SiteNamed("Kiruna");
  ASSERT_GT(v.site, 0);
  v.wallFactor = 1.5, v.windowFactor = 1.3, v.roofFactor = 1.25, v.slabFactor = 1.4, v.doorFactor = 0.7;
  v.recovery = 55, v.fanPower = 2.2;
  v.heatPlant = PlantNamed(plants, "Luft-vatten-varmepump");
  ASSERT_GE(v.heatPlant, 0);
  const std::string ownPath = appState().Ps_AktuelProjectFile;
  ASSERT_TRUE(ApplyStockVariant(v, *base, why)) << why;
  const fs::path target = folder / StockVariantFileName(v, office);
  EXPECT_EQ(target.filename(), "v000017-Kontor.qn7");
  ASSERT_TRUE(WriteStockVariant(target));
  // Saved as a copy: the project keeps its own file, which stays as it was.
  EXPECT_EQ(appState().Ps_AktuelProjectFile, ownPath);
  EXPECT_EQ(Bytes(office.file), before);

  // Read back into another project first, so that nothing of the variant is left over.
  ASSERT_TRUE(OpenStockBase({"Skola", data / "Skola.QN7", kPremisesBuilding}));
  storageState().Ps_QuietLoad = 1;
  OpenProjectFile(target.string(), 0);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  const BvInput& bv = Bv();
  for (int d = 0; d <= 3; ++d) {
    EXPECT_FLOAT_EQ(bv.Bv_Wall(d, 2), 0.27f) << d;       // 0.18 × 1.5
    EXPECT_FLOAT_EQ(bv.Bv_Window(d, 2), 1.3f) << d;      // 1.0 × 1.3
    EXPECT_FLOAT_EQ(bv.Bv_PortUVal[d], 0.7f) << d;       // 1.0 × 0.7
  }
  EXPECT_FLOAT_EQ(bv.Bv_Roof[2], 0.15f);   // 0.12 × 1.25
  EXPECT_FLOAT_EQ(bv.Bv_Roof[6], 2.6f);    // 2.0 × 1.3
  EXPECT_FLOAT_EQ(bv.Bv_Base[2], 0.07f);   // 0.05 × 1.4
  EXPECT_FLOAT_EQ(bv.Bv_Verkningsgrad[1], 55.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Fantal[2], 2.2f);
  EXPECT_EQ(projectInput().SVEBY16_SiteName, "Kiruna");
  EXPECT_EQ(MyClimate().D().SiteName(projectInput().SVEBY16, 0), "Kiruna");
  // Kiruna's geographic adjustment factor in the regulation is 1.9.
  EXPECT_NEAR(RegulationCheck().Primärenergifaktor_Ort, 1.9, 1e-4);
  EXPECT_EQ(MyPrimEnergy()->Unit(1).Name, "Luft/vatten-värmepump");
  EXPECT_TRUE(shown.Prompts().empty()) << shown.Prompts().front();
}

TEST_F(BuildingStockTest, DrawsStayInsideTheRangesAndCoverTheBasesSitesAndHeatPlants) {
  const std::vector<Integer> sites = StockSites();
  ASSERT_GE(sites.size(), 300u);
  ASSERT_EQ(plants.size(), 5u);
  std::set<std::size_t> bases;
  std::set<Integer> drawnSites;
  std::set<int> drawnPlants;
  // Factors of two decimals, so within a rounding of their bounds.
  const auto within = [](double f, double lo, double hi) { return f >= lo - 1e-9 && f <= hi + 1e-9; };
  for (std::size_t i = 0; i < 3000; ++i) {
    const StockVariant v = DrawStockVariant(121, i, 6, sites, plants.size());
    ASSERT_EQ(v.index, i);
    bases.insert(v.base);
    drawnSites.insert(v.site);
    drawnPlants.insert(v.heatPlant);
    for (const double f : {v.wallFactor, v.roofFactor}) ASSERT_TRUE(within(f, 0.5, 1.5)) << f;
    for (const double f : {v.windowFactor, v.slabFactor}) ASSERT_TRUE(within(f, 0.6, 1.4)) << f;
    ASSERT_TRUE(within(v.doorFactor, 0.7, 1.3)) << v.doorFactor;
    ASSERT_TRUE(CheckFieldValue(RangedField::HeatRecoveryEfficiency, v.recovery).ok) << v.recovery;
    ASSERT_TRUE(v.recovery <= 85.0 && v.recovery == static_cast<int>(v.recovery)) << v.recovery;
    ASSERT_TRUE(CheckFieldValue(RangedField::SpecificFanPower, v.fanPower).ok) << v.fanPower;
    ASSERT_TRUE(within(v.fanPower, 1.0, 3.0)) << v.fanPower;
  }
  EXPECT_EQ(bases.size(), 6u);
  EXPECT_GE(drawnSites.size(), 280u);
  EXPECT_EQ(drawnPlants, (std::set<int>{-1, 0, 1, 2, 3, 4}));
  // A variant is its seed's and number's alone; another seed gives another stock.
  const StockVariant a = DrawStockVariant(121, 40, 6, sites, plants.size());
  const StockVariant b = DrawStockVariant(122, 40, 6, sites, plants.size());
  EXPECT_NE(std::make_tuple(a.site, a.wallFactor, a.recovery), std::make_tuple(b.site, b.wallFactor, b.recovery));
}

TEST(BuildingStockUValue, ScaledToTwoDecimalsInsideTheRange) {
  const struct {
    Single base;
    double factor;
    Single scaled;
  } cases[] = {
      {0.18f, 1.5, 0.27f},   // as typed, two decimals
      {0.18f, 0.73, 0.13f},  // 0.1314
      {0.0f, 1.4, 0.0f},     // no such part stays without
      {0.004f, 0.5, 0.01f},  // a part stays a part
      {9.0f, 1.5, 10.0f},    // the range's top, 10 W/m²K
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(ScaledStockUValue(RangedField::WallUValue, c.base, c.factor), c.scaled) << c.base << " × " << c.factor;
}

}  // namespace
}  // namespace qn7
