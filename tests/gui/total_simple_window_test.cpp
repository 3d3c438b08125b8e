// The simple total analysis window as the developer test window opens it: the calculated building
// as the ground case and a calculated variant with a better roof, whose energy follows from the
// physics; the places of the analysis with the building stored for one of them; the analysis in
// a .tos file; pictures of the window and its panels in both languages.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/measures/measure_apply.h"
#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/steady_climate_fixture.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/economy/total_simple.h"
#include "gui/test_window_entry.h"
#include "model/input/bv_input.h"
#include "platform/dialogs.h"
#include "platform/system_values.h"
#include "runtime/convert.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

QDir TotalSimpleShots() {
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  return shots;
}

class GuiTotalSimple : public test::SteadyClimateCases {
 protected:
  void SetUp() override {
    test::SteadyClimateCases::SetUp();
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    opened_.DeleteOpenedSince();
    TotalAnalyse_Simple_Class empty;
    CopySimpleAnalysisWhole(ProgramSimpleAnalysis(), empty);
    std::error_code ec;
    fs::remove_all(AppDataFolder() / "QN7" / "TOTAL", ec);
    test::SteadyClimateCases::TearDown();
  }
  Total_Simple_Form* OpenFromTheTestWindow() {
    if (!test::ClickTestWindowEntry(34, "TotalAnalys II")) return nullptr;
    QApplication::processEvents();
    return Total_Simple_Form::Loaded();
  }
  // Variants "Variant 1" ... of the window's fresh new-variant fields.
  static void TakeVariants(Total_Simple_Form* w, int count) {
    for (int k = 1; k <= count; ++k) {
      w->NewMeasure->click();
      w->Name_Text[1]->setText(QString("Variant %1").arg(k));
      w->ok[1]->click();
    }
  }
  static double Shown(const QLineEdit* box) { return std::stod(box->text().toStdString()); }
  static void UseLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // Six variants named by their place, in the program's analysis.
  static void SixVariants() {
    TotalAnalyse_Simple_Class six;
    six.Name = "Kontor 2030";
    six.SetMeasures_NrOf(6);
    for (int i = 1; i <= 6; ++i) six.Measures(i)->Cost = 10.0f * static_cast<Single>(i);
    CopySimpleAnalysisWhole(ProgramSimpleAnalysis(), six);
  }

  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogsScope_{dialogs_};
  test::OpenWindowsBefore opened_;
};

