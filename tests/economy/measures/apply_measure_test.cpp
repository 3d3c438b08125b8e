// Applying measures to the three type buildings: every measure type's effect against a hand
// calculation from the values the building had (layers in series, shares mixed by area, flows,
// fan powers, loads, temperatures, hot water, shading, losses, leakage, doors), the system and
// unit files the measures read, and a measure that fails leaving the building as it was.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/qvv_class.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "platform/dialogs.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "storage/heat_system_file.h"
#include "storage/new_project.h"
#include "storage/vent_system_file.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

enum MeasuredBuilding : Integer { Office = 1, Dwelling = 2, School = 3 };

class ApplyMeasures : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    fs::create_directories(folder_.path() / "Climate");
    popt().Adress().reset(folder_.path().string());
    popt().Language().DefinedLanguage = "English";
    for (const auto& e : fs::directory_iterator(fs::path(QN7_BUILD_DATA_DIR) / "Climate"))
      if (e.path().filename().string().starts_with("37405"))
        fs::copy(e.path(), folder_.path() / "Climate" / e.path().filename());
  }
  void Build(Integer type) {
    FormAccess* window = nullptr;
    ASSERT_TRUE(NewProject(window, type));
    boxes_.Clear();
  }
  // Measure 1 of the analysis, typed afresh.
  TotalAnalysÅtgärdClass& Measure(Integer typ, Integer sub, const std::vector<std::string>& data) {
    analys_ = std::make_unique<TotalAnalysClass>();
    TotalAnalysÅtgärdClass& m = analys_->Åtgärd(1);
    m.typ = typ;
    m.UnderTyp = sub;
    for (std::size_t k = 0; k < data.size(); ++k) m.Data(static_cast<Integer>(k + 1), data[k]);
    return m;
  }
  bool Apply() { return SetTotalAnalysFaktorer(*analys_, 1); }
  std::string Path(const char* name) const { return (folder_.path() / name).string(); }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
  std::unique_ptr<TotalAnalysClass> analys_;
};

// What a building was before a measure, for the hand calculations.
struct Before {
  ProjectInput input;
  Single hotWater[3];
};

struct EffectCase {
  const char* what;
  Integer building;
  Integer typ, sub;
  std::vector<std::string> data;
  void (*shares)(TotalAnalysÅtgärdClass&);  // covered shares; none: the measure's 1
  std::function<void(const Before&)> check;
};

void NoShares(TotalAnalysÅtgärdClass&) {}

// A wall sum over the four directions.
double Walls(const BvInput& bv) {
  double s = 0;
  for (int d = 0; d <= 3; ++d) s += bv.Bv_Wall(d, 0);
  return s;
}

