// The result bar-diagram options as a user meets them, over the office's result window: opened
// from the screen-options command and a right click on the bar chart, the unit, cost and axis
// choices redrawing the chart by hand figures, the number format previewed in the figures, the
// prices window's wait, refused boxes, the bar names, the settings file read back, and its
// pictures in both languages.
#include "gui/dialogs/results/option_res.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>
#include <string>

#include "app/menu_commands.h"
#include "calc/diagram_pane.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/economy/costs_konstants.h"
#include "gui/event_wait.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/results/res.h"
#include "gui/results/result_window_ref.h"
#include "gui/shipped_office_fixture.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/result_bar_store.h"
#include "model/supply/heat_supply.h"
#include "platform/chart_control.h"
#include "support/language_number_signs.h"
#include "results/system_view_refresh.h"
#include "results/window/chart_interaction.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_refresh.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7::gui {
namespace {

class GuiOptionRes : public test::ShippedOfficeWindowTest {
 protected:
  void AfterStart() override { InstallResultWindowLinks(); }
  void SetUp() override {
    ShippedOfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    popt().IniFileFolder = folder_.path().string();
    popt().DontUseReg = 1;
    // The energy bars with the figures beside them, the electricity split into its parts.
    popt().Precentation_Mode_G = 1;
    popt().Precentation_Mode_D = 1;
    popt().StaplesPropShowInternalElec = 1;
    popt().StaplesPropNrOfCol = 1;
    InstallOptionResOpeners();
    main_ = std::make_unique<Grunden>();
    main_->resize(1200, 800);
    main_->show();
    QApplication::processEvents();
    ASSERT_NE(ShowResultWindow(), nullptr);
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    auto* timer = Result()->findChild<QTimer*>(QStringLiteral("CalcTimer"));
    ASSERT_NE(timer, nullptr);
    if (timer->isActive()) {
      ASSERT_TRUE(test::WaitForSignal(timer, &QTimer::timeout));
    }
    QApplication::processEvents();
    boxes.Clear();
  }
  void TearDown() override {
    delete OptionRes::Loaded();
    delete CostsKonstants::Loaded();
    delete ResultWindow();
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chartInteractionLinks() = chart_;
    RegisterMenuCommand("MNUScreenOptions", nullptr);
    runDriverLinks() = driver_;
    diagramPaneSurfaces() = panes_;
    resultWindowCommands() = commands_;
    resultWindowLinks() = windowLinks_;
    resultRefreshLinks() = refresh_;
    ShippedOfficeWindowTest::TearDown();
  }
  static Res* Result() { return qobject_cast<Res*>(ResultWindow()); }
  OptionRes* Open() {
    EXPECT_TRUE(RunMenuCommand("MNUScreenOptions"));
    return Settled(OptionRes::Loaded());
  }
  // OK, and the result window built again on the stored choices.
  static void Ok(OptionRes* w) {
    QPointer<OptionRes> window = w;
    w->StaplesProbOk->click();
    ASSERT_TRUE(Gone(window));
    QApplication::processEvents();
    ASSERT_NE(Result(), nullptr);
  }
  // The value bar 1 of the drawn bar chart has in the series captioned by language text `text`.
  static double Bar1(int text) {
    const ChartGrid grid = ChartOf(Result()->form(), "ChartEP").ChartData();
    for (int c = 1; c < grid.Cols(); ++c)
      if (grid.At(0, c).ToString() == popt().Language().Strings(static_cast<Integer>(text))) return grid.At(1, c).ToDouble();
    ADD_FAILURE() << "no series " << text;
    return 0;
  }
  static QValueAxis* ValueAxisOfTheChart() {
    auto* chart = qobject_cast<QtChartControl*>(Result()->form().FindControl("ChartEP"));
    if (chart == nullptr) return nullptr;
    for (QAbstractAxis* axis : chart->chart()->axes(Qt::Vertical))
      if (auto* value = qobject_cast<QValueAxis*>(axis)) return value;
    return nullptr;
  }
  static void Choose(QComboBox* list, int item) {
    list->setCurrentIndex(item);
    emit list->activated(item);
  }
  std::filesystem::path Ini() const { return folder_.path() / "QN7.INI"; }

