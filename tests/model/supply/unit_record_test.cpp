#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/file_io.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "model/supply/unit_beside_record.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "supply_storage_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::OpenBinaryFile;
using test::SupplyBytes;

// A price record with its start layout: Types, the last indexes 1 and 1, four values, the pricing
// kind and the two tariffs (126 and 194 bytes, zero here).
SupplyBytes& PriceRecord(SupplyBytes& b, float value) {
  b.I16(0).I16(1).I16(1).F32(value).F32s(3, 0.0f).I16(0);
  return b.Raw(std::string(126 + 194, '\0'));
}

// A unit record of version 201705 made by hand, every field in its place. Distinct values mark
// the fields the test reads back. The reader keeps neither the first copy of the first lines nor
// the export flag of item 49, so a record that is to come back byte for byte has them as the
// later copies.
std::string HandMadeUnitRecord(const char* firstCopyOfLine1 = "second", int earlyExport = 0) {
  SupplyBytes b;
  b.Text("VP 1");
  b.I16(7).I16(2);                                   // ID, TypeNr
  for (int i = 1; i <= 13; ++i) b.F32(100.0f + i);   // BrineLowLimit .. BrineTemp
  b.F32(-25).F32(30).F32(-18).F32(17);               // OutdoorTempMin .. OutdoorTempHigh
  for (int i = 1; i <= 9; ++i) b.F32(40.0f + i);     // HeatCircTemp, SysTempHeatCircLow, ..High
  b.F32(5).F32(-3);                                  // SysTempBrineHigh, SysTempBrineLow
  b.F32(3.1f).F32(3.2f).F32(3.3f);                   // COPres
  for (int k = 1; k <= 3; ++k) b.F32(10.0f * k + 1).F32(10.0f * k + 2);  // COPResAll(1, k), (2, k)
  b.F32(2.5f).F32(4.5f);                             // HeatCircTempMax/MinCOPRes
  b.I16(4).I16(3).I16(2);                            // FuelsMenyNr, FuelNr, SortNr
  b.Text("m3");                                      // Sort
  b.I16(0).I16(0).I16(0).I16(1);                     // options, NrOfOptions 1
  b.F32s(4, 0.0f).F32(9.5f);                         // OptionData(-3..1)
  b.I16(0).I16(6).I16(0).I16(0).I16(0);              // OptionVALUE, COPMenyNr 6, .., NrOfCOP 0
  b.F32s(4, 0.0f);                                   // COPData(-3..0)
  b.I16(0).I16(0).I16(0).I16(0).I16(0).I16(0);       // SysTemp.. NrOfSysTemp 0
  b.F32s(4, 0.0f);                                   // SysTempData(-3..0)
  b.I16(0).I16(0).I16(0);                            // SysTempVALUE, ShowAllSort, UseEnergy
  b.F32(9960).I16(0).F32(0.95f).I16(0).I16(1).F32(12).F32(-20).I16(0).F32(0).F32(50000).F32(20);
  PriceRecord(b, 1.25f);
  b.I16(2).I16(3).I16(2).I16(0);                     // Heater_Nr, Heater_FuelNr, Heater_TypeNr, TestFlag
  b.F32s(6, 0.5f).F32(12.0f);                        // solar efficiencies .. SolarArea 12
  b.I16(180).I16(30).F32(0).I16(0).F32(-5);          // SolarDirection .. SolarOutTempLowLimit
  b.I16s(5, 0);                                      // UseOwnHeater .. UseDispName
  b.Text("Visat");                                   // DispName
  b.I16(2);                                          // Complexity
  for (int k = 1; k <= 3; ++k) b.I16(k == 2 ? 1 : 0).I16(k == 2 ? 0 : 1).I16(0);  // Prior(1..3, k)
  b.I16(2).I16(1).I16(1).F32(8).F32(1e25f).I16(0).F32(1).I16(0).I16(0).I16(0).F32(1).I16(0).F32(1);
  b.I16(0).I16(0).F32(7.5f).F32(0.9f);               // ..MinEffiTempCH, SPower, SEffi
  b.I16(2).F32(-10).F32(10);                         // NrOfSetPointP 2, TempP(1..2)
  for (int i = -5; i <= 7; ++i) b.F32(i == 7 ? 77.0f : 0.0f);  // TempPR(-5..7)
  b.I16(0).F32s(11, 0.0f);                           // NrOfSetPointE 0, TempER(-5..5)
  b.I16(0);                                          // NrOfSetPointV 0
  b.I16(0).F32s(11, 0.0f);                           // NrOfSetPointPW 0, POwerR(-5..5)
  b.I16(0).F32s(11, 0.0f);                           // NrOfSetPointEf 0, Effir(-5..5)
  b.F32s(8, 1.0f);                                   // MaxTempP .. MinTempEE
  b.I16s(6, 0);                                      // curve points
  b.F32s(7, 0.0f);                                   // AcumulatedEnergyLimit .. DirectionWork
  b.I16(1).Text("").Text(firstCopyOfLine1);          // ReadMax 1, ReadM(0..1)
  b.Text("Visat").Text(",").Text(".");               // DispName again, DPSt, NDPSt
  b.I16(1).Text("").Text("second");                  // PreTextNr 1, ReadM(0..1) again
  b.Text("").Text("Effekt").Text("").Text("kW");     // PreText(0..1), PostText(0..1)
  for (int d = 0; d <= 3; ++d)
    for (int p = 0; p <= 2; ++p)
      for (int q = 0; q < 9; ++q) b.F32(d == 3 && p == 2 && q == 8 ? 6.5f : 0.0f);  // last: PowerMax(3, 2, 3)
  b.I16(0).I16(-1).I16(0);                           // ReserveFlags(0..2)
  b.F32(2).I16(1);                                   // UMinDt, NoLoEff
  b.I16(3).Text("El").Text("E").I16(1).I16(2).I16(0).F32(1).F32(0).F32(0.1f).I16(5).Text("co2");
  PriceRecord(b, 1.5f);                              // the fuel's price
  for (int i = -3; i <= 3; ++i) b.F32(static_cast<float>(i));  // StorageTankVolume(-3..3)
  for (int i = -2; i <= 3; ++i) b.F32(static_cast<float>(10 * i));  // DtSet(-2..3)
  b.F32(60).F32(30).I16(123);                        // MaxTempHP, DeadTime, Connect
  b.I16(0).I16(1).I16(1);                            // DayAcc(1..3)
  b.I16(2);                                          // UseHorisont
  b.F32(0.2f).I16(earlyExport).I16(earlyExport);     // FuelCO2, Solceller_Export twice
  b.I16(1).F32(4).F32(5).I16(1);                     // LimetedSourcePower .. EfficencyMode
  b.I16(0).I16(1).I16s(6, 2);                        // Solceller_Export .. UseForExtra_B
  for (int u = 0; u <= 25; ++u) b.I16(u).I16(0).I16(u == 25 ? 9 : 0);  // UseForRad, Vent, HotWater
  b.I16(3).I16(3).I16(3).I16(0);                     // Cool_A, Cool_W, Fan, UseAllHeater
  for (int i = 1; i <= 8; ++i) b.F32(static_cast<float>(i));  // AdvancedCOP(1..8)
  b.I16(0);                                          // CompressorPower
  return b.str();
}