TEST_F(GuiTotalSimple, AVariantWithHalfTheRoofsUValueUsesHalfItsConductanceTimesTheDegreeHoursLess) {
  // Every hour at 0 degC, the rooms at 21 degC, no gains, no leakage, no air system, a boiler of
  // efficiency 1: the bought heat is the conductance times 21 K times 8760 h.
  Prepare(test::SteadyCase{"Roof", 0.0f, 21.0f, 0.0f, 0, 0.0f, 0.0f, 1.0f});
  Run();
  Total_Simple_Form* w = OpenFromTheTestWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->NewMeasure->isVisibleTo(w));
  w->Name_Text[0]->setText("Kontor tak");
  EXPECT_EQ(w->Session().TS.Name, "Kontor tak");
  w->Grund_Command->click();
  EXPECT_TRUE(w->NewMeasure->isVisibleTo(w));
  const double ground = w->Session().TS.Measures(0)->CalcData.Energy.ActValue.Total.Energy_m2;

  const double u = Bv().Bv_Roof[2];
  const double area = Bv().Bv_Roof[0];
  ASSERT_GT(u * area, 0.0);
  Bv().Bv_Roof[2] = static_cast<Single>(0.5 * u);
  Run();
  w->NewMeasure->click();
  ASSERT_TRUE(w->Property->isVisibleTo(w));
  EXPECT_EQ(w->Investeringskostnads_Text->text(), "0");
  EXPECT_EQ(w->Maintenance_Text->text(), "0");
  EXPECT_EQ(w->LifeTime_Text->text(), "50");
  w->Name_Text[1]->setText("Halvt U tak");
  w->Investeringskostnads_Text->setText("250");
  // A life that is no number is refused and nothing is taken.
  w->LifeTime_Text->setText("länge");
  const std::size_t before = boxes_.MsgBoxCount();
  w->ok[1]->click();
  ASSERT_EQ(boxes_.MsgBoxCount(), before + 1);
  EXPECT_NE(boxes_.Records().back().prompt.find("länge"), std::string::npos);
  EXPECT_TRUE(w->Property->isVisibleTo(w));
  EXPECT_EQ(w->Session().Alternativ.Measures_NrOf(), 0);
  w->LifeTime_Text->setText("40");
  Bv().KalkylInst.EnergyCost.at(0) = 0.8f;
  Bv().KalkylInst.EnergyCost.at(1) = 0.8f;
  Bv().KalkylInst.Kalkylränta = 4.0f;
  w->ok[1]->click();
  EXPECT_FALSE(w->Property->isVisibleTo(w));
  ASSERT_TRUE(w->AlternitivList->isVisibleTo(w));
  EXPECT_FALSE(w->Alt_VScroll->isVisibleTo(w));
  EXPECT_TRUE(w->Text1[0]->isVisibleTo(w));
  EXPECT_FALSE(w->Text1[1]->isVisibleTo(w));
  EXPECT_EQ(w->Text1[0]->text().toStdString(), "Halvt U tak");
  EXPECT_EQ(Shown(w->Investering_Text[0]), 250.0);
  EXPECT_EQ(w->Session().Alternativ.Measures(1)->LifeTime, 40.0f);
  // Heat = conductance x degree-hours: half the roof's U A, 21 K, 8760 h, in kWh a year (the
  // status record holds the run's year figures as they come).
  const double saving = 0.5 * u * area * 21.0 * 8760.0 / 1000.0;
  EXPECT_NEAR(ground - Shown(w->Saving_Text[0]), saving, 0.01 * saving);
  // At 0.8 kr/kWh and 4 %: NPV = -I + S (1 - 1.04^-40) / 0.04 in kkr.
  const double yearly = saving * 0.8 / 1000.0;
  const double npv = -250.0 + yearly * (1.0 - std::pow(1.04, -40.0)) / 0.04;
  EXPECT_NEAR(Shown(w->NUValue_Text[0]), npv, 0.01 * std::abs(npv) + 0.01);
  for (int r = 0; r < Total_Simple_Form::kRows; ++r) {
    EXPECT_FALSE(w->Select_Alternative[r]->isEnabled());
    EXPECT_EQ(w->Select_Alternative[r]->toolTip().toStdString(), popt().Language().Strings(9242));
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), before + 1);
}

// The variant's boxes with texts no figure of theirs can be: an investment below 0 or of 10³⁰ kr,
// a maintenance cost of 10³⁰, a life of 0 or over 1000 years, no number. Each is refused with a
// message, the panel stays and no alternative is taken; figures in range, a lowered maintenance
// cost among them, are.
// An alternative's yearly saving, present value and internal rate against the ground case, by
// hand: S = saved kWh x price / 1000 kkr, NPV = -I + (S - M)(1 - (1 + r)^-n) / r, and at the
// internal rate that sum is 0.
TEST(SimpleAlternativePricing, PresentValueAndInternalRateFollowTheAnnuityOfTheNetSaving) {
  const struct {
    double heatSaved, elSaved;  // kWh a year
    Single cost, maintenance, life, rate;
  } cases[] = {{40000.0, 0.0, 250.0f, 5.0f, 40.0f, 4.0f},
               {0.0, 20000.0, 100.0f, 0.0f, 20.0f, 6.0f},
               {25000.0, 10000.0, 300.0f, 2.0f, 30.0f, 0.0f},
               {1000.0, 0.0, 500.0f, 0.0f, 10.0f, 5.0f},    // a heavy loss: 0.5 a year for 500
               {10000.0, 0.0, 60.0f, 0.0f, 10.0f, 4.0f},    // 5 a year for 60: a loss of about 3 %
               {0.0, 0.0, 100.0f, 5.0f, 20.0f, 4.0f}};      // nothing saved, upkeep added: never repays
  const SimpleAlternativePrices prices{0.5f, 1.5f, 0.0f};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cost);
    TotalAnalyse_Simple_Measure_Class ground, alternative;
    ground.CalcData.HeatingEnergy.ActValue.Total.Energy_m2 = static_cast<Single>(c.heatSaved + 5000.0);
    alternative.CalcData.HeatingEnergy.ActValue.Total.Energy_m2 = 5000.0f;
    ground.CalcData.HotwaterElectic.ActValue.Total.Energy_m2 = static_cast<Single>(c.elSaved);
    alternative.Cost = c.cost;
    alternative.Maintenance = c.maintenance;
    alternative.LifeTime = c.life;
    SimpleAlternativePrices p = prices;
    p.rate = c.rate;
    PriceSimpleAlternative(ground.CalcData, alternative, p);
    const double S = (c.heatSaved * 0.5 + c.elSaved * 1.5) / 1000.0;
    EXPECT_NEAR(alternative.Saving, S, 1e-4 * S);
    const double net = S - c.maintenance, r = c.rate / 100.0;
    const auto annuity = [&](double rr) { return rr == 0.0 ? c.life : (1.0 - std::pow(1.0 + rr, -c.life)) / rr; };
    const double npv = -c.cost + net * annuity(r);
    EXPECT_NEAR(alternative.Nuvalue, npv, 0.002 + 1e-5 * std::abs(npv));
    if (!(net > 0.0)) {
      EXPECT_EQ(alternative.Rent, kNeverRepaysRate);
      continue;
    }
    // A loss has its negative rate (0 would read as breaking even), a gain its positive one.
    if (net * c.life < c.cost) {
      EXPECT_LT(alternative.Rent, 0.0f);
    } else {
      EXPECT_GT(alternative.Rent, 0.0f);
    }
    EXPECT_NEAR(-c.cost + net * annuity(alternative.Rent / 100.0), 0.0, 0.002 * c.cost);
  }
}

