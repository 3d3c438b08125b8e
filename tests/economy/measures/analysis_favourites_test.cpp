// The favourites of the measures window: what each code does, the built-in packages by their
// table of codes, the five heat pumps, the measure-count step, and the favourite table's add,
// delete and restore.
#include "economy/measures/analysis_favourites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/measures/presets.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Feeds favourite codes, count texts and table edits to the functions under test and compares the
// results with fixed cases or with a second analysis built directly. Measures and their groups are
// numbered from 1, while the favourite table is two parallel vectors indexed from 0, with a
// separate count of the places in use. Each test makes its own analysis or table, but within the
// count and table tests every step starts from what the step before it left.
class AnalysisFavourites : public test::StateTest {};

// Codes match exactly, so a lower-case "¤sbn" is Unknown and " *" with its leading space is a
// Template, not Nothing.
TEST_F(AnalysisFavourites, EachCodeIsOfItsKind) {
  const struct {
    const char* code;
    FavouriteKind kind;
  } cases[] = {{"*", FavouriteKind::Nothing},          {"", FavouriteKind::Empty},
               {"¤SBN", FavouriteKind::Package},       {"¤SSA", FavouriteKind::Package},
               {"¤Värmepumpar", FavouriteKind::HeatPumps}, {"¤SBX", FavouriteKind::Unknown},
               {"¤sbn", FavouriteKind::Unknown},       {"/hem/paket.tot", FavouriteKind::Template},
               {" *", FavouriteKind::Template}};
  for (const auto& c : cases) EXPECT_EQ(KindOfFavourite(c.code), c.kind) << c.code;
}

TEST_F(AnalysisFavourites, EachPackageCodeBuildsItsOwnPackage) {
  const struct {
    const char* code;
    void (*build)(TotalAnalysClass&);
  } cases[] = {{"¤SBN", &Set_Flerbostadshus_Nybyggnation}, {"¤SBA", &Set_Flerbostadshus_Ombyggnad},
               {"¤SKN", &Set_Kontor_Nybyggnation},         {"¤SKA", &Set_Kontor_Ombyggnad},
               {"¤SSN", &Set_Skola_Nybyggnation},          {"¤SSA", &Set_Skola_Ombyggnad}};
  for (const auto& c : cases) {
    TotalAnalysClass byCode;
    TotalAnalysClass direct;
    ASSERT_TRUE(BuildStandardPackage(byCode, c.code)) << c.code;
    c.build(direct);
    // The counts must agree before the names are compared, so the loop reads only measures that
    // both analyses hold.
    ASSERT_EQ(byCode.AntalÅtgärder, direct.AntalÅtgärder) << c.code;
    for (int m = 1; m <= direct.AntalÅtgärder; ++m) EXPECT_EQ(byCode.Åtgärd(m).Namn, direct.Åtgärd(m).Namn) << c.code;
  }
  // The heat pump code is a favourite but no standard package: it is refused, and the measure
  // already there stays.
  TotalAnalysClass a;
  a.Åtgärd(1).Namn = "Kvar";
  EXPECT_FALSE(BuildStandardPackage(a, "¤Värmepumpar"));
  EXPECT_EQ(a.Åtgärd(1).Namn, "Kvar");
}

TEST_F(AnalysisFavourites, TheHeatPumpPackageHoldsExactlyFivePumps) {
  TotalAnalysClass a;
  // Eight old measures are more than the five pumps, so places 6 to 8 show whether leftovers go
  // away.
  for (int m = 1; m <= 8; ++m) {
    a.Åtgärd(m).Namn = "Gammal";
    a.Åtgärd(m).KombinationsIndex = 2;
  }
  SetHeatPumpPackage(a);
  EXPECT_EQ(a.AntalÅtgärder, 5);
  EXPECT_FALSE(a.HasÅtgärd(6));
  EXPECT_FALSE(a.HasÅtgärd(8));
  EXPECT_EQ(a.Gruppnamn(3, 1), "Värmepump");
  EXPECT_EQ(a.MedelBrukstid, 30.0f);
  EXPECT_EQ(a.DrawBruksLines, 1);
  EXPECT_EQ(a.AnvändBrukstidsfärg, 1);
  const struct {
    const char* data4;
    Single cost;
  } pumps[] = {{"4", 34.0f}, {"9", 94.0f}, {"14", 114.0f}, {"22", 154.0f}, {"34", 224.0f}};
  // The table starts at 0 and the measures at 1: measure 3 is checked against pumps[2], "14" and
  // 114.
  for (int m = 1; m <= 5; ++m) {
    TotalAnalysÅtgärdClass& p = a.Åtgärd(m);
    EXPECT_EQ(p.Namn, "Bergvärmepump " + std::to_string(m));
    EXPECT_EQ(p.nr, m);
    EXPECT_EQ(p.typ, 8);
    EXPECT_EQ(p.UnderTyp, 2);
    EXPECT_EQ(p.Data(1), "0,1");
    EXPECT_EQ(p.Data(3), "1");
    EXPECT_EQ(p.Data(4), pumps[m - 1].data4);
    EXPECT_EQ(p.kostnad, pumps[m - 1].cost);
    EXPECT_EQ(p.Brukstid, 1);
    EXPECT_EQ(p.EjKombinationsIndex, 1);
    EXPECT_EQ(p.KombinationsIndex, 0);  // a new measure, nothing of the old one
  }
}