class UnitRecordTest : public test::SupplyStorageTest {
 protected:
  void SetUp() override {
    SupplyStorageTest::SetUp();
    popt().FileVersion = kSupplyFileVersion;
  }

  // The unit's record written at a version.
  std::string Written(PrimärEnergiUnits& unit, Long version, const char* name = "unit.bin") {
    OpenBinaryFile file(folder / name);
    unit.FileIt(file.number(), "Save", static_cast<Single>(version), version);
    return file.Bytes();
  }
  // Reads a record from the bytes at a version; the bytes read.
  Long ReadBack(PrimärEnergiUnits& unit, const std::string& bytes, Long version) {
    OpenBinaryFile file(folder / "in.bin", &bytes);
    unit.FileIt(file.number(), "Read", static_cast<Single>(kSupplyFileVersion), version);
    return Seek(file.number()) - 1;
  }
};

TEST_F(UnitRecordTest, AHandMadeRecordIsReadFieldByField) {
  const std::string bytes = HandMadeUnitRecord("first", 1);
  PrimärEnergiUnits u;
  EXPECT_EQ(ReadBack(u, bytes, 201705), static_cast<Long>(bytes.size()));
  EXPECT_EQ(u.Name, "VP 1");
  EXPECT_EQ(u.ID, 7);
  EXPECT_EQ(u.TypeNr, 2);
  EXPECT_EQ(u.BrineLowLimit, 101.0f);
  EXPECT_EQ(u.BrineTemp, 113.0f);
  EXPECT_EQ(u.OutdoorTempHigh, 17.0f);
  EXPECT_EQ(u.HeatCircTemp(1), 41.0f);
  EXPECT_EQ(u.SysTempHeatCircHigh(3), 49.0f);
  EXPECT_EQ(u.COPres(2), 3.2f);
  EXPECT_EQ(u.COPResAll(1, 3), 31.0f);
  EXPECT_EQ(u.COPResAll(2, 3), 32.0f);
  EXPECT_EQ(u.FuelNr, 3);
  EXPECT_EQ(u.Sort, "m3");
  EXPECT_EQ(u.NrOfOptions, 1);
  EXPECT_EQ(u.OptionData(1), 9.5f);
  EXPECT_EQ(u.COPMenyNr, 6);
  EXPECT_EQ(u.Efficiency, 0.95f);
  EXPECT_EQ(u.LimitedPower, 12.0f);
  EXPECT_EQ(u.CapitalCost, 50000.0f);
  EXPECT_EQ(u.Price.Value(0), 1.25f);
  EXPECT_EQ(u.Heater_Nr, 2);
  EXPECT_EQ(u.Heater_TypeNr, 2);
  EXPECT_EQ(u.SolarArea, 12.0f);
  EXPECT_EQ(u.SolarDirection, 180);
  EXPECT_EQ(u.SolarOutTempLowLimit, -5.0f);
  EXPECT_EQ(u.DispName, "Visat");
  EXPECT_EQ(u.Complexity, 2);
  EXPECT_EQ(u.Prior(1, 1), 0);
  EXPECT_EQ(u.Prior(2, 1), 1);
  EXPECT_EQ(u.Prior(1, 2), 1);
  EXPECT_EQ(u.PowerType, 2);
  EXPECT_EQ(u.MaxXPower, 1e25f);
  EXPECT_EQ(u.SPower, 7.5f);
  EXPECT_EQ(u.SEffi, 0.9f);
  EXPECT_EQ(u.NrOfSetPointP, 2);
  EXPECT_EQ(u.TempP(2), 10.0f);
  EXPECT_EQ(u.TempPR(7), 77.0f);
  EXPECT_EQ(u.ReadMax, 1);
  // The second copy of the first lines is the one that stays.
  EXPECT_EQ(u.ReadM(1), "second");
  EXPECT_EQ(u.DPSt, ",");
  EXPECT_EQ(u.PreTextNr, 1);
  EXPECT_EQ(u.PreText(1), "Effekt");
  EXPECT_EQ(u.PostText(1), "kW");
  EXPECT_EQ(u.PowerMax(3, 2, 3), 6.5f);
  EXPECT_FALSE(u.ReserveFlags(0));
  EXPECT_TRUE(u.ReserveFlags(1));
  EXPECT_EQ(u.UMinDt, 2.0f);
  EXPECT_EQ(u.Fuel.nr, 3);
  EXPECT_EQ(u.Fuel.Name, "El");
  EXPECT_EQ(u.Fuel.CO2name, "co2");
  EXPECT_EQ(u.Fuel.Price(), 1.5f);
  EXPECT_EQ(u.StorageTankVolume(-3), -3.0f);
  EXPECT_EQ(u.DtSet(3), 30.0f);
  EXPECT_EQ(u.Connect, 123);
  EXPECT_EQ(u.DayAcc(3), 1);
  EXPECT_EQ(u.UseHorisont, 2);
  EXPECT_EQ(u.FuelCO2, 0.2f);
  EXPECT_EQ(u.LimetedSourcePower, 1);
  EXPECT_EQ(u.LimetedSourcePowerValue_s, 5.0f);
  // Item 51 comes after the pair of item 49 and has the last word on the export flag.
  EXPECT_EQ(u.Solceller_Export, 0);
  EXPECT_EQ(u.Solceller_YearAcumulate, 1);
  EXPECT_EQ(u.Solceller_UseForRad(24), 24);
  EXPECT_EQ(u.Solceller_UseForHotWater(25), 9);
  EXPECT_EQ(u.Solceller_UseAllHeater, 0);
  EXPECT_EQ(u.AdvancedCOP(8), 8.0f);
  EXPECT_EQ(u.CompressorPower, 0);
  // Whatever the version, the defined source-power temperatures are -10 and 10 in both parts.
  EXPECT_EQ(u.LimetedSourceHeatPowerValue_Def_n(2, 1), -10.0f);
  EXPECT_EQ(u.LimetedSourceHeatPowerValue_Def_n(2, 2), 10.0f);
}

