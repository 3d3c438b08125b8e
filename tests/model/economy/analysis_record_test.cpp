// The measures analysis record: settings, measures and groups kept, stored results cleared on
// reading, the catalogue block of older files, and a damaged record that changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "model/economy/total_analys_class.h"
#include "model/project.h"
#include "model/envelope/shield_test_support.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

class AnalysisRecordTest : public test::EnvelopeFileTest {
 protected:
  void SetUp() override {
    test::EnvelopeFileTest::SetUp();
    popt().FileVersion = 201705;
  }
  std::string Record(TotalAnalysClass& a) {
    return Written([&](int fn) { a.FileHandler(0, fn); });
  }
  Long Read(TotalAnalysClass& a, const std::string& bytes) {
    const int fn = OpenBytes(bytes);
    a.FileHandler(1, fn);
    const Long after = Seek(fn);
    Close(fn);
    return after;
  }
};

// An analysis of two measures whose stored results already read as a loaded analysis's do.
void Fill(TotalAnalysClass& a) {
  a.ValKod = 2;
  a.Combine = 1;
  a.Namn = "Kontor åtgärder";
  a.Datum = Date(45000.5);
  a.PrisEl = 1.25f;
  a.PrisVärmeVal = 2;
  a.CombinedBuilding = true;
  a.StepCombineNrOf = 70000;
  a.SimuleringsAntal[2] = 3;
  a.TaVärmeSist = 1;
  a.ProcessSimulationText(255) = "sist";
  a.BrukstidsTid(25) = 40.0f;
  a.BrukstidsFärg(1) = 0x00FF00;
  a.AntalÅtgärder = 2;
  a.Åtgärd(1).Namn = "Tilläggsisolering";
  a.Åtgärd(2).kostnad = 500.0f;
  a.MaxTal = 4;
  for (int i = 0; i <= 3; ++i) a.Beskrivning(i) = "0";
  for (int i = 1; i <= 3; ++i) {
    for (int z = 0; z < TotalAnalysClass::kParts; ++z) {
      for (int p = 0; p < TotalAnalysClass::kParts; ++p) a.memory(i, z, p) = "0";
    }
  }
  a.SolarArea = 80.0f;
  a.ÅtgärdsArea(3, 3) = 12.0f;
  a.Gruppnamn(2, 25) = "Fönster";
  a.GruppStatus(1, 1) = "1";
  a.GruppKostnadsSort(3, 0) = 4;
  a.AutoAntal = 1;
  a.AutoNummer(1) = 2;
  a.AutoPlats(0) = 1;
  a.CalcPart(255) = 2;  // the heating's phase of the automatic analysis
}

TEST_F(AnalysisRecordTest, WritingAndReadingKeepsTheAnalysis) {
  TotalAnalysClass a;
  Fill(a);
  const std::string bytes = Record(a);
  // The head: four Integers, then the name as a code string.
  EXPECT_EQ(test::Int16At(bytes, 0), 2);
  EXPECT_EQ(test::Int16At(bytes, 2), 1);
  EXPECT_EQ(test::Int16At(bytes, 8), 'K');
  EXPECT_TRUE(a.HasÅtgärd(3));  // slot N + 1 gets a blank measure
  EXPECT_FALSE(a.HasÅtgärd(4));

  TotalAnalysClass r;
  EXPECT_EQ(Read(r, bytes), static_cast<Long>(bytes.size()) + 1);
  EXPECT_EQ(r.Namn, "Kontor åtgärder");
  EXPECT_EQ(r.Datum.Serial(), 45000.5);
  EXPECT_EQ(r.StepCombineNrOf, 70000);
  EXPECT_TRUE(r.CombinedBuilding);
  EXPECT_EQ(r.Åtgärd(1).Namn, "Tilläggsisolering");
  EXPECT_EQ(r.Åtgärd(2).kostnad, 500.0f);
  EXPECT_EQ(r.Åtgärd(2).Parent, &r);
  EXPECT_EQ(r.Gruppnamn(2, 25), "Fönster");
  EXPECT_EQ(r.AutoNummer(1), 2);
  EXPECT_EQ(r.CalcPart(255), 2);
  EXPECT_TRUE(Record(r) == bytes);  // the record is too long to print
}

// The code string of an ASCII text: each character's code, then the end code 0, two bytes each.
std::string AsciiCodes(const std::string& text) {
  std::string s;
  for (const char c : text) s += std::string{c, '\0'};
  return s + std::string(2, '\0');
}

