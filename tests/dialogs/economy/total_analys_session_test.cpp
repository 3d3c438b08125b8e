// The measures window's working copy apart from its widgets: what opening takes from the project
// and the settings, what the list commands ask before they change it, what OK and Cancel leave in
// the project, and a run on the window's copy whose saving follows from the physics.
#include "dialogs/economy/total_analys_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "calc/steady_climate_fixture.h"
#include "common/app_state.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/pricing.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "platform/progress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using namespace analysis;

void ThreeMeasures(TotalAnalysClass& a) {
  a.Gruppnamn(2, 1) = "Fönster";
  const char* names[] = {"Tak", "Fönster", "Fläktar"};
  for (int m = 1; m <= 3; ++m) a.Åtgärd(m).Namn = names[m - 1];
  a.Åtgärd(2).KombinationsIndex = 1;
  a.AntalÅtgärder = 3;
}

class MeasuresWindowSession : public test::StateTest {};

TEST_F(MeasuresWindowSession, OpeningCopiesTheAnalysisAndTheFavouritesAndOkPutsThemBack) {
  ThreeMeasures(ProjectTotalAnalys());
  ProjectTotalAnalys().AntalBrukstider = 3;
  ProjectTotalAnalys().BrukstidsTid(2) = 30.0f;
  ProjectTotalAnalys().LägstaLönsamhet = 4.0f;
  popt().TotalAnalys_Fav_Ant = 2;
  popt().TotalAnalys_Fav_Name(1) = "Kontor om";
  popt().TotalAnalys_Fav_File(1) = "K2";
  Pv().Pv_ChangeTime = 0;
  TotalAnalysSession s;
  s.Load();
  EXPECT_EQ(s.Work().ExitIfError_Auto, 1);
  EXPECT_EQ(s.KnownMeasureCount, 3);
  EXPECT_EQ(s.FavCount, 2);
  EXPECT_EQ(s.FavName[1], "Kontor om");
  EXPECT_EQ(s.LifeCount, 3);
  EXPECT_EQ(s.LifeYears[2], 30.0f);
  EXPECT_EQ(s.Limit(1), 4.0f);
  EXPECT_EQ(s.Entries(), (std::vector<std::string>{"1 - Tak", "2 - Fönster Tillhör Kombinationsgrupp 1 (Fönster)",
                                                   "3 - Fläktar"}));
  // The copy is the window's own: the project's analysis is not touched by an edit.
  s.Work().Åtgärd(1).Namn = "Vind";
  s.Limit(1) = 6.0f;
  s.FavFile[1] = "K3";
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Namn, "Tak");
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  s.Ok();
  EXPECT_FALSE(s.HasWork());
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Namn, "Vind");
  EXPECT_EQ(ProjectTotalAnalys().LägstaLönsamhet, 6.0f);
  EXPECT_EQ(popt().TotalAnalys_Fav_File(1), "K3");
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
}

TEST_F(MeasuresWindowSession, CancelLeavesTheProjectAsItWas) {
  ThreeMeasures(ProjectTotalAnalys());
  Pv().Pv_ChangeTime = 0;
  TotalAnalysSession s;
  s.Load();
  ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(vbYes);
  ASSERT_TRUE(s.Delete(1));
  s.Work().Gruppnamn(2, 1) = "Annat";
  s.Cancel();
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, 3);
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Namn, "Tak");
  EXPECT_EQ(ProjectTotalAnalys().Gruppnamn(2, 1), "Fönster");
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  // After Cancel a new copy is empty, never the dropped one.
  EXPECT_EQ(s.Work().AntalÅtgärder, 0);
}

TEST_F(MeasuresWindowSession, DeleteAndCopyAskFirstAndRenumberTheList) {
  TotalAnalysSession s;
  ThreeMeasures(s.Work());
  ScriptedMessageBoxes boxes;
  boxes.QueueAnswers({vbNo, vbYes, vbNo, vbYes});
  EXPECT_FALSE(s.Delete(2));
  EXPECT_EQ(s.Work().AntalÅtgärder, 3);
  ASSERT_TRUE(s.Delete(2));
  // The old measure 3 is measure 2 now.
  EXPECT_EQ(s.Entries(), (std::vector<std::string>{"1 - Tak", "2 - Fläktar"}));
  EXPECT_FALSE(s.Copy(1));
  ASSERT_TRUE(s.Copy(1));
  EXPECT_EQ(s.Entries(), (std::vector<std::string>{"1 - Tak", "2 - Tak", "3 - Fläktar"}));
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Vill du ta bort åtgärd nr 2 (Fönster)",
                                                       "Vill du ta bort åtgärd nr 2 (Fönster)",
                                                       "Vill du skapa kopia av åtgärd nr 1 (Tak)",
                                                       "Vill du skapa kopia av åtgärd nr 1 (Tak)"}));
  EXPECT_EQ(boxes.Records().front().title, "Ta bort!");
  EXPECT_EQ(boxes.Records().back().title, "Klona!");
  // Outside the list nothing is asked.
  EXPECT_FALSE(s.Delete(0));
  EXPECT_FALSE(s.Copy(4));
  EXPECT_EQ(boxes.MsgBoxCount(), 4u);
}