TEST_F(UnitRecordTest, WritingTheReadRecordGivesTheSameBytes) {
  const std::string bytes = HandMadeUnitRecord();
  PrimärEnergiUnits u;
  ReadBack(u, bytes, 201705);
  EXPECT_EQ(Written(u, 201705), bytes);
}

// The bytes the dialogs compare units by are the whole record, field for field as written by
// hand, also while the program writes an older version that leaves the later fields out.
TEST_F(UnitRecordTest, TheComparedBytesAreTheWholeRecordWhateverVersionTheProgramWrites) {
  const std::string bytes = HandMadeUnitRecord();
  PrimärEnergiUnits u;
  ReadBack(u, bytes, 201705);
  for (const Long version : {Long{199500}, Long{kSupplyFileVersion}}) {
    popt().FileVersion = version;
    const std::optional<std::string> compared = u.RecordBytes();
    ASSERT_TRUE(compared.has_value());
    if (compared) {
      EXPECT_TRUE(*compared == bytes) << version;
    }
  }
  // A field of the later versions alone tells two units apart.
  PrimärEnergiUnits other(u);
  other.FuelCO2 = 0.3f;
  EXPECT_NE(other.RecordBytes(), u.RecordBytes());
}

TEST_F(UnitRecordTest, ARoundTripKeepsEveryStoredField) {
  PrimärEnergiUnits u;
  u.Name = "Pellets";
  u.COPResAll(2, 3) = 4.25f;
  u.ReserveFlags(2) = true;
  u.Solceller_UseForRad(25) = 7;
  u.Solceller_UseForVent(0) = 5;
  u.NrOfSetPointE = 3;
  u.TempE(3) = 12.5f;
  u.TempER(8) = 3.0f;
  u.NrOfSysTemp = 50;
  u.SysTempData(50) = 0.5f;
  u.ReadMax = 3;
  u.ReadM(3) = "QN7 HEATPLANT FILE";
  u.Price.SetValue(0, 0.8f);
  u.Fuel.Co2 = 0.04f;
  u.AdvancedCOP(7) = 31.0f;
  u.CompressorPower = 0;
  const std::string first = Written(u, 201705);
  PrimärEnergiUnits back;
  EXPECT_EQ(ReadBack(back, first, 201705), static_cast<Long>(first.size()));
  EXPECT_EQ(back.COPResAll(2, 3), 4.25f);
  EXPECT_TRUE(back.ReserveFlags(2));
  EXPECT_EQ(back.Solceller_UseForRad(25), 7);
  EXPECT_EQ(back.TempER(8), 3.0f);
  EXPECT_EQ(back.SysTempData(50), 0.5f);
  EXPECT_EQ(back.ReadM(3), "QN7 HEATPLANT FILE");
  EXPECT_EQ(back.Fuel.Co2, 0.04f);
  EXPECT_EQ(back.CompressorPower, 0);
  EXPECT_EQ(Written(back, 201705, "again.bin"), first);
}

