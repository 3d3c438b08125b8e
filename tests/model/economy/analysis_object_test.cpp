// The measures analysis object: measure slots, the measures' link to the analysis that holds
// them, and the list operations' bounds.
#include <gtest/gtest.h>

#include "model/economy/total_analys_class.h"
#include <string>
#include <vector>

#include "settings/program_settings.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

TEST(AnalysisObject, ReadingAnEmptySlotMakesAMeasureOfThisAnalysisAndRaisesTheCount) {
  TotalAnalysClass a;
  for (int m = 1; m <= 5; ++m) a.Åtgärd(m).Namn = "m" + std::to_string(m);
  EXPECT_EQ(a.AntalÅtgärder, 5);
  TotalAnalysÅtgärdClass& seventh = a.Åtgärd(7);
  EXPECT_EQ(a.AntalÅtgärder, 7);
  EXPECT_EQ(seventh.Parent, &a);
  EXPECT_FALSE(a.HasÅtgärd(6));
  // A filled slot is the same object and changes nothing.
  EXPECT_EQ(&a.Åtgärd(3), &a.Åtgärd(3));
  EXPECT_EQ(a.AntalÅtgärder, 7);
  // A lower slot leaves the count.
  a.Åtgärd(6);
  EXPECT_EQ(a.AntalÅtgärder, 7);
}

TEST(AnalysisObject, EveryMeasureBelongsToTheAnalysisThatHoldsIt) {
  TotalAnalysClass source;
  source.Åtgärd(1).Namn = "Tak";
  source.Åtgärd(2).Namn = "Fönster";
  // A project copy copies its analysis whole.
  TotalAnalysClass copied = source;
  EXPECT_EQ(copied.Åtgärd(1).Parent, &copied);
  EXPECT_EQ(copied.Åtgärd(2).Namn, "Fönster");
  EXPECT_EQ(source.Åtgärd(1).Parent, &source);
  // CopyOf, whose measure copies take the source's link.
  TotalAnalysClass working;
  working.CopyOf(source);
  EXPECT_EQ(working.Åtgärd(2).Parent, &working);
  working.Deldata(1);
  EXPECT_EQ(working.Åtgärd(1).Namn, "Fönster");
  EXPECT_EQ(working.Åtgärd(1).Parent, &working);
  working.Clone(1);
  EXPECT_EQ(working.Åtgärd(2).Parent, &working);
  // Moved, it still holds its own.
  TotalAnalysClass moved = std::move(working);
  EXPECT_EQ(moved.Åtgärd(1).Parent, &moved);
}

TEST(AnalysisObject, TheListStopsAtTheMeasuresTheRecordHolds) {
  // The record refuses more than 254 measures, so a list of 254 takes no clone.
  struct Case {
    Integer count;
    bool clones;
  };
  for (const Case& c : {Case{253, true}, Case{254, false}, Case{255, false}}) {
    SCOPED_TRACE(c.count);
    TotalAnalysClass a;
    a.AntalÅtgärder = c.count;
    a.Åtgärd(1).Namn = "först";
    const int error = test::ErrorNumberOf([&] { a.Clone(1); });
    EXPECT_EQ(error, c.clones ? 0 : 9);
    EXPECT_EQ(a.AntalÅtgärder, c.clones ? c.count + 1 : c.count);
  }
  TotalAnalysClass source;
  source.AntalÅtgärder = 255;
  TotalAnalysClass copy;
  copy.CopyOf(source);
  EXPECT_EQ(copy.AntalÅtgärder, 254);
}