TEST_F(GuiTotalSimple, TheVariantsBoxesRefuseWhatIsNoFigureOfTheirsAndTakeNothing) {
  Prepare(test::SteadyCase{"Roof", 0.0f, 21.0f, 0.0f, 0, 0.0f, 0.0f, 1.0f});
  Run();
  Total_Simple_Form* w = OpenFromTheTestWindow();
  ASSERT_NE(w, nullptr);
  w->Grund_Command->click();
  w->NewMeasure->click();
  ASSERT_TRUE(w->Property->isVisibleTo(w));
  const struct {
    QLineEdit* box;
    std::vector<const char*> refused;
    const char* taken;
  } variantBoxes[] = {{w->Investeringskostnads_Text, {"", "abc", "-1", "1e30"}, "1.5e3"},
                      {w->Maintenance_Text, {"abc", "1e30", "-1e11"}, "-2,5"},
                      {w->LifeTime_Text, {"0", "abc", "1001"}, "40"}};
  for (const auto& b : variantBoxes) b.box->setText(QString::fromUtf8(b.taken));
  for (const auto& b : variantBoxes) {
    SCOPED_TRACE(b.box->objectName().toStdString());
    for (const char* text : b.refused) {
      SCOPED_TRACE(text);
      b.box->setText(QString::fromUtf8(text));
      const std::size_t before = boxes_.MsgBoxCount();
      w->ok[1]->click();
      EXPECT_EQ(boxes_.MsgBoxCount(), before + 1);
      EXPECT_TRUE(w->Property->isVisibleTo(w));
      EXPECT_EQ(w->Session().Alternativ.Measures_NrOf(), 0);
    }
    b.box->setText(QString::fromUtf8(b.taken));
  }
  w->ok[1]->click();
  EXPECT_FALSE(w->Property->isVisibleTo(w));
  ASSERT_EQ(w->Session().Alternativ.Measures_NrOf(), 1);
  EXPECT_EQ(w->Session().Alternativ.Measures(1)->Cost, 1500.0f);
  EXPECT_EQ(w->Session().Alternativ.Measures(1)->Maintenance, -2.5f);
  EXPECT_EQ(w->Session().Alternativ.Measures(1)->LifeTime, 40.0f);
}