TEST_F(UnitRecordTest, AnEmptyPowerCurveStillWritesElevenReserveValues) {
  PrimärEnergiUnits u;
  PrimärEnergiUnits one;
  one.NrOfSetPointP = 1;
  // One point more adds its value and one more of TempPR.
  EXPECT_EQ(Written(one, 201705, "one.bin").size() - Written(u, 201705).size(), 8u);
  u.TempPR(5) = 55.0f;
  u.TempPR(6) = 66.0f;  // beyond -5..n + 5: not stored
  PrimärEnergiUnits back;
  ReadBack(back, Written(u, 201705), 201705);
  EXPECT_EQ(back.TempPR(5), 55.0f);
  EXPECT_EQ(back.TempPR(6), 0.0f);
}

// Older records lack the later items; the reader gives those fields the values of their time.
TEST_F(UnitRecordTest, OlderVersionsReadFewerItemsAndTakeTheirDefaults) {
  // Item 51 (180 bytes) is written whatever the version but read only from 201606 on; item 48
  // (2 bytes) likewise from 200800 on.
  struct Case {
    Long version;
    std::size_t unread;  // bytes the reader leaves of what the writer wrote
  };
  const Case cases[] = {{201705, 0}, {201620, 0}, {201619, 0}, {201606, 0}, {201206, 180}, {201201, 180},
                        {201200, 180}, {200700, 182}};
  for (const Case& c : cases) {
    PrimärEnergiUnits u;
    u.Heater_Nr = 1;  // the catalogue's heater without a system-temperature set
    u.FuelNr = 12;
    u.FuelCO2 = 0.5f;
    u.Solceller_Export = 1;
    u.UseHorisont = 1;
    u.LimetedSourcePower = 1;
    u.CompressorPower = 0;
    u.AdvancedCOP(1) = 9.0f;
    u.Solceller_YearAcumulate = 1;
    u.OutdoorTempLow = 0.0f;
    u.SysTempHeatCircLow(3) = 0.0f;
    u.SysTempHeatCircHigh(1) = 33.0f;
    const std::string bytes = Written(u, c.version);
    PrimärEnergiUnits back;
    back.Solceller_YearAcumulate = 5;
    EXPECT_EQ(static_cast<std::size_t>(ReadBack(back, bytes + "tail", c.version)), bytes.size() - c.unread)
        << c.version;
    const bool has48 = c.version >= 200800, has49 = c.version >= 201201, has50 = c.version >= 201206;
    const bool has51 = c.version >= 201606, has52 = c.version >= 201619, has53 = c.version >= 201620;
    EXPECT_EQ(back.UseHorisont, has48 ? 1 : 0) << c.version;
    EXPECT_EQ(back.FuelNr, has49 ? 12 : 2) << c.version;  // else the standard heater's fuel
    EXPECT_EQ(back.FuelCO2, has50 ? 0.5f : 0.25f) << c.version;  // else fuel 2's factor
    EXPECT_EQ(back.Solceller_Export, has49 || has51 ? 1 : 0) << c.version;
    EXPECT_EQ(back.LimetedSourcePower, has50 ? 1 : 0) << c.version;
    EXPECT_EQ(back.LimetedSourceHeatPowerValue_Def_n(2, 4), has50 ? 5.0f : 1e25f) << c.version;
    EXPECT_EQ(back.Solceller_YearAcumulate, has51 ? 1 : 5) << c.version;  // else left as it was
    EXPECT_EQ(back.AdvancedCOP(1), has52 ? 9.0f : 4.0f) << c.version;
    EXPECT_EQ(back.AdvancedCOP(2), 55.0f) << c.version;
    EXPECT_EQ(back.CompressorPower, has53 ? 0 : 1) << c.version;
    // Up to 201619 a heater without a system-temperature set fills the zero temperatures.
    const bool systemTemps = c.version <= 201619;
    EXPECT_EQ(back.OutdoorTempLow, systemTemps ? -20.0f : 0.0f) << c.version;
    EXPECT_EQ(back.SysTempHeatCircLow(3), systemTemps ? 60.0f : 0.0f) << c.version;
    EXPECT_EQ(back.SysTempHeatCircHigh(1), 33.0f) << c.version;  // not zero: kept
  }
}

