#include "model/supply/heat_plant_file.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "model/supply/production_unit.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "supply_record_bytes.h"
#include "supply_storage_fixture.h"

namespace qn7 {
namespace {

class HeatPlantFileTest : public test::SupplyStorageTest {
 protected:
  std::string Put(const std::string& name, const std::string& text) {
    test::WriteFile(folder / name, text);
    return (folder / name).string();
  }
  // The unit's record as FileIt writes it, without the lines and decimal signs of a file read
  // (those belong to the file, not to the unit): equal records mean every stored field is equal.
  std::string StoredFields(const PrimärEnergiUnits& unit, const char* name) {
    PrimärEnergiUnits u(unit);
    u.ReadM = decltype(u.ReadM){};
    u.ReadMax = 0;
    u.DPSt.clear();
    u.NDPSt.clear();
    test::OpenBinaryFile file(folder / name);
    u.FileIt(file.number(), "Save", 201705.0f, 201705);
    return file.Bytes();
  }
  // A heat pump with curves, limits, priorities, a fuel and a price of its own.
  static PrimärEnergiUnits Edited() {
    PrimärEnergiUnits u;
    u.Name = "Värmepump Öst";
    u.ID = 12;
    u.TypeNr = 2;
    u.Heater_Nr = 11;
    u.Heater_TypeNr = 2;
    u.FuelNr = 3;
    u.FuelsMenyNr = 3;
    u.Fuel.nr = 3;
    u.Fuel.Name = "El";
    u.Fuel.Co2 = 0.08f;
    u.Price.SetValue(0, 1.9f);
    u.Efficiency = 1.0f;
    u.COPBrineHighHeatCircHigh = 3.1f;
    u.COPBrineLowHeatCircLow = 2.8f;
    u.NrOfCOP = 13;
    for (Integer i = 0; i <= 13; ++i) u.COPData(i) = 0.5f * static_cast<Single>(i);
    u.PowerType = 2;
    u.NrOfSetPointP = 3;
    u.NrOfSetPointPW = 3;
    const Single temps[3] = {-20, 0, 15};
    const Single powers[3] = {6, 8, 9.5f};
    for (Integer i = 1; i <= 3; ++i) {
      u.TempP(i) = temps[i - 1];
      u.POwer(i) = powers[i - 1];
    }
    u.EffiType = 1;
    u.NrOfSetPointE = 2;
    u.NrOfSetPointEf = 2;
    u.TempE(1) = -10;
    u.TempE(2) = 10;
    u.Effi(1) = 2.5f;
    u.Effi(2) = 3.5f;
    u.MaxPowerCH = 1;
    u.MaxPower = 12;
    u.MinEffiTempCH = 1;
    u.MinTempE = -25;
    u.Limited = 1;
    u.LimitedPower = 8;
    u.Prior(1, 1) = 2;
    u.Prior(2, 3) = 1;
    u.Connect = 123;
    u.OutdoorTempMin = -20;
    u.SysTempHeatCircLow(1) = 55;
    u.Solceller_UseForRad(25) = 7;
    u.AdvancedCOP(8) = 30;
    u.CompressorPower = 0;
    u.LimetedSourcePower = 1;
    u.LimetedSourcePowerValue_v = 4.5f;
    return u;
  }
};

TEST_F(HeatPlantFileTest, SaveLongWritesTheHeaderTheKeysAndTheRecordLine) {
  PrimärEnergiUnits u;
  u.ID = 4;
  u.Name = "Panna";
  const std::string path = (folder / "a.txt").string();
  EXPECT_EQ(u.SaveLong(path), 0);
  const std::string text = test::ReadFile(path);
  const std::string head = "QN7 HEATPLANT FILE\r\nId=4\r\nName=Panna\r\nNr=4\r\nUnit=";
  ASSERT_EQ(text.substr(0, head.size()), head);
  // The record line: the version 201705 = 0x000313E9 as a little-endian Long, then the record
  // (its first field the name: "P" = 0x0050), one line ending the file.
  const std::string record = text.substr(head.size());
  EXPECT_EQ(record.substr(0, 12), "E91303005000");
  EXPECT_EQ(record.find("\r\n"), record.size() - 2);
  EXPECT_EQ(record.find_first_not_of("0123456789ABCDEF"), record.size() - 2);
}

TEST_F(HeatPlantFileTest, AFileOfTheHeaderAloneGivesTheKeysNotFoundValues) {
  PrimärEnergiUnits u;
  u.ID = 4;
  u.Name = "Kvar";
  // As the older writer left it.
  const std::string path = Put("a.txt", "QN7 HEATPLANT FILE\r\n");
  EXPECT_EQ(u.LoadName(path), "0");
  EXPECT_EQ(u.ID, 0);
  EXPECT_EQ(u.Name, "0");
  EXPECT_EQ(u.ReadM(1), "QN7 HEATPLANT FILE");
  EXPECT_EQ(u.ReadMax, 2);
  // The unit's reader takes what it finds: no Nr gives 0, the rest of the unit stays.
  u.ID = 4;
  u.Efficiency = 0.9f;
  EXPECT_EQ(u.LoadLong(path), 0);
  EXPECT_EQ(u.ID, 0);
  EXPECT_EQ(u.Efficiency, 0.9f);
  EXPECT_EQ(u.Name, "0");
}

TEST_F(HeatPlantFileTest, KeysAreFoundAfterTheLastMatchFirstThenFromTheTop) {
  PrimärEnergiUnits u;
  // Name stands before Id: its search wraps round to the top.
  const std::string path = Put("a.txt", "QN7 HEATPLANT FILE\r\nName=Pelletspanna\r\nname=fel\r\nId 17\r\n");
  EXPECT_EQ(u.LoadName(path), "Pelletspanna");
  EXPECT_EQ(u.ID, 17);
  EXPECT_EQ(u.ReadMax, 5);
  EXPECT_EQ(u.ReadM(3), "name=fel");
}

TEST_F(HeatPlantFileTest, NumbersTakeADecimalCommaOnlyWithoutAPoint) {
  struct Case {
    const char* value;
    Integer id;
  };
  // 12.5 rounds half to even; "1.234,5" keeps its comma and reads as 1.234.
  const Case cases[] = {{"12,5", 12}, {"13,5", 14}, {"1.234,5", 1}, {"abc", 0}, {" 7", 7}};
  for (const Case& c : cases) {
    PrimärEnergiUnits u;
    u.ID = 99;
    const std::string path = Put("n.txt", std::string("QN7 HEATPLANT FILE\r\nNr=") + c.value + "\r\nInClin=30\r\n");
    EXPECT_EQ(u.LoadLong(path), 0);
    EXPECT_EQ(u.ID, c.id) << c.value;
  }
}

TEST_F(HeatPlantFileTest, AFileWithoutTheHeaderChangesOnlyTheLines) {
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  PrimärEnergiUnits u;
  u.Name = "Kvar";
  u.ID = 3;
  const std::string path = Put("b.txt", "QN7 HEATPLANT\r\nName=Annan\r\n");
  EXPECT_EQ(u.LoadName(path), "");
  EXPECT_EQ(u.Name, "Kvar");
  EXPECT_EQ(u.ID, 3);
  EXPECT_EQ(u.ReadM(2), "Name=Annan");
  EXPECT_EQ(u.ReadMax, 3);
  EXPECT_EQ(u.DPSt, ",");
  EXPECT_EQ(u.NDPSt, ".");
  EXPECT_FALSE(IsPathOpen(path));
}

TEST_F(HeatPlantFileTest, AFileThatCannotBeTakenChangesNothing) {
  PrimärEnergiUnits u;
  u.Name = "Kvar";
  u.ReadM(1) = "gammal";
  u.ReadMax = 1;
  std::string many = "QN7 HEATPLANT FILE\r\n";
  for (int i = 0; i < 800; ++i) many += "x\r\n";
  const std::string tooLong = Put("long.txt", many);
  // An Id beyond the Integer range.
  const std::string tooLarge = Put("large.txt", "QN7 HEATPLANT FILE\r\nId=40000\r\nName=Ny\r\n");
  for (const std::string& path : {tooLong, tooLarge, (folder / "missing.txt").string()}) {
    EXPECT_EQ(u.LoadName(path), "") << path;
    EXPECT_EQ(u.Name, "Kvar") << path;
    EXPECT_EQ(u.ReadM(1), "gammal") << path;
    EXPECT_EQ(u.ReadMax, 1) << path;
    EXPECT_FALSE(IsPathOpen(path));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(HeatPlantFileTest, ALineOfAnEarlierFileIsNotTakenForThisOnes) {
  PrimärEnergiUnits u;
  u.LoadName(Put("a.txt", "QN7 HEATPLANT FILE\r\nx\r\nName=Gammal\r\n"));
  // The shorter file ends before place 3; what the longer one left there does not count.
  EXPECT_EQ(u.LoadName(Put("b.txt", "QN7 HEATPLANT FILE\r\nId=2\r\n")), "0");
  EXPECT_EQ(u.ID, 2);
}

TEST_F(HeatPlantFileTest, AUnitSavedComesBackInEveryStoredFieldIntoAFreshUnit) {
  const PrimärEnergiUnits saved = Edited();
  PrimärEnergiUnits writer(saved);
  // Lines of a file read earlier do not travel into the new file's record.
  writer.ReadM(2) = "gammal rad";
  writer.ReadMax = 3;
  const std::string path = (folder / "vp.qn7heatp").string();
  ASSERT_EQ(writer.SaveLong(path), 0);

  PrimärEnergiUnits back;
  EXPECT_EQ(back.LoadName(path), "Värmepump Öst");
  EXPECT_EQ(back.ID, 12);
  EXPECT_EQ(back.LoadLong(path), 0);
  EXPECT_EQ(StoredFields(back, "back.bin"), StoredFields(saved, "saved.bin"));
  // A few by hand: identity, fuel, price, curves, limits, priorities.
  EXPECT_EQ(back.Name, "Värmepump Öst");
  EXPECT_EQ(back.ID, 12);
  EXPECT_EQ(back.Heater_TypeNr, 2);
  EXPECT_EQ(back.Fuel.Name, "El");
  EXPECT_EQ(back.Price.Value(0), 1.9f);
  EXPECT_EQ(back.NrOfSetPointP, 3);
  EXPECT_EQ(back.TempP(1), -20.0f);
  EXPECT_EQ(back.POwer(3), 9.5f);
  EXPECT_EQ(back.Effi(2), 3.5f);
  EXPECT_EQ(back.COPData(13), 6.5f);
  EXPECT_EQ(back.MaxPower, 12.0f);
  EXPECT_EQ(back.MinTempE, -25.0f);
  EXPECT_EQ(back.Prior(1, 1), 2);
  EXPECT_EQ(back.Solceller_UseForRad(25), 7);
  EXPECT_EQ(back.CompressorPower, 0);
  // The lines are the file's: header, Id, Name, Nr, the record; the place after them is empty.
  EXPECT_EQ(back.ReadMax, 6);
  EXPECT_EQ(back.ReadM(4), "Nr=12");
  EXPECT_EQ(back.ReadM(6), "");
  // Saved again after loading, the record is the same: a file's lines never pile up in it.
  const std::string again = (folder / "again.qn7heatp").string();
  ASSERT_EQ(back.SaveLong(again), 0);
  EXPECT_EQ(test::ReadFile(again), test::ReadFile(path));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// What the unit holds beside its record rides in a line of its own after the record line,
// "BesideRecord=" and the hexadecimal of the count 1, the 96 bytes of a unit and its values; it
// comes back into a fresh unit, and saved again the file is the same. Without the line the unit
// is its record's, whatever unit it is read into; a damaged line loads nothing.
TEST_F(HeatPlantFileTest, AUnitsValuesBesideItsRecordComeBackFromTheirLine) {
  PrimärEnergiUnits saved = Edited();
  test::GiveValuesBesideTheRecord(saved);
  const std::string path = (folder / "vp.qn7heatp").string();
  ASSERT_EQ(saved.SaveLong(path), 0);
  const std::string text = test::ReadFile(path);
  const std::string line = "BesideRecord=" + HeatPlantHex(test::SupplyBytes().I16(1).I16(96).str() +
                                                            test::ValuesBesideTheRecordBytes()) + "\r\n";
  ASSERT_GE(text.size(), line.size());
  EXPECT_EQ(text.substr(text.size() - line.size()), line);

  PrimärEnergiUnits back;
  ASSERT_TRUE(back.LoadHeatPlant(path));
  EXPECT_EQ(back.Name, "Värmepump Öst");
  EXPECT_EQ(back.DoRad + back.DoVent, 0);
  EXPECT_EQ(back.NoLimitSolarCell, 1);
  EXPECT_EQ(back.SolarCirkPumpCap, 0.07f);
  EXPECT_EQ(back.DayTimeControlWorkday_Usage, 80.0f);
  EXPECT_EQ(back.MontUsage.at(7), 0.5f);
  const std::string again = (folder / "again.qn7heatp").string();
  ASSERT_EQ(back.SaveLong(again), 0);
  EXPECT_EQ(test::ReadFile(again), text);

  const std::string without = Put("without.qn7heatp", text.substr(0, text.size() - line.size()));
  PrimärEnergiUnits alone;
  test::GiveValuesBesideTheRecord(alone);
  ASSERT_TRUE(alone.LoadHeatPlant(without));
  EXPECT_EQ(alone.Name, "Värmepump Öst");
  EXPECT_EQ(alone.NoLimitSolarCell, 0);
  EXPECT_EQ(alone.SolarCirkPumpCap, 0.0f);
  EXPECT_EQ(alone.MontUsage.at(7), 1.0f);

  const std::string damaged = Put("damaged.qn7heatp", text.substr(0, text.size() - 4) + "ZZ\r\n");
  PrimärEnergiUnits kept;
  kept.Name = "Kvar";
  kept.SolarCirkPumpCap = 0.25f;
  EXPECT_FALSE(kept.LoadHeatPlant(damaged));
  EXPECT_EQ(kept.Name, "Kvar");
  EXPECT_EQ(kept.SolarCirkPumpCap, 0.25f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(HeatPlantFileTest, ADamagedRecordLoadsNothingAndSaysSo) {
  PrimärEnergiUnits source = Edited();
  const std::string good = (folder / "good.qn7heatp").string();
  ASSERT_EQ(source.SaveLong(good), 0);
  const std::string text = test::ReadFile(good);
  const std::size_t at = text.find("Unit=") + 5;
  const std::size_t end = text.find("\r\n", at);
  const std::string hex = text.substr(at, end - at);
  struct Case {
    const char* what;
    std::string record;
  };
  const Case cases[] = {
      {"cut short", hex.substr(0, hex.size() / 2)},
      {"an odd digit count", hex.substr(0, hex.size() - 1)},
      {"not hexadecimal", "XY" + hex.substr(2)},
      {"bytes after the record", hex + "00"},
      // Version 300000 = 0x000493E0: newer than the program.
      {"an unknown version", "E0930400" + hex.substr(8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Put("bad.qn7heatp", text.substr(0, at) + c.record + "\r\n");
    PrimärEnergiUnits u;
    u.Name = "Kvar";
    u.ID = 3;
    u.ReadM(1) = "gammal";
    u.Efficiency = 0.7f;
    EXPECT_EQ(u.LoadLong(path), 1);
    EXPECT_EQ(u.Name, "Kvar");
    EXPECT_EQ(u.ID, 3);
    EXPECT_EQ(u.ReadM(1), "gammal");
    EXPECT_EQ(u.Efficiency, 0.7f);
    EXPECT_FALSE(IsPathOpen(path));
  }
  // A missing file is a failure too.
  PrimärEnergiUnits u;
  EXPECT_EQ(u.LoadLong((folder / "missing.qn7heatp").string()), 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(HeatPlantFileTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  PrimärEnergiUnits u = Edited();
  // A missing folder; a folder in the file's place.
  EXPECT_EQ(u.SaveLong((folder / "no such folder" / "a.qn7heatp").string()), 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "no such folder"));
  std::filesystem::create_directory(folder / "taken.qn7heatp");
  EXPECT_EQ(u.SaveLong((folder / "taken.qn7heatp").string()), 1);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.qn7heatp"));
  // A failed write over a file leaves the old content and no temporary file beside it.
  const std::string old = Put("old.qn7heatp", "QN7 HEATPLANT FILE\r\nName=Gammal\r\n");
  PrimärEnergiUnits unnamed;
  unnamed.NrOfSetPointP = 300;  // past the curve table: the record cannot be written
  EXPECT_EQ(unnamed.SaveLong(old), 1);
  EXPECT_EQ(test::ReadFile(old), "QN7 HEATPLANT FILE\r\nName=Gammal\r\n");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
  EXPECT_EQ(entries, 2);  // old.qn7heatp and the folder taken.qn7heatp
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