  std::unique_ptr<Grunden> main_;
  const ChartInteractionLinks chart_ = chartInteractionLinks();
  const RunDriverLinks driver_ = runDriverLinks();
  const DiagramPaneSurfaces panes_ = diagramPaneSurfaces();
  const ResultWindowCommands commands_ = resultWindowCommands();
  const ResultWindowLinks windowLinks_ = resultWindowLinks();
  const ResultRefreshLinks refresh_ = resultRefreshLinks();
};

TEST_F(GuiOptionRes, TheScreenOptionsCommandAndARightClickOnTheChartOpenItAndTheMainWindowWaits) {
  OptionRes* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  EXPECT_FALSE(main_->isEnabled());
  QPointer<OptionRes> window = w;
  w->StaplesProbCancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_TRUE(main_->isEnabled());
  // A button other than the left one over the bars.
  ChartEP_MouseDown(Result()->form(), 2, 0, 100, 100);
  EXPECT_NE(Settled(OptionRes::Loaded()), nullptr);
}

TEST_F(GuiOptionRes, AUnitOrCostChoiceRedrawsTheBarsByHandFigures) {
  const double area = Bv().Bv_Totalyta;
  ASSERT_GT(area, 100.0);
  // The stored bar holds Wh per m² of floor; the chart in kWh/m² shows a thousandth of it.
  const double heatWh = ResultBars().GetStoredData(1, 7).ToDouble();
  ASSERT_GT(heatWh, 1000.0);
  OptionRes* w = Open();
  ASSERT_NE(w, nullptr);
  Choose(w->StaplesPropESortT, 1);
  Ok(w);
  EXPECT_NEAR(Bar1(7016), heatWh / 1000.0, 1e-4 * heatWh / 1000.0);
  // kWh for the whole building: times the floor area; MWh: a thousandth of that.
  w = Open();
  Choose(w->StaplesPropESortT, 5);
  Ok(w);
  const double kWh = heatWh / 1000.0 * area;
  EXPECT_NEAR(Bar1(7016), kWh, 1e-4 * kWh);
  w = Open();
  Choose(w->StaplesPropESortT, 6);
  Ok(w);
  EXPECT_NEAR(Bar1(7016), kWh / 1000.0, 1e-4 * kWh / 1000.0);
  // Energy cost at an own price of 0.75 kr per kWh of heat: whatever the unit shown, kWh of the
  // building times it.
  popt().EnergyCostHeat = 0.75f;
  popt().EnergyCostHeatOwn = 1;
  popt().EnergyCostSort = "kr";
  w = Open();
  w->UseCost[0]->click();
  EXPECT_EQ(w->OutSortE->text().toStdString(), "kr/kWh");
  EXPECT_FALSE(w->HideIns[1]->isVisibleTo(w));
  EXPECT_TRUE(w->HideIns[2]->isVisibleTo(w));
  EXPECT_FALSE(w->HideIns[0]->isVisibleTo(w));
  Ok(w);
  EXPECT_EQ(popt().UseEnergyCost, 1);
  EXPECT_NEAR(Bar1(7016), kWh * 0.75, 1e-4 * kWh);
  // Without the electricity split the costs follow the unit: kr per m² of floor in kWh/m², the
  // building's kr divided by the floor area.
  w = Open();
  w->intELc->setChecked(false);
  Choose(w->StaplesPropESortT, 1);
  Ok(w);
  EXPECT_NEAR(Bar1(7016), kWh * 0.75 / area, 1e-4 * kWh / area);
}

TEST_F(GuiOptionRes, TheAutomaticAxisShowsTheChartsScaleAndAFixedOneReachesTheChart) {
  OptionRes* w = Open();
  ASSERT_NE(w, nullptr);
  if (!w->StaplesPropEAutoT->isChecked()) w->StaplesPropEAutoT->click();
  ASSERT_TRUE(w->StaplesPropEAutoT->isChecked());
  // Grey, read-only, and holding the scale the chart drew, which reaches over the tallest bar.
  EXPECT_FALSE(w->StaplesPropEMaxT->isEnabled());
  const QValueAxis* axis = ValueAxisOfTheChart();
  ASSERT_NE(axis, nullptr);
  const double shownMax = w->StaplesPropEMaxT->text().replace(',', '.').toDouble();
  EXPECT_NEAR(shownMax, axis->max(), 1e-3 * std::abs(axis->max()) + 1e-6);
  const ChartGrid grid = ChartOf(Result()->form(), "ChartEP").ChartData();
  double tallest = 0;
  for (int c = 1; c < grid.Cols(); ++c) tallest += std::max(0.0, grid.At(1, c).ToDouble());
  EXPECT_GE(shownMax, tallest);
  // Unticked: the numbers stay, white and editable.
  const QString kept = w->StaplesPropEMaxT->text();
  w->StaplesPropEAutoT->click();
  EXPECT_TRUE(w->StaplesPropEMaxT->isEnabled());
  EXPECT_EQ(w->StaplesPropEMaxT->text(), kept);
  w->StaplesPropEMaxT->setText("500");
  w->StaplesPropEMinT->setText("0");
  w->StaplesPropELabT->setText("5");
  w->StaplesPropETicT->setText("2");
  Ok(w);
  EXPECT_FLOAT_EQ(popt().StaplesPropEMax, 500.0f);
  EXPECT_EQ(popt().StaplesPropEAuto, 0);
  const ValueScale scale = ChartOf(Result()->form(), "ChartEP").Scale(ChartAxis::Y);
  EXPECT_FALSE(scale.automatic);
  EXPECT_DOUBLE_EQ(scale.maximum, 500.0);
  EXPECT_EQ(scale.majorDivision, 5);
  axis = ValueAxisOfTheChart();
  ASSERT_NE(axis, nullptr);
  EXPECT_DOUBLE_EQ(axis->max(), 500.0);
  EXPECT_EQ(axis->tickCount(), 6);  // five spaces between labelled ticks
}

TEST_F(GuiOptionRes, TheNumberFormatIsPreviewedInTheFiguresAndCancelKeepsIt) {
  popt().ResDecimals = 2;
  OptionRes* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->DigOption[1]->isChecked());
  EXPECT_EQ(w->NrOfDecimal->text().toStdString(), "2");
  const auto figure = [] { return Result()->form().Caption(ControlId("Restot_E", 0)); };
  const std::string sign = popt().SDECIMAL;
  // The figures were drawn whole; choosing the option again shows two decimals at once: the sign
  // and two digits after it.
  ASSERT_EQ(figure().find(sign), std::string::npos) << figure();
  w->DigOption[1]->click();
  std::string shown = figure();
  ASSERT_NE(shown.find(sign), std::string::npos) << shown;
  EXPECT_EQ(shown.size() - shown.find(sign) - sign.size(), 2u) << shown;
  w->DigOption[0]->click();
  EXPECT_EQ(popt().ResDecimals, 0);
  shown = figure();
  EXPECT_EQ(shown.find(sign), std::string::npos) << shown;
  EXPECT_FALSE(w->NrOfDecimal->isEnabled());
  // Typed decimals preview at once as well.
  w->DigOption[1]->click();
  w->NrOfDecimal->setText("3");
  emit w->NrOfDecimal->textEdited("3");
  EXPECT_EQ(popt().ResDecimals, 3);
  w->DigOption[0]->click();
  QPointer<OptionRes> window = w;
  w->StaplesProbCancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(popt().ResDecimals, 0);
}

