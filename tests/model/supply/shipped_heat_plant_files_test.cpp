// The heat-plant unit files shipped in data/HeatPlants (the folder the systems dialog's unit
// picker and "Hämta Enhet" look in) are units of the catalogue's heaters as the program sets them
// up from the shipped Swedish catalogue, written by the unit's own writer. After a change of the
// catalogue or of the unit record, write them again:
//   QN7_WRITE_START_FILES=1 build/qn7_core_tests --gtest_filter='ShippedHeatPlantFiles.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/file_io.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

struct ShippedPlant {
  const char* file;
  Integer heater;  // row of the catalogue's heater block
  const char* name;
  Integer calculationType;  // 1 boiler-like, 2 heat pump
  Integer fuel;
  Single efficiency;
};
// The catalogue's figures: district heating bought as delivered (efficiency 1); oil and pellet
// boilers 0.85, an electric boiler 0.98 (typical seasonal efficiencies); an air-to-water heat pump,
// whose heat comes from its COP map, efficiency 1.
const ShippedPlant kShippedPlants[] = {
    {"Fjarrvarme.qn7heatp", 2, "Fjärrvärme", 1, 2, 1.0f},
    {"Oljepanna.qn7heatp", 4, "Oljepanna", 1, 4, 0.85f},
    {"Pelletspanna.qn7heatp", 6, "Pelletspanna", 1, 6, 0.85f},
    {"Elpanna.qn7heatp", 3, "Elpanna", 1, 3, 0.98f},
    {"Luft-vatten-varmepump.qn7heatp", 11, "Luft/vatten-värmepump", 2, 3, 1.0f},
};

fs::path ShippedPlantFolder() { return fs::path(QN7_DATA_DIR) / "HeatPlants"; }

class ShippedHeatPlantFiles : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Integer fn = static_cast<Integer>(FreeFile());
    Open((ShippedPlantFolder() / "Data [Svenska].QN7HPData").string(), OpenMode::Input, fn);
    HeatCatalogue().ReadData(fn);
    Close(fn);
  }

  // The unit as the program sets it up from the catalogue's heater, in its heat-plant file.
  std::string Written(const ShippedPlant& p) {
    PrimärEnergiUnits unit;
    EXPECT_EQ(unit.SetStandardValues(HeatCatalogue(), p.heater), 0);
    unit.Heater_Nr = p.heater;
    const fs::path path = folder_.path() / p.file;
    EXPECT_EQ(unit.SaveLong(path.string()), 0);
    return test::ReadFile(path);
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(ShippedHeatPlantFiles, TheShippedFilesAreWhatTheWriterWritesNow) {
  const bool rewrite = std::getenv("QN7_WRITE_START_FILES") != nullptr;
  for (const ShippedPlant& p : kShippedPlants) {
    SCOPED_TRACE(p.file);
    const std::string text = Written(p);
    ASSERT_GT(text.size(), 1000u);
    // Written once more, it is the same to the byte.
    EXPECT_EQ(Written(p), text);
    const fs::path shipped = ShippedPlantFolder() / p.file;
    if (rewrite) test::WriteFile(shipped, text);
    EXPECT_TRUE(test::ReadFile(shipped) == text) << "the shipped file differs: write it again";
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(ShippedHeatPlantFiles, EachLoadsThroughTheUnitsReadersAsItsHeater) {
  int found = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(ShippedPlantFolder()))
    if (entry.path().extension() == ".qn7heatp") ++found;
  EXPECT_EQ(found, static_cast<int>(std::size(kShippedPlants)));
  for (const ShippedPlant& p : kShippedPlants) {
    SCOPED_TRACE(p.file);
    const std::string path = (ShippedPlantFolder() / p.file).string();
    // As "Hämta Enhet" reads one: the name, then the unit, into a unit that was something else.
    PrimärEnergiUnits unit;
    unit.Name = "Annan";
    unit.Efficiency = 0.5f;
    unit.Heater_Nr = 15;
    EXPECT_EQ(unit.LoadName(path), p.name);
    ASSERT_EQ(unit.LoadLong(path), 0);
    EXPECT_EQ(unit.Name, p.name);
    EXPECT_EQ(unit.Heater_Nr, p.heater);
    EXPECT_EQ(unit.Heater_TypeNr, p.calculationType);
    EXPECT_EQ(unit.FuelNr, p.fuel);
    EXPECT_EQ(unit.Fuel.nr, p.fuel);
    EXPECT_EQ(unit.Efficiency, p.efficiency);
    EXPECT_EQ(unit.Sort, "kWh");
    EXPECT_EQ(unit.DoRad + unit.DoVent + unit.DoWater, 3);
  }
  // The heat pump brings its COP map, the catalogue's outdoor-air row: COP 3.1 at air 7 degC and
  // circuit 55 degC, 2.8 at air -7 degC and circuit 35 degC, running down to air -25 degC.
  PrimärEnergiUnits pump;
  ASSERT_EQ(pump.LoadLong((ShippedPlantFolder() / "Luft-vatten-varmepump.qn7heatp").string()), 0);
  EXPECT_EQ(pump.COPMenyNr, 4);
  EXPECT_EQ(pump.COPBrineHighHeatCircHigh, 3.1f);
  EXPECT_EQ(pump.COPBrineLowHeatCircLow, 2.8f);
  EXPECT_EQ(pump.BrineLowLimit, -25.0f);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
