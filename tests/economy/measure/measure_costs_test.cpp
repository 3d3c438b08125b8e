// A measure's unit prices turned into kronor on the type buildings: every investment and
// running-cost kind, every measure type's treated area, the kinds' labels, and a kind outside
// the tables, which prices nothing and makes the measure one the analysis cannot carry out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/measure/type_building_fixture.h"
#include "economy/measures/cost_groups.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_text_numbers.h"

namespace qn7 {
namespace {

class MeasureCosts : public test::TypeBuildingTest {
 protected:
  // A facade measure on all of the south and north walls, half the east, none of the west, of
  // 80 % of the building: 10 per unit invested, 2 per unit running.
  TotalAnalysÅtgärdClass& FacadeMeasure() {
    TotalAnalysÅtgärdClass& m = a_.Åtgärd(1);
    m.typ = 2;
    m.UnderTyp = 1;
    m.Andel = 0.8f;
    m.fasad(1, 1.0f);
    m.fasad(2, 0.5f);
    m.fasad(3, 0.0f);
    m.fasad(4, 1.0f);
    m.kostnad = 10;
    m.DriftKostnad = 2;
    return m;
  }
  TotalAnalysClass a_;
};

struct Building {
  Integer type;
  // Opaque facade, windows; treated facade 0.8 x (154.7 + 0.5 x 102.96 + 154.7) or
  // 0.8 x (175 + 0.5 x 98 + 175); treated windows 0.8 x (40.3 + 2.52 + 40.3) or 0.8 x (20 + 5 + 20).
  Single facade, windows, treatedFacade, treatedWindows;
};
const Building kBuildings[] = {{1, 515.32f, 90.68f, 288.704f, 66.496f},
                               {2, 546.0f, 60.0f, 319.2f, 36.0f},
                               {3, 515.32f, 90.68f, 288.704f, 66.496f}};

TEST_F(MeasureCosts, EveryInvestmentKindOnTheTypeBuildings) {
  for (const Building& b : kBuildings) {
    SCOPED_TRACE(b.type);
    Build(b.type);
    TotalAnalysÅtgärdClass& m = FacadeMeasure();
    struct Case {
      Integer kind;
      Single area, kr;
    };
    // Floor 600, roof and slab 237, flats 600 / 75; a facade measure has no solar area.
    const Case cases[] = {{0, 1, 10},
                          {1, 1, 10000},
                          {2, 1, 10000000},
                          {3, 600, 6000},
                          {4, b.facade, 10 * b.facade},
                          {5, 237, 2370},
                          {6, 237, 2370},
                          {7, b.windows, 10 * b.windows},
                          {8, b.treatedFacade, 10 * b.treatedFacade},
                          {9, 8, 10},
                          {10, 0, 0},
                          {11, 0, 0},
                          {-1, 0, 0}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.kind);
      EXPECT_FLOAT_EQ(NormAreaI(m, 0, c.kind), c.area);
      EXPECT_FLOAT_EQ(NormKostnadI(m, 7, c.kind), c.kr);
      m.KostnadSort = c.kind;
      EXPECT_FLOAT_EQ(TotalKostnad(m, 0), c.kr);
      EXPECT_FLOAT_EQ(NormKostnadI(m, m.typ, m.KostnadSort), c.kr);
      EXPECT_FLOAT_EQ(NormAreaI(m, m.typ, m.KostnadSort), c.area);
    }
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(MeasureCosts, EveryRunningCostKindOnTheTypeBuildings) {
  for (const Building& b : kBuildings) {
    SCOPED_TRACE(b.type);
    Build(b.type);
    TotalAnalysÅtgärdClass& m = FacadeMeasure();
    struct Case {
      Integer kind;
      Single area, krPerYear;
    };
    // 80 % of roof or slab 189.6 m², of the floor 480 m²; 2 a unit, 12 months, kkr 1000.
    const Case cases[] = {{0, 1, 2},
                          {1, 1, 2000},
                          {2, 1, 2000000},
                          {3, 1, 24},
                          {4, 1, 24000},
                          {5, 600, 1200},
                          {6, 600, 14400},
                          {7, b.treatedFacade, 2 * b.treatedFacade},
                          {8, b.treatedFacade, 2000 * b.treatedFacade},
                          {9, b.treatedFacade, 24 * b.treatedFacade},
                          {10, b.treatedFacade, 2 * b.treatedFacade},
                          {11, 189.6f, 379.2f},
                          {12, 189.6f, 379.2f},
                          {13, b.treatedWindows, 2 * b.treatedWindows},
                          {14, 480, 960},
                          {15, 480, 960},
                          {16, 480, 960},
                          {17, b.treatedFacade, 24 * b.treatedFacade},
                          {18, 189.6f, 4550.4f},
                          {19, 189.6f, 4550.4f},
                          {20, b.treatedWindows, 24 * b.treatedWindows},
                          {21, 480, 11520},
                          {22, 480, 11520},
                          {23, 480, 11520},
                          {24, 0, 0}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.kind);
      EXPECT_FLOAT_EQ(NormDriftAreaI(m, 0, c.kind), c.area);
      EXPECT_FLOAT_EQ(NormDriftKostnadI(m, 0, c.kind), c.krPerYear);
      m.DriftKostnadSort = c.kind;
      EXPECT_FLOAT_EQ(NormDriftKostnad(m), c.krPerYear);
      EXPECT_FLOAT_EQ(NormDriftAreaI(m, m.typ, m.DriftKostnadSort), c.area);
    }
  }
}

TEST_F(MeasureCosts, TheTreatedAreaOfEveryMeasureType) {
  Build(1);
  TotalAnalysÅtgärdClass& m = FacadeMeasure();
  m.KostnadSort = 8;
  m.kostnad = 1;
  m.UnderTyp = 1;
  m.Data(1, "12,5");
  m.ROOF = 1.0f;
  m.Ground = 0.0f;
  struct Case {
    Integer typ;
    Single area;
  };
  // Type 11 the envelope: 0.8 x (195 + 54 + 0 + 195 + 237 x 1 + 237 x 0) = 544.8; the solar types
  // 13 and 14 the entered 12.5 m², type 15 none worked out.
  const Case cases[] = {{1, 0},      {2, 288.704f}, {3, 66.496f}, {4, 189.6f}, {5, 189.6f}, {6, 480},
                        {7, 480},    {8, 480},      {9, 480},     {10, 480},   {11, 544.8f}, {12, 66.496f},
                        {13, 12.5f}, {14, 12.5f},   {15, 0},      {16, 0},     {17, 0},      {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    m.typ = c.typ;
    EXPECT_FLOAT_EQ(TotalKostnad(m, 0), c.area);
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// The solar areas worked out from the latest run: collectors covering p % of the hot water at
// 500 kWh a m², cells from p % of the electricity.
TEST_F(MeasureCosts, SolarAreasFromTheLatestRun) {
  Build(1);
  YearResult().HotWater().SetEne(1, 20000);
  YearResult().HotWater().SetEne(2, 5000);
  YearResult().ElTotal().SetEne(1, 60000);
  YearResult().ElTotal().SetEne(2, 40000);
  TotalAnalysÅtgärdClass m;
  m.Data(1, "50");
  m.Andel = 0.5f;
  struct Case {
    Integer typ, sub;
    Single before, area;
  };
  // Collectors: Q = 25000 x 600 / 1000 = 15000; 50 x (15000 / 500) / 100 x 0.5 = 7.5 m².
  // Cells: 50 x 100000 / 100000000 x 600 x 0.5 = 15 m². Cells of subtype 5..16, 0 or below keep
  // the area; above 16, and collectors other than 1 and 2, "Fel undertyp" and 0.
  const Case cases[] = {{13, 2, 0, 7.5f}, {14, 2, 0, 15}, {14, 4, 0, 15}, {14, 9, 4, 4},  {14, 0, 4, 4},
                        {14, 17, 4, 0},   {13, 3, 4, 0},  {15, 1, 4, 0},  {13, 1, 0, 50}, {14, 1, 0, 50}};
  int messages = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.typ) + ":" + std::to_string(c.sub));
    m.typ = c.typ;
    m.UnderTyp = c.sub;
    m.ÅtgärdadArea = c.before;
    SetÅtgärdadArea(m);
    EXPECT_FLOAT_EQ(m.ÅtgärdadArea, c.area);
    if ((c.typ == 14 && c.sub > 16) || (c.typ == 13 && c.sub > 2)) ++messages;
  }
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>(static_cast<std::size_t>(messages), "Fel undertyp"));
  m.typ = 13;
  EXPECT_FLOAT_EQ(CalcedSolarAreaFromHotWater(m), 7.5f);
}

TEST_F(MeasureCosts, TheLabelsOfTheKinds) {
  struct Case {
    bool running;
    Integer kind;
    const char* label;
  };
  const Case cases[] = {{false, 0, "kr"},
                        {false, 3, "kr/m² golvarea (BTA)"},
                        {false, 8, "kr/m² åtgärdad area"},
                        {false, 9, "kr/lägenhet"},
                        {false, 10, "kr/m² solceller/solfångare"},
                        {false, 11, "Ej tillgängligt index (11)"},
                        {false, -1, "Ej tillgängligt index (-1)"},
                        {true, 0, "kr/år"},
                        {true, 4, "kkr/månad"},
                        {true, 9, "kr/månad·m² arbetad area"},
                        {true, 10, "kr/m² fasadarea per år"},
                        {true, 16, "kr/m² solceller/solfångare per år"},
                        {true, 17, "kr/m² fasadarea per månad"},
                        {true, 23, "kr/m² solceller/solfångare per månad"},
                        {true, 24, "Ej tillgängligt index (24)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(c.running ? DriftKostnadsLabelI(5, c.kind) : KostnadsLabelI(5, c.kind), c.label);
  }
  // The English program shows the same kinds in English, composed the same way.
  popt().Language().LanguageName = "english";
  EXPECT_EQ(KostnadsLabelI(5, 3), "kr/m² floor area (gross)");
  EXPECT_EQ(DriftKostnadsLabelI(5, 0), "kr/year");
  EXPECT_EQ(DriftKostnadsLabelI(5, 10), "kr/m² facade area per year");
  EXPECT_EQ(DriftKostnadsLabelI(5, 17), "kr/m² facade area per month");
  EXPECT_EQ(DriftKostnadsLabelI(5, 24), "Index not available (24)");
  popt().Language().LanguageName = "svenska";
  TotalAnalysÅtgärdClass m;
  m.KostnadSort = 4;
  m.DriftKostnadSort = 13;
  EXPECT_EQ(KostnadsLabelI(m.typ, m.KostnadSort), "kr/m² fasadarea");
  EXPECT_EQ(DriftKostnadsLabelI(m.typ, m.DriftKostnadSort), "kr/m² fönsterarea per år");
}

// A kind outside the tables used to price the measure at minus its unit price, which made it the
// cheapest measure of all; now it prices nothing and the analysis records it as not applicable.
TEST_F(MeasureCosts, AKindOutsideTheTablesFailsTheMeasureNamingTheKindAndChangesNothing) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> shipped = test::ShippedTextNumbers(file);
    EXPECT_TRUE(shipped.count(kMissingCostKindText) == 1 && shipped.count(kMissingRunningCostKindText) == 1) << file;
  }
  Build(1);
  struct Case {
    Integer invest, running;
    Integer text;
    const char* kind;
  };
  const Case cases[] = {{12, 1, kMissingCostKindText, " 12"}, {1, 30, kMissingRunningCostKindText, " 30"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    boxes_.Clear();
    TotalAnalysÅtgärdClass& m = FacadeMeasure();
    m.Data(1, "0,5");
    m.KostnadSort = c.invest;
    m.DriftKostnadSort = c.running;
    const Single u = Bv().Bv_Wall(0, 2);
    EXPECT_FALSE(SetTotalAnalysFaktorer(a_, 1));
    EXPECT_EQ(a_.ÅtgärdOK(1), 0);
    const std::string why = "Åtgärd nr 1: " + popt().Language().Strings(c.text) + c.kind;
    EXPECT_EQ(a_.ÅtgärdFelText(1), why);
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{why});
    EXPECT_EQ(Bv().Bv_Wall(0, 2), u);  // the facade is not touched
    a_.FelVisad(1, 4) = 0;
    a_.FelVisad(1, 5) = 0;
  }
  // Within the tables the same measure is carried out.
  TotalAnalysÅtgärdClass& m = FacadeMeasure();
  m.KostnadSort = 10;
  m.DriftKostnadSort = 23;
  EXPECT_TRUE(SetTotalAnalysFaktorer(a_, 1));
}

}  // namespace
}  // namespace qn7