// The English program asks in English: question and title of each box.
TEST_F(MeasuresWindowSession, TheQuestionsFollowTheLanguage) {
  struct Case {
    const char* language;
    const char* deletePrompt;
    const char* deleteTitle;
    const char* copyPrompt;
    const char* copyTitle;
  };
  const Case cases[] = {
      {"svenska", "Vill du ta bort åtgärd nr 2 (Fönster)", "Ta bort!", "Vill du skapa kopia av åtgärd nr 1 (Tak)", "Klona!"},
      {"english", "Do you want to delete measure no. 2 (Fönster)", "Delete!", "Do you want to make a copy of measure no. 1 (Tak)",
       "Clone!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    popt().Language().LanguageName = c.language;
    TotalAnalysSession s;
    ThreeMeasures(s.Work());
    ScriptedMessageBoxes boxes;
    boxes.QueueAnswers({vbNo, vbNo});
    EXPECT_FALSE(s.Delete(2));
    EXPECT_FALSE(s.Copy(1));
    ASSERT_EQ(boxes.Records().size(), 2u);
    EXPECT_EQ(boxes.Records()[0].prompt, c.deletePrompt);
    EXPECT_EQ(boxes.Records()[0].title, c.deleteTitle);
    EXPECT_EQ(boxes.Records()[1].prompt, c.copyPrompt);
    EXPECT_EQ(boxes.Records()[1].title, c.copyTitle);
  }
}

class MeasuresWindowRun : public test::SteadyClimateCases {};

// The roof at half its U-value for 1000 kr over 10 years, heat and electricity at the prices given.
TotalAnalysClass RoofAtHalfItsUValue(Single heatPrice, Single elPrice = 1.0f) {
  TotalAnalysClass project;
  project.PrisVärme = heatPrice;
  project.PrisEl = elPrice;
  project.ValKod = 2;
  project.AntalBrukstider = 1;
  project.BrukstidsTid(1) = 10.0f;
  TotalAnalysÅtgärdClass& roof = project.Åtgärd(1);
  roof.Namn = "Tak";
  roof.typ = 4;
  roof.UnderTyp = 1;
  roof.Data(1, "0,5");
  roof.kostnad = 1000.0f;
  roof.KostnadSort = 0;
  roof.Brukstid = 1;
  return project;
}

TEST_F(MeasuresWindowRun, ARoofAtHalfItsUValueSavesHalfItsConductanceTimesTheDegreeHours) {
  // Every hour at 0 degC, the rooms at 21 degC, no gains, no leakage, no air system: the heat is
  // the conductance times 21 K times 8760 h, and halving the roof's U-value saves half of its share.
  Prepare(test::SteadyCase{"Roof", 0.0f, 21.0f, 0.0f, 0, 0.0f, 0.0f, 1.0f});
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  ScriptedMessageBoxes boxes;
  TotalAnalysClass project = RoofAtHalfItsUValue(0.5f);
  ProjectTotalAnalys().CopyOf(project);
  const double u = Bv().Bv_Roof[2];
  const double area = Bv().Bv_Roof[0];
  ASSERT_GT(u * area, 0.0);

  TotalAnalysSession s;
  s.Load();
  NullProgress progress;
  ASSERT_EQ(s.Run(false, true, false, progress), TotalAnalysSession::RunEnd::Done);
  TotalAnalysClass& w = s.Work();
  EXPECT_EQ(w.AntalImplementeringar, 1);
  EXPECT_EQ(s.ImplementationCount, 1);
  EXPECT_EQ(s.AnalysisRun, 1);
  EXPECT_EQ(w.KombineraÅtgärder, -1);
  // Heat = conductance x degree-hours: half the roof's U A, 21 K, 8760 h, in kWh.
  const double saving = 0.5 * u * area * 21.0 * 8760.0 / 1000.0;
  EXPECT_NEAR(EnergiBesparing(w, 2, 1), saving, 0.01 * saving);
  // The run worked on copies: the project and its own analysis are as they were until OK.
  EXPECT_EQ(Bv().Bv_Roof[2], static_cast<Single>(u));
  EXPECT_EQ(ProjectTotalAnalys().AntalImplementeringar, 0);
  s.Ok();
  EXPECT_EQ(ProjectTotalAnalys().AntalImplementeringar, 1);
  EXPECT_NEAR(EnergiBesparing(ProjectTotalAnalys(), 2, 1), saving, 0.01 * saving);
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

// The price panel's choices as OK stores them on the working copy, and the yearly money saving
// of the roof measure that follows: the heat saved times the price, a tariff of energy fees only
// pricing it at its fee.
TEST_F(MeasuresWindowRun, PricesAndTariffsSetTheMoneySavingOfTheHeatSaved) {
  Prepare(test::SteadyCase{"Roof", 0.0f, 21.0f, 0.0f, 0, 0.0f, 0.0f, 1.0f});
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  ScriptedMessageBoxes boxes;
  const double u = Bv().Bv_Roof[2];
  const double area = Bv().Bv_Roof[0];
  // Half the roof's conductance over 21 K and 8760 h, in kWh.
  const double saved = 0.5 * u * area * 21.0 * 8760.0 / 1000.0;
  const struct {
    const char* name;
    Single price;  // kr/kWh typed in the panel
    bool tariff;
    double expected;  // kr a year
  } cases[] = {{"0,50 kr/kWh", 0.5f, false, 0.5 * saved},
               {"1,00 kr/kWh", 1.0f, false, 1.0 * saved},
               {"tariff of 0,80 kr/kWh", 0.5f, true, 0.8 * saved}};
  for (const auto& c : cases) {
    TotalAnalysClass project = RoofAtHalfItsUValue(c.price);
    ProjectTotalAnalys().CopyOf(project);
    TotalAnalysSession s;
    s.Load();
    TotalAnalysClass& w = s.Work();
    if (c.tariff) {
      Taxesystem_Class& t = w.PrisVärmeTaxeSystem();
      for (int k = 0; k <= 4; ++k) {
        t.EffektPris(k) = 0.0f;
        t.FastPris(k) = 0.0f;
        for (int season = 1; season <= 3; ++season) t.EnergiPris(season, k) = 0.8f;
      }
      w.PrisVärmeTaxeUseSystem = 1;
    }
    NullProgress progress;
    ASSERT_EQ(s.Run(false, true, false, progress), TotalAnalysSession::RunEnd::Done) << c.name;
    EXPECT_NEAR(Besparing(w, 2, 1), c.expected, 0.01 * c.expected) << c.name;
    // The payback time of the 1000 kr roof follows: cost over the yearly saving.
    EXPECT_NEAR(1000.0 / Besparing(w, 2, 1), 1000.0 / c.expected, 0.01 * 1000.0 / c.expected) << c.name;
    // OK hands the tariff and its choice back with the analysis.
    s.Ok();
    EXPECT_EQ(ProjectTotalAnalys().PrisVärmeTaxeUseSystem, c.tariff ? 1 : 0) << c.name;
    if (c.tariff) {
      EXPECT_EQ(ProjectTotalAnalys().PrisVärmeTaxeSystem().EnergiPris(2, 3), 0.8f);
    }
  }
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

// An analysis that prices every kWh at 0 kr says so before it runs, and runs only on a Yes. Heat
// priced by the heating units, a tariff or any fixed price of its own is a price.
TEST_F(MeasuresWindowRun, AnAnalysisOfNoPricesAsksBeforeItRuns) {
  for (const char* file : {"svenska.cod", "english.cod"})
    EXPECT_EQ(test::ShippedTextNumbers(file).count(kAllPricesZeroText), 1u) << file;
  Prepare(test::SteadyCase{"Roof", 0.0f, 21.0f, 0.0f, 0, 0.0f, 0.0f, 1.0f});
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  const std::string question = "Alla energipriser i analysen är 0 kr/kWh";
  popt().Language().SetStrings(kAllPricesZeroText, question);
  const struct {
    const char* what;
    std::function<void(TotalAnalysClass&)> price;
    bool asks;
    int answer;
  } cases[] = {
      {"nothing priced, No", [](TotalAnalysClass&) {}, true, vbNo},
      {"nothing priced, Yes", [](TotalAnalysClass&) {}, true, vbYes},
      {"heat by the heating units", [](TotalAnalysClass& a) { a.PrisVärmeVal = 1; }, false, 0},
      {"a heat tariff", [](TotalAnalysClass& a) { a.PrisVärmeTaxeUseSystem = 1; }, false, 0},
      {"an electricity tariff", [](TotalAnalysClass& a) { a.PrisElTaxeUseSystem = 1; }, false, 0},
      {"cooling at 0.50 kr/kWh", [](TotalAnalysClass& a) { a.PrisKyla = 0.5f; }, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedMessageBoxes boxes;
    if (c.asks) boxes.QueueAnswer(c.answer);
    TotalAnalysClass project = RoofAtHalfItsUValue(0.0f, 0.0f);
    project.PrisVärmeVal = 0;
    project.PrisKyla = 0.0f;
    ProjectTotalAnalys().CopyOf(project);
    TotalAnalysSession s;
    s.Load();
    // As the window's price panel stores them on its working copy.
    c.price(s.Work());
    NullProgress progress;
    const bool runs = !c.asks || c.answer == vbYes;
    const TotalAnalysSession::RunEnd end = s.Run(false, true, false, progress);
    EXPECT_EQ(end == TotalAnalysSession::RunEnd::Refused, !runs);
    const std::vector<std::string> prompts = boxes.Prompts();
    EXPECT_EQ(std::count(prompts.begin(), prompts.end(), question), c.asks ? 1 : 0);
    EXPECT_EQ(s.AnalysisRun, runs ? 1 : 0);
  }
}

}  // namespace
}  // namespace qn7