TEST_F(AnalysisRecordTest, LongTextsKeepTheirPlaceInTheRecord) {
  // A name of 3000 characters and a text of 5000, more than the writer holds at once: the record
  // is the one of the short texts with each text's codes in its place, as a write per value
  // would give.
  TotalAnalysClass a;
  Fill(a);
  const std::string base = Record(a);
  const std::string name(3000, 'n');
  const std::string text(5000, 't');
  TotalAnalysClass b;
  Fill(b);
  b.Namn = name;
  b.ProcessSimulationText(255) = text;
  const std::string bytes = Record(b);

  std::string expected = base;
  // The name follows the four Integers of the head; "Kontor åtgärder" is 15 codes and the end.
  expected.replace(8, 2 * 16, AsciiCodes(name));
  const std::size_t at = expected.find(AsciiCodes("sist"));
  ASSERT_NE(at, std::string::npos);
  expected.replace(at, AsciiCodes("sist").size(), AsciiCodes(text));
  EXPECT_EQ(bytes.size(), base.size() + 2 * (3000 - 15) + 2 * (5000 - 4));
  EXPECT_TRUE(bytes == expected);  // too long to print

  TotalAnalysClass r;
  EXPECT_EQ(Read(r, bytes), static_cast<Long>(bytes.size()) + 1);
  EXPECT_EQ(r.Namn, name);
  EXPECT_EQ(r.ProcessSimulationText(255), text);
  EXPECT_EQ(r.Gruppnamn(2, 25), "Fönster");
}

TEST_F(AnalysisRecordTest, ReadingClearsTheStoredResults) {
  TotalAnalysClass a;
  Fill(a);
  a.AntalÅtgärderValda = 2;
  a.Carrier(TotalAnalysClass::EnergiResult, 1, 1) = 900.0f;
  a.Entry(TotalAnalysClass::IntRänta, 2) = 12.0f;
  a.Beskrivning(1) = "Tak";
  a.ValdÅtgärd(1) = 1;
  a.memory(1, 0, 0) = "fil_1";
  a.MemoryCounter(8, 8) = 3;
  const std::string bytes = Record(a);

  TotalAnalysClass r;
  r.Carrier(TotalAnalysClass::Besparing, 5, 0) = 4.0f;   // cleared though not in the record
  r.Carrier(TotalAnalysClass::Besparing, 6, 0) = 6.0f;   // kept
  r.Carrier(TotalAnalysClass::EnergiResult, 0, 10) = 1.0f;  // beyond entry N + 1: kept
  Read(r, bytes);
  EXPECT_EQ(r.AntalÅtgärderValda, 0);
  EXPECT_EQ(r.Carrier(TotalAnalysClass::EnergiResult, 1, 1), 0.0f);
  EXPECT_EQ(r.Entry(TotalAnalysClass::IntRänta, 2), 0.0f);
  EXPECT_EQ(r.Beskrivning(1), "0");
  EXPECT_EQ(r.ValdÅtgärd(1), 0);
  EXPECT_EQ(r.memory(1, 0, 0), "0");
  EXPECT_EQ(r.MemoryCounter(8, 8), 0);
  EXPECT_EQ(r.Carrier(TotalAnalysClass::Besparing, 5, 0), 0.0f);
  EXPECT_EQ(r.Carrier(TotalAnalysClass::Besparing, 6, 0), 6.0f);
  EXPECT_EQ(r.Carrier(TotalAnalysClass::EnergiResult, 0, 10), 1.0f);
}

// A record of two measures read over an analysis of five: the slots beyond the record's are
// empty, so the next measures added are new ones, not the earlier analysis's.
TEST_F(AnalysisRecordTest, ReadingLeavesNoMeasureOfTheAnalysisReadOver) {
  TotalAnalysClass a;
  Fill(a);
  const std::string bytes = Record(a);
  TotalAnalysClass r;
  for (int m = 1; m <= 5; ++m) r.Åtgärd(m).Namn = "gammal " + std::to_string(m);
  ASSERT_EQ(r.AntalÅtgärder, 5);
  Read(r, bytes);
  EXPECT_EQ(r.AntalÅtgärder, 2);
  EXPECT_EQ(r.Åtgärd(1).Namn, "Tilläggsisolering");
  for (int m = 4; m <= 5; ++m) {
    EXPECT_FALSE(r.HasÅtgärd(m)) << m;
    EXPECT_EQ(r.Åtgärd(m).Namn, TotalAnalysÅtgärdClass().Namn) << m;
  }
}