TEST_F(GuiOptionRes, ARefusedBoxStoresNothingAndKeepsTheWindowOpen) {
  const bool stacking = popt().StaplesPropStacking;
  const Integer bars = popt().StaplesPropNrOfCol;
  OptionRes* w = Open();
  ASSERT_NE(w, nullptr);
  if (w->StaplesPropPAutoT->isChecked()) w->StaplesPropPAutoT->click();
  w->Stacked->click();
  Choose(w->TotNrC, 2);
  w->StaplesPropPMaxT->setText("hundra");
  w->StaplesProbOk->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  // Named by its row and its column as the window shows them.
  const std::string name = w->PowerRowLabel->text().toStdString() + ", " +
                           w->findChild<QLabel*>(QStringLiteral("Maxopt"))->text().toStdString();
  EXPECT_EQ(boxes.Prompts()[0].rfind(name, 0), 0u) << boxes.Prompts()[0];
  EXPECT_NE(OptionRes::Loaded(), nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(popt().StaplesPropStacking, stacking);
  EXPECT_EQ(popt().StaplesPropNrOfCol, bars);
  // A minimum above the maximum draws no bar: refused by the minimum's name, nothing stored.
  const Single storedMax = popt().StaplesPropPMax;
  boxes.Clear();
  w->StaplesPropPMaxT->setText("250");
  w->StaplesPropPMinT->setText("300");
  w->StaplesProbOk->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const std::string minName = w->PowerRowLabel->text().toStdString() + ", " +
                              w->findChild<QLabel*>(QStringLiteral("Minopt"))->text().toStdString();
  EXPECT_EQ(boxes.Prompts()[0].rfind(minName + ":\n", 0), 0u) << boxes.Prompts()[0];
  EXPECT_NE(boxes.Prompts()[0].find(popt().Language().Strings(9377)), std::string::npos) << boxes.Prompts()[0];
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->focusWidget(), w->StaplesPropPMinT);
  EXPECT_EQ(popt().StaplesPropPMax, storedMax);
  // Corrected, OK stores the count and the stacking.
  w->StaplesPropPMinT->setText("0");
  Ok(w);
  EXPECT_EQ(popt().StaplesPropStacking, !stacking);
  EXPECT_EQ(popt().StaplesPropNrOfCol, 3);
  EXPECT_FLOAT_EQ(popt().StaplesPropPMax, 250.0f);
}

