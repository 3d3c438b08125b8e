// The preset measure lists as their tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/measure/measure_details.h"
#include "economy/measures/cost_groups.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/presets.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/loads/qvv_class.h"
#include "support/source_tree_language.h"
#include "model/supply/heat_supply_file.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

struct Row {
  const char* name;
  Integer typ, sub;
  std::vector<double> data;  // as read back
  Integer kostnadSort;
  Single kostnad;
  Integer brukstid, komb, ejKomb;
  const char* source;
};

const Row kOffice[] = {
    {"Bättre fasadisolering", 2, 3, {0.13, 10}, 4, 260, 3, 0, 0, ""},
    {"Bättre takisolering", 4, 3, {0.09, 10}, 5, 366, 3, 0, 0, ""},
    {"Bättre grundisolering", 5, 3, {0.1, 0}, 6, 330, 3, 0, 0, ""},
    {"FTX 70%", 6, 2, {70, -20}, 3, 111, 2, 0, 1, ""},
    {"FTX 90%", 6, 2, {90, -20}, 3, 48, 2, 0, 1, "Leverantörer"},
    // Solar factor first, then the U-value, as the measure text says: g 0.3, U 1.0.
    {"Bättre fönster", 3, 1, {0.3, 1, 100}, 7, 500, 3, 0, 0, ""},
    {"Behovsstyrd ventilation", 6, 3, {1, 2}, 3, 216, 1, 0, 0, "Leverantörer"},
    {"Fastighetselåtgärder belysningsenergi", 7, 4, {1, 50}, 3, 17, 1, 0, 0, "Byggherrar"},
    {"Fastighetselåtgärder Ventilation", 6, 5, {1.5}, 3, 4.5f, 1, 0, 0, "Byggherrar"},
    // A unit file (no number) added first in the heat supply; 4500 kr per m² of the roof it covers.
    {"Solceller", 8, 4, {0, 0, 0, 0, 1, 0}, 5, 4500, 2, 0, 0, "Leverantörer, SSE"},
    // The leakage times 0.08 / 0.13: tighter on any building, never leakier.
    {"Tätare klimatskal", 16, 1, {0.6153846}, 1, 0, 3, 0, 0, "Leverantörer, SSE"},
};

const Row kSchool[] = {
    // Two decimals: 0.185 and 0.123 are written 0,19 and 0,12.
    // A facade measure, as its name says: typ 3 is the windows'.
    {"Tilläggsisolering av fasad med 200 mm isolering", 2, 2, {0.19, 10}, 4, 2000, 3, 0, 0,
     "Energi i bebyggelsen - resultat från projektet BETSI"},
    {"Tilläggsisolering tak", 4, 2, {0.12, 10}, 5, 114, 3, 0, 0, ""},
    {"Fönsterbyte", 3, 1, {0.3, 1, 100}, 7, 7000, 3, 1, 0, ""},
    {"Tätare klimatskal", 16, 2, {0.06}, 1, 0, 3, 1, 0, "Leverantörer, SSE"},
    kOffice[4], kOffice[5], kOffice[6], kOffice[7], kOffice[8], kOffice[9],
};

const Row kFlats[] = {
    {"Bättre fasadisolering", 2, 3, {0.13, 10}, 5, 260, 3, 0, 0, ""},
    {"Bättre takisolering", 4, 3, {0.1, 10}, 6, 366, 3, 0, 0, ""},
    {"Bättre grundisolering", 5, 3, {0.13, 0}, 7, 330, 3, 0, 0, ""},
    {"FTX 70%", 6, 2, {70, -20}, 4, 6, 2, 0, 1, ""},
    {"FTX 90%", 6, 2, {90, -20}, 4, 15, 2, 0, 1, "Leverantörer"},
    {"Bättre fönster", 3, 1, {0.6, 1, 100}, 8, 500, 3, 0, 0, ""},
    {"Behovsstyrd ventilation", 6, 3, {0.25, 0}, 9, 3150, 1, 0, 0, "Leverantörer"},
    {"Bättre styrning värme", 10, 1, {0, 0, 0, 0, -2, -2}, 4, 3, 1, 0, 0, "Energibesiktning av byggnader, SIS Förlag"},
    {"Fastighetselåtgärder Ventilation", 6, 3, {-1}, 4, 4.5f, 1, 1, 0, "Byggherrar"},
    {"Fastighetselåtgärder belysningsenergi", 7, 4, {50}, 4, 0, 1, 1, 0, "Byggherrar"},
    {"Individuell mätning tvv", 11, 4, {20}, 9, 2400, 1, 0, 0, ""},
    // 70 % less hot water; 20 kWh/m2 x 1000 m2 of hot water a year, 70 % of it from collectors of
    // 400 kWh/m2 at 4000 kr/m2: 14000 / 400 x 4000 = 140,000 kr.
    {"Solvärme", 11, 4, {70}, 0, 140000, 2, 0, 0, "Leverantörer, SSE"},
    kOffice[9],
    kOffice[10],
    {"Byte till fjärrkyla", 6, 4, {}, 1, 0, 3, 0, 0, ""},
};