std::vector<EffectCase> EffectCases() {
  // 100 mm of mineral wool: R = 0.1 m / 0.037 W/(m K) = 2.7027 m² K/W in series.
  const double R100 = 0.1 / 0.037;
  return {
      {"roof: 100 mm wool on the whole roof", Office, 4, 5, {"100"}, NoShares,
       [=](const Before& b) { EXPECT_NEAR(Bv().Bv_Roof[2], 1.0 / (1.0 / b.input.bv.Bv_Roof[2] + R100), 1e-6); }},
      {"slab: 100 mm wool on half the slab", Dwelling, 5, 5, {"100"}, [](TotalAnalysÅtgärdClass& m) { m.Andel = 0.5f; },
       [=](const Before& b) {
         const double U = b.input.bv.Bv_Base[2];
         EXPECT_NEAR(Bv().Bv_Base[2], 0.5 / (1.0 / U + R100) + 0.5 * U, 1e-6);
       }},
      {"roof: no wool changes nothing", Dwelling, 4, 5, {"0"}, NoShares,
       [](const Before& b) { EXPECT_EQ(Bv().Bv_Roof[2], b.input.bv.Bv_Roof[2]); }},
      {"roof: a new U of 0 is kept just above 0", School, 4, 3, {"0"}, NoShares,
       [](const Before&) { EXPECT_FLOAT_EQ(Bv().Bv_Roof[2], 1e-10f); }},
      {"roof: a layer of U 0.2 in series", School, 4, 2, {"0,2"}, NoShares,
       [](const Before& b) { EXPECT_NEAR(Bv().Bv_Roof[2], 1.0 / (1.0 / b.input.bv.Bv_Roof[2] + 1.0 / 0.2), 1e-6); }},
      // The system's decimal sign here is "." and "," its thousands sign: "0,8" is still 0.8.
      {"slab: factor 0,8 read with either decimal sign", Office, 5, 1, {"0,8"}, NoShares,
       [](const Before& b) { EXPECT_FLOAT_EQ(Bv().Bv_Base[2], 0.8f * b.input.bv.Bv_Base[2]); }},
      {"roof: factor 0.5 halves U", Office, 4, 1, {"0.5"}, NoShares,
       [](const Before& b) { EXPECT_FLOAT_EQ(Bv().Bv_Roof[2], b.input.bv.Bv_Roof[2] / 2); }},
      {"slab: new U 0.1 on a quarter", School, 5, 3, {"0.1"}, [](TotalAnalysÅtgärdClass& m) { m.Andel = 0.25f; },
       [](const Before& b) { EXPECT_NEAR(Bv().Bv_Base[2], 0.75 * b.input.bv.Bv_Base[2] + 0.025, 1e-6); }},
      {"facade: new U 0.2 everywhere, tightness kept", Office, 2, 3, {"0.2", "0"}, NoShares,
       [](const Before& b) {
         for (int d = 0; d <= 3; ++d) EXPECT_FLOAT_EQ(Bv().Bv_Wall(d, 2), 0.2f) << d;
         EXPECT_EQ(Bv().Bv_Leaking, b.input.bv.Bv_Leaking);
       }},
      {"facade: factor 0.5 on the south only, 10 % tighter there", Dwelling, 2, 1, {"0.5", "10"},
       [](TotalAnalysÅtgärdClass& m) {
         for (int k = 2; k <= 4; ++k) m.fasad(k, 0.0f);
       },
       [](const Before& b) {
         const BvInput& o = b.input.bv;
         EXPECT_FLOAT_EQ(Bv().Bv_Wall(0, 2), o.Bv_Wall(0, 2) / 2);
         EXPECT_EQ(Bv().Bv_Wall(1, 2), o.Bv_Wall(1, 2));
         // The south wall's share of walls and roof, tightened by 10 %.
         const double share = o.Bv_Wall(0, 0) / (Walls(o) + o.Bv_Roof[0] + 0.00001);
         EXPECT_NEAR(Bv().Bv_Leaking, o.Bv_Leaking * (1 - 0.1 * share), 1e-6);
         EXPECT_NEAR(Bv().Bv_Leaking2, o.Bv_Leaking2 * (1 - 0.1 * share), 1e-6);
       }},
      {"windows: new solar factor, U-value and glass share everywhere", School, 3, 1, {"0.5", "0.9", "80"}, NoShares,
       [](const Before&) {
         for (int d = 0; d <= 3; ++d) {
           EXPECT_FLOAT_EQ(Bv().Bv_Window(d, 1), 0.5f);
           EXPECT_FLOAT_EQ(Bv().Bv_Window(d, 2), 0.9f);
           EXPECT_FLOAT_EQ(Bv().Bv_Window(d, 3), 80.0f);
         }
         EXPECT_FLOAT_EQ(Bv().Bv_Roof[6], 0.9f);
         EXPECT_EQ(Bl().Bl_Window[1], 4);
       }},
      {"heat recovery 80 %, fans unchanged", Office, 6, 2, {"80", "*"}, NoShares,
       [](const Before& b) {
         EXPECT_EQ(Bv().Bv_Verkningsgrad[1], 80.0f);
         EXPECT_EQ(Bv().Bv_Verkningsgrad[2], 80.0f);
         EXPECT_EQ(Bv().Bv_Fantal[1], b.input.bv.Bv_Fantal[1]);
       }},
      {"heat recovery with fan power +250 % (limited to doubling)", Dwelling, 6, 2, {"85", "250"}, NoShares,
       [](const Before& b) {
         for (int d = 1; d <= 2; ++d) EXPECT_FLOAT_EQ(Bv().Bv_Fantal[d], 2 * b.input.bv.Bv_Fantal[d]);
       }},
      {"heat recovery with fan power -150 % (limited to none)", School, 6, 2, {"85", "-150"}, NoShares,
       [](const Before&) {
         for (int d = 1; d <= 2; ++d) EXPECT_EQ(Bv().Bv_Fantal[d], 0.0f);
       }},
      {"supply-air flow of a VAV office", Office, 6, 3, {"1,2"}, NoShares,
       [](const Before&) {
         for (int d = 1; d <= 2; ++d) {
           EXPECT_FLOAT_EQ(Bv().Bv_SupplyAirFlow_Dim[d], 1.2f);
           EXPECT_EQ(Bl().Bl_UserFlowSel[d], 0);
         }
       }},
      {"hygienic flow of the exhaust-air flats", Dwelling, 6, 3, {"0.35"}, NoShares,
       [](const Before&) {
         for (int d = 1; d <= 2; ++d) {
           EXPECT_FLOAT_EQ(Bv().Bv_HygienFlow(d, 1), 0.35f);
           EXPECT_FLOAT_EQ(Bv().Bv_HygienFlow(d, 2), 0.35f);
           EXPECT_EQ(Bv().Bv_FlowExcSort(d, 3), 0);
           EXPECT_FALSE(Bv().Bv_FlowExcData(d, 4).empty());
         }
       }},
      {"SFP lowered by 0.5", School, 6, 4, {"0.5"}, NoShares,
       [](const Before& b) {
         for (int d = 1; d <= 2; ++d)
           EXPECT_FLOAT_EQ(Bv().Bv_Fantal[d], std::max(b.input.bv.Bv_Fantal[d] - 0.5f, 0.00001f));
       }},
      {"new SFP 1.5", Dwelling, 6, 5, {"1.5"}, NoShares,
       [](const Before&) {
         EXPECT_EQ(Bv().Bv_Fantal[1], 1.5f);
         EXPECT_EQ(Bv().Bv_Fantal[2], 1.5f);
       }},
      {"district cooling", Office, 6, 6, {}, NoShares,
       [](const Before&) {
         EXPECT_EQ(Bv().Bv_CoolFactor[1], 1.0f);
         EXPECT_EQ(Bv().Bv_CoolFactor[2], 1.0f);
       }},
      {"lighting halved, working days only", Office, 7, 4, {"50", "50", "50", "50"},
       [](TotalAnalysÅtgärdClass& m) { m.WorkDayAction = 1; },
       [](const Before& b) {
         const int N = static_cast<int>(b.input.lv.Ll_Max_rumstyper + 0.5f);
         ASSERT_GE(N, 1);
         for (int r = 1; r <= N; ++r)
           for (int p = 1; p <= 2; ++p)
             for (int z = 1; z <= 2; ++z) {
               EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 1, p, z, r), b.input.lv.Lv_Load.at(1, 1, p, z, r) / 2);
               EXPECT_EQ(Lv().Lv_Load.at(2, 1, p, z, r), b.input.lv.Lv_Load.at(2, 1, p, z, r));
               EXPECT_EQ(Lv().Lv_Load.at(1, 3, p, z, r), b.input.lv.Lv_Load.at(1, 3, p, z, r));
             }
       }},
      {"appliances set to 3 W/m² on half the building", Dwelling, 9, 2, {"3", "3", "3", "3"},
       [](TotalAnalysÅtgärdClass& m) { m.Andel = 0.5f; },
       [](const Before& b) {
         const int N = static_cast<int>(b.input.lv.Ll_Max_rumstyper + 0.5f);
         for (int r = 1; r <= N; ++r)
           for (int d = 1; d <= 2; ++d)
             EXPECT_FLOAT_EQ(Lv().Lv_Load.at(d, 3, 1, 2, r), 0.5f * 3 + 0.5f * b.input.lv.Lv_Load.at(d, 3, 1, 2, r));
       }},
      {"person heat removed beyond the load, never below 0", School, 15, 3, {"100", "100", "100", "100"}, NoShares,
       [](const Before& b) {
         const int N = static_cast<int>(b.input.lv.Ll_Max_rumstyper + 0.5f);
         for (int r = 1; r <= N; ++r) EXPECT_EQ(Lv().Lv_Load.at(1, 2, 1, 1, r), 0.0f);
       }},
      {"indoor temperatures raised per user day", Office, 10, 1, {"1", "0", "-1", "0", "0,5", "2", "1"}, NoShares,
       [](const Before& b) {
         const LvInput& o = b.input.lv;
         for (int p = 1; p <= 2; ++p) {
           EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp(1, p), o.Lv_MaxTillatenTemp(1, p) + 1);
           EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp(2, p), o.Lv_MaxTillatenTemp(2, p));
           EXPECT_FLOAT_EQ(Lv().Lv_BörTemp(1, p), o.Lv_BörTemp(1, p) - 1);
           EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(1, p), o.Lv_MinTillatenTemp(1, p) + 0.5f);
           EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(2, p), o.Lv_MinTillatenTemp(2, p) + 2);
         }
       }},
      // One value for the whole building moves each user day's own temperatures: the office's
      // lowest allowed 21 °C on workdays and 18 °C on holidays become 20 and 17.
      {"indoor temperature lowered for the whole building", Office, 10, 1, {"0", "0", "0", "0", "-1", "0", "0"},
       NoShares,
       [](const Before&) {
         for (int p = 1; p <= 2; ++p) {
           EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(1, p), 20.0f);
           EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(2, p), 17.0f);
           EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp(2, p), 25.0f);
         }
       }},
      // New values replace both user days' with those of the first.
      {"new indoor temperatures for the whole building", Office, 10, 2, {"26", "0", "22", "0", "20", "0", "0"},
       NoShares,
       [](const Before&) {
         for (int d = 1; d <= 2; ++d)
           for (int p = 1; p <= 2; ++p) {
             EXPECT_FLOAT_EQ(Lv().Lv_MaxTillatenTemp(d, p), 26.0f);
             EXPECT_FLOAT_EQ(Lv().Lv_BörTemp(d, p), 22.0f);
             EXPECT_FLOAT_EQ(Lv().Lv_MinTillatenTemp(d, p), 20.0f);
           }
       }},
      {"hot water 24 kWh/m² shared 10 h to 14 h", Dwelling, 11, 3, {"24"}, NoShares,
       [](const Before&) {
         EXPECT_FLOAT_EQ(QVV().Ene(1), 10);
         EXPECT_FLOAT_EQ(QVV().Ene(2), 14);
         EXPECT_FLOAT_EQ(QVV().Ene(0), 24);
         EXPECT_EQ(QVV().Tvvenergic, 0);
       }},
      {"hot water 20 % less", School, 11, 4, {"20"}, NoShares,
       [](const Before& b) {
         EXPECT_FLOAT_EQ(QVV().Ene(1), 0.8f * b.hotWater[1]);
         EXPECT_FLOAT_EQ(QVV().Ene(0), 0.8f * (b.hotWater[1] + b.hotWater[2]));
       }},
      {"hot water 0.6 MWh a year less, shared by the day parts", Office, 11, 2, {"0.6"}, NoShares,
       [](const Before& b) {
         // 600 kWh over 600 m² is 1 kWh/m² a year, shared in proportion 5 to 7.
         const double S = b.hotWater[1] + b.hotWater[2];
         EXPECT_NEAR(QVV().Ene(1), b.hotWater[1] - b.hotWater[1] / S, 1e-5);
         EXPECT_NEAR(QVV().Ene(0), S - 1, 1e-5);
       }},
      {"solar protection 30 % better on the east facade", Office, 12, 1, {"0.3", "0.3", "0.3", "0.3"},
       [](TotalAnalysÅtgärdClass& m) {
         for (int k : {1, 3, 4}) m.fasad(k, 0.0f);
         m.Ground = 0;
         m.ROOF = 0;
       },
       [](const Before& b) {
         const BvInput& o = b.input.bv;
         for (int t = 0; t <= 1; ++t) {
           EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(2, t), 0.7f * o.Bv_ShadeFaktorDir(2, t));
           EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDiff(2, t), 0.7f * o.Bv_ShadeFaktorDiff(2, t));
           EXPECT_EQ(Bv().Bv_ShadeFaktorDir(1, t), o.Bv_ShadeFaktorDir(1, t));
           EXPECT_EQ(Bv().Bv_ShadeFaktorDir(3, t), o.Bv_ShadeFaktorDir(3, t));
         }
       }},
      {"extra losses: radiator heat by day, day and night apart", Dwelling, 14, 1,
       {"5", "-9999", "-9999", "-9999", "-9999", "-9999", "-9999", "-9999", "-9999", "-9999", "-9999", "-9999",
        "-9999", "12", "-9999", "-9999", "1", "0"},
       NoShares,
       [](const Before& b) {
         EXPECT_EQ(Bv().Bv_LossisFactor[0], 5.0f);
         EXPECT_EQ(Bv().Bv_LossisFactor[22], 12.0f);  // hot water by night
         EXPECT_EQ(Bv().Bv_LossisFactor[2], b.input.bv.Bv_LossisFactor[2]);
         EXPECT_EQ(Bv().Bv_LossisSet, 1);
         EXPECT_EQ(Bv().Bv_LossisChoice2, 1);
         EXPECT_EQ(Bv().Bv_LossisChoice1, 0);
         EXPECT_EQ(Bv().Bv_LossisChoice3, 0);
       }},
      {"leakage 20 % less", School, 16, 4, {"20"}, NoShares,
       [](const Before& b) {
         EXPECT_FLOAT_EQ(Bv().Bv_Leaking, 0.8f * b.input.bv.Bv_Leaking);
         EXPECT_FLOAT_EQ(Bv().Bv_Leaking2, 0.8f * b.input.bv.Bv_Leaking2);
         EXPECT_EQ(Bv().Bv_Leakfakt, b.input.bv.Bv_Leakfakt);
       }},
      // The rise with the temperature difference follows the two new figures:
      // (0.05 / 0.03 - 1) / sqrt(20) x 100 = 14.907 % per sqrt(K).
      {"new leakage figures", Office, 16, 3, {"0.03", "0.05"}, NoShares,
       [](const Before&) {
         EXPECT_FLOAT_EQ(Bv().Bv_Leaking, 0.03f);
         EXPECT_FLOAT_EQ(Bv().Bv_Leaking2, 0.05f);
         EXPECT_NEAR(Bv().Bv_Leakfakt, 14.907f, 0.001f);
       }},
      // The office's 0.05 and 0.07 less 0.02: 0.03 and 0.05, the same rise of 14.907.
      {"leakage lowered by a flow", Office, 16, 2, {"0.02"}, NoShares,
       [](const Before&) {
         EXPECT_FLOAT_EQ(Bv().Bv_Leaking, 0.03f);
         EXPECT_FLOAT_EQ(Bv().Bv_Leaking2, 0.05f);
         EXPECT_NEAR(Bv().Bv_Leakfakt, 14.907f, 0.001f);
       }},
      {"leakage lowered by more than it is", Office, 16, 2, {"50"}, NoShares,
       [](const Before& b) {
         EXPECT_EQ(Bv().Bv_Leaking, 0.0f);
         EXPECT_FLOAT_EQ(Bv().Bv_Leaking2, b.input.bv.Bv_Leaking2 - b.input.bv.Bv_Leaking);
       }},
      {"new doors of U 0.8 on the north", Dwelling, 17, 1, {"0.8"},
       [](TotalAnalysÅtgärdClass& m) {
         for (int k = 1; k <= 3; ++k) m.fasad(k, 0.0f);
       },
       [](const Before& b) {
         EXPECT_FLOAT_EQ(Bv().Bv_PortUVal[3], 0.8f);
         EXPECT_EQ(Bv().Bv_PortUVal[0], b.input.bv.Bv_PortUVal[0]);
       }},
  };
}