TEST_F(AnalysisRecordTest, FilesBefore2014CarryTheCatalogue) {
  TotalAnalysClass a;
  Fill(a);
  const std::size_t current = Record(a).size();
  popt().FileVersion = 201300;
  a.ÅtgärdsSubTypAntal(25) = 3;
  a.ÅtgärdsSubTypNamn(25, 25) = "x";
  const std::string older = Record(a);
  // 26 counts and 26 x 26 names, empty but one: 52 + 676 * 2 + 2.
  EXPECT_EQ(older.size(), current + 52 + 1352 + 2);
  TotalAnalysClass r;
  EXPECT_EQ(Read(r, older), static_cast<Long>(older.size()) + 1);
  EXPECT_EQ(r.ÅtgärdsSubTypAntal(25), 3);
  EXPECT_EQ(r.ÅtgärdsSubTypNamn(25, 25), "x");
  EXPECT_EQ(r.Gruppnamn(2, 25), "Fönster");
}

TEST_F(AnalysisRecordTest, ADamagedRecordIsRefusedAndChangesNothing) {
  TotalAnalysClass a;
  Fill(a);
  const std::string bytes = Record(a);
  for (std::size_t cut : {std::size_t{5}, std::size_t{600}, bytes.size() / 2, bytes.size() - 1}) {
    TotalAnalysClass r;
    r.Namn = "kvar";
    const int fn = OpenBytes(bytes.substr(0, cut));
    EXPECT_EQ(test::ErrorNumberOf([&] { r.FileHandler(1, fn); }), 62) << cut;
    Close(fn);
    EXPECT_EQ(r.Namn, "kvar") << cut;
    EXPECT_FALSE(r.HasÅtgärd(1)) << cut;
  }
  // An entry's phase the analysis does not know (it writes 0, 1 and 2): the record is damaged
  // there. The phases are the record's last 256 Integers.
  for (const Integer phase : {Integer{-1}, Integer{3}}) {
    std::string damaged = bytes;
    damaged.replace(damaged.size() - 2, 2, std::string{static_cast<char>(phase & 0xFF), static_cast<char>((phase >> 8) & 0xFF)});
    TotalAnalysClass r;
    r.Namn = "kvar";
    const int fn = OpenBytes(damaged);
    EXPECT_EQ(test::ErrorNumberOf([&] { r.FileHandler(1, fn); }), 380) << phase;
    Close(fn);
    EXPECT_EQ(r.Namn, "kvar") << phase;
  }
  // A measure count beyond the slots is refused before any measure is read.
  TotalAnalysClass big;
  big.AntalÅtgärder = 255;
  EXPECT_EQ(test::ErrorNumberOf([&] { Record(big); }), 9);
}

TEST_F(AnalysisRecordTest, TheProjectsAnalysisIsReadInPlaceOfOneASideCaseShares) {
  TotalAnalysClass other;
  Fill(other);
  const std::string bytes = Record(other);
  ProjectTotalAnalys().Namn = "före";
  const CopiedOnWritePart<TotalAnalysClass> shared = CurrentProject().totalAnalys;  // as a side case holds it
  const int fn = OpenBytes(bytes);
  ReadProjectTotalAnalys(fn);
  EXPECT_EQ(Seek(fn), static_cast<Long>(bytes.size()) + 1);
  Close(fn);
  EXPECT_EQ(ProjectTotalAnalys().Namn, "Kontor åtgärder");
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Namn, "Tilläggsisolering");
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Parent, &ProjectTotalAnalys());
  EXPECT_EQ(shared.peek()->Namn, "före");
  // A damaged record leaves the project's as it was.
  const int cut = OpenBytes(bytes.substr(0, 600));
  EXPECT_EQ(test::ErrorNumberOf([&] { ReadProjectTotalAnalys(cut); }), 62);
  Close(cut);
  EXPECT_EQ(ProjectTotalAnalys().Namn, "Kontor åtgärder");
}