// The axis boxes are read with the language's decimal sign. A number that also reads with the
// other sign (where the locale groups digits with it) is asked about: Yes keeps the grouping, No
// makes it the decimal sign, Cancel goes back to the window with nothing stored. A text the
// language's sign cannot read is named and keeps the window open. Hand figures: "1.500" grouped
// is 1500, as a decimal 1.5; a power minimum of 2.5 is stored as 2 and 3.5 as 4 (halves to even).
TEST_F(GuiOptionRes, TheAxisBoxesAreReadWithTheLanguagesDecimalSign) {
  struct Case {
    const char* box;  // "EMin" or "PMin"
    const char* typed;  // its comma the language's sign, its point the other one
    bool grouped;       // the locale groups digits with the other sign
    std::vector<int> answers;
    bool stored;
    double value;
    const char* message;  // the start of the one message shown, after the box's name; "" none
  };
  const Case cases[] = {
      {"EMin", "2,5", false, {}, true, 2.5, ""},
      {"EMin", "", false, {}, true, 0.0, ""},
      {"PMin", "2,5", false, {}, true, 2.0, ""},
      {"PMin", "3,5", false, {}, true, 4.0, ""},
      {"EMin", "2.5", false, {}, false, 0.0,
       "=(2.5) Data must be numeric! Change it before you press ok! (your decimal sign is ,)"},
      {"EMin", "1.500", true, {vbYes}, true, 1500.0, " is this right?"},
      {"EMin", "1.500", true, {vbNo}, true, 1.5, " is this right?"},
      {"EMin", "1.500", true, {vbCancel}, false, 0.0, " is this right?"},
  };
  for (const bool english : {false, true}) {
    LoadLanguage(english ? "english" : "svenska");
    const char other = english ? ',' : '.';
    for (const Case& c : cases) {
      // Where the locale groups with the other sign, the settings' own thousands sign does not.
      const test::LanguageNumberSigns signs(english, c.grouped ? std::string(1, other) : std::string());
      const std::string typed = signs.Written(c.typed);
      SCOPED_TRACE(std::string(english ? "english " : "svenska ") + c.box + " " + typed);
      popt().StaplesPropEMin = 7.0f;
      popt().StaplesPropPMin = 7;
      OptionRes* w = Open();
      ASSERT_NE(w, nullptr);
      if (w->StaplesPropEAutoT->isChecked()) w->StaplesPropEAutoT->click();
      if (w->StaplesPropPAutoT->isChecked()) w->StaplesPropPAutoT->click();
      const bool energy = std::string(c.box) == "EMin";
      QLineEdit* box = energy ? w->StaplesPropEMinT : w->StaplesPropPMinT;
      box->setText(QString::fromStdString(typed));
      // A maximum above every minimum here: the axis runs upwards.
      (energy ? w->StaplesPropEMaxT : w->StaplesPropPMaxT)->setText(QStringLiteral("5000"));
      const std::string name = (energy ? w->Esopt : w->PowerRowLabel)->text().simplified().toStdString() + " " +
                               w->findChild<QLabel*>(QStringLiteral("Minopt"))->text().simplified().toStdString() +
                               " value";
      signs.Answer(boxes, c.answers);
      if (c.stored) {
        Ok(w);
        if (energy) {
          EXPECT_FLOAT_EQ(popt().StaplesPropEMin, static_cast<float>(c.value));
        } else {
          EXPECT_EQ(popt().StaplesPropPMin, static_cast<Long>(c.value));
        }
      } else {
        w->StaplesProbOk->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(popt().StaplesPropEMin, 7.0f);
        EXPECT_EQ(box->text().toStdString(), typed);
        delete OptionRes::Loaded();
      }
      EXPECT_EQ(boxes.PendingAnswers(), 0u);
      ASSERT_EQ(boxes.MsgBoxCount(), std::string(c.message).empty() ? 0u : 1u);
      if (boxes.MsgBoxCount() == 1) {
        const std::string prompt = boxes.Prompts()[0];
        const std::string start = c.answers.empty() ? name + signs.Written(c.message)
                                                    : "You have used a " + std::string(1, other) +
                                                          " sign in the data of " + name + c.message;
        EXPECT_EQ(prompt.substr(0, start.size()), start) << prompt;
      }
    }
  }
}