TEST_F(ApplyMeasures, EachMeasureTypeChangesTheTypeBuildingAsWorkedOutByHand) {
  for (const EffectCase& c : EffectCases()) {
    SCOPED_TRACE(c.what);
    Build(c.building);
    const Before before{CurrentProject().input.get(), {QVV().Ene(0), QVV().Ene(1), QVV().Ene(2)}};
    TotalAnalysÅtgärdClass& m = Measure(c.typ, c.sub, c.data);
    c.shares(m);
    ASSERT_TRUE(Apply());
    EXPECT_EQ(analys_->ÅtgärdOK(1), 1);
    EXPECT_EQ(analys_->ÅtgärdFelText(1), "");
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
    c.check(before);
  }
}

// A change of air flow holds in the run whatever the system: the run computes a constant flow's
// design flow afresh, capped by its highest flow, and lifts it to the hygiene flows; a variable
// flow falls to its hygiene flows, and a water-cooled system runs at them. Workday hygiene 1.5 by
// day and 0.5 by night, holidays 0.8 and 0.8, highest flow 4; the measure's flow 1.0. A project
// file reads the flows back from their typed entries (unit sort 0: as typed).
TEST_F(ApplyMeasures, AChangedAirFlowIsTheFlowTheRunKeeps) {
  struct Case {
    Integer choice;
    Single highest;  // the highest flow after the measure
  };
  for (const Case& c : {Case{1, 1.0f}, Case{2, 4.0f}, Case{3, 4.0f}}) {
    SCOPED_TRACE(c.choice);
    Build(Office);
    BvInput& bv = Bv();
    for (int d = 1; d <= 2; ++d) {
      bv.Bv_Systemval[d] = c.choice;
      bv.Bv_SupplyAirFlow_Max[d] = 4.0f;
      bv.Bv_FlowExcData(d, 1) = "4";
    }
    bv.Bv_HygienFlow(1, 1) = 1.5f, bv.Bv_HygienFlow(1, 2) = 0.5f;
    bv.Bv_HygienFlow(2, 1) = 0.8f, bv.Bv_HygienFlow(2, 2) = 0.8f;
    for (int d = 1; d <= 2; ++d) {
      for (int part = 1; part <= 2; ++part) bv.Bv_FlowExcData(d, 2 + part) = CStr(bv.Bv_HygienFlow(d, part));
    }
    Measure(6, 3, {"1.0", "2"});
    ASSERT_TRUE(Apply());
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
    const Single hygiene[3][3] = {{}, {0.0f, 1.0f, 0.5f}, {0.0f, 0.8f, 0.8f}};
    for (int d = 1; d <= 2; ++d) {
      EXPECT_EQ(Bv().Bv_SupplyAirFlow_Max[d], c.highest);
      EXPECT_FLOAT_EQ(static_cast<Single>(Val(Bv().Bv_FlowExcData(d, 1))), c.highest);
      for (int part = 1; part <= 2; ++part) {
        EXPECT_EQ(Bv().Bv_HygienFlow(d, part), hygiene[d][part]);
        EXPECT_FLOAT_EQ(static_cast<Single>(Val(Bv().Bv_FlowExcData(d, 2 + part))), hygiene[d][part]);
        EXPECT_EQ(Bv().Bv_FlowExcSort(d, 2 + part), 0);
      }
    }
  }
}

