// The simple measures analysis: its slots, its .tos record with the carried project copies, the
// status records' totals and rates, and the capture of a calculation's results.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/numeric_helpers.h"
#include "economy/simple/total_analyse_simple.h"
#include "economy/simple/total_status.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/binary_primitives.h"
#include "support/catalogue_rows.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// These tests drive the simple measures analysis from three sides: its slots and saved record, the
// arithmetic of the status records, and the capture of a calculation's results. Records pass
// through real files, and small helpers build the expected or deliberately broken bytes by hand,
// so the layout is checked independently of the code that writes it. The record tests share one
// folder of project copies on disk, which their fixture empties before and after each test. The
// capture tests point the shared supply pointer at an object owned by the fixture, and a unit must
// be added there before amounts are bought for it.
std::string ReadBytes(const fs::path& p) { return test::ReadFile(p); }
void WriteBytes(const fs::path& p, const std::string& bytes) { test::WriteFileMakingFolders(p, bytes); }

// Little-endian pieces of a hand-made record.
std::string Le16(int v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
// The lowest byte goes first whatever the byte order of the machine: 201705 is 0x000313E9 and
// becomes E9 13 03 00.
std::string Le32(long v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
// An ASCII text as a code string: one 16-bit code per character, then a 0 code.
std::string Code(const std::string& ascii) {
  // "Bas" gives eight bytes, 42 00 61 00 73 00 00 00, and an empty text gives just the two zero
  // bytes. The input must be ASCII, since each char is taken as one whole character.
  std::string s;
  for (char c : ascii) s += Le16(c);
  return s + Le16(0);
}
// The bit pattern is copied, not the value converted: 1.0f is 0x3F800000 and is written as 00 00
// 80 3F.
std::string F32(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  return Le32(static_cast<long>(u));
}

// Saves and loads go through numbered files as in the program, with the record in a scratch folder
// and the project copies in the folder the analysis itself uses.
class SimpleAnalysisTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    std::error_code ec;
    // A File_ project copy left by an earlier test would be carried into the next saved record and
    // change its bytes. The error code overload keeps a missing folder from throwing.
    fs::remove_all(TosProjectCopyFolder(), ec);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(TosProjectCopyFolder(), ec);
    StateTest::TearDown();
  }
  // The helper does not close the number it opens. The round trip test checks that number 1 is
  // free again after a save and a load.
  void SaveTo(TotalAnalyse_Simple_Class& a, const fs::path& file) {
    const int fn = FreeFile();
    Open(file.string(), OpenMode::Binary, fn);
    a.Save(TotalAnalyse_Simple_Class::kCallerVersion, fn);
  }
  // An error raised by load passes straight through to the test, which the refusal test depends on
  // to read its number and text.
  void LoadFrom(TotalAnalyse_Simple_Class& a, const fs::path& file) {
    const int fn = FreeFile();
    Open(file.string(), OpenMode::Binary, fn);
    a.load(TotalAnalyse_Simple_Class::kCallerVersion, fn);
  }
  test::ScratchFolder scratch_;
};

