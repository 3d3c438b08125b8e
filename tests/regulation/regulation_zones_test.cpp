// The regulation zones of a co-run: what a zone captures of a calculated check, how the grid
// weighs area zones by floor area and time zones by their shares, and a time zone without area.
#include "regulation/regulation_zones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/message_box.h"
#include "support/error_number.h"
#include "support/sample_regulation_version.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class RegulationZonesTest : public test::StateTest {
 protected:
  // A captured zone of that floor area whose primary-energy number (and heat) is `value`.
  static std::shared_ptr<BBR_Zon_Class> Zone(Single area, Single value) {
    auto z = std::make_shared<BBR_Zon_Class>();
    z->TotalArea = area;
    z->Byggnadens_primärenergital = value;
    z->Värme_ÄrVärde = 2 * value;
    z->Brukarel_Solceller_ÄrVärde_Tot = value;  // captured, never combined
    return z;
  }
  BBR_Zoner_Class grid;
  ScriptedMessageBoxes boxes;
  // The project's check asks its version object.
  test::ScopedSampleRegulationVersions versions;
};

TEST_F(RegulationZonesTest, SetZoneCapturesTheCheckUnderItsNames) {
  BBR_Class check;
  check.Primärenergifaktor_Ort = 1.2f;
  check.Primärenergifaktor_Värme_PE(0) = 1.7f;
  check.Primärenergifaktor_Värme_PE(1) = 9.0f;
  check.Primärenergifaktor_Värme_TOT(0) = 1.9f;
  check.Värme_Radiator_ÄrVärde = 31.0f;
  check.ElUppvärmt = 1;
  check.Fastighetsel_Solceller_ÄrVärde_Tot = 4.5f;
  check.Brukarel_Solceller_ÄrVärde_Tot = 5.5f;
  check.Fastighetsel_Solceller_ÄrVärde_Fan = 0.75f;
  check.Byggnadens_primärenergital = 88.0f;
  check.Effekt_MaxInstallerad = 6.25f;
  check.Primärenergifaktor_Kyla_Disp = 1.6f;
  check.zon = 3;
  Bv().Bv_Totalyta = 420.0f;

  BBR_Zon_Class z;
  z.zon = 7;  // a mirror: never written
  z.tid = 2.0f;
  z.SetZone(check);
  EXPECT_EQ(z.TotalArea, 420.0f);
  EXPECT_EQ(z.Primärenergifaktor_Ort, 1.2f);
  EXPECT_EQ(z.Primärenergifaktor_Värme_PE(3), 1.7f);  // heat use 0, whatever index is asked
  EXPECT_EQ(z.Primärenergifaktor_Värme_TOT(0), 1.9f);
  EXPECT_EQ(z.Värme_Radiator_ÄrVärde, 31.0f);
  EXPECT_EQ(z.ElUppvärmt, 1.0f);
  // One source fills two fields each.
  EXPECT_EQ(z.Fastighetsel_Solceller_ÄrVärde, 4.5f);
  EXPECT_EQ(z.Fastighetsel_Solceller_ÄrVärde_Tot, 4.5f);
  EXPECT_EQ(z.Brukarel_Solceller_ÄrVärde, 5.5f);
  EXPECT_EQ(z.Brukarel_Solceller_ÄrVärde_Tot, 5.5f);
  EXPECT_EQ(z.Fastighetsel_Solceller_ÄrVärde_Fan, 0.75f);
  EXPECT_EQ(z.Byggnadens_primärenergital, 88.0f);
  EXPECT_EQ(z.Effekt_MaxInstallerad, 6.25f);
  EXPECT_EQ(z.Primärenergifaktor_Kyla_Disp, 1.6f);
  EXPECT_EQ(z.zon, 7);
  EXPECT_EQ(z.tid, 2.0f);

  z.ReSetZone();
  EXPECT_EQ(z.TotalArea, 0.0f);
  EXPECT_EQ(z.tid, 0.0f);
  EXPECT_EQ(z.Fastighetsel_Solceller_ÄrVärde_Fan, 0.0f);
  EXPECT_EQ(z.Primärenergifaktor_Kyla_Disp, 0.0f);
  EXPECT_EQ(z.zon, 7);
  // A zone has no texts and nothing to calculate.
  z.Calc();
  EXPECT_EQ(z.VersionsNamn() + z.ByggnadsNamnet() + z.MyClimate_Name() + z.GrundVärdeText_Energi() +
                z.TilläggsText_Energi_Flöde() + z.GrundVärdeText_Effekt() + z.TilläggsText_Effekt_Area() +
                z.TilläggsText_Effekt_Flöde(),
            "");
}