TEST_F(ApplyMeasures, ManualAndEmptyMeasuresChangeNothing) {
  Build(Office);
  const Single roof = Bv().Bv_Roof[2];
  const Single fans = Bv().Bv_Fantal[1];
  for (Integer typ : {1, 13}) {
    Measure(typ, 1, {"100", "200"});
    EXPECT_TRUE(Apply());
  }
  EXPECT_EQ(Bv().Bv_Roof[2], roof);
  EXPECT_EQ(Bv().Bv_Fantal[1], fans);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(ApplyMeasures, SystemAndUnitFilesReplaceWhatTheyHold) {
  Build(Office);
  // A climate-control system file with other fan powers.
  const Single fans = Bv().Bv_Fantal[1];
  Bv().Bv_Fantal[1] = 3.25f;
  ASSERT_TRUE(WriteVentSystemFile(Path("system.qns")));
  Bv().Bv_Fantal[1] = fans;
  Measure(6, 1, {Path("system.qns")});
  ASSERT_TRUE(Apply());
  EXPECT_EQ(Bv().Bv_Fantal[1], 3.25f);

  // A heat-supply file and a unit file.
  Primärenergi& supply = *MyPrimEnergy();
  ASSERT_GE(supply.UnitNr, 1);
  const std::string name = supply.Unit(1).Name;
  supply.Unit(1).Name = "från filen";
  ASSERT_TRUE(WriteHeatSystemFile(Path("system.qnh")));
  ASSERT_TRUE(WriteHeatSystemPartFile(Path("enhet.qhp"), 1));
  supply.Unit(1).Name = name;
  const Integer units = supply.UnitNr;

  Measure(8, 1, {Path("system.qnh")});
  ASSERT_TRUE(Apply()) << analys_->ÅtgärdFelText(1) << boxes_.MsgBoxCount();
  EXPECT_EQ(MyPrimEnergy()->Unit(1).Name, "från filen");
  MyPrimEnergy()->Unit(1).Name = name;

  // Added as the first unit, the others one place down.
  Measure(8, 4, {Path("enhet.qhp"), "", "", "", "1", "0"});
  ASSERT_TRUE(Apply()) << analys_->ÅtgärdFelText(1);
  EXPECT_EQ(MyPrimEnergy()->UnitNr, units + 1);
  EXPECT_EQ(MyPrimEnergy()->Unit(1).Name, "från filen");
  EXPECT_EQ(MyPrimEnergy()->Unit(2).Name, name);
  // Replaced in place, then removed.
  MyPrimEnergy()->Unit(1).Name = "gammal";
  Measure(8, 2, {Path("enhet.qhp"), "", "", "", "1", "1"});
  ASSERT_TRUE(Apply());
  EXPECT_EQ(MyPrimEnergy()->UnitNr, units + 1);
  EXPECT_EQ(MyPrimEnergy()->Unit(1).Name, "från filen");
  Measure(8, 3, {"", "", "", "", "0", "1"});
  ASSERT_TRUE(Apply());
  EXPECT_EQ(MyPrimEnergy()->UnitNr, units);
  EXPECT_EQ(MyPrimEnergy()->Unit(1).Name, name);

  // The supply dialog's files: a unit set (".hsu") and one unit (".huu"), stamped with their version.
  MyPrimEnergy()->Unit(1).Name = "ur uppsättningen";
  ASSERT_TRUE(SaveUnitListFile(Path("enheter.HSU"), *MyPrimEnergy()));
  ASSERT_TRUE(SaveUnitFile(Path("enhet.huu"), MyPrimEnergy()->Unit(1)));
  MyPrimEnergy()->Unit(1).Name = name;
  Measure(8, 1, {Path("enheter.HSU")});
  ASSERT_TRUE(Apply()) << analys_->ÅtgärdFelText(1);
  EXPECT_EQ(MyPrimEnergy()->Unit(1).Name, "ur uppsättningen");
  EXPECT_EQ(MyPrimEnergy()->UnitNr, units);
  MyPrimEnergy()->Unit(1).Name = name;
  Measure(8, 4, {Path("enhet.huu"), "", "", "", "2", "0"});
  ASSERT_TRUE(Apply()) << analys_->ÅtgärdFelText(1);
  EXPECT_EQ(MyPrimEnergy()->UnitNr, units + 1);
  EXPECT_EQ(MyPrimEnergy()->Unit(2).Name, "ur uppsättningen");
  EXPECT_EQ(MyPrimEnergy()->Unit(1).Name, name);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);

  // The heat plants the program ships, as the supply window reads them: each put in first.
  const Integer before = MyPrimEnergy()->UnitNr;
  struct Plant {
    const char* file;
    const char* name;
    Integer fuel;
  };
  const Plant plants[] = {{"Fjarrvarme.qn7heatp", "Fjärrvärme", 2},
                          {"Luft-vatten-varmepump.qn7heatp", "Luft/vatten-värmepump", 3},
                          {"Oljepanna.qn7heatp", "Oljepanna", 4},
                          {"Elpanna.qn7heatp", "Elpanna", 3},
                          {"Pelletspanna.qn7heatp", "Pelletspanna", 6}};
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.file);
    Measure(8, 4, {(fs::path(QN7_BUILD_DATA_DIR) / "HeatPlants" / p.file).string(), "", "", "", "1", "0"});
    ASSERT_TRUE(Apply()) << analys_->ÅtgärdFelText(1);
    EXPECT_EQ(MyPrimEnergy()->Unit(1).Name, p.name);
    EXPECT_EQ(MyPrimEnergy()->Unit(1).FuelNr, p.fuel);
    Measure(8, 3, {"", "", "", "", "1", "1"});
    ASSERT_TRUE(Apply());
  }
  EXPECT_EQ(MyPrimEnergy()->UnitNr, before);
  // A heat-plant file whose record is damaged adds nothing and says it cannot be read.
  {
    std::ofstream damaged(Path("trasig.qn7heatp"), std::ios::binary);
    damaged << "QN7 HEATPLANT FILE\r\nId=0\r\nName=Trasig\r\nNr=0\r\nUnit=E91303ZZ\r\n";
  }
  Measure(8, 4, {Path("trasig.qn7heatp"), "", "", "", "1", "0"});
  EXPECT_FALSE(Apply());
  EXPECT_EQ(analys_->ÅtgärdFelText(1).rfind("Kan inte läsa filen", 0), 0u) << analys_->ÅtgärdFelText(1);
  EXPECT_EQ(MyPrimEnergy()->UnitNr, before);
  EXPECT_EQ(MyPrimEnergy()->Unit(1).Name, name);
}