TEST_F(SimpleAnalysisTest, SlotsKeepTheirMeasuresThroughCountChangesAndRemoval) {
  TotalAnalyse_Simple_Class a;
  // Valid slots run from -1 to 255. Just outside, at -2 and 256, the lookup answers null instead
  // of raising an error.
  ASSERT_NE(a.Measures(-1), nullptr);
  EXPECT_EQ(a.Measures(-1)->Index, -1);
  EXPECT_EQ(a.Measures(-1)->Stage, -1);
  EXPECT_EQ(a.Measures(-1)->Name, "Ny åtgärd nr -1");
  EXPECT_EQ(a.Measures(256), nullptr);
  EXPECT_EQ(a.Measures(-2), nullptr);
  EXPECT_EQ(a.Measures_NrOf(), 0);

  // The pointer is taken before the count changes, so the later comparison shows that slot 1 is
  // the same object and not a new one with equal values.
  TotalAnalyse_Simple_Measure_Class* first = a.Measures(1);
  for (Integer refused : {Integer{256}, Integer{-1}}) {
    a.SetMeasures_NrOf(refused);
    EXPECT_EQ(a.Measures_NrOf(), 0) << refused;
    EXPECT_FALSE(a.HasMeasure(2)) << refused;
  }
  // Raising the count fills the missing slots with other start values than creation does: slot 5
  // costs 100 with a ReinvestRent of 5, while slot 1 keeps its 1000 and 0.
  a.SetMeasures_NrOf(5);
  EXPECT_EQ(a.Measures_NrOf(), 5);
  EXPECT_EQ(a.Measures(1), first);  // made at creation, kept
  EXPECT_EQ(a.Measures(1)->Name, "Ny åtgärd nr 1");
  EXPECT_EQ(a.Measures(5)->Name, "Ny åtgärd");  // start values, no new index
  EXPECT_FLOAT_EQ(a.Measures(5)->Cost, 100.0f);
  EXPECT_FLOAT_EQ(a.Measures(1)->Cost, 1000.0f);
  EXPECT_FLOAT_EQ(a.Measures(5)->ReinvestRent, 5.0f);
  EXPECT_FLOAT_EQ(a.Measures(1)->ReinvestRent, 0.0f);

  a.SetMeasures_NrOf(4);
  TotalAnalyse_Simple_Measure_Class* m1 = a.Measures(1);
  TotalAnalyse_Simple_Measure_Class* m3 = a.Measures(3);
  TotalAnalyse_Simple_Measure_Class* m4 = a.Measures(4);
  // With four measures the removable positions are 1 to 4, so 0 and 5 lie just outside and must
  // leave the count alone.
  for (int ignored : {0, 5}) {
    a.RemoveItem(ignored);
    EXPECT_EQ(a.Measures_NrOf(), 4) << ignored;
  }
  // Removal moves the objects down instead of copying their contents: the old 3 and 4 become 2 and
  // 3 at the same addresses, and slot 4 is left empty.
  a.RemoveItem(2);
  EXPECT_EQ(a.Measures_NrOf(), 3);
  EXPECT_EQ(a.Measures(1), m1);
  EXPECT_EQ(a.Measures(2), m3);
  EXPECT_EQ(a.Measures(3), m4);
  EXPECT_FALSE(a.HasMeasure(4));

  // Unlike the lookup, which answers null, checking or switching a slot outside the range raises
  // error 9.
  EXPECT_EQ(test::ErrorNumberOf([&] { a.CheckMeasure(256); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { a.SwitchItem(-2, 1); }), 9);
  // After the removal slot 3 holds m4, so the switch brings it to slot 1. It was made by a count
  // change and still carries Index 0 there.
  a.SwitchItem(1, 3);
  EXPECT_EQ(a.Measures(1), m4);
  EXPECT_EQ(a.Measures(1)->Index, 0);  // Index fields do not follow the slots
}

TEST_F(SimpleAnalysisTest, CopyTakesTheInputsAndLeavesResultsAndLevels) {
  TotalAnalyse_Simple_Class source, copy;
  source.Name = "Källa";
  source.SetMeasures_NrOf(3);
  TotalAnalyse_Simple_Measure_Class& s = *source.Measures(3);
  s.Name = "Fönster";
  s.Cost = 42;
  s.CalcylTime = 30;
  s.UseRestvalue = 1;
  // Stage and Rent get values different from their start values, 0 and 5, so that a copy which
  // took them along would be noticed below.
  s.Stage = 4;
  s.Rent = 9;
  copy.CopyOf(source);
  EXPECT_EQ(copy.Name, "Källa");
  EXPECT_EQ(copy.Measures_NrOf(), 3);
  const TotalAnalyse_Simple_Measure_Class& c = *copy.Measures(3);
  // The copy must own a measure of its own, otherwise a later edit of one analysis would change
  // the other.
  EXPECT_NE(&c, &s);
  EXPECT_EQ(c.Name, "Fönster");
  EXPECT_FLOAT_EQ(c.Cost, 42);
  EXPECT_FLOAT_EQ(c.CalcylTime, 30);
  EXPECT_EQ(c.UseRestvalue, 1);
  EXPECT_EQ(c.Stage, 0);
  EXPECT_FLOAT_EQ(c.Rent, 5);
}

TEST_F(SimpleAnalysisTest, NewAnalysisWritesTheRecordOfKnownBytes) {
  TotalAnalyse_Simple_Class a;
  a.Name = "Ana";
  TotalAnalyse_Simple_Measure_Class& m = *a.Measures(0);
  m.Name = "Bas";
  const fs::path file = scratch_.path() / "new.tos";
  SaveTo(a, file);
  // The count is 0, yet slot 0 is still written, so a record holds one measure more than its count
  // says. Its 1000 is the start cost of a measure made at creation.
  const std::string measure = Le32(201705) + Code("Bas") + Le16(0) + Code("odef") + Code("odef") + Code("") +
                              F32(1000.0f) + F32(0.0f) + F32(50.0f);
  // The 16-bit 0 after the measure is the number of carried project files, none here because the
  // fixture emptied the folder.
  const std::string expected = Le32(201701) + Le32(201705) + Code("Ana") + Le16(0) + measure + Le32(201705) +
                               Le16(0) + Le32(201705) + Le32(201705);
  EXPECT_EQ(ReadBytes(file), expected);
}

TEST_F(SimpleAnalysisTest, RecordRoundTripCarriesTheProjectCopies) {
  const fs::path folder = TosProjectCopyFolder();
  // The length is given because the text holds a zero byte: without it the string would end after
  // "QN7". Six leading bytes and 14 of " project bytes" make 20.
  const std::string project("QN7\0\x01\xFF project bytes", 20);
  WriteBytes(folder / "File_1.qn7", project);
  // An empty project must come back as an empty file and not be dropped, while notes.txt lacks the
  // File_ name and stays out of the record.
  WriteBytes(folder / "File_empty.qn7", "");
  WriteBytes(folder / "notes.txt", "not carried");

  TotalAnalyse_Simple_Class a;
  a.Name = "Kontor åtgärder";
  a.SetMeasures_NrOf(2);
  TotalAnalyse_Simple_Measure_Class& m = *a.Measures(2);
  // Slot 2 was made by the count change and would have Index 0, so a 2 after loading can come from
  // nowhere but the record.
  m.Index = 2;
  m.Name = "Tilläggsisolering";
  m.FileName = "File_1.qn7";
  m.FilenameDir = "/home/a";
  m.Description = "Vind 200 mm";
  m.Cost = 125000.5f;
  m.Maintenance = 250.0f;
  m.LifeTime = 40.0f;
  m.Rent = 7.0f;  // not part of the record
  const fs::path file = scratch_.path() / "a.tos";
  SaveTo(a, file);

  // The folder is changed between save and load: the deleted copy can now return only from the
  // record, and the stale one must go because the record does not hold it.
  fs::remove(folder / "File_1.qn7");
  WriteBytes(folder / "File_stale.qn7", "old");
  TotalAnalyse_Simple_Class b;
  LoadFrom(b, file);
  EXPECT_EQ(b.Name, "Kontor åtgärder");
  EXPECT_EQ(b.Measures_NrOf(), 2);
  const TotalAnalyse_Simple_Measure_Class& r = *b.Measures(2);
  EXPECT_EQ(r.Name, "Tilläggsisolering");
  EXPECT_EQ(r.Index, 2);
  EXPECT_EQ(r.FileName, "File_1.qn7");
  EXPECT_EQ(r.FilenameDir, "/home/a");
  EXPECT_EQ(r.Description, "Vind 200 mm");
  EXPECT_FLOAT_EQ(r.Cost, 125000.5f);
  EXPECT_FLOAT_EQ(r.Maintenance, 250.0f);
  EXPECT_FLOAT_EQ(r.LifeTime, 40.0f);
  // The 7 set before saving is lost and the loaded measure has the start value 5.
  EXPECT_FLOAT_EQ(r.Rent, 5.0f);
  EXPECT_EQ(ReadBytes(folder / "File_1.qn7"), project);
  ASSERT_TRUE(fs::exists(folder / "File_empty.qn7"));
  EXPECT_EQ(fs::file_size(folder / "File_empty.qn7"), 0u);
  EXPECT_FALSE(fs::exists(folder / "File_stale.qn7"));  // the folder holds what the record holds
  // Clearing the folder before the copies are written back touches project copies, not other files
  // that happen to lie there.
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
  EXPECT_FALSE(IsFileOpen(1));
}

TEST_F(SimpleAnalysisTest, LoadCreatesAMissingCopyFolder) {
  TotalAnalyse_Simple_Class a;
  WriteBytes(TosProjectCopyFolder() / "File_a.qn7", "abc");
  const fs::path file = scratch_.path() / "a.tos";
  SaveTo(a, file);
  // The folder goes after the save, so load has to make it again before it can write the carried
  // file.
  fs::remove_all(TosProjectCopyFolder());
  TotalAnalyse_Simple_Class b;
  LoadFrom(b, file);
  EXPECT_EQ(ReadBytes(TosProjectCopyFolder() / "File_a.qn7"), "abc");
}

// A record made by hand holding one stored file of the given name and content.
std::string RecordWithCopy(const std::string& name, const std::string& bytes) {
  // The layout is that of the known-bytes test, with a file count of 1 instead of 0 and the file's
  // name, length and content following.
  const std::string measure = Le32(201705) + Code("M") + Le16(0) + Code("odef") + Code("odef") + Code("") +
                              F32(1.0f) + F32(2.0f) + F32(3.0f);
  return Le32(201701) + Le32(201705) + Code("Read") + Le16(0) + measure + Le32(201705) + Le16(1) + Le16(1) +
         Code(name) + Le32(201705) + Le32(201705) + Le32(static_cast<long>(bytes.size())) + bytes + Le32(201705) +
         Le32(201705);
}

TEST_F(SimpleAnalysisTest, LoadRefusesARecordThatWouldWriteOutsideTheCopyFolder) {
  const fs::path folder = TosProjectCopyFolder();
  struct Case {
    std::string record;
    int error;
    const char* what;
  };
  const std::string good = RecordWithCopy("File_ok.qn7", "xyz");
  // Names that contain a folder or lack the File_ form give error 52, and records that end too
  // early give 62. The cut at 30 keeps 8 bytes of leading numbers, 10 of the name, 2 of the count
  // and the first 10 of the measure, so reading stops where the measure's next text should begin.
  const Case cases[] = {
      {RecordWithCopy("../File_evil.qn7", "x"), 52, "parent folder"},
      {RecordWithCopy("sub/File_evil.qn7", "x"), 52, "sub folder"},
      {RecordWithCopy("..\\File_evil.qn7", "x"), 52, "backslash folder"},
      {RecordWithCopy("/tmp/File_evil.qn7", "x"), 52, "absolute"},
      {RecordWithCopy("evil.txt", "x"), 52, "other name"},
      {good.substr(0, good.size() - 12), 62, "cut inside the file bytes"},
      {good.substr(0, 30), 62, "cut inside the measures"},
  };
  for (const Case& c : cases) {
    // A load that succeeds removes copies the record does not hold, so this file surviving shows
    // that the record is refused before the folder is cleared.
    WriteBytes(folder / "File_keep.qn7", "keep");
    const fs::path file = scratch_.path() / "bad.tos";
    WriteBytes(file, c.record);
    TotalAnalyse_Simple_Class a;
    // Known names in the analysis and its slot 0 reveal a load that fills in part of the object
    // before it fails.
    a.Name = "Before";
    a.Measures(0)->Name = "Own";
    // Zero stands for no error raised, which would fail the comparison for each case.
    int number = 0;
    std::string message;
    try {
      LoadFrom(a, file);
    } catch (const RuntimeError& e) {
      number = e.Number();
      message = e.Description();
    }
    EXPECT_EQ(number, c.error) << c.what;
    // A refused name must appear in the message so the user can tell which file was meant. A
    // record cut short has no such name to report.
    if (c.error == 52) {
      EXPECT_NE(message.find("evil"), std::string::npos) << c.what << ": " << message;
    }
    EXPECT_EQ(a.Name, "Before") << c.what;
    EXPECT_EQ(a.Measures(0)->Name, "Own") << c.what;
    EXPECT_EQ(ReadBytes(folder / "File_keep.qn7"), "keep") << c.what;
    EXPECT_FALSE(fs::exists(folder / "File_ok.qn7")) << c.what;
    EXPECT_FALSE(fs::exists(folder.parent_path() / "File_evil.qn7")) << c.what;
    EXPECT_FALSE(fs::exists(folder / "sub")) << c.what;
    // The file must be closed on the error path too, or its number would stay taken for the next
    // open.
    EXPECT_FALSE(IsFileOpen(1)) << c.what;
  }
}

// ---- status records ----------------------------------------------------------------------------

class SimpleStatusTest : public test::StateTest {};

TEST_F(SimpleStatusTest, TotalsAddDayAndNightAndTakeTheLargerPower) {
  TotalAnalyse_Simple_Measure_Class m;
  Total_Status_2_Class& r = m.CalcData.HeatingEnergy.ActValue;
  EXPECT_EQ(r.Day.Rouel, 0);
  EXPECT_EQ(r.Night.Rouel, 1);
  EXPECT_EQ(r.Total.Rouel, 2);
  struct Case {
    float dayPower, dayEnergy, nightPower, nightEnergy, totalPower, totalEnergy;
  };
  // Energies add up but powers do not: 5 by day and 7 by night give 7, while 10 and 4 of energy
  // give 14.
  for (const Case& c : {Case{5, 10, 7, 4, 7, 14}, Case{6, 1, 6, 2, 6, 3}, Case{9, 0, 2, 0, 9, 0}}) {
    r.Day.Power_tot = c.dayPower;
    r.Day.Energy_tot = c.dayEnergy;
    r.Night.Power_tot = c.nightPower;
    r.Night.Energy_tot = c.nightEnergy;
    // Adding to the old total would give 113 in the first case instead of 14, so calling Sum
    // repeatedly must not pile up.
    r.Total.Energy_tot = 99;  // replaced, not added to
    r.Sum();
    EXPECT_FLOAT_EQ(r.Total.Power_tot, c.totalPower);
    EXPECT_FLOAT_EQ(r.Total.Energy_tot, c.totalEnergy);
  }
  // Zero clears the amounts but keeps the computed rate, so a caller that wants the rate gone has
  // to reset it separately.
  r.Total.Internal_Rent = 4.5f;
  r.Zero();
  EXPECT_FLOAT_EQ(r.Total.Internal_Rent, 4.5f);
  EXPECT_FLOAT_EQ(r.Total.Power_tot, 0.0f);
}

TEST_F(SimpleStatusTest, EnergyTotalsLeaveCoolingOut) {
  TotalAnalyse_Simple_Measure_Class m;
  Total_Status_0_Class& c = m.CalcData;
  // Each input is a different power of two, so a sum tells exactly which parts went into it.
  c.HeatingElectic.ActValue.Day.Energy_m2 = 1;
  c.HotwaterElectic.ActValue.Day.Energy_m2 = 2;
  c.UserElectic.ActValue.Day.Energy_m2 = 4;
  c.BuildingElectic.ActValue.Day.Energy_m2 = 8;
  c.HeatingEnergy.ActValue.Day.Energy_m2 = 16;
  c.HotWaterEnergy.ActValue.Day.Energy_m2 = 32;
  c.CoolingElectic.ActValue.Day.Energy_m2 = 64;
  // One value in the night differences shows that the same sums are formed there and not just for
  // the day values.
  c.HeatingEnergy.ActDifferans.Night.EnergyCost_m2 = 3;
  c.SumEnergyTotals();
  EXPECT_FLOAT_EQ(c.Electric.ActValue.Day.Energy_m2, 1 + 2 + 4 + 8);
  EXPECT_FLOAT_EQ(c.HotWater.ActValue.Day.Energy_m2, 2 + 32);
  EXPECT_FLOAT_EQ(c.Heating.ActValue.Day.Energy_m2, 1 + 16);
  // Electric heating and electric hot water belong to two subtotals each but count once here: 17 +
  // 34 + 4 + 8 = 63, without adding the electric subtotal of 15 again.
  EXPECT_FLOAT_EQ(c.Energy.ActValue.Day.Energy_m2, 17 + 34 + 4 + 8);  // no 64 of cooling
  EXPECT_FLOAT_EQ(c.Energy.ActDifferans.Night.EnergyCost_m2, 3);
}

// The rate of a measure that costs 1000 and lowers the energy cost by S a year over 2 years:
// 1000 = S / 1.1 + S / 1.21 gives S = 1000 / 1.735537 = 576.19 at 10 %; S = 1100 over one year
// is 10 % too; S = 500 over 2 years pays back just what it cost, 0 %; a dearer case saves nothing
// and never repays.
TEST_F(SimpleStatusTest, DifferenceRateTakesTheSavingAsReferenceMinusOwn) {
  struct Case {
    float referenceCost, ownCost, years, rate;
    const char* what;
  };
  const Case cases[] = {
      {676.19f, 100.0f, 2, 10.0f, "saving 576.19 over 2 years"},
      {1300.0f, 200.0f, 1, 10.0f, "saving 1100 over 1 year"},
      {100.0f, 676.19f, 2, kNeverRepaysRate, "dearer than the reference"},
      {600.0f, 100.0f, 2, 0.0f, "saving 500 over 2 years pays nothing back"},
  };
  for (const Case& c : cases) {
    TotalAnalyse_Simple_Measure_Class reference, own;
    own.Cost = 1000;
    // The calculation time and the life time are set equal, so the single number of years in the
    // worked examples holds for both.
    own.CalcylTime = c.years;
    own.LifeTime = c.years;
    // The cost is put straight into the total with day and night left at 0. CalcDiff works on the
    // totals as they stand, so they must be summed before it is called.
    reference.CalcData.Heating.ActValue.Total.EnergyCost_tot = c.referenceCost;
    own.CalcData.Heating.ActValue.Total.EnergyCost_tot = c.ownCost;
    own.CalcData.CalcDiff(reference.CalcData);
    const Total_Status_3_Class& d = own.CalcData.Heating.ActDifferans.Total;
    // The stored difference is own minus reference, negative for a saving: 100 - 676.19 = -576.19.
    // The rate takes the opposite sign, so turning either one round would make good measures look
    // as if they never repay.
    EXPECT_FLOAT_EQ(d.EnergyCost_tot, c.ownCost - c.referenceCost) << c.what;
    EXPECT_NEAR(d.Internal_Rent, c.rate, 0.05) << c.what;
  }
}

TEST_F(SimpleStatusTest, DifferenceAgainstItselfIsZero) {
  TotalAnalyse_Simple_Measure_Class m;
  m.CalcData.UserElectic.ActValue.Night.Energy_m2 = 12;
  m.CalcData.UserElectic.ActDifferans.Night.Energy_m2 = 7;
  // Reference and target are the same object here. That works because the values are read and the
  // differences written: the old 7 is replaced by 0 and the 12 stays.
  m.CalcData.CalcDiff(m.CalcData);
  EXPECT_FLOAT_EQ(m.CalcData.UserElectic.ActDifferans.Night.Energy_m2, 0.0f);
  EXPECT_FLOAT_EQ(m.CalcData.UserElectic.ActValue.Night.Energy_m2, 12.0f);
  Total_Status_3_Class loose;  // linked to no measure: the differences, then error 91
  Total_Status_3_Class other;
  other.Energy_tot = 3;
  EXPECT_EQ(test::ErrorNumberOf([&] { loose.CalcDiff(other, nullptr); }), 91);
  // The difference is already stored when the error comes, so a caller that catches it finds the
  // record changed.
  EXPECT_FLOAT_EQ(loose.Energy_tot, 3.0f);
}

// ---- capture -----------------------------------------------------------------------------------

class SimpleCaptureTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Fuel 1 gets an energy value of 4.5 and fuel 2 a value of 0, which separates bought energy
    // from its cost in the capture below.
    HeatCatalogue().Fuels.reset(-1, 5);
    test::CatalogueFuel(1, "Pellets", 1, "4.5");
    test::CatalogueFuel(2, "Gas", 1, "0");
    MyPrimEnergy() = &supply_;
  }
  void TearDown() override {
    // The supply object dies with the fixture, so the shared pointer must not outlive the test.
    MyPrimEnergy() = nullptr;
    StateTest::TearDown();
  }
  PrimärEnergiUnits& AddUnit(Integer fuel, Integer heaterType) {
    // The count is raised first, so units are numbered from 1 in the order they are added, and the
    // numbers given to Buy follow that order.
    ++supply_.UnitNr;
    supply_.Units(supply_.UnitNr) = std::make_shared<PrimärEnergiUnits>();
    PrimärEnergiUnits& u = supply_.Unit(supply_.UnitNr);
    u.FuelNr = fuel;
    u.Heater_TypeNr = heaterType;
    return u;
  }
  // Unit u's own bought radiator, ventilation and hot-water amounts in day part d; each costs the
  // unit's price times its amount.
  void Buy(Integer u, Integer d, float rad, float vent, float water, float price) {
    supply_.SetEnergy(d, 1, 3, u, rad);
    supply_.SetEnergy(d, 2, 3, u, vent);
    supply_.SetEnergy(d, 3, 3, u, water);
    // A unit has one price for both day parts, and a second call for the same unit overwrites it.
    // Unit 1 is therefore bought twice at the same 0.1.
    supply_.Unit(u).Price.SetValue(0, price);
  }
  Primärenergi supply_;
};

