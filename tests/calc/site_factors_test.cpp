#include "calc/site_factors.h"

#include <gtest/gtest.h>

#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SiteFactors : public test::StateTest {
 protected:
  // The site table may report test years missing from the data folders.
  ScriptedMessageBoxes boxes_;
};

TEST_F(SiteFactors, AStandardSiteGivesItsFactorOrTheNearestSitesAndItsZone) {
  struct Case {
    Integer site;
    float factor;
    Integer zone;
  };
  const Case cases[] = {
      {3, 0.9f, 4},  // Ale
      {8, 1.8f, 1},  // Arjeplog
      {1, 1.9f, 1},  // Abisko has no factor; Kiruna is the nearest site of its county with one
  };
  for (const Case& c : cases) {
    projectInput().SVEBY16 = c.site;
    RegulationCheck().zon = 0;
    ApplySvebySiteFactors(0);
    EXPECT_EQ(RegulationCheck().Primärenergifaktor_Ort, c.factor) << c.site;
    EXPECT_EQ(RegulationCheck().zon, c.zone) << c.site;
  }
}

TEST_F(SiteFactors, ASiteWithoutFactorOrNearestSiteGetsOne) {
  SVEBY16_DataClass& sites = MyClimate().D();
  sites.SetData(1, "Utan faktor", 60.f, 15.f, "Inget län", 2, 999.f, 0, "unset", "unset");
  projectInput().SVEBY16 = sites.NrOfSite;
  RegulationCheck().Primärenergifaktor_Ort = 0.7f;
  ApplySvebySiteFactors(0);
  EXPECT_EQ(RegulationCheck().Primärenergifaktor_Ort, 1.0f);
  EXPECT_EQ(RegulationCheck().zon, 2);
}

TEST_F(SiteFactors, AStandardSiteLeavesTheOldZoneAloneWhateverTheArgument) {
  projectInput().SVEBY16 = 3;
  projectInput().Kv_ProjectSiteNr = 37405;
  Pv().Pv_BBRZoneSel = 1;
  Bv().BBRMinne.at(6) = 2.0f;
  ApplySvebySiteFactors(0);
  EXPECT_EQ(Pv().Pv_BBRZoneSel, 1);
  EXPECT_EQ(Bv().BBRMinne.at(6), 2.0f);
}

TEST_F(SiteFactors, WithoutAStandardSiteTheSiteCodeGivesTheOldZoneAndItsCode) {
  struct Case {
    Long code;
    Integer zoneBefore;
    Integer zone;
    float element6;  // 3 - zone, or the 7.5 set before when the zone is none of 1..3
  };
  const Case cases[] = {
      {37405, 0, 3, 0.0f}, {37449, 1, 3, 0.0f}, {37411, 0, 1, 2.0f}, {37445, 3, 1, 2.0f},
      {37403, 0, 2, 1.0f}, {37441, 0, 2, 1.0f},
      {37443, 2, 0, 7.5f},   // listed without a zone
      {37404, 2, 2, 1.0f},   // not in the lists: the zone stays and is still coded
      {37427, 0, 0, 7.5f},
      {37402, 3, 3, 0.0f},   // outside the range of the lists
      {37450, 0, 0, 7.5f},
  };
  for (const Case& c : cases) {
    projectInput().Kv_ProjectSiteNr = c.code;
    Pv().Pv_BBRZoneSel = c.zoneBefore;
    Bv().BBRMinne.at(6) = 7.5f;
    RegulationCheck().Primärenergifaktor_Ort = 1.3f;
    RegulationCheck().zon = 2;
    ApplySvebySiteFactors(0);
    EXPECT_EQ(Pv().Pv_BBRZoneSel, c.zone) << c.code;
    EXPECT_EQ(Bv().BBRMinne.at(6), c.element6) << c.code;
    EXPECT_EQ(RegulationCheck().Primärenergifaktor_Ort, 1.3f) << c.code;
    EXPECT_EQ(RegulationCheck().zon, 2) << c.code;
  }
}

TEST_F(SiteFactors, AZoneReadFromTheFileIsKept) {
  projectInput().Kv_ProjectSiteNr = 37405;
  Pv().Pv_BBRZoneSel = 2;
  Bv().BBRMinne.at(6) = 7.5f;
  ApplySvebySiteFactors(Pv().Pv_BBRZoneSel);
  EXPECT_EQ(Pv().Pv_BBRZoneSel, 2);
  EXPECT_EQ(Bv().BBRMinne.at(6), 7.5f);
}

}  // namespace
}  // namespace qn7