// A text that is no number is no count: read as 0 it would hide every measure without a word.
TEST_F(AnalysisFavourites, TheCountBoxReadsAWholeNumberWithinTheSlots) {
  // A half goes to the even number: 12.5 gives 12 but 13.5 gives 14. 254 is the highest count
  // taken, and 0 is a real count, unlike nullopt.
  const struct {
    const char* text;
    std::optional<Integer> count;
  } cases[] = {{"12", 12},           {"12.5", 12},         {"12,5", 12},           {"13.5", 14},
               {"0", 0},             {"254", 254},         {"7 st", std::nullopt}, {"abc", std::nullopt},
               {"", std::nullopt},   {"255", std::nullopt}, {"-1", std::nullopt},  {"1e400", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(MeasureCountOf(c.text), c.count) << c.text;
}

TEST_F(AnalysisFavourites, ASmallerCountHidesMeasuresThatALargerOneShowsAgain) {
  TotalAnalysClass a;
  for (int m = 1; m <= 10; ++m) a.Åtgärd(m).Namn = "M" + std::to_string(m);
  // The same variable goes through all three calls. The first raises it from 10 to 12 and fills
  // the new places.
  Integer known = 10;
  SetMeasureCount(a, known, 12);
  EXPECT_EQ(a.AntalÅtgärder, 12);
  EXPECT_EQ(known, 12);
  EXPECT_TRUE(a.HasÅtgärd(12));
  EXPECT_EQ(a.Åtgärd(12).nr, 12);
  EXPECT_EQ(a.Åtgärd(12).Namn, "Ny åtgärd");
  // The new name tells a measure that was kept from one made afresh, which would again be called
  // "Ny åtgärd".
  a.Åtgärd(11).Namn = "M11";
  SetMeasureCount(a, known, 8);
  EXPECT_EQ(a.AntalÅtgärder, 8);
  SetMeasureCount(a, known, 12);
  EXPECT_EQ(a.AntalÅtgärder, 12);
  EXPECT_EQ(a.Åtgärd(9).Namn, "M9");
  EXPECT_EQ(a.Åtgärd(11).Namn, "M11");
}

TEST_F(AnalysisFavourites, TheTableAddsDeletesAndRestoresTheStandardSeven) {
  Integer count = 2;
  std::vector<std::string> names(kMaxFavourites), files(kMaxFavourites);
  names[0] = "A", files[0] = "a.tot";
  names[1] = "B", files[1] = "b.tot";
  // This place lies past the count of 2, so its text is a leftover and no favourite yet.
  files[2] = "kvar.tot";
  ASSERT_TRUE(AddFavourite(count, names));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(names[2], "Ny favorit");
  EXPECT_EQ(files[2], "kvar.tot");  // what the table held at that place
  // Names and files must move up together: "B" goes from place 1 to 0, and "kvar.tot" from 2 to 1.
  DeleteFavourite(count, names, files, 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(names[0], "B");
  EXPECT_EQ(files[1], "kvar.tot");
  ResetFavourites(count, names, files);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(names[3], "Standardanalys äldre kontor");
  EXPECT_EQ(files[3], "¤SKA");
  EXPECT_EQ(files[6], "¤Värmepumpar");
  // With every place taken there is no room in the vectors for another name, so the add must
  // refuse and leave the count alone.
  count = kMaxFavourites;
  EXPECT_FALSE(AddFavourite(count, names));
  EXPECT_EQ(count, kMaxFavourites);
}

}  // namespace
}  // namespace qn7
