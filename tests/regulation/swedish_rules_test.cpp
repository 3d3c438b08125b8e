// The climate-link list: the look-up by id number, and the FEBY12 criteria's locality, zone and
// design temperature found through it from the project climate's site number.
#include <gtest/gtest.h>

#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/feby12_class.h"
#include "regulation/swedish_rules.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SwedishRulesTest : public test::StateTest {
 protected:
  void TearDown() override {
    SwedishRoules() = saved_;
    test::StateTest::TearDown();
  }

  static void Link(Integer position, Long id, Integer locality, Integer zone) {
    FileLink_Class link;
    link.IdNr = id;
    link.FEBY_Index = locality;
    link.BBR19Zon = zone;
    SwedishRoules().FileLink(position, link);
  }

  const Swedish_Roules_Class saved_ = SwedishRoules();
};

TEST_F(SwedishRulesTest, ALinkIsFoundByItsIdNumberAmongThePositionsInUse) {
  Swedish_Roules_Class& rules = SwedishRoules();
  rules = Swedish_Roules_Class();
  EXPECT_EQ(rules.GetIndex(0), -1);  // an empty list knows no site, not even id 0
  Link(1, 1001, 12, 3);
  Link(2, 2002, 1, 1);
  Link(3, 2002, 5, 2);
  Link(4, 999998, 26, 3);
  Link(5, 999999, 7, 2);
  Link(6, 3003, 8, 2);  // beyond the count
  rules.FileLink_NrOf = 5;
  struct Case {
    Long id;
    Integer index;
  };
  const Case cases[] = {{1001, 1}, {2002, 2}, {999998, 4}, {999999, -1}, {1000000, -1},
                        {3003, -1}, {0, -1},  {-1, -1}};
  for (const Case& c : cases) EXPECT_EQ(rules.GetIndex(c.id), c.index) << c.id;
  EXPECT_EQ(rules.FileLink(3).FEBY_Index, 5);
  EXPECT_EQ(test::ErrorNumberOf([&] { rules.FileLink(256); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { rules.FileLink(-1); }), 9);
  // A count beyond the slots searches the slots.
  rules.FileLink_NrOf = 300;
  Link(255, 4004, 2, 1);
  EXPECT_EQ(rules.GetIndex(4004), 255);
  EXPECT_EQ(rules.GetIndex(5005), -1);
}

TEST_F(SwedishRulesTest, TheCriteriaTakeLocalityZoneAndDesignTemperatureOfTheProjectSite) {
  SwedishRoules() = Swedish_Roules_Class();
  Link(1, 1001, 12, 3);
  Link(2, 2002, 1, 1);
  Link(3, 3003, 27, 2);  // a locality outside the table
  SwedishRoules().FileLink_NrOf = 3;
  FEBY12_PAM_Class c;
  c.Style = "Passivhus";

  MyClimate().SiteNr = 2002;
  EXPECT_EQ(c.Ort(), 1);
  EXPECT_EQ(c.Klimatzon(), 1);
  EXPECT_EQ(c.DVUT_12(), -24.3f);

  MyClimate().SiteNr = 1001;
  EXPECT_EQ(c.Ort(), 12);
  EXPECT_EQ(c.Klimatzon(), 3);
  EXPECT_EQ(c.DVUT_12(), -12.7f);
  EXPECT_EQ(c.DVUT_12_, -12.7f);

  MyClimate().SiteNr = 3003;
  EXPECT_EQ(c.Ort(), 27);
  EXPECT_EQ(c.DVUT_12(), -9999.0f);

  // Not in the list: locality, zone and design temperature 0.
  MyClimate().SiteNr = 4004;
  EXPECT_EQ(c.Ort(), 0);
  EXPECT_EQ(c.Klimatzon(), 0);
  EXPECT_EQ(c.DVUT_12(), 0.0f);
}

TEST_F(SwedishRulesTest, AConfirmedDialogLeavesTheSiteValuesAutomatic) {
  SwedishRoules() = Swedish_Roules_Class();
  Link(1, 1001, 12, 3);
  Link(2, 2002, 1, 1);
  Link(3, 3003, 27, 2);
  SwedishRoules().FileLink_NrOf = 3;
  MyClimate().SiteNr = 2002;
  Bv().Bv_Totalyta = 100.0f;
  FEBY12_PAM_Class& project = Feby12Data().Passivhus;

  // The dialog works on a copy and copies it back on OK.
  FEBY12_PAM_Class working;
  working.CopyOf(project);
  EXPECT_EQ(working.Ort(), 1);
  working.Verksamhetstid = 70.0f;
  working.DataChecked = -1;
  project.CopyOf(working);
  EXPECT_EQ(project.Verksamhetstid, 70.0f);
  EXPECT_EQ(project.Ort_Auto, 1);

  // The project moves to another site: the criteria follow it.
  MyClimate().SiteNr = 1001;
  EXPECT_EQ(project.Ort(), 12);
  EXPECT_EQ(project.Klimatzon(), 3);
  EXPECT_EQ(project.DVUT_12(), -12.7f);
  EXPECT_EQ(project.Krav_Värmeförlusttal(), 15.4f);  // zone 3 + (70 - 60) x 0.04

  // An entered value is copied as entered.
  working.DVUT_12(-30.0f);
  project.CopyOf(working);
  EXPECT_EQ(project.DVUT_12_Auto, 0);
  EXPECT_EQ(project.DVUT_12(), -30.0f);
  EXPECT_EQ(project.Ort(), 12);

  // A site whose locality has no design temperature gives no heat-loss factor.
  MyClimate().SiteNr = 3003;
  FEBY12_PAM_Class f;
  f.Style = "Passivhus";
  f.Aomslut(100.0f);
  f.UM(0.3f);
  EXPECT_EQ(f.DVUT_12(), -9999.0f);
  EXPECT_EQ(f.VFTdvut(), -9999.0f);
  f.CalcMethod_I = 1;
  EXPECT_EQ(f.Krav_Värmeförlusttal(), -9999.0f);
}

}  // namespace
}  // namespace qn7