TEST_F(UnitRecordTest, SystemTemperaturesOfAHeaterWithASetAreNotFilled) {
  PrimärEnergiUnits u;
  u.Heater_Nr = 2;  // has system-temperature set 3
  u.OutdoorTempLow = 0.0f;
  PrimärEnergiUnits back;
  ReadBack(back, Written(u, 201619), 201619);
  EXPECT_EQ(back.OutdoorTempLow, 0.0f);
}

TEST_F(UnitRecordTest, OnlyTheExactTextsReadOrSave) {
  PrimärEnergiUnits u;
  OpenBinaryFile file(folder / "x.bin");
  for (const char* mode : {"read", "save", "Write", ""})
    EXPECT_EQ(ErrorNumberOf([&] { u.FileIt(file.number(), mode, 201705.0f, 201705); }), 5) << mode;
  EXPECT_EQ(file.Bytes().size(), 0u);
}

TEST_F(UnitRecordTest, ADamagedOrCutRecordLeavesTheUnitAsItWas) {
  PrimärEnergiUnits source;
  source.Name = "Ny";
  std::string bytes = Written(source, 201705);
  PrimärEnergiUnits u;
  u.Name = "Gammal";
  u.COPres(1) = 2.0f;
  // Cut inside the price record.
  EXPECT_EQ(ErrorNumberOf([&] { ReadBack(u, bytes.substr(0, 300), 201705); }), 62);
  // Cut by the last byte only.
  EXPECT_EQ(ErrorNumberOf([&] { ReadBack(u, bytes.substr(0, bytes.size() - 1), 201705); }), 62);
  // A count beyond its table: NrOfOptions = 51. It follows the name "Ny", two Integers, 39
  // Singles, three Integers, "kWh" and three Integers.
  const std::size_t nrOfOptions = (2 * 2 + 2) + 4 + 4 * 39 + 6 + (3 * 2 + 2) + 6;
  ASSERT_EQ(test::I16At(bytes, nrOfOptions), 0);
  bytes[nrOfOptions] = 51;
  EXPECT_EQ(ErrorNumberOf([&] { ReadBack(u, bytes, 201705); }), 9);
  EXPECT_EQ(u.Name, "Gammal");
  EXPECT_EQ(u.COPres(1), 2.0f);
}