// A unit measure that fails after it has taken a unit out (moved to a place past the end of the
// list) leaves the supply's units as they were: the same units in the same places, as many.
TEST_F(ApplyMeasures, AUnitMeasureFailingHalfWayLeavesTheUnitsAsTheyWere) {
  Build(Office);
  ASSERT_TRUE(WriteHeatSystemPartFile(Path("enhet.qhp"), 1));
  // Two units told apart by their names.
  Measure(8, 4, {Path("enhet.qhp"), "", "", "", "1", "0"});
  ASSERT_TRUE(Apply()) << analys_->ÅtgärdFelText(1);
  const Integer count = MyPrimEnergy()->UnitNr;
  ASSERT_GE(count, 2);
  std::vector<std::string> names;
  for (Integer u = 1; u <= count; ++u) {
    MyPrimEnergy()->Unit(u).Name = "enhet " + std::to_string(u);
    names.push_back(MyPrimEnergy()->Unit(u).Name);
  }
  // Place count + 2 is past the list's end even after a unit is put in.
  const std::string past = std::to_string(count + 2);
  struct Case {
    const char* what;
    Integer sub;
    std::string place;  // the new place, data 5
    std::string old;    // the place taken out or replaced, data 6
  };
  const Case cases[] = {
      {"moved from place 1 past the end: taken out, then not put in", 2, past, "1"},
      {"replaced past the end", 2, past, past},
      {"put in past the end", 4, past, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Measure(8, c.sub, {Path("enhet.qhp"), "", "", "", c.place, c.old});
    EXPECT_FALSE(Apply());
    EXPECT_EQ(analys_->ÅtgärdFelText(1), "Åtgärd nr 1: Plats " + past + " för enhet är ej giltig!");
    ASSERT_EQ(MyPrimEnergy()->UnitNr, count);
    for (Integer u = 1; u <= count; ++u)
      EXPECT_EQ(MyPrimEnergy()->Unit(u).Name, names[static_cast<std::size_t>(u - 1)]) << "place " << u;
  }
}

// A measure that fails leaves the building exactly as it was and says why.
TEST_F(ApplyMeasures, AFailingMeasureIsNotAppliedAtAll) {
  struct Case {
    const char* what;
    Integer typ, sub;
    std::vector<std::string> data;
    std::vector<int> answers;
    const char* reason;  // the start of ÅtgärdFelText
    std::size_t boxes;
    Integer abort;
  };
  const Case cases[] = {
      {"no system file", 6, 1, {"/ingen/sådan.qns"}, {}, "Kan inte hitta filen '/ingen/sådan.qns'", 1, 0},
      {"no heat-supply file", 8, 1, {"/ingen/sådan.qnh"}, {}, "Kan inte hitta filen '/ingen/sådan.qnh'", 0, 0},
      {"no unit file to replace with", 8, 2, {"/ingen/sådan.qhp", "", "", "", "2", "2"}, {},
       "Kan inte hitta filen '/ingen/sådan.qhp'", 0, 0},
      {"no unit file named", 8, 4, {"", "", "", "", "1", "0"}, {}, "Åtgärd nr 1: Ingen information om indatafil för enhet!", 1,
       0},
      {"no unit file to add", 8, 4, {"/ingen/enhet.qhp", "", "", "", "1", "0"}, {},
       "Åtgärd nr 1: Hittar inte indatafilen:/ingen/enhet.qhp", 1, 0},
      {"an unknown facade subtype", 2, 7, {"0.5", "10"}, {}, "Åtgärd nr 1: undertyp 7 ej implementerad", 1, 0},
      {"a place that is no number", 8, 3, {"", "", "", "", "x", "1"}, {}, "Åtgärd nr 1:Type mismatch", 1, 0},
      {"a layer of U 0 on the slab", 5, 2, {"0"}, {}, "Åtgärd nr 1:Division by zero", 1, 0},
      {"a slab factor that is no number", 5, 1, {"0,8 mm"}, {}, "Åtgärd nr 1:Type mismatch", 1, 0},
      // The load table and the two-zone switch are set before the subtype is found unknown.
      {"an unknown load subtype, stopped", 7, 9, {"2", "2", "1", "1", "", "", "", "", "1"}, {vbYes},
       "Åtgärd nr 1: typ 7 med undertyp 9 finns ej implementerad", 1, -1},
      {"an unknown type, stopped", 18, 1, {}, {vbYes}, "Åtgärd nr 1: typ 18", 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(Dwelling);
    const ProjectInput before = CurrentProject().input.get();
    const Integer units = MyPrimEnergy()->UnitNr;
    Measure(c.typ, c.sub, c.data);
    for (int answer : c.answers) boxes_.QueueAnswer(answer);
    EXPECT_FALSE(Apply());
    EXPECT_EQ(analys_->ÅtgärdOK(1), 0);
    EXPECT_EQ(analys_->ÅtgärdFelText(1).rfind(c.reason, 0), 0u) << analys_->ÅtgärdFelText(1);
    EXPECT_EQ(boxes_.MsgBoxCount(), c.boxes);
    EXPECT_EQ(analys_->AnalysisAbort, c.abort);
    EXPECT_EQ(Bv().Bv_Base[2], before.bv.Bv_Base[2]);
    EXPECT_EQ(Bv().Bv_Wall(0, 2), before.bv.Bv_Wall(0, 2));
    EXPECT_EQ(Bv().Bv_Leaking, before.bv.Bv_Leaking);
    EXPECT_EQ(Bl().Bl_Wall[0], before.bl.Bl_Wall[0]);
    EXPECT_EQ(Bl().Bl_TwoZone, before.bl.Bl_TwoZone);
    EXPECT_EQ(Lv().Lv_Load.at(1, 1, 1, 1, 1), before.lv.Lv_Load.at(1, 1, 1, 1, 1));
    EXPECT_EQ(Lv().Lv_Load.at(1, 1, 1, 2, 1), before.lv.Lv_Load.at(1, 1, 1, 2, 1));
    EXPECT_EQ(MyPrimEnergy()->UnitNr, units);
  }
}

TEST_F(ApplyMeasures, AnErrorHalfWayTakesBackWhatWasChangedBeforeIt) {
  Build(Office);
  // A layer in series on every facade: the east wall has no U-value, so 1 / U fails there, after
  // the south wall has taken its new value.
  Bv().Bv_Wall(1, 2) = 0;
  const Single south = Bv().Bv_Wall(0, 2);
  Bl().Bl_Wall[0] = 1;  // the facade measure marks its walls 4 first
  Measure(2, 2, {"0.15"});
  EXPECT_FALSE(Apply());
  EXPECT_EQ(analys_->ÅtgärdFelText(1), "Åtgärd nr 1:Division by zero");
  EXPECT_EQ(Bv().Bv_Wall(0, 2), south);
  EXPECT_EQ(Bl().Bl_Wall[0], 1);
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, "ERROR");
}

TEST_F(ApplyMeasures, AnUnknownSubtypeAnsweredNoBecomesTheFirstSubtype) {
  Build(Office);
  const Single roof = Bv().Bv_Roof[2];
  TotalAnalysÅtgärdClass& m = Measure(4, 9, {"0.5"});
  boxes_.QueueAnswer(vbNo);
  EXPECT_TRUE(Apply());
  EXPECT_EQ(m.UnderTyp, 1);
  EXPECT_FLOAT_EQ(Bv().Bv_Roof[2], roof / 2);
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, "ERROR");
  EXPECT_EQ(boxes_.Records()[0].prompt,
            "För åtgärd nr 1 är angiven som typ nr 4 med under klass nr 9 Denna finns ej implementerad ännu! "
            "Vill du avbryta?");
  // An unknown type answered No is made a manual measure: nothing applied, nothing asked again.
  TotalAnalysÅtgärdClass& unknown = Measure(18, 3, {});
  boxes_.Clear();
  boxes_.QueueAnswer(vbNo);
  EXPECT_TRUE(Apply());
  EXPECT_EQ(unknown.typ, 1);
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
}