TEST_F(SimpleCaptureTest, CapturesElectricityAndBoughtEnergyByFuel) {
  ResultatClass& r = YearResult();
  // The first three amounts make up the building's electricity and the next three the user's,
  // again with distinct sizes so that a misplaced one shows in the sums.
  r.CoolMachWaterEl().SetEne(1, 1.0);
  r.CoolMachEl().SetEne(1, 2.0);
  r.FanPart().SetEne(1, 4.0);
  r.LightPart().SetEne(1, 10.0);
  r.AuxPart().SetEne(1, 20.0);
  r.ExtraEl().SetEne(1, 40.0);
  r.FanPart().SetEne(2, 3.0);
  r.LightPart().SetEne(2, 5.0);
  AddUnit(3, 1);    // electric boiler
  AddUnit(1, 1);    // pellets, 4.5 per unit bought
  AddUnit(2, 1);    // a fuel of no energy value: costs only
  AddUnit(1, 10);   // left out
  AddUnit(3, 14);   // left out
  Buy(1, 1, 100, 50, 30, 0.1f);
  Buy(2, 1, 2, 4, 1, 10);
  Buy(3, 1, 7, 7, 7, 10);
  // Units left out get amounts of 1000, far above the expected sums, so that counting even one of
  // them could not pass unnoticed.
  Buy(4, 1, 1000, 1000, 1000, 1);
  Buy(5, 1, 1000, 1000, 1000, 1);
  Buy(1, 2, 8, 0, 2, 0.1f);
  // A unit that counts for nothing buys nothing of the building's, whatever its table holds.
  AddUnit(1, 1).SortNr = -1;
  Buy(6, 1, 500, 500, 500, 1);
  // The combined table is by heater type, not by unit: what it holds is not read as a unit's.
  supply_.Combined.at(2, 1, 1, 3) = 9999;

  TotalAnalyse_Simple_Class a;
  TotalAnalyse_Simple_Measure_Class& m = *a.Measures(1);
  // Rent, Nuvalue and the cooling value are preset to show what the capture resets and what it
  // leaves: the first two become 0 and the 77 of cooling stays.
  m.Rent = 6;
  m.Nuvalue = 9;
  m.CalcData.CoolingElectic.ActValue.Day.Energy_m2 = 77;
  // The first argument is the reference and the second the target. Using the measure as its own
  // reference makes the differences 0.
  a.GetResult(&m, &m);
  const Total_Status_0_Class& c = m.CalcData;
  EXPECT_FLOAT_EQ(c.BuildingElectic.ActValue.Day.Energy_m2, 1 + 2 + 4);
  EXPECT_FLOAT_EQ(c.UserElectic.ActValue.Day.Energy_m2, 10 + 20 + 40);
  EXPECT_FLOAT_EQ(c.BuildingElectic.ActValue.Night.Energy_m2, 3);
  EXPECT_FLOAT_EQ(c.UserElectic.ActValue.Night.Energy_m2, 5);
  EXPECT_FLOAT_EQ(c.HeatingElectic.ActValue.Day.Energy_m2, 150);        // 100 + 50
  EXPECT_FLOAT_EQ(c.HeatingElectic.ActValue.Day.EnergyCost_m2, 15);
  EXPECT_FLOAT_EQ(c.HotwaterElectic.ActValue.Day.Energy_m2, 30);
  EXPECT_FLOAT_EQ(c.HotwaterElectic.ActValue.Day.EnergyCost_m2, 3);
  EXPECT_FLOAT_EQ(c.HeatingEnergy.ActValue.Day.Energy_m2, 27);          // 4.5 × (2 + 4) + 0 × 14
  EXPECT_FLOAT_EQ(c.HeatingEnergy.ActValue.Day.EnergyCost_m2, 200);     // 60 + 140
  EXPECT_FLOAT_EQ(c.HotWaterEnergy.ActValue.Day.Energy_m2, 4.5f);       // 4.5 × 1 + 0 × 7
  EXPECT_FLOAT_EQ(c.HotWaterEnergy.ActValue.Day.EnergyCost_m2, 80);     // 10 + 70
  EXPECT_FLOAT_EQ(c.HeatingElectic.ActValue.Night.Energy_m2, 8);
  EXPECT_FLOAT_EQ(c.HeatingElectic.ActValue.Total.Energy_m2, 158);
  EXPECT_FLOAT_EQ(c.Electric.ActValue.Day.Energy_m2, 150 + 30 + 70 + 7);
  // The 70 + 7 is user and building electricity, not the preset 77 of cooling, which stays out.
  // The sum is 288.5.
  EXPECT_FLOAT_EQ(c.Energy.ActValue.Day.Energy_m2, (150 + 27) + (30 + 4.5f) + 70 + 7);
  EXPECT_FLOAT_EQ(c.CoolingElectic.ActValue.Day.Energy_m2, 77);
  EXPECT_FLOAT_EQ(c.Energy.ActDifferans.Day.Energy_m2, 0);  // against itself
  EXPECT_FLOAT_EQ(m.Rent, 0);
  EXPECT_FLOAT_EQ(m.Nuvalue, 0);
}