class Presets : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Roof[0] = 432;
    Bv().Bv_Totalyta = 1000;
    QVV().SetEne(1, 8);
    QVV().SetEne(2, 12);
    QVV().SetEne(0, 20);
    // Twenty measures before: the presets release them.
    for (int m = 1; m <= 20; ++m) a_.Åtgärd(m).Namn = "gammal";
    a_.AntalÅtgärder = 20;
    a_.Gruppnamn(2, 2) = "egen";
    a_.GruppKostnad(2, 2) = 12;
    a_.GruppKostnadsSort(2, 2) = 1;
  }
  void ExpectList(const Row* rows, int n) {
    ASSERT_EQ(a_.AntalÅtgärder, n);
    for (int slot = 1; slot <= n; ++slot) {
      const Row& r = rows[slot - 1];
      SCOPED_TRACE(slot);
      TotalAnalysÅtgärdClass& m = a_.Åtgärd(slot);
      EXPECT_EQ(m.Namn, r.name);
      EXPECT_EQ(m.Help(1), r.name);
      EXPECT_EQ(m.Parent, &a_);
      EXPECT_EQ(m.nr, slot);
      EXPECT_EQ(m.typ, r.typ);
      EXPECT_EQ(m.UnderTyp, r.sub);
      ASSERT_EQ(m.DataAntal(), static_cast<Integer>(r.data.size()));
      for (std::size_t k = 0; k < r.data.size(); ++k) EXPECT_DOUBLE_EQ(NumValueH(m.Data(static_cast<Integer>(k + 1))), r.data[k]) << k;
      EXPECT_EQ(m.KostnadSort, r.kostnadSort);
      EXPECT_EQ(m.kostnad, r.kostnad);
      EXPECT_EQ(m.Brukstid, r.brukstid);
      EXPECT_EQ(m.KombinationsIndex, r.komb);
      EXPECT_EQ(m.EjKombinationsIndex, r.ejKomb);
      EXPECT_EQ(m.Help(2), r.source);
    }
    for (int slot = n + 1; slot <= 20; ++slot) EXPECT_FALSE(a_.HasÅtgärd(slot)) << slot;
    EXPECT_EQ(a_.AntalBrukstider, 3);
    EXPECT_EQ(a_.BrukstidsTid(1), 15.0f);
    EXPECT_EQ(a_.BrukstidsTid(2), 20.0f);
    EXPECT_EQ(a_.BrukstidsTid(3), 40.0f);
    EXPECT_EQ(a_.BrukstidsFärg(1), 16711680);
    EXPECT_EQ(a_.BrukstidsFärg(3), 255);
    EXPECT_EQ(a_.SolarAreaRoof, 1);
    EXPECT_EQ(a_.SolarArea, 432.0f);
    EXPECT_EQ(a_.Gruppnamn(3, 1), "Värmeåtervinning");
    EXPECT_EQ(a_.GruppKostnadsSort(3, 1), 3);
    EXPECT_EQ(a_.Gruppnamn(2, 2), "egen");
    EXPECT_EQ(a_.GruppKostnad(2, 2), 12.0f);
  }
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  TotalAnalysClass a_;
};

TEST_F(Presets, TheOfficePackageServesOfficesAndNewSchools) {
  for (void (*preset)(TotalAnalysClass&) : {Set_Kontor_Nybyggnation, Set_Kontor_Ombyggnad, Set_Skola_Nybyggnation}) {
    SetUp();
    preset(a_);
    ExpectList(kOffice, 11);
    // Parameter texts as a Swedish user types them.
    EXPECT_EQ(a_.Åtgärd(1).Data(1), "0,13");
    EXPECT_EQ(a_.Åtgärd(4).Data(2), "-20,00");
    EXPECT_EQ(a_.Åtgärd(9).Data(1), "1,5");
    EXPECT_NE(a_.Åtgärd(7).Help(3).find("BETSI    15  Sänkning"), std::string::npos);
  }
}

