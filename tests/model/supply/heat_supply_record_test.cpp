/*
 * Checks the byte format of the heat supply record, the unit-list file built around it, and the
 * Clear and CopyOf operations on a supply. Expected bytes are mostly put together by hand with
 * SupplyBytes, so a change to the writer and reader together still shows up as a difference. The
 * record tests go through Written and ReadBack, which drive FileIt on a numbered open file; the
 * file tests go through SaveUnitListFile and LoadUnitListFile and count the message boxes. Failing
 * reads and loads must leave the target supply as it was, so those tests fill it with recognisable
 * values first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/file_io.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_file.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "supply_storage_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::OpenBinaryFile;
using test::SupplyBytes;

// Small helpers around one record: bytes out of a supply, bytes into a supply, and a supply built
// from a list of heater numbers. Offsets and sizes in the tests below depend on the record's
// layout, so a new field means recounting them.
class HeatSupplyRecordTest : public test::SupplyStorageTest {
 protected:
  void SetUp() override {
    SupplyStorageTest::SetUp();
    // The file version is program-wide state, not part of a supply. Setting it here gives each
    // test the same start, whatever an earlier one left behind; the damaged-file test also
    // compares it before and after a load.
    popt().FileVersion = kSupplyFileVersion;
  }

  // The version goes to FileIt twice, as Single and as Long. The numbers used here are below 2^24,
  // so the Single holds them exactly. The Long is this function's own copy, so a change made by
  // FileIt does not reach the test.
  std::string Written(Primärenergi& supply, Long version = kSupplyFileVersion, const char* name = "out.bin") {
    OpenBinaryFile file(folder / name);
    supply.FileIt(file.number(), "Save", static_cast<Single>(version), version);
    return file.Bytes();
  }
  // Reads the record from the bytes with the caller's version; the bytes read.
  Long ReadBack(Primärenergi& supply, const std::string& bytes, Long& version) {
    // FileIt gets the version by reference and may change it, as it does for values below 1000, so
    // the caller's variable is handed straight through.
    OpenBinaryFile file(folder / "in.bin", &bytes);
    supply.FileIt(file.number(), "Read", static_cast<Single>(version), version);
    // Seek gives the position of the next byte counted from 1, so after a 32-byte record it is 33
    // and the result is 32.
    return Seek(file.number()) - 1;
  }
  // Lets a test pass a literal version, which cannot bind to Long&. Inside the body the named
  // parameter is an lvalue, so the call picks the overload above and does not recurse.
  Long ReadBack(Primärenergi& supply, const std::string& bytes, Long&& version) {
    return ReadBack(supply, bytes, version);
  }

  // A supply with the given units (by heater number), each named after its place.
  static Primärenergi WithUnits(std::initializer_list<Integer> heaters) {
    Primärenergi s;
    Integer u = 0;
    for (Integer heater : heaters) {
      // Places count from 1, so the index is raised before use and place 0 stays untouched. For
      // {1, 14, 14} the units land in places 1, 2 and 3 and UnitNr ends as 3.
      s.Units.at(++u) = std::make_shared<PrimärEnergiUnits>();
      s.Unit(u).Heater_Nr = heater;
      s.Unit(u).Name = "enhet " + std::to_string(u);
    }
    s.UnitNr = u;
    return s;
  }
  // Gives the unit's own record, so tests can insert it or add up its size without knowing its
  // layout. A change to the unit's fields then leaves the supply tests valid.
  std::string UnitBytes(PrimärEnergiUnits& unit) {
    OpenBinaryFile file(folder / "unit.bin");
    unit.FileIt(file.number(), "Save", 201705.0f, 201705);
    return file.Bytes();
  }
};

TEST_F(HeatSupplyRecordTest, ARecordWithoutUnitsIsThirtyTwoKnownBytes) {
  Primärenergi s;
  s.UnitNr = 0;
  s.MaxType = 9;
  s.Advanced = 1;
  s.UseZone = 1;
  s.ZoneNrOf = 1;
  s.ZoneName(1) = "";
  s.ZoneSize(1, 1) = 0.5f;
  s.ZoneSize(1, 2) = 1.0f;
  s.ZoneSize(1, 3) = 0.25f;
  // Head 4 + 2 + 2 + 2 = 10 bytes, zone head 4 + 2 + 2 = 8, the empty name's length 2 and three
  // sizes 12, together 32. With no units there are no cross values between the sizes.
  const std::string expected = SupplyBytes()
                                   .I32(201705).I16(9).I16(0).I16(1)
                                   .I32(201705).I16(1).I16(1)
                                   .Text("").F32(0.5f).F32(1.0f).F32(0.25f)
                                   .str();
  ASSERT_EQ(expected.size(), 32u);
  EXPECT_EQ(Written(s), expected);
}

TEST_F(HeatSupplyRecordTest, AHandMadeRecordIsReadFieldByField) {
  PrimärEnergiUnits unit;
  unit.Name = "Fjärrvärme";
  unit.Heater_Nr = 1;
  // Each zone is a name followed by three groups, and each group is a size and then one cross
  // value per unit. With one unit, "Norr" has the pairs 0.4/1, 1.0/0 and 1.0/1, which is why
  // ZoneCrossValue(1, 2, 1) is 0 below.
  const std::string bytes = SupplyBytes()
                                .I32(201705).I16(9).I16(1).I16(1)
                                .Raw(UnitBytes(unit))
                                .I32(201705).I16(1).I16(2)
                                .Text("Norr").F32(0.4f).I16(1).F32(1.0f).I16(0).F32(1.0f).I16(1)
                                .Text("Söder").F32(0.6f).I16(0).F32(0.0f).I16(1).F32(0.0f).I16(0)
                                .str();
  Primärenergi s;
  Long version = 201705;
  EXPECT_EQ(ReadBack(s, bytes, version), static_cast<Long>(bytes.size()));
  EXPECT_EQ(version, 201705);
  EXPECT_EQ(s.MaxType, 9);
  EXPECT_EQ(s.UnitNr, 1);
  EXPECT_EQ(s.NrOfUnits, 1);
  EXPECT_EQ(s.Advanced, 1);
  EXPECT_EQ(s.Unit(1).Name, "Fjärrvärme");
  EXPECT_EQ(s.UseZone, 1);
  EXPECT_EQ(s.ZoneNrOf, 2);
  EXPECT_EQ(s.ZoneName(1), "Norr");
  EXPECT_EQ(s.ZoneName(2), "Söder");
  EXPECT_EQ(s.ZoneSize(1, 1), 0.4f);
  EXPECT_EQ(s.ZoneSize(2, 1), 0.6f);
  EXPECT_EQ(s.ZoneCrossValue(1, 1, 1), 1);
  EXPECT_EQ(s.ZoneCrossValue(1, 2, 1), 0);
  EXPECT_EQ(s.ZoneCrossValue(2, 2, 1), 1);
  EXPECT_EQ(s.ZoneCrossValue(1, 3, 1), 1);
  EXPECT_FALSE(s.HasUnit(2));
}

TEST_F(HeatSupplyRecordTest, TwoUnitsAndAZoneComeBackAsTheyWere) {
  Primärenergi s = WithUnits({1, 2});
  s.ZoneNrOf = 1;
  s.UseZone = 1;
  s.ZoneName(1) = "A";
  s.ZoneCrossValue(1, 3, 2) = 1;
  // A value that differs from UnitNr shows that NrOfUnits is not stored: the size below has no
  // room for it, and the reader sets it to the count it read, 2.
  s.NrOfUnits = 7;
  const std::string bytes = Written(s);
  const std::size_t units = UnitBytes(s.Unit(1)).size() + UnitBytes(s.Unit(2)).size();
  // The one-letter name takes 2 + 2 bytes, where an empty one takes just the first 2. Each of the
  // three groups is a size of 4 bytes and two cross values of 2, one for each unit.
  EXPECT_EQ(bytes.size(), 4 + 2 + 2 + 2 + units + 4 + 2 + 2 + (2 + 2) + 3 * (4 + 2 + 2));
  Primärenergi back;
  EXPECT_EQ(ReadBack(back, bytes, 201705), static_cast<Long>(bytes.size()));
  EXPECT_EQ(back.UnitNr, 2);
  EXPECT_EQ(back.NrOfUnits, 2);
  EXPECT_EQ(back.Unit(2).Name, "enhet 2");
  EXPECT_EQ(back.ZoneName(1), "A");
  EXPECT_EQ(back.ZoneCrossValue(1, 3, 2), 1);
  EXPECT_EQ(Written(back, kSupplyFileVersion, "again.bin"), bytes);
}

// What each version of the record holds ahead of and behind the units (no units here).
TEST_F(HeatSupplyRecordTest, VersionGatesDecideTheMarkersAndTheZoneSection) {
  struct Case {
    Long version;
    std::string bytes;
    Long read;         // bytes the record takes
    Integer maxType;
    Long versionAfter;  // the caller's version after the read
  };
  const std::string zones = SupplyBytes().I16(0).I16(1).Text("Z").F32s(3, 1.0f).str();
  const Case cases[] = {
      {201705, SupplyBytes().I32(1).I16(3).I16(0).I16(0).I32(2).Raw(zones).str(), 4 + 6 + 4 + 20, 3, 201705},
      {201703, SupplyBytes().I32(1).I16(3).I16(0).I16(0).I32(2).Raw(zones).str(), 4 + 6 + 4 + 20, 3, 201703},
      {201600, SupplyBytes().I32(1).I16(3).I16(0).I16(0).I32(2).str(), 14, 3, 201600},
      {201201, SupplyBytes().I32(1).I16(3).I16(0).I16(0).I32(2).str(), 14, 3, 201201},
      {201200, SupplyBytes().I32(1).I16(3).I16(0).I16(0).str(), 10, 3, 201200},
      {201100, SupplyBytes().I32(1).I16(3).I16(0).I16(0).str(), 10, 3, 201100},
      {201011, SupplyBytes().I32(1).I16(3).I16(0).I16(0).str(), 10, 3, 201011},
      {201010, SupplyBytes().I16(3).I16(0).I16(0).str(), 6, 3, 201010},
      {201009, SupplyBytes().I16(3).I16(0).I16(0).str(), 6, 3, 201009},
      {1000, SupplyBytes().I16(3).I16(0).I16(0).str(), 6, 3, 1000},
      // Below 1000 the caller has read MaxType itself and passes it as the version.
      {7, SupplyBytes().I16(0).I16(0).str(), 4, 7, 201009},
      {999, SupplyBytes().I16(0).I16(0).str(), 4, 999, 201009},
  };
  for (const Case& c : cases) {
    Primärenergi s;
    Long version = c.version;
    // The trailing text makes sure the reader stops at the end of the record by its own count and
    // not because the file ran out. For 7 it takes 4 bytes, since MaxType is no longer in the
    // file, and the version becomes 201009.
    EXPECT_EQ(ReadBack(s, c.bytes + "after", version), c.read) << c.version;
    EXPECT_EQ(s.MaxType, c.maxType) << c.version;
    EXPECT_EQ(version, c.versionAfter) << c.version;
    if (c.version >= 201703) {
      EXPECT_EQ(s.ZoneNrOf, 1) << c.version;
      EXPECT_EQ(s.ZoneName(1), "Z") << c.version;
    } else {
      EXPECT_EQ(s.ZoneNrOf, 2) << c.version;
      EXPECT_EQ(s.ZoneName(1), "zon 1") << c.version;
      EXPECT_EQ(s.ZoneName(25), "zon 25") << c.version;
      EXPECT_EQ(s.ZoneSize(1, 1), 0.0f) << c.version;
      EXPECT_EQ(s.UseZone, 0) << c.version;
    }
  }
}

// The switch is read before it can be judged, so a value such as 5 must be given back to the file.
// The zone data then falls back to the same defaults as in a version without zones, replacing the
// UseZone and ZoneSize set beforehand.
TEST_F(HeatSupplyRecordTest, AZoneSwitchOtherThanZeroOrOneLeavesItsBytesToTheCaller) {
  const std::string bytes = SupplyBytes().I32(201705).I16(9).I16(0).I16(0).I32(201705).I16(5).I16(77).str();
  Primärenergi s;
  s.UseZone = 1;
  s.ZoneSize(1, 1) = 0.4f;
  OpenBinaryFile file(folder / "in.bin", &bytes);
  Long version = 201705;
  s.FileIt(file.number(), "Read", 201705.0f, version);
  // The next read of the caller starts at the two bytes holding 5.
  Integer next = 0;
  Get(file.number(), next);
  EXPECT_EQ(next, 5);
  EXPECT_EQ(s.UseZone, 0);
  EXPECT_EQ(s.ZoneNrOf, 2);
  EXPECT_EQ(s.ZoneName(3), "zon 3");
  EXPECT_EQ(s.ZoneSize(1, 1), 0.0f);
}

// The export choice travels with the units: the supply read takes its first solar-cell unit's,
// and a supply read beside the project's (a part or supply file) leaves the project's alone.
TEST_F(HeatSupplyRecordTest, TheFirstSolarCellUnitsExportIsTheReadSupplysAndNoOtherSupplysChanges) {
  Primärenergi s = WithUnits({1, 14, 14});
  // The two solar-cell units (heater 14) disagree, so the result tells which one counts: unit 2
  // with 0, not the last one with 1. The project's supply holds 1, so an overwrite from this read
  // would show as 0.
  s.Unit(2).Solceller_Export = 0;
  s.Unit(3).Solceller_Export = 1;
  const std::string bytes = Written(s);
  Primärenergi& project = *MyPrimEnergy();
  project.Units.at(1) = std::make_shared<PrimärEnergiUnits>();
  project.Unit(1).Heater_Nr = 14;
  project.Unit(1).Solceller_Export = 1;
  project.UnitNr = 1;
  Primärenergi other;  // not the project's own
  ReadBack(other, bytes, 201705);
  EXPECT_EQ(other.Solceller_Export(), 0);
  EXPECT_EQ(other.Unit(3).Solceller_Export, 1);
  EXPECT_EQ(project.Solceller_Export(), 1);
}

TEST_F(HeatSupplyRecordTest, ADamagedOrCutRecordLeavesTheSupplyAsItWas) {
  Primärenergi source = WithUnits({1, 2});
  source.ZoneNrOf = 1;
  const std::string good = Written(source);

  Primärenergi s = WithUnits({2});
  s.ZoneName(1) = "Kvar";
  s.MaxType = 4;
  // The address is kept as well as the values, because a reader that replaced the unit with an
  // equal one would otherwise pass. The same supply goes through all four failing reads, so damage
  // from one would show in the checks after it.
  const PrimärEnergiUnits* unit1 = &s.Unit(1);
  const auto unchanged = [&] {
    EXPECT_EQ(s.UnitNr, 1);
    EXPECT_EQ(&s.Unit(1), unit1);
    EXPECT_EQ(s.MaxType, 4);
    EXPECT_EQ(s.ZoneName(1), "Kvar");
  };
  // Cutting three bytes hits the last zone's cross values, after both units have been read in
  // full. The supply can stay unchanged only if the reader holds its results back until the whole
  // record is in.
  EXPECT_EQ(ErrorNumberOf([&] { ReadBack(s, good.substr(0, good.size() - 3), 201705); }), 62);
  unchanged();
  EXPECT_EQ(ErrorNumberOf([&] { ReadBack(s, good.substr(0, 40), 201705); }), 62);
  unchanged();
  // There are 25 places for units and 25 for zones, so 26 is the first count that must fail. It
  // gives error 9, apart from the 62 of a record that ends too early.
  const std::string tooManyUnits = SupplyBytes().I32(201705).I16(0).I16(26).I16(0).str();
  EXPECT_EQ(ErrorNumberOf([&] { ReadBack(s, tooManyUnits, 201705); }), 9);
  unchanged();
  const std::string tooManyZones = SupplyBytes().I32(201705).I16(0).I16(0).I16(0).I32(201705).I16(1).I16(26).str();
  EXPECT_EQ(ErrorNumberOf([&] { ReadBack(s, tooManyZones, 201705); }), 9);
  unchanged();
}

TEST_F(HeatSupplyRecordTest, AUnitModeOtherThanSaveWritesNothing) {
  Primärenergi s = WithUnits({1});
  OpenBinaryFile file(folder / "x.bin");
  Long version = 201705;
  // The mode is compared with its case, so "save" is refused as soon as a unit has to be written.
  // The file stays empty, which means the ten-byte head must not go out before the units are
  // accepted.
  EXPECT_EQ(ErrorNumberOf([&] { s.FileIt(file.number(), "save", 201705.0f, version); }), 5);
  EXPECT_EQ(file.Bytes().size(), 0u);
  // Without units any text but "Read" writes.
  Primärenergi empty;
  empty.UnitNr = 0;
  empty.FileIt(file.number(), "Write", 201705.0f, version);
  EXPECT_EQ(file.Bytes().size(), Written(empty).size());
}

// ---- The dialogs' unit-list file ---------------------------------------------------------------

TEST_F(HeatSupplyRecordTest, TheUnitListFileIsTheVersionAndTheRecord) {
  Primärenergi s = WithUnits({1, 2});
  ASSERT_TRUE(SaveUnitListFile(folder / "a.hsu", s));
  const std::string bytes = test::ReadFile(folder / "a.hsu");
  EXPECT_EQ(test::I32At(bytes, 0), 201705);
  // These units hold nothing but a new unit's values beside their records, so the file ends with
  // the record and no marked section follows.
  EXPECT_EQ(bytes.substr(4), Written(s));
  Primärenergi back;
  ASSERT_TRUE(LoadUnitListFile(folder / "a.hsu", back));
  EXPECT_EQ(back.UnitNr, 2);
  EXPECT_EQ(back.Unit(2).Name, "enhet 2");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// What the units of a set hold beside their records follows the set's record: the mark "QSBR",
// the length 196 (the count 2 and the 96 bytes of a unit, 2 + 2, then 2 × 96), each unit's values
// in its order; loaded, each unit has its own, and saved again the set is the same file. A set
// file of the record alone gives each unit what its record gives; a count that is not the set's
// refuses the file and leaves the set as it was.
TEST_F(HeatSupplyRecordTest, TheUnitListFileKeepsWhatEachUnitHoldsBesideItsRecord) {
  // One unit with values of its own is enough for the section to be written, and it then covers
  // both units, including unit 1 with its standard values.
  Primärenergi s = WithUnits({1, 2});
  test::GiveValuesBesideTheRecord(s.Unit(2));
  ASSERT_TRUE(SaveUnitListFile(folder / "a.hsu", s));
  const std::string record = Written(s);
  // Unit 1 holds a new unit's values: every use served, a pump of efficiency 1, the day control's
  // 100 % and whole months.
  SupplyBytes first;
  // A unit's 96 bytes are eight Integers (16), eight Singles (32) and twelve monthly Singles (48),
  // in this order.
  first.I16(1).I16(1).I16(1).I16(0).I16(0).I16(0).I16(0).I16(0);
  first.F32(0.0f).F32(1.0f).F32(0.0f).F32(0.0f).F32(0.0f).F32(0.0f).F32(100.0f).F32(100.0f);
  for (int m = 1; m <= 12; ++m) first.F32(1.0f);
  const std::string file = SupplyBytes().I32(201705).str() + record +
                           SupplyBytes().I32(0x52425351).I32(196).I16(2).I16(96).str() + first.str() +
                           test::ValuesBesideTheRecordBytes();
  ASSERT_TRUE(test::ReadFile(folder / "a.hsu") == file);

  Primärenergi back = WithUnits({2, 2, 2});
  ASSERT_TRUE(LoadUnitListFile(folder / "a.hsu", back));
  ASSERT_EQ(back.UnitNr, 2);
  EXPECT_EQ(back.Unit(1).NoLimitSolarCell, s.Unit(1).NoLimitSolarCell);
  EXPECT_EQ(back.Unit(1).SolarCirkPumpEff, s.Unit(1).SolarCirkPumpEff);
  EXPECT_EQ(back.Unit(2).DoRad, 0);
  EXPECT_EQ(back.Unit(2).NoLimitSolarCell, 1);
  EXPECT_EQ(back.Unit(2).SolarCirkPumpCap, 0.07f);
  EXPECT_EQ(back.Unit(2).MontUsage.at(7), 0.5f);
  ASSERT_TRUE(SaveUnitListFile(folder / "b.hsu", back));
  EXPECT_TRUE(test::ReadFile(folder / "b.hsu") == file);

  // The supply still holds unit 2's values from the load before, such as 0.5 for month 7. Loading
  // a file without the section must bring the standard values back and not let the old ones stay.
  test::WriteFile(folder / "a.hsu", SupplyBytes().I32(201705).str() + record);
  ASSERT_TRUE(LoadUnitListFile(folder / "a.hsu", back));
  EXPECT_EQ(back.Unit(2).NoLimitSolarCell, 0);
  EXPECT_EQ(back.Unit(2).SolarCirkPumpEff, 1.0f);
  EXPECT_EQ(back.Unit(2).MontUsage.at(7), 1.0f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  std::string oneUnit = file;
  // Skips the 4-byte stamp, the record, and the section's mark and length (8 bytes) to reach the
  // low byte of the count. The length still says 196, so the count 1 fits neither the length nor
  // the two units.
  oneUnit[4 + record.size() + 8] = 1;  // the count
  test::WriteFile(folder / "a.hsu", oneUnit);
  Primärenergi kept = WithUnits({2, 2, 2});
  EXPECT_FALSE(LoadUnitListFile(folder / "a.hsu", kept));
  EXPECT_EQ(kept.UnitNr, 3);
  EXPECT_EQ(kept.Unit(1).Name, "enhet 1");
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

TEST_F(HeatSupplyRecordTest, ADamagedUnitListFileGetsAMessageAndChangesNothing) {
  Primärenergi s = WithUnits({1, 2});
  ASSERT_TRUE(SaveUnitListFile(folder / "a.hsu", s));
  const std::string bytes = test::ReadFile(folder / "a.hsu");
  test::WriteFile(folder / "a.hsu", bytes.substr(0, bytes.size() - 10));
  Primärenergi back = WithUnits({2, 2, 2});
  const Long before = popt().FileVersion;
  // Besides leaving the units alone, a failed load has to close the file and keep the program's
  // file version; otherwise later loads and saves would start from a changed state.
  EXPECT_FALSE(LoadUnitListFile(folder / "a.hsu", back));
  EXPECT_EQ(back.UnitNr, 3);
  EXPECT_EQ(back.Unit(1).Name, "enhet 1");
  EXPECT_EQ(popt().FileVersion, before);
  EXPECT_FALSE(IsPathOpen((folder / "a.hsu").string()));
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Records()[0].prompt.find("a.hsu"), std::string::npos);
}

TEST_F(HeatSupplyRecordTest, AFailedSaveKeepsTheOldFile) {
  Primärenergi s = WithUnits({1});
  ASSERT_TRUE(SaveUnitListFile(folder / "a.hsu", s));
  const std::string before = test::ReadFile(folder / "a.hsu");
  Primärenergi broken = WithUnits({1});
  broken.UnitNr = 2;  // place 2 is empty: writing it fails
  // The write breaks off at place 2, after unit 1. The old file survives byte for byte, so the
  // save must not empty or overwrite it before the whole set has been written.
  EXPECT_FALSE(SaveUnitListFile(folder / "a.hsu", broken));
  EXPECT_EQ(test::ReadFile(folder / "a.hsu"), before);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

TEST_F(HeatSupplyRecordTest, AUnitListFileWithAStampNoProgramWroteIsRefused) {
  // The project reader's range 199500..300000 holds every version the record reads.
  Primärenergi s = WithUnits({1});
  test::WriteFile(folder / "a.hsu", SupplyBytes().I32(300000).str() + Written(s, 300000));
  Primärenergi newest;
  EXPECT_TRUE(LoadUnitListFile(folder / "a.hsu", newest));
  EXPECT_EQ(newest.Unit(1).Name, "enhet 1");
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{});
  // The oldest version gets as far as its record (which this program no longer writes).
  test::WriteFile(folder / "a.hsu", SupplyBytes().I32(199500).I16(9).I16(1).I16(0).str());
  EXPECT_FALSE(LoadUnitListFile(folder / "a.hsu", newest));
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0].find("formatversion"), std::string::npos);
  ASSERT_TRUE(SaveUnitListFile(folder / "a.hsu", s));
  const std::string record = test::ReadFile(folder / "a.hsu").substr(4);
  // The record behind the stamp is a good one, so the stamp alone causes the refusal. 199499 and
  // 300001 lie just outside the range. The record reader itself takes 1000, which makes the file's
  // check the stricter one.
  for (const Long stamp : {199499L, 300001L, 0L, -201705L, 1000L}) {
    test::WriteFile(folder / "a.hsu", SupplyBytes().I32(stamp).str() + record);
    Primärenergi back = WithUnits({2, 2});
    boxes.Clear();
    EXPECT_FALSE(LoadUnitListFile(folder / "a.hsu", back)) << stamp;
    EXPECT_EQ(back.UnitNr, 2) << stamp;
    EXPECT_EQ(back.Unit(2).Name, "enhet 2") << stamp;
    EXPECT_EQ(boxes.MsgBoxCount(), 1u) << stamp;
  }
}

TEST_F(HeatSupplyRecordTest, AUnitListFileOfNoneOrMoreThanTwentyFiveUnitsIsRefused) {
  Primärenergi s = WithUnits({1});
  ASSERT_TRUE(SaveUnitListFile(folder / "a.hsu", s));
  std::string bytes = test::ReadFile(folder / "a.hsu");
  ASSERT_EQ(test::I16At(bytes, 10), 1);  // stamp, version, MaxType, then the count
  // The record alone may have no units, but a unit-list file must have 1 to 25. ZoneNrOf is set to
  // 3 in the target so that a half-done load would show in the zones too.
  for (const int count : {0, -1, 26}) {
    bytes.replace(10, 2, SupplyBytes().I16(count).str());
    test::WriteFile(folder / "a.hsu", bytes);
    Primärenergi back = WithUnits({2, 2});
    back.ZoneNrOf = 3;
    boxes.Clear();
    EXPECT_FALSE(LoadUnitListFile(folder / "a.hsu", back)) << count;
    EXPECT_EQ(back.UnitNr, 2) << count;
    EXPECT_EQ(back.ZoneNrOf, 3) << count;
    EXPECT_EQ(boxes.MsgBoxCount(), 1u) << count;
  }
  // A file that ends inside its head, or right after the stamp.
  for (const std::size_t length : {std::size_t{2}, std::size_t{4}, std::size_t{11}}) {
    test::WriteFile(folder / "a.hsu", bytes.substr(0, length));
    Primärenergi back = WithUnits({2});
    boxes.Clear();
    EXPECT_FALSE(LoadUnitListFile(folder / "a.hsu", back)) << length;
    EXPECT_EQ(back.Unit(1).Name, "enhet 1") << length;
    EXPECT_EQ(boxes.MsgBoxCount(), 1u) << length;
  }
}

// ---- Clear and CopyOf --------------------------------------------------------------------------

TEST_F(HeatSupplyRecordTest, ClearLeavesOneStandardUnitAndTheZones) {
  Primärenergi s = WithUnits({2, 2, 2, 2});
  s.ZoneName(1) = "Kvar";
  s.Sufficient = true;
  s.Clear();
  EXPECT_EQ(s.UnitNr, 1);
  EXPECT_EQ(s.NrOfUnits, 1);
  EXPECT_EQ(s.MaxType, 9);
  EXPECT_FALSE(s.Sufficient);
  EXPECT_FALSE(s.HasUnit(2));
  EXPECT_FALSE(s.HasUnit(4));
  EXPECT_EQ(s.Unit(1).Heater_Nr, 1);
  EXPECT_EQ(s.Unit(1).Name, "Fjärrvärme");
  // The standard values of a heater without a system-temperature set.
  EXPECT_EQ(s.Unit(1).OutdoorTempLow, -20.0f);
  EXPECT_EQ(s.Unit(1).SysTempHeatCircLow(3), 60.0f);
  EXPECT_EQ(s.ZoneName(1), "Kvar");
}

TEST_F(HeatSupplyRecordTest, CopyOfTakesTheFirstFourZonesAndFiveUnitsOfZoneData) {
  Primärenergi other = WithUnits({1, 2, 1, 1, 1, 1});
  other.ZoneNrOf = 6;
  other.Advanced = 1;
  other.FrRadCurv(2, 0) = 80.0f;
  other.FrWaterFram = 55.0f;
  for (Integer z = 1; z <= 6; ++z) {
    other.ZoneName(z) = "z" + std::to_string(z);
    other.ZoneSize(z, 2) = 0.1f * z;
    // Unit 6 gets a cross value in every zone, so the 0 expected for it in the copy comes from the
    // limit of five units and not from the source.
    for (Integer u = 1; u <= 6; ++u) other.ZoneCrossValue(z, 1, u) = 1;
  }
  Primärenergi s = WithUnits({2, 2, 2, 2, 2, 2, 2, 2});
  s.CopyOf(other);
  // The limits apply to zone data alone: all six units are copied and ZoneNrOf becomes 6. Places 7
  // and 8 of the larger target are emptied.
  EXPECT_EQ(s.UnitNr, 6);
  EXPECT_FALSE(s.HasUnit(7));
  EXPECT_EQ(s.Unit(2).Heater_Nr, 2);
  EXPECT_EQ(s.Unit(6).Name, "enhet 6");
  EXPECT_NE(&s.Unit(1), &other.Unit(1));  // copies, not shared units
  EXPECT_EQ(s.Advanced, 1);
  EXPECT_EQ(s.FrRadCurv(2, 0), 80.0f);
  EXPECT_EQ(s.FrWaterFram, 55.0f);
  EXPECT_EQ(s.ZoneNrOf, 6);
  EXPECT_EQ(s.ZoneName(4), "z4");
  EXPECT_EQ(s.ZoneName(5), "");
  // An exact comparison works here because 0.1f times 4 changes just the exponent and gives the
  // same Single as 0.4f.
  EXPECT_EQ(s.ZoneSize(4, 2), 0.4f);
  EXPECT_EQ(s.ZoneSize(5, 2), 0.0f);
  EXPECT_EQ(s.ZoneCrossValue(4, 1, 5), 1);
  EXPECT_EQ(s.ZoneCrossValue(4, 1, 6), 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(HeatSupplyRecordTest, CopyOfAMissingSourceUnitSaysSoAndGoesOn) {
  Primärenergi other = WithUnits({1, 1, 1});
  other.Units.at(2).reset();
  Primärenergi s;
  s.CopyOf(other);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Unit nr 2 do not exist!");
  // CopyOf changes its source here: the missing unit is filled in there as well as in the copy, so
  // the source cannot be treated as read-only.
  EXPECT_TRUE(other.HasUnit(2));
  EXPECT_TRUE(s.HasUnit(2));
  EXPECT_EQ(s.Unit(3).Name, "enhet 3");
}

}  // namespace
}  // namespace qn7