// ---- The dialogs' unit file --------------------------------------------------------------------

TEST_F(UnitRecordTest, TheUnitFileIsTheVersionAndOneRecord) {
  PrimärEnergiUnits u;
  u.Name = "Solfångare";
  ASSERT_TRUE(SaveUnitFile(folder / "a.huu", u));
  const std::string bytes = test::ReadFile(folder / "a.huu");
  EXPECT_EQ(test::I32At(bytes, 0), 201705);
  EXPECT_EQ(bytes.substr(4), Written(u, 201705));
  PrimärEnergiUnits back;
  ASSERT_TRUE(LoadUnitFile(folder / "a.huu", back));
  EXPECT_EQ(back.Name, "Solfångare");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// What a unit holds beside its record follows the record in the unit file: the mark "QSBR", the
// length 100 (the count 1 and the 96 bytes of a unit, 2 + 2, then the unit's 96), and comes back
// with the unit, which saved again is the same file. A file of the record alone (an older one, or
// one with an older writer's tail behind the record) gives what the record gives: the uses its
// heater serves and a new unit's pump, whatever unit it is read into. A damaged part refuses the file; the unit stays as it was.
TEST_F(UnitRecordTest, TheUnitFileKeepsWhatTheUnitHoldsBesideItsRecord) {
  PrimärEnergiUnits u;
  u.Name = "Solfångare";
  u.Heater_Nr = kStandardHeater;
  test::GiveValuesBesideTheRecord(u);
  ASSERT_TRUE(SaveUnitFile(folder / "a.huu", u));
  const std::string record = Written(u, 201705);
  const std::string beside = SupplyBytes().I32(0x52425351).I32(100).I16(1).I16(96).str() + test::ValuesBesideTheRecordBytes();
  const std::string file = SupplyBytes().I32(201705).str() + record + beside;
  ASSERT_TRUE(test::ReadFile(folder / "a.huu") == file);

  PrimärEnergiUnits back;
  ASSERT_TRUE(LoadUnitFile(folder / "a.huu", back));
  EXPECT_EQ(back.Name, "Solfångare");
  EXPECT_EQ(back.DoRad + back.DoVent, 0);
  EXPECT_EQ(back.DoWater, 1);
  EXPECT_EQ(back.NoLimitSolarCell, 1);
  EXPECT_EQ(back.SolarCirkPumpCap, 0.07f);
  EXPECT_EQ(back.SolarCirkPumpEff, 0.4f);
  EXPECT_EQ(back.LimetedSourceHeatPowerValue_V, 3.5f);
  EXPECT_EQ(back.DayTimeControlPatternNr, 2);
  EXPECT_EQ(back.MontUsage.at(7), 0.5f);
  ASSERT_TRUE(SaveUnitFile(folder / "b.huu", back));
  EXPECT_TRUE(test::ReadFile(folder / "b.huu") == file);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  const PrimEnergyDataUnitBlockUnit* heater = HeatCatalogue().Heaters.Find(kStandardHeater);
  ASSERT_NE(heater, nullptr);
  for (const std::string& tail : {std::string(), std::string("an older file's tail")}) {
    SCOPED_TRACE(tail.empty() ? "the record alone" : "an older tail");
    test::WriteFile(folder / "a.huu", SupplyBytes().I32(201705).str() + record + tail);
    // Read into a unit that held other values: none of them stays.
    PrimärEnergiUnits alone;
    test::GiveValuesBesideTheRecord(alone);
    ASSERT_TRUE(LoadUnitFile(folder / "a.huu", alone));
    EXPECT_EQ(alone.Name, "Solfångare");
    EXPECT_EQ(alone.DoRad, heater->DoRad);
    EXPECT_EQ(alone.DoWater, heater->DoWater);
    EXPECT_EQ(alone.NoLimitSolarCell, 0);
    EXPECT_EQ(alone.SolarCirkPumpEff, 1.0f);
    EXPECT_EQ(alone.MontUsage.at(7), 1.0f);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  std::string servesTwice = beside;
  servesTwice[12] = 2;  // DoRad
  const struct {
    const char* what;
    std::string beside;
  } damaged[] = {
      {"a use served twice", servesTwice},
      {"two units for one", SupplyBytes().I32(0x52425351).I32(100).I16(2).I16(96).str() + beside.substr(12)},
      {"longer than the file", SupplyBytes().I32(0x52425351).I32(101).str() + beside.substr(8)},
      {"cut in the unit's values", beside.substr(0, beside.size() - 2)},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.what);
    boxes.Clear();
    test::WriteFile(folder / "a.huu", SupplyBytes().I32(201705).str() + record + d.beside);
    PrimärEnergiUnits kept;
    kept.Name = "Kvar";
    kept.SolarCirkPumpCap = 0.25f;
    EXPECT_FALSE(LoadUnitFile(folder / "a.huu", kept));
    EXPECT_EQ(kept.Name, "Kvar");
    EXPECT_EQ(kept.SolarCirkPumpCap, 0.25f);
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_NE(boxes.Records()[0].prompt.find("a.huu"), std::string::npos);
  }
}

TEST_F(UnitRecordTest, AUnitFileIsReadWithItsOwnVersionWhateverTheProjectsIs) {
  PrimärEnergiUnits u;
  u.Price.TaxeSystem = 2;
  u.CompressorPower = 0;
  ASSERT_TRUE(SaveUnitFile(folder / "a.huu", u));
  // The open project is an old one; its version must not shorten the price records of the file.
  popt().FileVersion = 201600;
  PrimärEnergiUnits back;
  ASSERT_TRUE(LoadUnitFile(folder / "a.huu", back));
  EXPECT_EQ(back.Price.TaxeSystem, 2);
  EXPECT_EQ(back.CompressorPower, 0);
  EXPECT_EQ(popt().FileVersion, 201600);
}

TEST_F(UnitRecordTest, ACutUnitFileGetsAMessageAndChangesNothing) {
  PrimärEnergiUnits u;
  ASSERT_TRUE(SaveUnitFile(folder / "a.huu", u));
  const std::string bytes = test::ReadFile(folder / "a.huu");
  test::WriteFile(folder / "a.huu", bytes.substr(0, bytes.size() / 2));
  PrimärEnergiUnits back;
  back.Name = "Kvar";
  EXPECT_FALSE(LoadUnitFile(folder / "a.huu", back));
  EXPECT_EQ(back.Name, "Kvar");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Records()[0].prompt.find("a.huu"), std::string::npos);
  EXPECT_FALSE(LoadUnitFile(folder / "missing.huu", back));
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
}