TEST_F(SimpleCaptureTest, NoTargetChangesNothingAndNoUnitsCaptureZero) {
  TotalAnalyse_Simple_Class a;
  TotalAnalyse_Simple_Measure_Class& m = *a.Measures(1);
  m.Rent = 6;
  // Without a target the call returns with the reference untouched, so Rent keeps its 6.
  a.GetResult(&m, nullptr);
  EXPECT_FLOAT_EQ(m.Rent, 6);
  m.CalcData.HeatingEnergy.ActValue.Night.Energy_m2 = 5;
  // Without a reference the values are still captured, and with no units the old 5 becomes 0. Rent
  // stays at 6, whereas the capture with a reference set it to 0.
  a.GetResult(nullptr, &m);
  EXPECT_FLOAT_EQ(m.CalcData.HeatingEnergy.ActValue.Night.Energy_m2, 0);
  EXPECT_FLOAT_EQ(m.Rent, 6);
  // SetGround works on the slot given by MeasureLevel, so the level must be set first. At 256, one
  // past the last slot, it raises error 9.
  a.MeasureLevel = 3;
  a.SetGround();
  ASSERT_NE(a.GroundMeasures(3), nullptr);
  EXPECT_EQ(a.GroundMeasures(3)->Name, "Ny åtgärd");
  a.MeasureLevel = 256;
  EXPECT_EQ(test::ErrorNumberOf([&] { a.SetGround(); }), 9);
}

}  // namespace
}  // namespace qn7
