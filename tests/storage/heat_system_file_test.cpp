/*
 * Builds a heat supply of three units, writes it to a whole-system file or one unit of it to a
 * part file, and checks what comes back, what is refused and what the user is told. The supply is
 * shared state reached through MyPrimEnergy(), so each test changes, reloads and compares that one
 * object. Comparison is mostly by bytes: two equal saves stand for two equal supplies. The
 * commands run against queued dialog answers, and their messages are collected in the order they
 * were shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/app_state.h"
#include "runtime/file_io.h"
#include "model/supply/heat_supply.h"
#include "model/supply/supply_storage_fixture.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/heat_system_file.h"
#include "system_file_fixture.h"

namespace qn7 {
namespace {

constexpr const char* kHeatSaveFailed = "Misslyckade att lagra Uppvärmningssystem";
constexpr const char* kHeatLoadFailed = "Misslyckade att hämta Uppvärmningssystem";

class HeatSystemFileTest : public test::SupplyStorageTest, public test::SystemFileTestParts {
 protected:
  void SetUp() override {
    SupplyStorageTest::SetUp();
    // Needed before the first write: the tests expect this number as the file's leading integer,
    // and still in the settings after a load or a refusal.
    popt().FileVersion = 201705;
    Primärenergi& s = *MyPrimEnergy();
    for (Integer u = 1; u <= 3; ++u) {
      s.Units.at(u) = std::make_shared<PrimärEnergiUnits>();
      // Units 1 and 2 share heater number 1 and unit 3 has 2. Name and power (2, 4, 6) differ per
      // unit, so a record read into the wrong place shows.
      s.Unit(u).Heater_Nr = u == 3 ? 2 : 1;
      s.Unit(u).Name = "enhet " + std::to_string(u);
      s.Unit(u).CompressorPower = 2.0f * u;
    }
    s.UnitNr = 3;
    s.ZoneNrOf = 1;
    s.ZoneName(1) = "Norra";
  }
  std::string Path(const char* name) const { return (folder / name).string(); }
  // Each call overwrites current.qnh, so a test that wants to load an earlier save must do so
  // before calling this again. A failed write is recorded but does not stop the test, as the fatal
  // assertions cannot be used in a function that returns a value.
  std::string Current() {
    EXPECT_TRUE(WriteHeatSystemFile(Path("current.qnh")));
    return test::ReadFile(folder / "current.qnh");
  }
};

TEST_F(HeatSystemFileTest, AWrittenFileReadsBackBitExact) {
  const std::string first = Current();
  EXPECT_EQ(test::I32At(first, 0), 201705);
  // The reset comes between save and load so that the values checked below can come only from the
  // file. The version is set again after it.
  ResetAllState();
  popt().FileVersion = 201705;
  ASSERT_TRUE(ReadHeatSystemFile(Path("current.qnh")));
  EXPECT_EQ(MyPrimEnergy()->UnitNr, 3);
  EXPECT_EQ(MyPrimEnergy()->Unit(3).Name, "enhet 3");
  // Written with an older version these would have been left out and the units after them
  // read from the wrong place.
  EXPECT_EQ(MyPrimEnergy()->Unit(2).CompressorPower, 4.0f);
  EXPECT_EQ(MyPrimEnergy()->ZoneName(1), "Norra");
  EXPECT_EQ(Current(), first);
  EXPECT_EQ(popt().FileVersion, 201705);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(HeatSystemFileTest, AFileCutAnywhereIsRefusedWithTheSupplyUnchanged) {
  const std::string whole = Current();
  // The supply is made to differ from the file about to be cut, so even a partly applied load
  // would change the bytes compared at the end.
  MyPrimEnergy()->Unit(1).Name = "kvar";
  MyPrimEnergy()->UnitNr = 2;
  const std::string before = Current();
  // Every cut in the first and last fields, and one in 37 between.
  for (std::size_t length = 0; length < whole.size(); length += (length < 64 || length + 64 > whole.size()) ? 1 : 37) {
    boxes.Clear();
    test::WriteFile(folder / "cut.qnh", whole.substr(0, length));
    ASSERT_FALSE(ReadHeatSystemFile(Path("cut.qnh"))) << length;
    ASSERT_EQ(boxes.Prompts(), std::vector<std::string>{kHeatLoadFailed}) << length;
    ASSERT_FALSE(IsPathOpen(Path("cut.qnh")));
  }
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(popt().FileVersion, 201705);
}

TEST_F(HeatSystemFileTest, ThePartFileHoldsOnlyTheChosenUnit) {
  ASSERT_TRUE(WriteHeatSystemPartFile(Path("del.qhp"), 3));
  // The expected bytes come from the unit's own FileIt. Unit 3 holds nothing beside its record, so
  // the part file must equal that record with no header before it and no block after it.
  test::OpenBinaryFile own(folder / "own.bin");
  MyPrimEnergy()->Unit(3).FileIt(own.number(), "Save", 201705.0f, 201705);
  EXPECT_EQ(test::ReadFile(folder / "del.qhp"), own.Bytes());

  PrimärEnergiUnits back;
  const std::string part = test::ReadFile(folder / "del.qhp");
  test::OpenBinaryFile in(folder / "in.bin", &part);
  back.FileIt(in.number(), "Read", 201705.0f, 201705);
  EXPECT_EQ(back.Name, "enhet 3");
  EXPECT_EQ(back.CompressorPower, 6.0f);

  // Only units 1 to 3 exist. A refused number must leave no empty file behind.
  EXPECT_FALSE(WriteHeatSystemPartFile(Path("ingen.qhp"), 9));
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{kHeatSaveFailed});
  EXPECT_FALSE(std::filesystem::exists(folder / "ingen.qhp"));
}

// What a unit holds beside its record follows the record of both files, behind the mark "QSBR"
// and its length: the system file's with the count 3, the 96 bytes of a unit (2 + 2) and the
// three units' values, 4 + 3 × 96 = 292; the part file's with the count 1, 4 + 96 = 100. Both read
// back into the units they were written from, and written again they are the same files; a
// damaged part refuses the file and leaves the supply and the unit as they were.
TEST_F(HeatSystemFileTest, BothFilesKeepWhatTheUnitsHoldBesideTheirRecords) {
  test::GiveValuesBesideTheRecord(MyPrimEnergy()->Unit(2));
  const std::string system = Current();
  const std::string mark = test::SupplyBytes().I32(0x52425351).str();
  const std::size_t at = system.size() - 8 - 292;
  EXPECT_EQ(system.substr(at, 8), mark + test::SupplyBytes().I32(292).str());
  // Skips the mark and length (8), the count and unit size (4) and unit 1's values (96), which
  // lands on unit 2.
  EXPECT_EQ(system.substr(at + 8 + 4 + 96, 96), test::ValuesBesideTheRecordBytes());
  ASSERT_TRUE(WriteHeatSystemPartFile(Path("del.qhp"), 2));
  const std::string part = test::ReadFile(folder / "del.qhp");
  // 108 is the mark and length (8) plus the 100 bytes they announce.
  EXPECT_EQ(part.substr(part.size() - 108),
            mark + test::SupplyBytes().I32(100).I16(1).I16(96).str() + test::ValuesBesideTheRecordBytes());

  ResetAllState();
  popt().FileVersion = 201705;
  ASSERT_TRUE(ReadHeatSystemFile(Path("current.qnh")));
  ASSERT_EQ(MyPrimEnergy()->UnitNr, 3);
  EXPECT_EQ(MyPrimEnergy()->Unit(2).NoLimitSolarCell, 1);
  EXPECT_EQ(MyPrimEnergy()->Unit(2).SolarCirkPumpCap, 0.07f);
  // Unit 1 was given no such values, so a zero here shows that unit 2's did not land one place
  // early.
  EXPECT_EQ(MyPrimEnergy()->Unit(1).NoLimitSolarCell, 0);
  EXPECT_EQ(Current(), system);
  PrimärEnergiUnits back;
  ASSERT_TRUE(ReadHeatSystemPartFile(Path("del.qhp"), back));
  EXPECT_EQ(back.Name, "enhet 2");
  EXPECT_EQ(back.DoRad, 0);
  EXPECT_EQ(back.MontUsage.at(7), 0.5f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  std::string damaged = system;
  damaged[at + 8 + 4 + 96] = 2;  // unit 2 serves the radiators twice
  test::WriteFile(folder / "damaged.qnh", damaged);
  // Renamed after the save: a load that went through would bring back "enhet 2".
  MyPrimEnergy()->Unit(2).Name = "kvar";
  EXPECT_FALSE(ReadHeatSystemFile(Path("damaged.qnh")));
  EXPECT_EQ(MyPrimEnergy()->Unit(2).Name, "kvar");
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{kHeatLoadFailed});
  // Two bytes short, the block no longer holds the 100 bytes its length promises.
  test::WriteFile(folder / "damaged.qhp", part.substr(0, part.size() - 2));
  back.Name = "kvar";
  EXPECT_FALSE(ReadHeatSystemPartFile(Path("damaged.qhp"), back));
  EXPECT_EQ(back.Name, "kvar");
}

TEST_F(HeatSystemFileTest, TheCommandsUseTheirDialogsAndACancelSaysItFailed) {
  dialogs.QueueSave(folder / "system.qnh");
  ASSERT_TRUE(SaveHeatSystemFile());
  EXPECT_EQ(dialogs.Records().back().file.title, "Spara uppvärmningssystem");
  EXPECT_EQ(dialogs.Records().back().file.filter, "QN7 Värmesystem (*.qnh)|*.qnh|Alla filer (*.*)|*.*");

  // Lowered so that the 3 expected after the load must come from the file.
  MyPrimEnergy()->UnitNr = 1;
  dialogs.QueueOpen(folder / "system.qnh");
  ASSERT_TRUE(LoadHeatSystemFile());
  EXPECT_EQ(dialogs.Records().back().file.title, "Hämta Uppvärmningssystem");
  EXPECT_EQ(dialogs.Records().back().file.flags, 4100);
  EXPECT_EQ(MyPrimEnergy()->UnitNr, 3);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(appState().CurrentOperation, "Uppvärmningssystem");

  dialogs.QueueSave(folder / "del.qhp");
  ASSERT_TRUE(SaveHeatSystemPartFile(2));
  EXPECT_EQ(dialogs.Records().back().file.title, "Spara uppvärmningssystems del");
  EXPECT_EQ(dialogs.Records().back().file.filter, "QN7 Värmesystemsdel (*.qhp)|*.qhp|Alla filer (*.*)|*.*");

  // No dialog answer is queued from here on, so each command ends as cancelled. The list of
  // prompts also shows that the earlier, successful commands gave no message.
  EXPECT_FALSE(LoadHeatSystemFile());
  EXPECT_FALSE(SaveHeatSystemFile());
  EXPECT_FALSE(SaveHeatSystemPartFile(1));
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{kHeatLoadFailed, kHeatSaveFailed, kHeatSaveFailed}));
  // Still 2, so neither the part save nor the cancelled commands added a run.
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace qn7