TEST_F(GuiOptionRes, TheBarCountAndNamesReachTheResultWindowAndMarkTheProjectChanged) {
  popt().StaplesPropAutoStoreName = "Senaste";
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
  OptionRes* w = Open();
  ASSERT_NE(w, nullptr);
  Choose(w->TotNrC, 2);
  EXPECT_EQ(w->AutotNrC->count(), 3);
  EXPECT_EQ(w->Selectserie->count(), 3);
  Choose(w->Selectserie, 2);
  w->Nameto->setText("Tilläggsisolerad");
  emit w->Nameto->textEdited(w->Nameto->text());
  EXPECT_EQ(w->Selectserie->itemText(2).toStdString(), "Tilläggsisolerad");
  // One bar always receives the latest run; back to three, the typed name is still there.
  w->AutoSetData->setChecked(false);
  Choose(w->TotNrC, 0);
  EXPECT_TRUE(w->AutoSetData->isChecked());
  Choose(w->TotNrC, 2);
  EXPECT_EQ(w->Selectserie->itemText(2).toStdString(), "Tilläggsisolerad");
  Choose(w->AutotNrC, 0);
  Ok(w);
  EXPECT_EQ(popt().StaplesPropNrOfCol, 3);
  EXPECT_EQ(ResultBars().GetStaplename(1).ToString(), "Senaste");
  EXPECT_EQ(ResultBars().GetStaplename(3).ToString(), "Tilläggsisolerad");
  EXPECT_NE(Pv().Pv_ChangeTime, appState().Pv_SavedChangeTime);
  // The chart draws three bars, the third under its name.
  const ChartGrid grid = ChartOf(Result()->form(), "ChartEP").ChartData();
  ASSERT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.At(3, 0).ToString(), "Tilläggsisolerad");
}

TEST_F(GuiOptionRes, ChangeCostsWaitsForThePricesWindowAndShowsWhatItStored) {
  OptionRes* w = Open();
  ASSERT_NE(w, nullptr);
  bool answered = false;
  bool disabledMeanwhile = false;
  // Inside the wait: the prices window is open and this one inactive; new prices, OK.
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        CostsKonstants* prices = CostsKonstants::Loaded();
        if (prices == nullptr) return;
        disabledMeanwhile = !w->isEnabled() && popt().Wait1 == 1;
        prices->HeatCE->setText("1.25");
        prices->HeatOwnPrice->setChecked(true);
        prices->ECostSort->setText("EUR");
        prices->ok->click();
        answered = true;
      },
      Qt::QueuedConnection);
  w->ChangeCosts->click();
  EXPECT_TRUE(answered);
  EXPECT_TRUE(disabledMeanwhile);
  EXPECT_EQ(popt().Wait1, 0);
  EXPECT_TRUE(w->isEnabled());
  EXPECT_FLOAT_EQ(popt().EnergyCostHeat, 1.25f);
  EXPECT_EQ(popt().EnergyCostHeatOwn, 1);
  EXPECT_EQ(w->HeatCE->text().replace(',', '.').toStdString(), "1.25");
  EXPECT_EQ(w->ECostSort->text().toStdString(), "EUR");
  // A cost switch ticked here but not stored is reset from the settings by the reload, also
  // after Cancel.
  popt().UseEnergyCost = 0;
  w->UseCost[0]->click();
  QMetaObject::invokeMethod(
      qApp,
      [] {
        if (CostsKonstants* prices = CostsKonstants::Loaded()) prices->Cancel->click();
      },
      Qt::QueuedConnection);
  w->ChangeCosts->click();
  EXPECT_EQ(popt().Wait1, 0);
  EXPECT_FALSE(w->UseCost[0]->isChecked());
  EXPECT_TRUE(w->HideIns[0]->isVisibleTo(w));
}