// Made while the program speaks English, the packages' measures carry English names; their
// figures are the Swedish list's.
TEST_F(Presets, AnEnglishAnalysisNamesThePackagesMeasuresInEnglish) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  Set_Kontor_Nybyggnation(a_);
  ASSERT_EQ(a_.AntalÅtgärder, 11);
  EXPECT_EQ(a_.Åtgärd(1).Namn, "Better facade insulation");
  EXPECT_EQ(a_.Åtgärd(2).Namn, "Better roof insulation");
  EXPECT_EQ(a_.Åtgärd(10).Namn, "Solar cells");
  EXPECT_EQ(a_.Åtgärd(11).Namn, "Tighter building envelope");
  EXPECT_EQ(a_.Åtgärd(1).kostnad, 260.0f);
  for (int m = 1; m <= 11; ++m) EXPECT_NE(a_.Åtgärd(m).Namn, kOffice[m - 1].name) << m;
}

TEST_F(Presets, TheSchoolRenovationPackage) {
  Set_Skola_Ombyggnad(a_);
  ExpectList(kSchool, 10);
  EXPECT_EQ(a_.Gruppnamn(2, 1), "Fönsterbyten");
  EXPECT_EQ(a_.GruppKostnadsSort(2, 1), 0);
}

TEST_F(Presets, TheBlockOfFlatsPackage) {
  for (void (*preset)(TotalAnalysClass&) : {Set_Flerbostadshus_Nybyggnation, Set_Flerbostadshus_Ombyggnad}) {
    SetUp();
    preset(a_);
    ExpectList(kFlats, 15);
    EXPECT_EQ(a_.Åtgärd(6).Data(2), "1,00");
    EXPECT_EQ(a_.Gruppnamn(2, 1), "Fastighetselåtgärder");
    EXPECT_EQ(a_.GruppKostnad(2, 1), 4.5f);
    EXPECT_EQ(a_.GruppKostnadsSort(2, 1), 3);
    EXPECT_EQ(a_.Åtgärd(9).Help(3), "Eleffektivitet i ventilationssystem förbättras SFP sänks med 1 kW/(m3/s). ");
    // The collectors are a hot-water measure and the cells a unit of the heat supply, whose file
    // holds their details: neither carries the details of a measure of its own.
    EXPECT_EQ(a_.Åtgärd(12).AntalDetaljer(), 0);
    EXPECT_EQ(a_.Åtgärd(13).AntalDetaljer(), 0);
  }
}

// What the presets' window and tightness measures do to a building is what their texts say:
// windows of U 1.0 and solar factor 0.3 (from U 1.5, g 0.6); a leakage from 0.13 to 0.08 air
// changes an hour in the office, 0.06 lower in the school, the facade's U-value untouched.
TEST_F(Presets, TheWindowAndTightnessMeasuresDoWhatTheirTextsSay) {
  struct Case {
    void (*preset)(TotalAnalysClass&);
    int window, tightness;
    Single leakage;
  };
  const Case cases[] = {{Set_Kontor_Ombyggnad, 6, 11, 0.08f}, {Set_Skola_Ombyggnad, 3, 4, 0.07f}};
  for (const Case& c : cases) {
    SetUp();
    c.preset(a_);
    BvInput& bv = Bv();
    for (int d = 0; d <= 3; ++d) {
      bv.Bv_Window(d, 0) = 10.0f, bv.Bv_Window(d, 1) = 0.6f, bv.Bv_Window(d, 2) = 1.5f;
      bv.Bv_Wall(d, 2) = 0.32f;
    }
    bv.Bv_Leaking = 0.13f, bv.Bv_Leaking2 = 0.13f;
    for (int i : {c.window, c.tightness}) {
      TotalAnalysÅtgärdClass& m = a_.Åtgärd(i);
      m.Andel = 1.0f;
      for (Integer f = 0; f <= 5; ++f) m.fasad(f, 1.0f);
      ASSERT_TRUE(SetTotalAnalysFaktorer(a_, static_cast<Integer>(i))) << i << " " << a_.ÅtgärdFelText(i);
    }
    for (int d = 0; d <= 3; ++d) {
      EXPECT_FLOAT_EQ(bv.Bv_Window(d, 2), 1.0f) << d;
      EXPECT_FLOAT_EQ(bv.Bv_Window(d, 1), 0.3f) << d;
      EXPECT_FLOAT_EQ(bv.Bv_Wall(d, 2), 0.32f) << d;
    }
    EXPECT_NEAR(bv.Bv_Leaking, c.leakage, 1e-6f);   // office 0.08; school 0.13 - 0.06
    EXPECT_NEAR(bv.Bv_Leaking2, c.leakage, 1e-6f);
  }
}