TEST_F(GuiTotalSimple, APlaceStoresACopyOfTheBuildingAndTheAnalysisGoesToATosFileAndBack) {
  ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
  const std::string projectFile = appState().Ps_AktuelProjectFile;
  const bool changed = appState().Pl_InputChanged;
  const Single roofU = Bv().Bv_Roof[2];
  SixVariants();
  Total_Simple_Form* w = OpenFromTheTestWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Name_Text[0]->text().toStdString(), "Kontor 2030");
  w->StoreFile->click();
  ASSERT_TRUE(w->Edit_Picture->isVisibleTo(w));
  EXPECT_FALSE(w->MNU_Arkiv->menuAction()->isVisible());
  // One place more than the analysis has measures.
  ASSERT_EQ(w->Nummer_List->count(), 8);
  EXPECT_EQ(w->Nummer_List->item(0)->text().toStdString(), "Utgångsbyggnad");
  EXPECT_EQ(w->Nummer_List->item(7)->text().toStdString(), "Åtgärd nr 7");
  w->Nummer_List->setCurrentRow(7);
  emit w->Nummer_List->itemClicked(w->Nummer_List->item(7));
  EXPECT_TRUE(w->Delete->isVisibleTo(w));
  EXPECT_TRUE(w->Upp_Command->isVisibleTo(w));
  EXPECT_FALSE(w->Down_Command->isVisibleTo(w));
  ASSERT_TRUE(w->QN7->isVisibleTo(w));
  w->QN7->click();
  const fs::path copy = AppDataFolder() / "QN7" / "TOTAL" / "Kontor 2030" / "Fil_007";
  ASSERT_TRUE(fs::exists(copy));
  // The copy is written beside; the open project keeps its path and state.
  EXPECT_EQ(appState().Ps_AktuelProjectFile, projectFile);
  EXPECT_EQ(appState().Pl_InputChanged, changed);
  w->Nummer_List->setCurrentRow(1);
  emit w->Nummer_List->itemClicked(w->Nummer_List->item(1));
  EXPECT_FALSE(w->Upp_Command->isVisibleTo(w));
  EXPECT_TRUE(w->Down_Command->isVisibleTo(w));
  w->ok[0]->click();
  EXPECT_FALSE(w->Edit_Picture->isVisibleTo(w));
  EXPECT_TRUE(w->MNU_Arkiv->menuAction()->isVisible());
  EXPECT_EQ(ProgramSimpleAnalysis().Measures_NrOf(), 7);

  const std::string tos = (folder_.path() / "kontor.tos").string();
  dialogs_.QueueSave(tos);
  w->MNUStore->trigger();
  ASSERT_TRUE(fs::exists(tos));
  w->Name_Text[0]->setText("Annat");
  dialogs_.QueueOpen(tos);
  w->MNU_Load->trigger();
  EXPECT_EQ(w->Name_Text[0]->text().toStdString(), "Kontor 2030");
  EXPECT_EQ(w->Session().TS.Measures_NrOf(), 7);
  EXPECT_EQ(w->Session().TS.Measures(6)->Cost, 60.0f);

  // The copy is a project file the reader takes: the same roof.
  Bv().Bv_Roof[2] = 0.0f;
  storageState().Ps_QuietLoad = 1;
  OpenProjectFile(copy.string(), 0);
  EXPECT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(Bv().Bv_Roof[2], roofU);
}

TEST_F(GuiTotalSimple, AlternativesBeyondFifteenAreReachedWithTheScrollBar) {
  Total_Simple_Form* w = OpenFromTheTestWindow();
  ASSERT_NE(w, nullptr);
  w->Grund_Command->click();
  for (int k = 1; k <= 16; ++k) {
    w->NewMeasure->click();
    w->Name_Text[1]->setText(QString("Variant %1").arg(k));
    w->ok[1]->click();
    // Below 15 variants every one has its row and the bar stays hidden; from 15 on it shows.
    EXPECT_EQ(w->Alt_VScroll->isVisibleTo(w), k >= 15) << k;
  }
  EXPECT_EQ(w->Alt_VScroll->maximum(), 2);
  EXPECT_EQ(w->Text1[0]->text().toStdString(), "Variant 1");
  EXPECT_EQ(w->Text1[14]->text().toStdString(), "Variant 15");
  w->Alt_VScroll->setValue(1);
  EXPECT_EQ(w->Text1[0]->text().toStdString(), "Variant 2");
  EXPECT_EQ(w->Text1[14]->text().toStdString(), "Variant 16");
}