TEST_F(GuiOptionRes, OkWritesTheSettingsFileAndARestartReadsThemBack) {
  std::filesystem::remove(Ini());
  // The compare mode has no box the user sees: OK stores it back as it was.
  popt().StaplesPropCompare = 1;
  OptionRes* w = Open();
  ASSERT_NE(w, nullptr);
  Choose(w->StaplesPropESortT, 6);
  Choose(w->StaplesPropPSortT, 4);
  Choose(w->StaplesPropESortPE, 4);
  w->DigOption[2]->click();
  w->NrOfDigit->setText("4");
  w->BW->click();
  const bool bw = w->BW->isChecked();
  Ok(w);
  ASSERT_TRUE(std::filesystem::exists(Ini()));
  ProgramSettings& s = popt();
  s.StaplesPropESort = 1;
  s.StaplesPropPSort = 0;
  s.PrimEnergySort = 2;
  s.ResDecimals = 0;
  s.StaplesDigs = 3;
  s.StaplesPropBW = !bw;
  s.StaplesPropCompare = 0;
  ASSERT_EQ(s.Load_ProgramImage_ADM(Ini().string()), 1);
  EXPECT_EQ(s.StaplesPropESort, 6);
  EXPECT_EQ(s.StaplesPropPSort, 4);
  EXPECT_EQ(s.PrimEnergySort, 4);
  EXPECT_EQ(s.ResDecimals, -4);
  EXPECT_EQ(s.StaplesDigs, 4);
  EXPECT_EQ(s.StaplesPropBW, bw);
  EXPECT_EQ(s.StaplesPropESortText, "MWh/år");
  EXPECT_EQ(s.StaplesPropCompare, 1);
}

TEST_F(GuiOptionRes, TheWindowAndItsHelpInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    OptionRes* w = Open();
    ASSERT_NE(w, nullptr);
    QPointer<OptionRes> window = w;
    EXPECT_EQ(w->ChangeCosts->text().toStdString(), popt().Language().Strings(9209));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("option_res_%1.png").arg(language))));
    // The cost grid uncovered.
    w->UseCost[0]->click();
    w->UseCost[1]->click();
    EXPECT_FALSE(w->HideIns[0]->isVisibleTo(w));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("option_res_costs_%1.png").arg(language))));
    w->DigOption[1]->click();
    w->NrOfDecimal->setText("2");
    w->HelpO[9]->click();
    EXPECT_TRUE(w->HelpScreen->isVisible());
    EXPECT_EQ(w->HelpText[1]->text().toStdString(), popt().Language().Strings(7046) + "[9]");
    // The worked numbers in the system's decimal sign.
    const QString sign = QString::fromStdString(popt().SDECIMAL);
    EXPECT_TRUE(w->HelpText[0]->text().contains(
        QString("2-> 1.214323123231331 => 1.21 och 129.33 =>129.33").replace(QChar('.'), sign)))
        << w->HelpText[0]->text().toStdString();
    EXPECT_TRUE(w->HelpText[0]->text().startsWith(QString::fromStdString(popt().Language().Strings(7287))));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("option_res_help_%1.png").arg(language))));
    w->HelpCancel->click();
    EXPECT_FALSE(w->HelpScreen->isVisible());
    w->StaplesProbCancel->click();
    ASSERT_TRUE(Gone(window));
  }
}

}  // namespace
}  // namespace qn7::gui