TEST(AnalysisCatalogue, NamesTypesSubtypesAndGroupsAsANewAnalysisHoldsThem) {
  TotalAnalysClass a;
  a.SetCatalogueAndDefaults();
  struct Case {
    int type, sub;
    const char* name;
  };
  for (const Case& c : {Case{2, 0, "Fasadåtgärder"}, Case{2, 4, "Ange förbättrad isolerng i procent av tidigare u-värde"},
                        Case{4, 2, "Tilläg av skikt med uvärde"}, Case{2, 2, "Tillägg av skikt med uvärde"},
                        Case{5, 5, "Tillägg mm med mineralull (0.037)"}, Case{9, 3, "Ta bort en viss elförbrukning"},
                        Case{10, 1, "Ändring av  innetemperatur"}, Case{13, 1, "-"}, Case{17, 1, "Byte av dörrar"},
                        Case{18, 0, ""}, Case{3, 2, ""}}) {
    EXPECT_EQ(a.GetÅtgärdsTypNamn(c.type, c.sub), c.name) << c.type << "," << c.sub;
  }
  EXPECT_EQ(a.ÅtgärdsSubTypAntal(13), 0);
  EXPECT_EQ(a.ÅtgärdsSubTypAntal(6), 6);
  EXPECT_EQ(a.ÅtgärdsTypAntal, 17);
  EXPECT_EQ(a.Gruppnamn(2, 1), "Fasad & fönsterbyte");
  EXPECT_EQ(a.Gruppnamn(2, 2), "Kombinationsgrupp nr 2");
  EXPECT_EQ(a.Gruppnamn(1, 25), "Skallrupp nr 25");
  EXPECT_EQ(a.Gruppnamn(3, 0), "Tillhör inte någon grupp");
  EXPECT_EQ(a.GruppKostnadsSort(3, 25), 1);
  EXPECT_EQ(a.ValKod, 2);
  EXPECT_EQ(a.SolarArea, 999999.0f);
  EXPECT_EQ(a.BrukstidsTid(2), 30.0f);
  EXPECT_EQ(a.BrukstidsFärg(1), 16711680);  // blue as 0x00BBGGRR
  EXPECT_EQ(a.PrisVärme, 0.8f);
  // The standard list.
  ASSERT_EQ(a.AntalÅtgärder, 5);
  EXPECT_EQ(a.Åtgärd(2).Namn, "Byte av fönster");
  EXPECT_EQ(a.Åtgärd(2).KombinationsIndex, 1);
  EXPECT_EQ(a.Åtgärd(4).UnderTyp, 3);
  EXPECT_EQ(a.Åtgärd(5).Brukstid, 3);
  EXPECT_EQ(a.Åtgärd(5).Data(6), "1");
  EXPECT_EQ(a.Åtgärd(3).kostnad, 30.0f);
  const std::string data = a.Åtgärd(1).Data(1);
  EXPECT_TRUE(data == "0,20" || data == "0.20") << data;
}

TEST(AnalysisCatalogue, TheStandardListReplacesALongerOneWithNewMeasures) {
  TotalAnalysClass a;
  for (int m = 1; m <= 8; ++m) a.Åtgärd(m).Namn = "egen " + std::to_string(m);
  a.Åtgärd(1).Andel = 0.25f;
  a.typ = 2;
  a.SetStandard();
  EXPECT_EQ(a.AntalÅtgärder, 5);
  for (int m = 6; m <= 8; ++m) EXPECT_FALSE(a.HasÅtgärd(m)) << m;
  EXPECT_EQ(a.Åtgärd(1).Namn, "Tilläggsisolering fasader");
  EXPECT_EQ(a.Åtgärd(1).Andel, 1.0f);  // a new object, not the old one changed
  EXPECT_EQ(a.typ, 0);
}

// An analysis made while the program speaks English names its standard measures, and the group
// two of them share, in English; in Swedish in Swedish.
TEST(AnalysisCatalogue, TheStandardListIsNamedInTheLanguageInUse) {
  const std::string language = popt().Language().LanguageName;
  struct Case {
    const char* language;
    std::vector<std::string> names;
    const char* group;
  };
  const Case cases[] = {
      {"svenska",
       {"Tilläggsisolering fasader", "Byte av fönster", "Spara på varmvatten", "Sänkning av luftflöde till 0,3 l/sm2",
        "Byte av värmesystem"},
       "Fasad & fönsterbyte"},
      {"english",
       {"Added facade insulation", "Change of windows", "Hot water saved", "Air flow lowered to 0.3 l/s,m2",
        "Change of the heating system"},
       "Facade & window change"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    popt().Language().LanguageName = c.language;
    TotalAnalysClass a;
    a.SetCatalogueAndDefaults();
    ASSERT_EQ(a.AntalÅtgärder, 5);
    for (int m = 1; m <= 5; ++m) EXPECT_EQ(a.Åtgärd(m).Namn, c.names[static_cast<std::size_t>(m - 1)]) << m;
    EXPECT_EQ(a.Gruppnamn(2, 1), c.group);
  }
  popt().Language().LanguageName = language;
}

}  // namespace
}  // namespace qn7
