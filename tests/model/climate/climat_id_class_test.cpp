#include "model/climate/climat_id_class.h"

#include <gtest/gtest.h>

#include <string>

#include "model/climate/climate_to_load.h"
#include "model/project_input.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using ClimateIdentity = test::StateTest;

// The program-wide climate of a project as a load leaves it.
void Sveby(Integer site, Integer generation, const std::string& name, Long siteNr, const std::string& file = "x.csv") {
  projectInput().SVEBY16 = site;
  projectInput().SVEBY16_Generation = generation;
  projectInput().SVEBY16_SiteName = name;
  projectInput().Kv_ProjectSiteNr = siteNr;
  ClimateToBeLoad().FileName = file;
}
void ClimateFile(const std::string& file, Long siteNr = 57400) {
  projectInput().SVEBY16 = 0;
  projectInput().Kv_ProjectSiteNr = siteNr;
  ClimateToBeLoad().FileName = file;
}

TEST_F(ClimateIdentity, FirstClimateAfterResetIsRecordedAndNamed) {
  ClimatID_Class id;
  EXPECT_EQ(id.Ref_SVEBY16, -999);
  EXPECT_EQ(id.Ref_ClimateToBeLoad_SiteNr, -999);
  EXPECT_EQ(id.Ref_ClimateToBeLoad_FileName, "-999");
  Sveby(63, 0, "Göteborg", 63);
  EXPECT_TRUE(id.SameClimate());
  EXPECT_EQ(id.ClimateID_Nr, 1);
  EXPECT_EQ(id.ClimateID_Text, "SVEBY NORMALÅR Göteborg");
  EXPECT_EQ(id.Ref_SVEBY16, 63);
  // Same site, data set and number: the same climate although the file names differ.
  Sveby(63, 0, "Göteborg", 63, "other.csv");
  EXPECT_TRUE(id.SameClimate());
  EXPECT_EQ(id.ClimateID_Nr, 1);
  // Reset starts a new series that compares against its own first climate.
  id.reset();
  ClimateFile("57400 Karlstad.clm");
  EXPECT_TRUE(id.SameClimate());
  EXPECT_EQ(id.ClimateID_Text, "57400 Karlstad.clm");
  EXPECT_TRUE(id.SameClimate());
}

TEST_F(ClimateIdentity, KindsNumbersAndLetterCaseTellClimatesApart) {
  struct Case {
    const char* what;
    void (*first)();
    void (*second)();
  };
  const Case cases[] = {
      {"file after Sveby", [] { Sveby(5, 1, "Borås", 5); }, [] { ClimateFile("x.csv"); }},
      {"Sveby after file", [] { ClimateFile("x.csv"); }, [] { Sveby(5, 1, "Borås", 5); }},
      {"letter case", [] { ClimateFile("57400 Karlstad.clm"); }, [] { ClimateFile("57400 KARLSTAD.clm"); }},
      {"other data set", [] { Sveby(5, 1, "Borås", 5); }, [] { Sveby(5, 2, "Borås", 5); }},
      {"other site", [] { Sveby(5, 1, "Borås", 5); }, [] { Sveby(6, 1, "Borås", 5); }},
      {"other number", [] { Sveby(5, 1, "Borås", 5); }, [] { Sveby(5, 1, "Borås", 7); }},
  };
  for (const Case& c : cases) {
    ClimatID_Class id;
    c.first();
    EXPECT_TRUE(id.SameClimate()) << c.what;
    c.second();
    EXPECT_FALSE(id.SameClimate()) << c.what;
  }
}

TEST_F(ClimateIdentity, TextNamesThreeClimatesThenDots) {
  ClimatID_Class id;
  Sveby(1, 2, "Abisko", 1);
  id.SameClimate();
  EXPECT_EQ(id.ClimateID_Text, "SVEBY TESTÅR 2016  Abisko");  // two blanks after 2016
  Sveby(2, 1, "Adelsö", 2);
  id.SameClimate();
  Sveby(1, 2, "Abisko", 1);  // met again: named once
  id.SameClimate();
  EXPECT_EQ(id.ClimateID_Text, "SVEBY TESTÅR 2016  Abisko och SVEBY TESTÅR 2015 Adelsö");
  ClimateFile("a.clm");
  id.SameClimate();
  // The first climate met again does not reset the count: the next new name still follows.
  Sveby(1, 2, "Abisko", 1);
  id.SameClimate();
  EXPECT_EQ(id.ClimateID_Nr, 3);
  ClimateFile("b.clm");
  id.SameClimate();
  EXPECT_EQ(id.ClimateID_Nr, 4);
  EXPECT_EQ(id.ClimateID_Text, "SVEBY TESTÅR 2016  Abisko och SVEBY TESTÅR 2015 Adelsö och a.clm...");
}

TEST_F(ClimateIdentity, LabelsPerDataSetAndAFullList) {
  const char* labels[] = {"SVEBY NORMALÅR X", "SVEBY TESTÅR 2015 X", "SVEBY TESTÅR 2016  X", "SVEBY TESTÅR 2018  X",
                          "SVEBY TESTÅR 2019  X", "X"};
  const Integer generations[] = {0, 1, 2, 3, 4, -1};
  for (int i = 0; i < 6; ++i) {
    ClimatID_Class id;
    Sveby(9, generations[i], "X", 9);
    id.SameClimate();
    EXPECT_EQ(id.ClimateID_Text, labels[i]) << generations[i];
  }
  // A 26th distinct climate finds no room: the list keeps its 25 names and its text.
  ClimatID_Class id;
  for (int i = 1; i <= 26; ++i) {
    ClimateFile("f" + std::to_string(i) + ".clm");
    id.SameClimate();
  }
  EXPECT_EQ(id.ClimateID_Nr, 25);
  EXPECT_EQ(id.ClimateID_Text, "f1.clm och f2.clm och f3.clm...");
  EXPECT_EQ(id.SetName(), 25);
}

}  // namespace
}  // namespace qn7