// Checked alternatives go after the question, the later ones moving up; No keeps them; a check
// stays with its alternative when the bar moves the rows.
TEST_F(GuiTotalSimple, CheckedAlternativesAreRemovedAfterTheQuestionAndChecksFollowTheScrolledRows) {
  Total_Simple_Form* w = OpenFromTheTestWindow();
  ASSERT_NE(w, nullptr);
  w->Grund_Command->click();
  TakeVariants(w, 16);
  const auto names = [&] {
    std::vector<std::string> n;
    for (int i = 1; i <= w->Session().Alternativ.Measures_NrOf(); ++i) n.push_back(w->Session().Alternativ.Measures(i)->Name);
    return n;
  };
  w->Select_Check[1]->setChecked(true);    // Variant 2
  w->Alt_VScroll->setValue(1);
  ASSERT_EQ(w->Text1[0]->text().toStdString(), "Variant 2");
  EXPECT_TRUE(w->Select_Check[0]->isChecked());
  EXPECT_FALSE(w->Select_Check[1]->isChecked());
  ASSERT_EQ(w->Text1[14]->text().toStdString(), "Variant 16");
  w->Select_Check[14]->setChecked(true);
  w->Alt_VScroll->setValue(0);
  EXPECT_TRUE(w->Select_Check[1]->isChecked());
  EXPECT_FALSE(w->Select_Check[0]->isChecked());
  w->Session().Alternativ.Change = false;
  boxes_.QueueAnswer(vbNo);
  const std::size_t before = boxes_.MsgBoxCount();
  w->Delete_alternative->click();
  ASSERT_EQ(boxes_.MsgBoxCount(), before + 1);
  EXPECT_EQ(boxes_.Records().back().prompt, popt().Language().Strings(9241));
  EXPECT_EQ(names().size(), 16u);
  EXPECT_FALSE(w->Session().Alternativ.Change);
  boxes_.QueueAnswer(vbYes);
  w->Delete_alternative->click();
  std::vector<std::string> expected;
  for (int k = 1; k <= 15; ++k)
    if (k != 2) expected.push_back("Variant " + std::to_string(k));
  EXPECT_EQ(names(), expected);
  EXPECT_TRUE(w->Session().Alternativ.Change);
  // Fourteen left: every one in its row, the bar hidden, no check left over.
  EXPECT_FALSE(w->Alt_VScroll->isVisibleTo(w));
  EXPECT_EQ(w->Text1[1]->text().toStdString(), "Variant 3");
  EXPECT_FALSE(w->Text1[14]->isVisibleTo(w));
  for (int r = 0; r < 14; ++r) EXPECT_FALSE(w->Select_Check[r]->isChecked()) << r;
  // Nothing checked: no question, nothing goes.
  const std::size_t asked = boxes_.MsgBoxCount();
  w->Delete_alternative->click();
  EXPECT_EQ(boxes_.MsgBoxCount(), asked);
  EXPECT_EQ(names().size(), 14u);
}

TEST_F(GuiTotalSimple, TheWindowAndItsPanelsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    SixVariants();
    Total_Simple_Form* w = OpenFromTheTestWindow();
    ASSERT_NE(w, nullptr);
    const QDir shots = TotalSimpleShots();
    const QString suffix = QString::fromUtf8(language);
    EXPECT_TRUE(SaveShot(w->grab(), shots.filePath("Total_Simple_Form_" + suffix + ".png")));
    w->Grund_Command->click();
    w->NewMeasure->click();
    EXPECT_TRUE(SaveShot(w->grab(), shots.filePath("Total_Simple_Form_Property_" + suffix + ".png")));
    w->ok[1]->click();
    EXPECT_TRUE(SaveShot(w->grab(), shots.filePath("Total_Simple_Form_AlternitivList_" + suffix + ".png")));
    w->StoreFile->click();
    w->Nummer_List->setCurrentRow(3);
    emit w->Nummer_List->itemClicked(w->Nummer_List->item(3));
    EXPECT_TRUE(SaveShot(w->grab(), shots.filePath("Total_Simple_Form_Edit_Picture_" + suffix + ".png")));
    EXPECT_TRUE(w->Delete_alternative->isEnabled());
    for (QPushButton* b : {w->Command2, w->Command4, w->Command3}) {
      EXPECT_FALSE(b->isEnabled());
      EXPECT_EQ(b->toolTip().toStdString(), popt().Language().Strings(9242));
    }
    QPointer<Total_Simple_Form> window = w;
    w->CloseMeny->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
  }
}

}  // namespace
}  // namespace qn7::gui