// The school's "200 mm isolering" on the facade, "U=0,185" less as its text says: a layer of U
// 0.19 (two decimals) in series with each wall, 1 / (1 / 0.32 + 1 / 0.19) = 1 / 8.3882 = 0.119216,
// the windows untouched; its 10 % tightens the leakage by each facade's share of the envelope,
// 20 m² of wall in each of four directions and a roof of 432 m²: 0.13 x (1 - 0.1 x 20 / 512)^4
// = 0.13 x 0.984468 = 0.127981.
TEST_F(Presets, TheSchoolsFacadeInsulationIsAFacadeMeasure) {
  Set_Skola_Ombyggnad(a_);
  BvInput& bv = Bv();
  for (int d = 0; d <= 3; ++d) {
    bv.Bv_Wall(d, 0) = 20.0f, bv.Bv_Wall(d, 2) = 0.32f;
    bv.Bv_Window(d, 0) = 5.0f, bv.Bv_Window(d, 2) = 1.5f;
  }
  bv.Bv_Leaking = bv.Bv_Leaking2 = 0.13f;
  TotalAnalysÅtgärdClass& m = a_.Åtgärd(1);
  m.Andel = 1.0f;
  for (Integer f = 0; f <= 5; ++f) m.fasad(f, 1.0f);
  ScriptedMessageBoxes shown;
  ASSERT_TRUE(SetTotalAnalysFaktorer(a_, 1)) << a_.ÅtgärdFelText(1);
  EXPECT_TRUE(shown.Prompts().empty()) << shown.Prompts().front();
  for (int d = 0; d <= 3; ++d) {
    EXPECT_NEAR(bv.Bv_Wall(d, 2), 0.119216f, 1e-5f) << d;
    EXPECT_EQ(bv.Bv_Window(d, 2), 1.5f) << d;
  }
  EXPECT_NEAR(bv.Bv_Leaking, 0.127981f, 1e-5f);
  // Priced by the facade's area without its windows: 4 x (20 - 5) = 60 m².
  EXPECT_FLOAT_EQ(BuildingDetail(m).CalcArea(), 60.0f);
}

// The solar cells are a unit of the heat supply over the whole roof, facing south at 45 degrees,
// read from a file named by that area: a package set up on a building of another roof writes a
// file of its own and leaves the first as it was.
TEST_F(Presets, TheSolarCellsAreAUnitOverTheRoof) {
  Set_Kontor_Nybyggnation(a_);
  const std::string first = a_.Åtgärd(10).Data(1);
  Bv().Bv_Roof[0] = 100;
  TotalAnalysClass other;
  Set_Flerbostadshus_Nybyggnation(other);
  const std::string second = other.Åtgärd(13).Data(1);
  EXPECT_NE(first, second);
  const struct {
    std::string file;
    Single area;
  } cases[] = {{first, 432.0f}, {second, 100.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    PrimärEnergiUnits unit;
    ASSERT_TRUE(LoadUnitFile(c.file, unit));
    EXPECT_EQ(unit.Heater_Nr, 14);
    EXPECT_EQ(unit.SolarArea, c.area);
    EXPECT_EQ(unit.SolarDirection, 0);
    EXPECT_EQ(unit.SolarInClin, 45);
  }
}

// "Tappvattenvärmebehovet minskas med 70 %": the day's 8 and the night's 12 kWh/m2 become 2.4
// and 3.6, 6 in all.
TEST_F(Presets, TheSolarCollectorsTakeSeventyPerCentOfTheHotWater) {
  Set_Flerbostadshus_Ombyggnad(a_);
  ASSERT_TRUE(SetTotalAnalysFaktorer(a_, 12)) << a_.ÅtgärdFelText(12);
  EXPECT_NEAR(QVV().Ene(1), 2.4f, 1e-5f);
  EXPECT_NEAR(QVV().Ene(2), 3.6f, 1e-5f);
  EXPECT_NEAR(QVV().Ene(0), 6.0f, 1e-5f);
}

TEST_F(Presets, AlaterRoofChangeLeavesTheSolarArea) {
  Set_Kontor_Nybyggnation(a_);
  Bv().Bv_Roof[0] = 10;
  EXPECT_EQ(a_.SolarArea, 432.0f);
}

}  // namespace
}  // namespace qn7
