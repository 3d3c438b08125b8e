/*
 * Checks the catalogue of report variables and the lookups DataContainer offers on it. Numbers run
 * from 0 to 2000; a defined one has a name, a unit code, a value kind and group levels, an
 * undefined one reads as empty texts and zeros, and a number outside the range raises error 9.
 * Group names work through a selection: reading a name by its index also selects that group, and
 * the second-level names and counts follow the selected first level, so the order of calls
 * matters. The last test reads names in the language held by the program settings.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "results/data_container.h"
#include "results/report_variable_catalogue.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// Counts the defined numbers through DataContainer and then compares them with the catalogue's own
// entries, so an error in either way of reading shows up.
TEST(ReportVariableCatalogue, CountsPerGroupAndNoNumberTwice) {
  const DataContainer dc;
  std::map<int, int> perGroup;
  std::map<std::pair<int, int>, int> perSecondLevel;
  std::set<int> numbers;
  for (int n = 0; n <= 2000; ++n) {
    const Integer i = static_cast<Integer>(n);
    // A first level of 0 marks a number as undefined.
    if (dc.DefType(i, 1) == 0) continue;
    numbers.insert(n);
    ++perGroup[dc.DefType(i, 1)];
    ++perSecondLevel[{dc.DefType(i, 1), dc.DefType(i, 2)}];
  }
  // The sum of the five groups below: 78 + 18 + 65 + 1 + 132 = 294. A new variable changes this
  // total, its group's count and, in groups 1 and 5, a second-level count.
  EXPECT_EQ(numbers.size(), 294u);
  EXPECT_EQ(perGroup[1], 11 + 28 + 30 + 9);
  EXPECT_EQ(perGroup[2], 18);
  EXPECT_EQ(perGroup[3], 65);
  EXPECT_EQ(perGroup[4], 1);
  // Twelve bars with eleven variables each.
  EXPECT_EQ(perGroup[5], 132);
  EXPECT_EQ((perSecondLevel[{1, 1}]), 11);
  EXPECT_EQ((perSecondLevel[{1, 2}]), 28);
  EXPECT_EQ((perSecondLevel[{1, 3}]), 30);
  EXPECT_EQ((perSecondLevel[{1, 4}]), 9);
  // Reading a missing key from the map inserts 0, so a second level without variables compares
  // equal to 0.
  EXPECT_EQ((perSecondLevel[{1, 5}]), 0);
  for (int bar = 1; bar <= 12; ++bar) EXPECT_EQ((perSecondLevel[{5, bar}]), 11) << bar;

  std::set<int> entered;
  // insert reports false for a number already present, so two entries with one number fail here,
  // which the slot count above could not reveal.
  for (const ReportVariableEntry& e : ReportVariableCatalogue()) EXPECT_TRUE(entered.insert(e.number).second);
  EXPECT_EQ(entered, numbers);
  // The bar variables are 201..332 and nothing else of group 5.
  EXPECT_EQ(*numbers.lower_bound(201), 201);
  // These are 132 numbers, as many as group 5 was counted to have, so no other number can belong
  // to that group.
  for (int n = 201; n <= 332; ++n) EXPECT_EQ(dc.DefType(static_cast<Integer>(n), 1), 5) << n;
}

// One expected row of the catalogue. The unit code is what SortTextIndexOut returns and the kind
// what ActValue returns; names are compared exactly, spelling and trailing blanks included.
struct SpotCase {
  Integer number;
  const char* name;
  Integer unitCode;
  Integer kind;
  Integer level1;
  Integer level2;
};

TEST(ReportVariableCatalogue, SpotValues) {
  // For the bar variables level2 is the bar itself: 304 = 200 + 12 x 8 + 8 is variable 8 of bar 8.
  const SpotCase cases[] = {
      {1, "Commission number", 0, 0, 1, 1},
      {3, "Customer", 0, 0, 1, 1},
      {11, "ID4", 0, 0, 1, 1},
      {13, "Wall Facade Heavyness", 105, 4, 1, 2},
      {18, "Window Glassarea", 2, 4, 1, 2},
      {51, "Nr of Floors over ground", 0, 1, 1, 2},
      {55, "Building volume", 5, 1, 1, 2},
      {61, "Heavyness of roof construction", 105, 1, 1, 2},
      {73, "Temp below base construction", 6, 1, 1, 2},
      {22, "Max flow", 9, 2, 1, 3},
      {29, "Min outdoor temp set point for flow temp control", 6, 1, 1, 3},
      {32, "User flow seleted", 101, 1, 1, 3},
      {36, "Frequency controled fan", 101, 1, 1, 3},
      {46, "Detalj Fan nr", 0, 1, 1, 3},
      {96, "Setpoint indoor temp(cooling)", 6, 1, 1, 3},
      {98, "Type of system", 0, 1, 1, 3},
      {74, "Light summer ", 11, 3, 1, 4},
      {90, "Aux.elec. ", 11, 3, 1, 4},
      {1006, "chiller.Hydronic Cooling", 11, 3, 2, 1},
      {1007, "Air -chiller", 11, 3, 2, 1},
      {1013, "Cooling , Hydronic", 11, 3, 2, 1},
      {1018, "Net Cooling requirement of the building", 11, 3, 2, 1},
      {100, "Energy price heat", 14, 1, 3, 1},
      {109, "Other mantinence", 8, 1, 3, 1},
      {113, "Calculated economical lifetime", 13, 1, 3, 1},
      {132, "Ref. Other mantinence", 14, 1, 3, 1},
      {135, "Ref. nterest rate", 2, 1, 3, 1},
      {141, "Differance in Heat Energy", 11, 1, 3, 1},
      {156, "Differance in Mantinence", 11, 1, 3, 1},
      {164, "Differance in OpCost", 8, 1, 3, 1},
      {1500, "Tobeset", 0, 1, 4, 1},
      // 200 + 12 g + bar: bar 1 of g 0, bar 12 of g 10, bar 7 of g 3.
      {201, "Name", 0, 1, 5, 1},
      {212, "Name", 0, 1, 5, 12},
      {213, "Heat", 11, 3, 5, 1},
      {243, "Ciller", 11, 3, 5, 7},
      {304, "Other electrical (aux + External)", 11, 3, 5, 8},
      {332, "Cool", 11, 3, 5, 12},
  };
  const DataContainer dc;
  for (const SpotCase& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(dc.Name(c.number), c.name);
    EXPECT_EQ(dc.SortTextIndexOut(c.number), c.unitCode);
    EXPECT_EQ(dc.ActValue(c.number), c.kind);
    EXPECT_EQ(dc.DefType(c.number, 1), c.level1);
    EXPECT_EQ(dc.DefType(c.number, 2), c.level2);
    // These variables use two levels; the third and fourth stay 0 until SetDefType writes them.
    EXPECT_EQ(dc.DefType(c.number, 3), 0);
    EXPECT_EQ(dc.DefType(c.number, 4), 0);
  }
}

TEST(ReportVariableCatalogue, HelpTexts) {
  const DataContainer dc;
  EXPECT_EQ(dc.Help(2), "This is a text variable that describe the project, it is set in the menu project id.");
  // Some variables share one help text, so these pairs are compared with each other instead of
  // with a written-out text.
  EXPECT_EQ(dc.Help(9), dc.Help(7));
  EXPECT_EQ(dc.Help(11), "This is a text variable that tell the simulation project date, it is set in the menu "
                         "project id.");
  EXPECT_EQ(dc.Help(14), "This is a numerical variable that tell the u-value of the specified facade construction, it "
                         "is set in the menu indata, konstruction, facades. The figures are set in W/°C,m²");
  // Sentence head and tail run together without a blank of their own.
  EXPECT_EQ(dc.Help(64), "This is a numerical variable that tell the glass area of the specified window on facade "
                         "construction, it is set in the menu indata, konstruction, roof. The figures are set in %");
  EXPECT_EQ(dc.Help(16), "This is a numerical variable that tell the average solar factor for windows of the specified "
                         "facade, it is set in the menu indata, konstruction, window. The figures are sortless");
  EXPECT_EQ(dc.Help(20), "This is a numerical variable that tell the U-value of the specified port on facade, it is "
                         "set in the menu indata, konstruction, port. The figures are set in W/°C,m²");
  // The economy help texts sit where the catalogue puts them, crossed pairs included.
  EXPECT_EQ(dc.Help(107), "This is a numerical variable that tell the energy cost of the heating for actual building");
  EXPECT_EQ(dc.Help(108), dc.Help(101));
  EXPECT_EQ(dc.Help(106), dc.Help(100));
  EXPECT_EQ(dc.Help(105), "This is a numerical variable that tell the energy cost increasing of the electicity for "
                          "actual building");
  EXPECT_EQ(dc.Help(70), "Base area");
  EXPECT_EQ(dc.Help(71), "Base construction");
  EXPECT_EQ(dc.Help(1500), "free text");
  EXPECT_EQ(dc.Help(51), dc.Help(58));
  // Defined variables may have no help: 22 is named "Max flow" and still reads empty here. An
  // empty help text therefore does not mean an undefined number.
  for (Integer n : {22, 25, 72, 95, 98, 112, 164, 1001, 1018, 201, 332}) EXPECT_EQ(dc.Help(n), "") << n;
  for (Integer n : {26, 33, 47, 50, 60, 67}) EXPECT_FALSE(dc.Help(n).empty()) << n;
}

TEST(ReportVariableCatalogue, UndefinedSlotsAndRange) {
  DataContainer dc;
  EXPECT_EQ(dc.TotalNr(), 2000);
  // Mostly the edges of the gaps: 200 and 333 enclose the bar variables, 165 and 1019 follow the
  // last of their runs, and 0 and 2000 are the ends of the valid range, which read as empty
  // without an error.
  for (Integer n : {0, 21, 48, 99, 165, 200, 333, 1019, 2000}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(dc.Name(n), "");
    EXPECT_EQ(dc.Help(n), "");
    EXPECT_EQ(dc.SortTextIndexOut(n), 0);
    EXPECT_EQ(dc.ActValue(n), 0);
    for (Integer order = 1; order <= 4; ++order) EXPECT_EQ(dc.DefType(n, order), 0);
  }
  // One past either end of the numbers fails, and so does a level outside 1 to 4, for reading and
  // for writing.
  EXPECT_EQ(ErrorNumberOf([&] { dc.Name(2001); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { dc.Help(-1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { dc.DefType(12, 5); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { dc.SetDefType(12, 0, 3); }), 9);
}

TEST(ReportVariableCatalogue, WritesChangeOnlyTheirField) {
  DataContainer dc;
  // Taken as a copy before the write, so the comparison below is with the old name.
  const std::string name = dc.Name(12);
  dc.SetDefType(12, 4, 7);
  EXPECT_EQ(dc.Name(12), name);
  EXPECT_EQ(dc.DefType(12, 4), 7);
  EXPECT_EQ(dc.SortTextIndexOut(12), 4);
  EXPECT_EQ(dc.ActValue(12), 4);
  EXPECT_EQ(dc.DefType(12, 2), 2);
  // A write stays in its own container; it does not reach the catalogue that new containers are
  // filled from.
  EXPECT_EQ(DataContainer().Name(12), "Wall Facade Area");  // a new catalogue is complete again
}

TEST(ReportVariableCatalogue, GroupNamesAndSelection) {
  DataContainer dc;
  EXPECT_EQ(dc.DefType1Nr(), 5);
  EXPECT_EQ(dc.DefTypeOrdNr(), 3);
  // With no first-level group chosen there is nothing to count, so a caller has to read a
  // first-level name or set ActType1Nr first.
  EXPECT_EQ(ErrorNumberOf([&] { dc.DefType2Nr(); }), 9);  // nothing selected yet

  // Index 6 is readable with an empty name, although DefType1Nr reports five groups; 7 is the
  // first index that fails.
  const char* first[] = {"Indata", "Results", "Economy", "Functions", "Multi Staplesdata", ""};
  const Long counts[] = {5, 0, 0, 0, 12, 0};
  for (Integer g = 1; g <= 6; ++g) {
    EXPECT_EQ(dc.DefType1Name(g), first[g - 1]);
    // Reading the name has made g the selected group, and the count on the next line depends on
    // it.
    EXPECT_EQ(dc.ActType1Nr, g);
    EXPECT_EQ(dc.DefType2Nr(), counts[g - 1]);
  }

  // Selects group 1 again, since the loop above ended on group 6 and DefType2Name reads the names
  // of the selected group.
  dc.DefType1Name(1);
  const char* indata[] = {"Information", "Design", "Climate control", "Internal heat", "Extra data", ""};
  for (Integer i = 1; i <= 6; ++i) EXPECT_EQ(dc.DefType2Name(i), indata[i - 1]);
  EXPECT_EQ(dc.ActType2Nr, 6);
  dc.DefType1Name(5);
  EXPECT_EQ(dc.DefType2Name(1), "Staple nr 1");
  EXPECT_EQ(dc.DefType2Name(12), "Staple nr 12");
  // These groups have no second-level names. The loop leaves group 4 and second level 3 selected,
  // the values the failed reads further down must not change.
  for (Integer g : {2, 3, 4}) {
    dc.DefType1Name(g);
    EXPECT_EQ(dc.DefType2Name(3), "");
  }
  // The third level has no names and a count of 0, yet the read still records its index.
  EXPECT_EQ(dc.DefType3Name(3), "");
  EXPECT_EQ(dc.ActType3Nr, 3);
  EXPECT_EQ(dc.DefType3Nr(), 0);

  // A failed read leaves the selection as it was.
  EXPECT_EQ(ErrorNumberOf([&] { dc.DefType1Name(7); }), 9);
  EXPECT_EQ(dc.ActType1Nr, 4);
  EXPECT_EQ(ErrorNumberOf([&] { dc.DefType2Name(13); }), 9);
  EXPECT_EQ(dc.ActType2Nr, 3);
  EXPECT_EQ(ErrorNumberOf([&] { dc.DefType3Name(4); }), 9);
  // Set directly, without the range check of DefType1Name. Names end at group 6, so the name read
  // fails, while the count for group 7 is still 0.
  dc.ActType1Nr = 7;
  EXPECT_EQ(ErrorNumberOf([&] { dc.DefType2Name(1); }), 9);
  EXPECT_EQ(dc.DefType2Nr(), 0);  // counts reach group 12

  // Lookups by variable number do not use the selection: 243 = 200 + 36 + 7 is still group 5, bar
  // 7.
  EXPECT_EQ(dc.DefType(243, 1), 5);
  EXPECT_EQ(dc.DefType(243, 2), 7);
  EXPECT_EQ(dc.DefType(243, 3), 0);
}

// The names follow the language in the shared settings, which this test changes, so it needs the
// state fixture.
class ReportVariableShownNames : public test::StateTest {};

// The lists show every variable and group in the language in use; the composed names (a bar's
// group, a reference case's variable) keep their number or their prefix.
TEST_F(ReportVariableShownNames, EveryNameShowsInTheLanguageInUse) {
  struct Case {
    const char* language;
    const char* name;
    const char* shown;
  };
  // English rows are needed too, as the catalogue's spelling is not what is shown: "nterest" must
  // appear as "interest". Trailing blanks survive translation.
  const Case cases[] = {
      {"svenska", "Wall Facade Area", "Fasadens väggarea"},
      {"svenska", "Ref. Energy price heat", "Ref. Energipris värme"},
      {"svenska", "Staple nr 3", "Stapel nr 3"},
      {"svenska", "Light summer ", "Belysning sommar "},
      {"svenska", "ID2", "ID2"},
      {"english", "Differance in Heat Cost", "Difference in heat cost"},
      {"english", "Ref. nterest rate", "Ref. interest rate"},
      {"english", "Staple nr 12", "Bar no. 12"},
      {"english", "Port area", "Port area"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.name);
    popt().Language().LanguageName = c.language;
    EXPECT_EQ(ReportVariableShownName(c.name), c.shown);
  }
  // In Swedish only the names both languages share stand as the catalogue has them.
  popt().Language().LanguageName = "svenska";
  // Any other name must differ from the catalogue's in Swedish, so a new variable without a
  // translation fails below until it is translated or listed here.
  const std::set<std::string> shared = {"ID1", "ID2", "ID3", "ID4", "Tobeset", "Indata", "Information"};
  for (const ReportVariableEntry& e : ReportVariableCatalogue())
    if (shared.count(std::string(e.name)) == 0) {
      EXPECT_NE(ReportVariableShownName(e.name), e.name) << e.name;
    }
  for (int g = 1; g <= kFirstLevelGroupsInUse; ++g) {
    const std::string name(FirstLevelGroupName(g));
    if (shared.count(name) == 0) {
      EXPECT_NE(ReportVariableShownName(name), name) << name;
    }
  }
  // Only group 1 is walked here; the numbered bar names are covered by the "Staple nr" rows above.
  for (int i = 1; i <= 5; ++i) {
    const std::string name = SecondLevelGroupName(1, i);
    if (shared.count(name) == 0) {
      EXPECT_NE(ReportVariableShownName(name), name) << name;
    }
  }
}

}  // namespace
}  // namespace qn7