TEST_F(UnitRecordTest, AUnitFileWithAStampNoProgramWroteIsRefused) {
  PrimärEnergiUnits u;
  u.Name = "Solfångare";
  ASSERT_TRUE(SaveUnitFile(folder / "a.huu", u));
  const std::string record = test::ReadFile(folder / "a.huu").substr(4);
  for (const long stamp : {199499L, 300001L, 0L}) {
    test::WriteFile(folder / "a.huu", test::SupplyBytes().I32(stamp).str() + record);
    PrimärEnergiUnits back;
    back.Name = "Kvar";
    boxes.Clear();
    EXPECT_FALSE(LoadUnitFile(folder / "a.huu", back)) << stamp;
    EXPECT_EQ(back.Name, "Kvar") << stamp;
    EXPECT_EQ(boxes.MsgBoxCount(), 1u) << stamp;
  }
  // Two bytes are no stamp at all.
  test::WriteFile(folder / "a.huu", "\xE9\x13");
  PrimärEnergiUnits back;
  EXPECT_FALSE(LoadUnitFile(folder / "a.huu", back));
}

// A unit holds more than its record exactly when one value beside the record differs, by its
// bits, from what reading the record alone gives: the uses its heater serves and a new unit's
// other values (pump 0 kW at 1, usages 100 %, every month share 1). Asked again and again, with
// other units asked between, the answer stays.
TEST_F(UnitRecordTest, AUnitHoldsMoreThanItsRecordWhenAValueBesideItIsNotWhatReadingGives) {
  const PrimEnergyDataUnitBlockUnit* heater = HeatCatalogue().Heaters.Find(kStandardHeater);
  ASSERT_NE(heater, nullptr);
  const auto asRead = [&] {
    PrimärEnergiUnits u;
    u.Heater_Nr = kStandardHeater;
    u.DoRad = heater->DoRad, u.DoVent = heater->DoVent, u.DoWater = heater->DoWater, u.DoEl = heater->DoEl;
    return u;
  };
  EXPECT_FALSE(HoldsMoreThanItsRecord(asRead()));
  const struct {
    const char* what;
    void (*edit)(PrimärEnergiUnits&);
  } edits[] = {
      {"a use not served", [](PrimärEnergiUnits& u) { u.DoRad = 1 - u.DoRad; }},
      {"electricity served", [](PrimärEnergiUnits& u) { u.DoEl = 1 - u.DoEl; }},
      {"no limit on the cells", [](PrimärEnergiUnits& u) { u.NoLimitSolarCell = 1; }},
      {"the air's power limited", [](PrimärEnergiUnits& u) { u.LimetedPowerOfAir = 1; }},
      {"a day pattern", [](PrimärEnergiUnits& u) { u.DayTimeControlPatternNr = 2; }},
      {"holidays apart", [](PrimärEnergiUnits& u) { u.DayTimeControlWorkdayHollydayDiff = 1; }},
      {"a pump's power", [](PrimärEnergiUnits& u) { u.SolarCirkPumpCap = 0.07f; }},
      {"a pump's efficiency", [](PrimärEnergiUnits& u) { u.SolarCirkPumpEff = 0.4f; }},
      {"a source limit by day", [](PrimärEnergiUnits& u) { u.LimetedSourceHeatPowerValue_V = 3.5f; }},
      {"a source limit by night", [](PrimärEnergiUnits& u) { u.LimetedSourceHeatPowerValue_S = 2.0f; }},
      {"an exhaust-air share", [](PrimärEnergiUnits& u) { u.LimetedSourcePower_AirFlowPart = 0.5f; }},
      {"a negative zero exhaust temperature", [](PrimärEnergiUnits& u) { u.LimetedSourcePower_ExhaustTemp = -0.0f; }},
      {"a workday usage", [](PrimärEnergiUnits& u) { u.DayTimeControlWorkday_Usage = 80.0f; }},
      {"a holiday usage", [](PrimärEnergiUnits& u) { u.DayTimeControlHollyday_Usage = 80.0f; }},
      {"the last month's share", [](PrimärEnergiUnits& u) { u.MontUsage.at(12) = 0.5f; }},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.what);
    PrimärEnergiUnits u = asRead();
    e.edit(u);
    EXPECT_TRUE(HoldsMoreThanItsRecord(u));
    EXPECT_FALSE(HoldsMoreThanItsRecord(asRead()));
  }
  // What the record itself holds is no value beside it.
  PrimärEnergiUnits named = asRead();
  named.Name = "Annan";
  named.SolarArea = 12.0f;
  EXPECT_FALSE(HoldsMoreThanItsRecord(named));
}

}  // namespace
}  // namespace qn7