TEST_F(RegulationZonesTest, AddingAZoneScalesTheCombinedFieldsOnly) {
  BBR_Zon_Class data;
  data.tid = 1.0f;
  data.TotalArea = 100.0f;
  data.Byggnadens_primärenergital = 80.0f;
  data.Primärenergifaktor_Kyla_Disp = 1.6f;
  data.Brukarel_Solceller_ÄrVärde_Bel = 3.0f;
  BBR_Zon_Class sum;
  sum.Byggnadens_primärenergital = 10.0f;
  sum.AreaPartOfData(0.5f, data);
  sum.TimePartOfData(0.25f, data);
  EXPECT_FLOAT_EQ(sum.Byggnadens_primärenergital, 70.0f);  // 10 + 40 + 20
  EXPECT_FLOAT_EQ(sum.tid, 0.75f);
  EXPECT_FLOAT_EQ(sum.Primärenergifaktor_Kyla_Disp, 1.2f);
  EXPECT_EQ(sum.TotalArea, 0.0f);
  EXPECT_EQ(sum.Brukarel_Solceller_ÄrVärde_Bel, 0.0f);
}

TEST_F(RegulationZonesTest, DistrubuteWeighsAreaZonesByAreaAndTimeZonesByShare) {
  struct Case {
    const char* name;
    Single times, areas;
    // zone (t, a) = {area, value} for t, a 1..2
    Single area[3][3];
    Single value[3][3];
    Single share[3];
    Single expected;
  };
  const Case cases[] = {
      // (100 x 10 + 300 x 20) / 400; one time zone takes it all, whatever was stored.
      {"one time zone", 1, 2, {{}, {0, 100, 300}}, {{}, {0, 10, 20}}, {0, 0.3f, 0}, 17.5f},
      // 5/7 x 14 + 2/7 x 7
      {"two time zones", 2, 1, {{}, {0, 50}, {0, 80}}, {{}, {0, 14}, {0, 7}}, {0, 5.0f / 7, 2.0f / 7}, 12.0f},
      // Shares not adding up to 1 are used as they are: 0.5 x 10 + 0.2 x 30.
      {"shares as given", 2, 1, {{}, {0, 10}, {0, 10}}, {{}, {0, 10}, {0, 30}}, {0, 0.5f, 0.2f}, 11.0f},
      // 2.5 time zones round to 2 (halves to even); 1.5 area zones round to 2.
      {"counts rounded", 2.5f, 1.5f, {{}, {0, 1, 3}, {0, 1, 1}}, {{}, {0, 4, 8}, {0, 2, 2}}, {0, 1, 1}, 9.0f},
  };
  for (const Case& c : cases) {
    BBR_Zoner_Class g;
    g.TimeS = c.times;
    g.AREAS = c.areas;
    for (Integer t = 1; t <= 2; ++t) {
      g.SetTimes(t, c.share[t]);
      for (Integer a = 1; a <= 2; ++a)
        if (c.area[t][a] != 0) g.zone(t, a, Zone(c.area[t][a], c.value[t][a]));
    }
    g.Distrubute();
    ASSERT_NE(g.zone(0, 0), nullptr) << c.name;
    EXPECT_NEAR(g.zone(0, 0)->Byggnadens_primärenergital, c.expected, 1e-4) << c.name;
    EXPECT_NEAR(g.zone(0, 0)->Värme_ÄrVärde, 2 * c.expected, 2e-4) << c.name;
    // The areas weigh the zones but are not combined; nor are the solar sub-items.
    EXPECT_EQ(g.zone(0, 0)->TotalArea, 0.0f) << c.name;
    EXPECT_EQ(g.zone(0, 0)->Brukarel_Solceller_ÄrVärde_Tot, 0.0f) << c.name;
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(RegulationZonesTest, AfterDistrubuteZoneT1HoldsTheMeanOfItsTimeZone) {
  grid.TimeS = 1;
  grid.AREAS = 2;
  grid.zone(1, 1, Zone(100, 10));
  grid.zone(1, 2, Zone(300, 20));
  EXPECT_EQ(grid.zone(0, 0), nullptr);
  grid.Distrubute();
  EXPECT_FLOAT_EQ(grid.zone(1, 1)->Byggnadens_primärenergital, 17.5f);
  EXPECT_FLOAT_EQ(grid.zone(1, 0)->Byggnadens_primärenergital, 7000.0f);
  EXPECT_EQ(grid.TimePart(1), 1.0f);
  EXPECT_FLOAT_EQ(grid.zone(1, 2)->Byggnadens_primärenergital, 20.0f);
}

TEST_F(RegulationZonesTest, ATimeZoneWithoutFloorAreaIsReportedAndCountsWithZeros) {
  grid.TimeS = 2;
  grid.AREAS = 1;
  grid.SetTimes(1, 0.5f);
  grid.SetTimes(2, 0.5f);
  grid.zone(1, 1, Zone(0, 50));
  grid.zone(2, 1, Zone(200, 40));
  grid.Distrubute();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const std::string prompt = boxes.Records().front().prompt;
  EXPECT_EQ(prompt.substr(prompt.size() - 2), " 1");
  const BBR_Zon_Class& all = *grid.zone(0, 0);
  EXPECT_TRUE(std::isfinite(all.Byggnadens_primärenergital));
  EXPECT_FLOAT_EQ(all.Byggnadens_primärenergital, 20.0f);  // 0.5 x 0 + 0.5 x 40
  EXPECT_EQ(grid.zone(1, 1)->Byggnadens_primärenergital, 0.0f);
  // Both language files carry the report.
  for (const char* file : {"svenska.cod", "english.cod"})
    EXPECT_TRUE(test::ShippedTextNumbers(file).count(kTimeZoneWithoutAreaText)) << file;
}

TEST_F(RegulationZonesTest, SharesAndTheGridAreCheckedAndStored) {
  grid.SetTimes(25, 0.5f);
  EXPECT_EQ(grid.TimePart(25), 0.5f);
  for (auto call : std::initializer_list<std::function<void()>>{
           [&] { grid.zone(26, 0); }, [&] { grid.zone(0, -1); }, [&] { grid.TimePart(26); },
           [&] { grid.SetTimes(26, 1.0f); }, [&] { grid.SetTimes(-1, 1.0f); }})
    EXPECT_EQ(test::ErrorNumberOf(call), 9);
  // More time zones than the grid holds.
  grid.TimeS = 26;
  grid.AREAS = 1;
  EXPECT_EQ(test::ErrorNumberOf([&] { grid.Distrubute(); }), 9);
}

TEST_F(RegulationZonesTest, AZoneCapturedAsTheCoRunDoesHoldsTheFloorAreaOfTheZone) {
  Bv().Bv_Totalyta = 250.0f;
  BBR_Class& check = RegulationCheck();
  check.Calc();
  auto captured = std::make_shared<BBR_Zon_Class>();
  captured->SetZone(check);
  RegulationZones().zone(2, 3, captured);
  ASSERT_NE(RegulationZones().zone(2, 3), nullptr);
  EXPECT_EQ(RegulationZones().zone(2, 3)->TotalArea, 250.0f);
  EXPECT_EQ(RegulationZones().zone(3, 2), nullptr);
  // The zone answers with the project's check as it is when asked.
  RegulationCheck().BenVersion = 2.5f;
  EXPECT_EQ(RegulationZones().zone(2, 3)->BenVersion(), 2);
  RegulationCheck().BenVersion = 3.5f;
  EXPECT_EQ(RegulationZones().zone(2, 3)->BenVersion(), 4);
}

}  // namespace
}  // namespace qn7