TEST_F(AnalysisRecordTest, DeletingAndCloningMeasures) {
  TotalAnalysClass a;
  a.AntalÅtgärder = 4;
  for (int m = 1; m <= 4; ++m) {
    a.Åtgärd(m).Namn = "m" + std::to_string(m);
    a.Åtgärd(m).nr = static_cast<Integer>(m);
  }
  a.Carrier(TotalAnalysClass::EnergiResult, 0, 2) = 50.0f;
  a.Deldata(0);
  a.Deldata(5);
  EXPECT_EQ(a.AntalÅtgärder, 4);
  a.Deldata(2);
  EXPECT_EQ(a.AntalÅtgärder, 3);
  EXPECT_EQ(a.Åtgärd(1).Namn, "m1");
  EXPECT_EQ(a.Åtgärd(2).Namn, "m3");
  EXPECT_EQ(a.Åtgärd(3).Namn, "m4");
  // Each measure is numbered by its place, which the delete changed.
  EXPECT_EQ(a.Åtgärd(2).nr, 2);
  EXPECT_EQ(a.Åtgärd(3).nr, 3);
  EXPECT_FALSE(a.HasÅtgärd(4));
  EXPECT_EQ(a.Carrier(TotalAnalysClass::EnergiResult, 0, 2), 50.0f);  // results are not moved
  a.Clone(3);
  EXPECT_EQ(a.AntalÅtgärder, 4);
  EXPECT_EQ(a.Åtgärd(4).Namn, "m4");
  a.Clone(1);
  EXPECT_EQ(a.Åtgärd(2).Namn, "m1");
  EXPECT_EQ(a.Åtgärd(3).Namn, "m3");
  EXPECT_EQ(a.Åtgärd(5).Namn, "m4");
  EXPECT_EQ(a.Åtgärd(5).nr, 5);
  TotalAnalysClass full;
  full.AntalÅtgärder = 255;
  EXPECT_EQ(test::ErrorNumberOf([&] { full.Clone(1); }), 9);
  EXPECT_EQ(full.AntalÅtgärder, 255);
}

TEST_F(AnalysisRecordTest, CopyOfTakesEveryMeasureAndTheListedResults) {
  TotalAnalysClass s;
  Fill(s);
  s.AntalÅtgärder = 30;
  s.Åtgärd(30).Namn = "trettio";
  s.MaxTal = 2;
  s.Carrier(TotalAnalysClass::EnergiResult, 25, 30) = 7.0f;
  s.Entry(TotalAnalysClass::IntRänta, 1) = 9.0f;
  s.MemoryCounter(1, 2) = 2;
  s.memory(-1, 1, 2) = "bas";
  s.memory(2, 1, 2) = "fil_2";
  s.memory(3, 1, 2) = "fil_3";  // beyond the counter
  s.StepCombineNrOf = 5;
  TotalAnalysClass c;
  c.CopyOf(s);
  // All 30 measures, not only slots 0..25: a working copy copied back must keep them.
  EXPECT_EQ(c.AntalÅtgärder, 30);
  EXPECT_EQ(c.Åtgärd(30).Namn, "trettio");
  // The measure's own copy takes the source measure's analysis and number.
  s.Åtgärd(30).nr = 29;
  c.CopyOf(s);
  EXPECT_EQ(c.Åtgärd(30).nr, 29);
  EXPECT_EQ(c.MaxTal, 30);  // raised to the measure count
  EXPECT_EQ(c.Carrier(TotalAnalysClass::EnergiResult, 25, 30), 7.0f);
  EXPECT_EQ(c.Entry(TotalAnalysClass::IntRänta, 1), 0.0f);
  EXPECT_EQ(c.memory(-1, 1, 2), "bas");
  EXPECT_EQ(c.memory(2, 1, 2), "fil_2");
  EXPECT_EQ(c.memory(3, 1, 2), "0");  // as a new analysis holds it
  EXPECT_EQ(c.Gruppnamn(2, 25), "Fönster");
  EXPECT_EQ(c.GruppStatus(1, 1), "");  // not copied
  EXPECT_EQ(c.StepCombineNrOf, 0);
  EXPECT_EQ(c.ValKod, 0);
  EXPECT_EQ(c.CalcPart(255), 2);

  c.ResetMemory();
  EXPECT_EQ(c.memory(2, 1, 2), "");
  EXPECT_EQ(c.memory(-1, 1, 2), "bas");
  EXPECT_EQ(c.MemoryCounter(1, 2), 2);
}

}  // namespace
}  // namespace qn7