TEST_F(ApplyMeasures, AnInputErrorIsShownOncePerMeasureAndStopsTheRunWhenAsked) {
  Build(School);
  Measure(8, 3, {"", "", "", "", "0", "0"});
  analys_->ExitIfError_Auto = 1;
  EXPECT_FALSE(Apply());
  EXPECT_FALSE(SetTotalAnalysFaktorer(*analys_, 1));
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].title, "FEL I INDATA");
  EXPECT_EQ(boxes_.Records()[0].prompt, "Åtgärd nr 1: Plats 0 för enhet som ska tas bort är ej giltig!");
  EXPECT_EQ(analys_->AnalysisAbort, -1);
  EXPECT_EQ(analys_->FelVisad(1, 1), 1);
}

// The load rules mark a load that differs between the user days (the two-zone switch) or between
// summer and winter (per user day and room type); a load the same everywhere marks nothing.
TEST_F(ApplyMeasures, LoadMeasuresMarkWhatTheyMakeDiffer) {
  struct Case {
    const char* what;
    std::vector<std::string> data;
    Integer twoZone, seasons1, seasons2;
  };
  const Case cases[] = {
      {"summer and winter alike", {"0.9", "0.8", "0.9", "0.8"}, 0, 0, 0},
      {"winter differs", {"0.9", "0.8", "0.7", "0.8"}, 0, 1, 1},
      {"user days alike the year round", {"0.9", "0.8", "0.9", "0.8", "", "", "", "", "1"}, 0, 0, 0},
      {"user days differ", {"0.9", "0.8", "0.7", "0.8", "", "", "", "", "1"}, 1, 0, 0},
      // All eight given: the user days compared pair by pair, the seasons of each user day.
      {"eight: only user day 2's winter differs", {"1", "1", "1", "1", "1", "1", "1", "0.5", "", "1"}, 1, 0, 1},
      {"eight: the winter differs alike on both user days", {"1", "1", "1", "1", "0.5", "1", "0.5", "1", "", "1"}, 0, 1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(School);
    Bl().Bl_TwoZone = 0;
    for (int d = 1; d <= 2; ++d) Lv().LI_Different_in_Year.at(d, 1, 1) = 0;
    Measure(7, 1, c.data);
    ASSERT_TRUE(Apply());
    EXPECT_EQ(Bl().Bl_TwoZone, c.twoZone);
    EXPECT_EQ(Lv().LI_Different_in_Year.at(1, 1, 1), c.seasons1);
    EXPECT_EQ(Lv().LI_Different_in_Year.at(2, 1, 1), c.seasons2);
  }
}

TEST_F(ApplyMeasures, FurtherRulesOfTheFanLeakageHotWaterAndShading) {
  Build(Office);
  const BvInput before = Bv();
  const Single hotWater1 = QVV().Ene(1);
  // The fan power follows the flow to the power 1.5: twice the flow gives 2^1.5 = 2.828 times.
  Measure(6, 777, {CStr(2 * before.Bv_SupplyAirFlow_Dim[1]), "", "", "1"});
  ASSERT_TRUE(Apply());
  EXPECT_NEAR(Bv().Bv_Fantal[1], before.Bv_Fantal[1] * 2.8284271, 1e-5);
  EXPECT_EQ(Bv().Bv_Fantal[2], Bv().Bv_Fantal[1]);
  // 10 % less fan power on user day 1 only.
  Measure(6, 777, {"10", "", "", "3"});
  const Single fans2 = Bv().Bv_Fantal[2];
  ASSERT_TRUE(Apply());
  EXPECT_NEAR(Bv().Bv_Fantal[1], before.Bv_Fantal[1] * 2.8284271 * 0.9, 1e-5);
  EXPECT_EQ(Bv().Bv_Fantal[2], fans2);
  // Leakage: a factor above 1 changes nothing, new values replace both.
  Measure(16, 1, {"1.5"});
  ASSERT_TRUE(Apply());
  EXPECT_EQ(Bv().Bv_Leaking, before.Bv_Leaking);
  Measure(16, 3, {"0.3", "0.4"});
  ASSERT_TRUE(Apply());
  EXPECT_FLOAT_EQ(Bv().Bv_Leaking, 0.3f);
  EXPECT_FLOAT_EQ(Bv().Bv_Leaking2, 0.4f);
  // Hot water by a factor.
  Measure(11, 1, {"0,5"});
  ASSERT_TRUE(Apply());
  EXPECT_FLOAT_EQ(QVV().Ene(1), hotWater1 / 2);
  // New shading values and their temperatures on the covered half of every facade.
  TotalAnalysÅtgärdClass& shade = Measure(12, 3, {"0.2", "0.4", "0.6", "0.8", "18", "24"});
  shade.Andel = 0.5f;
  shade.Ground = 1;
  ASSERT_TRUE(Apply());
  for (int f = 0; f <= 4; ++f) {
    SCOPED_TRACE(f);
    EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(f, 0), 0.5f * before.Bv_ShadeFaktorDir(f, 0) + 0.5f * 0.2f);
    EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDiff(f, 1), 0.5f * before.Bv_ShadeFaktorDiff(f, 1) + 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(Bv().Bv_ShadeOnTemp(f, 1), 0.5f * before.Bv_ShadeOnTemp(f, 1) + 0.5f * 24);
  }
  EXPECT_EQ(Bv().Bv_ShadeFaktorDir(-1, 0), before.Bv_ShadeFaktorDir(-1, 0));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
