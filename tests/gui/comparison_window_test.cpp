// The comparison of calculations reached as a user reaches it, from the economy menu's item:
// typed and fetched alternatives, their differences against the reference worked out by hand,
// what OK and Cancel leave in the program's comparison, the options and help panels, and its
// pictures in both languages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QChart>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLegend>
#include <QLegendMarker>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <variant>
#include <vector>
#include <string>

#include "calc/run_driver.h"
#include "economy/economy_ranges.h"
#include "economy/multi_calkyl.h"
#include "gui/shots.h"
#include "app/result_output_link_install.h"
#include "gui/app/grunden.h"
#include "gui/economy/costs_konstants.h"
#include "gui/economy/multi_calcyl.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/screen_fit.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "support/start_panel_project.h"
#include "support/started_program.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/system_values.h"
#include "printing/comparison_print.h"
#include "results/output/result_output_links.h"
#include "runtime/locale_signs.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {
namespace {

class GuiComparisonWindow : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    LoadLanguage("svenska");
    RegisterWindowMenuCommands();
    saved_.SetEqual(ProgramMultiCalkyl());
    // Two alternatives with the same prices, 5 % over 5 years, no price changes.
    MultiCalkyl& m = ProgramMultiCalkyl();
    m = MultiCalkyl();
    m.NrCol = 2, m.Reference = 0, m.FetchOption = 0, m.ShowGraph = 1;
    for (int i = 0; i < 5; ++i) {
      m.EnergyCostH(i) = 0.5f, m.EnergyCostE(i) = 1.0f, m.EnergyCostC(i) = 0.0f;
      m.EnergiprisökningH(i) = m.EnergiprisökningE(i) = m.EnergiprisökningC(i) = m.EnergiprisökningF(i) = 0.0f;
      m.Kalkylränta(i) = 5.0f, m.Kalkylperiod(i) = 5.0f, m.kostnadt(i) = 0.0f, m.InvestCost(i) = 0.0f;
      m.energivh(i) = m.energivE(i) = m.energivC(i) = 0.0f;
    }
    popt().CostSame = 0;
  }
  void TearDown() override {
    delete MultiCalcyl::Loaded();
    delete CostsKonstants::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_.reset();
    InstallResultOutputLinks();  // the wiring of the start
    SetCurrentPrinter(nullptr);
    ProgramMultiCalkyl().SetEqual(saved_);
    EnvelopeWindowTest::TearDown();
  }
  MultiCalcyl* OpenFromTheMenu() {
    main_ = std::make_unique<Grunden>();
    main_->show();
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MNUMMcalc"));
    // Not greyed; shown as "show all menus" shows it.
    if (item == nullptr || !menu.Enabled("MNUMMcalc")) return nullptr;
    item->setVisible(true);
    item->trigger();
    return Settled(MultiCalcyl::Loaded());
  }
  static void Enter(QLineEdit* box, const QString& text) {
    Type(box, text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
  }
  static double Number(const QLabel* label) { return label->text().replace(',', '.').toDouble(); }

  ScriptedMessageBoxes boxes;
  std::unique_ptr<Grunden> main_;
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  MultiCalkyl saved_;
};

TEST_F(GuiComparisonWindow, TheMenuItemOpensTheComparisonInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    MultiCalcyl* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(main_->CostTo, 2);
    EXPECT_EQ(w->windowTitle().toStdString(), popt().Language().Strings(701));
    EXPECT_TRUE(w->Descript[1]->isVisible());
    EXPECT_FALSE(w->Descript[2]->isVisible());
    EXPECT_EQ(w->mschart->LegendLocationType(), 1);  // above the chart
    // Printing is linked at the start: the printout is offered.
    EXPECT_TRUE(w->MNUFilePrint->isEnabled());
    EXPECT_NE(w->MNUFilePrint->toolTip().toStdString(), popt().Language().Strings(9780));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("MultiCalcyl_%1.png").arg(language))));
    w->MnuEgenskaper->trigger();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("MultiCalcyl_options_%1.png").arg(language))));
    w->OptionCancel->click();
    w->Help[4]->click();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("MultiCalcyl_help_%1.png").arg(language))));
    QPointer<MultiCalcyl> window = w;
    w->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(main_->CostTo, 0);
  }
}

// Every row's caption stands at the captions' margin, those of the rows with one value for all
// alternatives (the prices, the interest rate, the period) too: none on the window's edge.
TEST_F(GuiComparisonWindow, EveryRowCaptionHasTheMarginOfTheOthers) {
  MultiCalcyl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  const QLabel* heating = w->findChild<QLabel*>(QStringLiteral("Värmel"));
  ASSERT_NE(heating, nullptr);
  const int margin = heating->mapTo(w, QPoint(0, 0)).x();
  EXPECT_GT(margin, 0);
  for (const char* name : {"EnergyCostHL", "EnergiprisökningHL", "EnergyCostEL", "EnergiprisökningEL", "EnergyCostCL",
                           "EnergiprisökningCL", "EnergiprisökningFL", "KalkylräntaL", "Kalkylperiodl"}) {
    SCOPED_TRACE(name);
    const QLabel* label = w->findChild<QLabel*>(QString::fromUtf8(name));
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->mapTo(w, QPoint(0, 0)).x(), margin);
  }
  QPointer<MultiCalcyl> window = w;
  w->Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

// The chart's legend names both bars whole, in both languages, on a full-HD screen and at the
// smallest size the window takes: a cut "Present value of run…" no longer says which bar it is.
TEST_F(GuiComparisonWindow, TheChartsLegendNamesEveryBarWholeInBothLanguages) {
  SetScreenAreaOverride(QRect(0, 0, 1920, 1080));
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    MultiCalcyl* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    for (const bool smallest : {false, true}) {
      SCOPED_TRACE(std::string(language) + (smallest ? " at the smallest size" : " on 1920 x 1080"));
      if (smallest) w->resize(w->minimumSize().expandedTo(w->minimumSizeHint()));
      QApplication::sendPostedEvents();
      w->mschart->Picture();  // lays the chart out at its size, as painting it does
      QLegend* legend = w->mschart->chart()->legend();
      ASSERT_TRUE(legend->isVisible());
      const QList<QLegendMarker*> markers = legend->markers();
      ASSERT_EQ(markers.size(), 2);
      for (QLegendMarker* marker : markers) EXPECT_TRUE(marker->isVisible()) << marker->label().toStdString();
      std::vector<QGraphicsItem*> items;
      for (QGraphicsItem* item : legend->childItems()) items.push_back(item);
      int names = 0;
      for (std::size_t i = 0; i < items.size(); ++i) {
        for (QGraphicsItem* child : items[i]->childItems()) items.push_back(child);
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(items[i]);
        if (text == nullptr || !text->isVisible()) continue;
        ++names;
        const QString shown = text->toPlainText();
        EXPECT_FALSE(shown.contains(QChar(0x2026)) || shown.contains(QStringLiteral("...")))
            << "cut: " << shown.toStdString();
        bool named = false;
        for (QLegendMarker* marker : markers) named = named || marker->label() == shown;
        EXPECT_TRUE(named) << shown.toStdString();
      }
      EXPECT_EQ(names, 2);
    }
    QPointer<MultiCalcyl> window = w;
    w->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  SetScreenAreaOverride(QRect(0, 0, 8000, 6000));  // the ample screen of the other tests
}

TEST_F(GuiComparisonWindow, AFetchedAndATypedAlternativeAgainstHandCalculations) {
  // 100 m²: 100 kWh/m² of heat (10 MWh) and 20 kWh/m² of electricity (2 MWh).
  Bv().Bv_Totalyta = 100.0f;
  YearResult().TotalHeat().SetEne(1, 60000.0);
  YearResult().TotalHeat().SetEne(2, 40000.0);
  YearResult().ElTotal().SetEne(1, 20000.0);
  MultiCalcyl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  w->SetData[0]->click();
  EXPECT_EQ(w->Calk.energivh(0), 10.0f);
  EXPECT_EQ(w->Calk.energivE(0), 2.0f);
  // B: 6 MWh of heat, 2 MWh of electricity, 3000 kr more investment.
  Enter(w->Box(ComparisonBox::energivh, 1), "6");
  Enter(w->Box(ComparisonBox::energivE, 1), "2");
  Enter(w->Box(ComparisonBox::InvestCost, 1), "3000");
  // A: 10 MWh x 500 kr/MWh + 2 MWh x 1000 kr/MWh = 7000 kr/year; B: 3000 + 2000 = 5000 kr/year.
  EXPECT_DOUBLE_EQ(Number(w->summakostnad[0]), 7000.0);
  EXPECT_DOUBLE_EQ(Number(w->summakostnad[1]), 5000.0);
  EXPECT_DOUBLE_EQ(Number(w->RefkostnadDrift[1]), -2000.0);
  // Present values to the öre over 5 years at 5 %: factor (1 - 1.05^-5) / 0.05 = 4.3294767.
  // A: heat 5000 x f = 21647.38, electricity 2000 x f = 8658.95, sum 7000 x f = 30306.34.
  // B: 5000 x f = 21647.38. B - A = -2000 x f = -8658.95.
  EXPECT_EQ(w->nuvärde[0]->text(), "30306.34");
  EXPECT_EQ(w->nuvärde[1]->text(), "21647.38");
  EXPECT_EQ(w->RefkostnadNuDrift[1]->text(), "-8658.95");
  EXPECT_DOUBLE_EQ(Number(w->RefkostnadInvest[1]), 3000.0);
  // 3000 kr paid back by 2000 kr a year.
  EXPECT_DOUBLE_EQ(Number(w->PayOff[1]), 1.5);
  // The program's comparison takes the window's only at OK.
  EXPECT_EQ(ProgramMultiCalkyl().energivh(1), 0.0f);
  w->ok->click();
  EXPECT_EQ(ProgramMultiCalkyl().energivh(0), 10.0f);
  EXPECT_EQ(ProgramMultiCalkyl().energivh(1), 6.0f);
  EXPECT_EQ(ProgramMultiCalkyl().InvestCost(1), 3000.0f);
}

TEST_F(GuiComparisonWindow, TheOfficesFetchedHeatCostsWhatThePricesWindowSays) {
  // The office as the start panel opens it: its one heating unit buys district heat in kWh.
  test::StartedProgram office("Kontor.QN7", true);
  ASSERT_TRUE(office.loaded());
  ASSERT_TRUE(test::OpenFromStartPanel("Kontor.QN7"));
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  // The net use: (day + night heat) Wh/m² x 600 m², in kWh; the production: the unit's bought kWh.
  const double netKWh = std::floor((static_cast<double>(YearResult().TotalHeat().Ene(1)) +
                                    YearResult().TotalHeat().Ene(2)) * Bv().Bv_Totalyta / 1000.0);
  const double boughtKWh = MyPrimEnergy()->Energy(0, 0, 3, 1);
  ASSERT_GT(netKWh, 1000.0);
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    for (const Integer option : {0, 1}) {
      for (const Single equal : {0.0f, 1.0f}) {
        SCOPED_TRACE(std::string(language) + ", fetch option " + std::to_string(option) + ", equal prices " +
                     std::to_string(equal));
        popt().CostSame = 0;
        ProgramMultiCalkyl().FetchOption = option;
        ProgramMultiCalkyl().EqualEnergyprice = equal;
        MultiCalcyl* w = OpenFromTheMenu();
        ASSERT_NE(w, nullptr);
        // The price the prices window states, read off its note ("... 0.95 kr/kWh, ...").
        QtFormAccess menu(main_.get());
        auto* item = qobject_cast<QAction*>(menu.FindControl("MNUCosts"));
        ASSERT_NE(item, nullptr);
        item->setVisible(true);
        item->trigger();
        QPointer<CostsKonstants> prices = CostsKonstants::Loaded();
        ASSERT_FALSE(prices.isNull());
        const QString note = prices->HeatPriceNote->text();
        const qsizetype unit = note.indexOf(" kr/kWh");
        ASSERT_GT(unit, 0) << note.toStdString();
        const double stated = note.left(unit).section(' ', -1).replace(',', '.').toDouble();
        EXPECT_NEAR(stated, 0.95, 1e-9) << note.toStdString();
        prices->Cancel->click();
        ASSERT_TRUE(Gone(prices));
        w->SetData[1]->click();
        const double kWh = option == 0 ? netKWh : boughtKWh;
        EXPECT_NEAR(w->Calk.energivh(1) * 1000.0, kWh, 0.01 + kWh * 1e-6);
        // The yearly heat cost the window shows: the kWh at the stated price.
        EXPECT_NEAR(w->Box(ComparisonBox::kostnadh, 1)->text().replace(',', '.').toDouble(), kWh * stated, 0.02);
        EXPECT_EQ(w->Box(ComparisonBox::EnergyCostH, 1)->text().replace(',', '.').toStdString(), "0.95");
        // The typed central price stays the user's.
        EXPECT_FLOAT_EQ(popt().EnergyCostHeat, 1.0f);
        QPointer<MultiCalcyl> comparison = w;
        w->Cancel->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(comparison.isNull());
        main_.reset();
      }
    }
  }
}

TEST_F(GuiComparisonWindow, PendingRefusedAndCancelledEntriesStoreNothing) {
  MultiCalcyl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  QLineEdit* rate = w->Box(ComparisonBox::InterestRate, 0);
  struct Case {
    const char* text;
  };
  // Not a number, and a rate at -100 % where the discount factor ends.
  for (const Case& c : {Case{"fem"}, Case{"-100"}, Case{"1e9"}}) {
    SCOPED_TRACE(c.text);
    const std::size_t before = boxes.MsgBoxCount();
    Enter(rate, c.text);
    EXPECT_EQ(boxes.MsgBoxCount(), before + 1);
    EXPECT_EQ(w->Calk.Kalkylränta(0), 5.0f);
    EXPECT_TRUE(w->Pending(rate));
  }
  // A typed entry left pending is not taken by OK.
  Type(w->Box(ComparisonBox::kostnadt, 0), "1234");
  EXPECT_TRUE(w->Pending(w->Box(ComparisonBox::kostnadt, 0)));
  Type(rate, "5");
  w->ok->click();
  EXPECT_EQ(ProgramMultiCalkyl().kostnadt(0), 0.0f);
  // Cancel after accepted entries leaves the program's comparison as it was.
  w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  Enter(w->Box(ComparisonBox::kostnadt, 0), "800");
  EXPECT_EQ(w->Calk.kostnadt(0), 800.0f);
  w->Cancel->click();
  EXPECT_EQ(ProgramMultiCalkyl().kostnadt(0), 0.0f);
}

// An interest rate of -600 % typed and left pending is no rate: OK names the box and its range
// and stays, where it closed and dropped the rate without a word; the comparison keeps its 5 %.
TEST_F(GuiComparisonWindow, OkRefusesAPendingEntryOutsideItsRange) {
  MultiCalcyl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  QPointer<MultiCalcyl> window = w;
  QLineEdit* rate = w->Box(ComparisonBox::InterestRate, 0);
  Type(rate, "-600");
  ASSERT_TRUE(w->Pending(rate));
  const std::size_t before = boxes.MsgBoxCount();
  w->ok->click();
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(boxes.MsgBoxCount(), before + 1);
  const std::string prompt = boxes.Prompts().back();
  EXPECT_NE(prompt.find(AllowedRangeText(RangeOf(EconomyField::InterestRate))), std::string::npos) << prompt;
  EXPECT_EQ(w->Calk.Kalkylränta(0), 5.0f);
  EXPECT_EQ(ProgramMultiCalkyl().Kalkylränta(0), 5.0f);
  w->Cancel->click();
}

TEST_F(GuiComparisonWindow, ApplyTakesPendingBoxesAndATypedCostKeepsItsEnergy) {
  MultiCalcyl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  Enter(w->Box(ComparisonBox::energivh, 1), "12");
  // A yearly cost typed directly, twice: "back" gives the 12 MWh of before.
  Enter(w->Box(ComparisonBox::kostnadh, 1), "4000");
  EXPECT_TRUE(w->BackH[1]->isVisible());
  Type(w->Box(ComparisonBox::kostnadh, 1), "4500");
  Type(w->Box(ComparisonBox::kostnadt, 1), "250");
  w->DoIt->click();
  EXPECT_EQ(w->Calk.energivh(1), kCostTypedDirectly);
  EXPECT_EQ(w->Calk.kostnadh(1), 4500.0f);
  EXPECT_EQ(w->Calk.kostnadt(1), 250.0f);
  // Apply again: the hidden energy box does not undo the typed cost.
  w->DoIt->click();
  EXPECT_EQ(w->Calk.kostnadh(1), 4500.0f);
  w->BackH[1]->click();
  EXPECT_EQ(w->Calk.energivh(1), 12.0f);
  EXPECT_DOUBLE_EQ(w->Calk.kostnadh(1), 6000.0);  // 12 MWh at 500 kr/MWh
  EXPECT_FALSE(w->BackH[1]->isVisible());
}

TEST_F(GuiComparisonWindow, TheOptionsPanelSetsTheColumnsAndKeepsTheFirstSize) {
  MultiCalcyl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  const QSize before = w->size();
  w->MnuEgenskaper->trigger();
  EXPECT_TRUE(w->EconomiOptons->isVisible());
  EXPECT_FALSE(w->MNUFile->menuAction()->isVisible());
  EXPECT_TRUE(w->AnalyseType[1]->isChecked());
  EXPECT_EQ(w->NrOfSim->currentIndex(), 1);
  // A second opening finds the panel's size and keeps the first one's.
  w->MnuEgenskaper->trigger();
  EXPECT_EQ(QSize(w->SavedWidth, w->SavedHeight), before);
  w->NrOfSim->setCurrentIndex(4);
  w->DiagraphOption[3]->setChecked(true);
  w->OptionOk->click();
  EXPECT_EQ(w->Calk.NrCol, 5);
  EXPECT_EQ(w->Calk.ShowGraph, 3);
  EXPECT_EQ(w->GraphView, 3);
  EXPECT_TRUE(w->Descript[4]->isVisible());
  EXPECT_TRUE(w->MNUFile->menuAction()->isVisible());
  EXPECT_FALSE(w->EconomiOptons->isVisible());
  w->MnuEgenskaper->trigger();
  w->AnalyseType[0]->click();
  w->OptionOk->click();
  EXPECT_EQ(w->Calk.NrCol, 1);
  EXPECT_FALSE(w->Descript[1]->isVisible());
  // Cancelled, the panel changes nothing.
  w->MnuEgenskaper->trigger();
  w->AnalyseType[1]->click();
  w->OptionCancel->click();
  EXPECT_EQ(w->Calk.NrCol, 1);
}

TEST_F(GuiComparisonWindow, HelpButtonsShowTheirTextsWithTheRowsUnits) {
  MultiCalcyl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  const auto text = [](Integer n) { return popt().Language().Strings(n); };
  w->Help[4]->click();
  EXPECT_TRUE(w->HelpView->isVisible());
  EXPECT_EQ(w->HelpViewText->toPlainText().toStdString(), text(7117) + "MWh");
  w->Help[1]->click();
  EXPECT_EQ(w->HelpViewText->toPlainText().toStdString(), text(9492));
  w->HelpViewCancel->click();
  EXPECT_FALSE(w->HelpView->isVisible());
  // Near the right edge the panel is moved left into the window.
  w->Help[0]->click();
  EXPECT_LE(w->HelpView->geometry().right(), w->Picture->width());
  EXPECT_EQ(w->HelpViewText->toPlainText().toStdString(), text(7115));
}

// Prices are in kronor in both languages, also on a machine whose locale names dollars: the
// price window's and the comparison's units read "kr", never the locale's "$".
TEST_F(GuiComparisonWindow, PricesAndTheComparisonShowKronorOnAMachineOfAnotherCurrency) {
  HostLocale american = ReadHostLocale("C");
  american.currency = "$";
  american.languageCode = "en";
  american.territory = "US";
  SetHostLocaleOverride(american);
  popt().GetSystemValues();  // as the start reads the machine
  const auto texts = [](QWidget* window) {
    std::vector<std::string> shown;
    for (QLabel* l : window->findChildren<QLabel*>()) shown.push_back(l->text().toStdString());
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) shown.push_back(b->text().toStdString());
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) shown.push_back(e->text().toStdString());
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) shown.push_back(g->title().toStdString());
    return shown;
  };
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    MultiCalcyl* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MNUCosts"));
    ASSERT_NE(item, nullptr);
    item->setVisible(true);
    item->trigger();
    QPointer<CostsKonstants> prices = CostsKonstants::Loaded();
    ASSERT_FALSE(prices.isNull());
    for (QWidget* window : {static_cast<QWidget*>(w), static_cast<QWidget*>(prices.data())}) {
      int inKronor = 0;
      for (const std::string& text : texts(window)) {
        EXPECT_EQ(text.find('$'), std::string::npos) << window->objectName().toStdString() << ": " << text;
        if (text.find("kr/kWh") != std::string::npos) ++inKronor;
      }
      EXPECT_GT(inKronor, 0) << window->objectName().toStdString();
    }
    prices->close();
    ASSERT_TRUE(Gone(prices));
    QPointer<MultiCalcyl> comparison = w;
    w->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(comparison.isNull());
    main_.reset();
  }
  SetHostLocaleOverride(std::nullopt);
  popt().GetSystemValues();
}

TEST_F(GuiComparisonWindow, PricesChangedWhileItIsOpenReachEveryAlternative) {
  MultiCalcyl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  QtFormAccess menu(main_.get());
  auto* item = qobject_cast<QAction*>(menu.FindControl("MNUCosts"));
  ASSERT_NE(item, nullptr);
  item->setVisible(true);
  item->trigger();
  QPointer<CostsKonstants> prices = CostsKonstants::Loaded();
  ASSERT_FALSE(prices.isNull());
  Type(prices->HeatCE, "0.8");
  Type(prices->ElectricCe, "1.5");
  Type(prices->CoolCE, "2");
  prices->ok->click();
  ASSERT_TRUE(Gone(prices));
  EXPECT_EQ(w->ChangeCentralEnergyPrice, 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(w->Calk.EnergyCostH(i), 0.8f);
    EXPECT_FLOAT_EQ(w->Calk.EnergyCostE(i), 1.5f);
    EXPECT_FLOAT_EQ(w->Calk.EnergyCostC(i), 2.0f);
  }
  // The program's comparison waits for OK.
  EXPECT_FLOAT_EQ(ProgramMultiCalkyl().EnergyCostH(0), 0.5f);
  popt().CostSame = 0;
}

TEST_F(GuiComparisonWindow, ThePrintoutHoldsTheShownTextsAndHidesTheComparisonOfOne) {
  MultiCalcyl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  Enter(w->Box(ComparisonBox::energivh, 1), "6");
  Enter(w->Box(ComparisonBox::kostnadh, 0), "4321");
  const auto texts = [](const RecordingPrinter& printer) {
    std::vector<std::string> found;
    for (const CanvasOp& op : printer.Documents().back().pages.front().ops)
      if (const auto* p = std::get_if<PictureOp>(&op); p != nullptr && p->picture->drawing)  // the chart is a raster
        for (const CanvasOp& inner : p->picture->drawing->ops)
          if (const auto* t = std::get_if<TextOp>(&inner)) found.push_back(t->text);
    return found;
  };
  const auto count = [](const std::vector<std::string>& all, const std::string& t) {
    return std::count(all.begin(), all.end(), t);
  };
  const auto print = [](const ComparisonPrintInput& in) {
    auto owned = std::make_unique<RecordingPrinter>();
    RecordingPrinter* printer = owned.get();
    SetCurrentPrinter(std::move(owned));
    PrintComparison(in);
    return printer;
  };
  {
    const RecordingPrinter& printer = *print(w->PrintInput());
    ASSERT_EQ(printer.Documents().size(), 1u);
    const std::vector<std::string> all = texts(printer);
    // A's heat cost was typed: its heat energy and price print "-"; B's 6 MWh prints as shown.
    EXPECT_EQ(count(all, "-"), 2);
    EXPECT_EQ(count(all, "4321"), 1);
    EXPECT_EQ(count(all, "6"), 1);
    EXPECT_EQ(count(all, "B - A"), 1);
  }
  w->MnuEgenskaper->trigger();
  w->AnalyseType[0]->click();
  w->OptionOk->click();
  const std::vector<std::string> all = texts(*print(w->PrintInput()));
  // One alternative: B's column and the comparison block are gone.
  EXPECT_EQ(count(all, "6"), 0);
  EXPECT_EQ(count(all, "B - A"), 0);
  // A cancelled printer dialog prints nothing.
  ScriptedDialogs dialogs;
  CommonDialogs* previous = setCommonDialogs(&dialogs);
  popt().SelectedPrinter = 1;
  dialogs.QueueCancel(ScriptedDialogs::Kind::Print);
  auto owned = std::make_unique<RecordingPrinter>();
  const RecordingPrinter* cancelled = owned.get();
  SetCurrentPrinter(std::move(owned));
  w->MNUFilePrint->trigger();
  popt().SelectedPrinter = 0;
  setCommonDialogs(previous);
  EXPECT_EQ(dialogs.Records().size(), 1u);
  EXPECT_TRUE(cancelled->Documents().empty());
  EXPECT_EQ(ComparisonTableWidth(1), 4840.0);
  EXPECT_EQ(ComparisonTableHeight(1), 6615.0);
  EXPECT_EQ(ComparisonTableWidth(5), 12085.0);
  EXPECT_EQ(ComparisonTableHeight(5), 8655.0);
}


TEST_F(GuiComparisonWindow, ThePrintoutCarriesTheChartOfTheTablesFiguresBelowTheTable) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    MultiCalcyl* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->MNUFilePrint->isEnabled());
    // A: 10 MWh of heat at 500 kr/MWh, 2 MWh of electricity at 1000 kr/MWh; B: 6 and 2 MWh and
    // 3000 kr of investment. Over 5 years at 5 % (factor 4.329477) the running costs are worth
    // 7000 x f = 30306 and 5000 x f = 21647 kr, as the table shows them rounded down by row.
    Enter(w->Box(ComparisonBox::energivh, 0), "10");
    Enter(w->Box(ComparisonBox::energivE, 0), "2");
    Enter(w->Box(ComparisonBox::energivh, 1), "6");
    Enter(w->Box(ComparisonBox::energivE, 1), "2");
    Enter(w->Box(ComparisonBox::InvestCost, 1), "3000");
    auto owned = std::make_unique<RecordingPrinter>();
    RecordingPrinter* printer = owned.get();
    SetCurrentPrinter(std::move(owned));
    w->MNUFilePrint->trigger();
    ASSERT_EQ(printer->Documents().size(), 1u);
    ASSERT_EQ(printer->Documents()[0].pages.size(), 1u);
    const CanvasPage& page = printer->Documents()[0].pages.at(0);
    // The page frame carries the title once, on the page itself.
    const std::string title = popt().Language().Strings(740);
    EXPECT_EQ(std::count_if(page.ops.begin(), page.ops.end(),
                            [&title](const CanvasOp& op) {
                              const auto* t = std::get_if<TextOp>(&op);
                              return t != nullptr && t->text == title;
                            }),
              1);
    std::vector<const PictureOp*> pictures;
    for (const CanvasOp& op : page.ops)
      if (const auto* p = std::get_if<PictureOp>(&op)) pictures.push_back(p);
    ASSERT_EQ(pictures.size(), 2u) << "the table, then the chart";
    constexpr double twipsPerCm = 1440 / 2.54;
    // Places and sizes at the prepared scale, as the frame's cells.
    const double sx = popt().prints().Scale_X1;
    const double sy = popt().prints().Scale_Y1;
    EXPECT_NEAR(pictures[0]->at.y / twipsPerCm, 5.0 * sy, 1e-5);
    // 1 cm below the table: 5 cm + 8655 twips + 1 cm.
    EXPECT_NEAR(pictures[1]->at.x / twipsPerCm, 1.6 * sx, 1e-5);
    EXPECT_NEAR(pictures[1]->at.y / twipsPerCm, (6 + 8655 / twipsPerCm) * sy, 1e-5);
    EXPECT_NEAR(pictures[1]->widthTwips, 9975 * sx, 15);
    EXPECT_NEAR(pictures[1]->heightTwips, 3975 * sy, 15);
    // The chart's bars are the table's present values and investments.
    const ComparisonPrintInput in = w->PrintInput();
    ASSERT_EQ(in.chartData.Rows(), 3);
    const double handA = 7000 * (1 - std::pow(1.05, -5)) / 0.05, handB = 5000 * (1 - std::pow(1.05, -5)) / 0.05;
    EXPECT_NEAR(in.chartData.At(1, 1).ToDouble(), handA, 2);
    EXPECT_NEAR(in.chartData.At(2, 1).ToDouble(), handB, 2);
    EXPECT_NEAR(in.chartData.At(1, 1).ToDouble(), Number(w->nuvärde[0]), 2);
    EXPECT_NEAR(in.chartData.At(2, 1).ToDouble(), Number(w->nuvärde[1]), 2);
    EXPECT_DOUBLE_EQ(in.chartData.At(1, 2).ToDouble(), 0);
    EXPECT_DOUBLE_EQ(in.chartData.At(2, 2).ToDouble(), Number(w->RefkostnadInvest[1]));
    // The page as a PDF and, through poppler, a picture for a reader; its text holds the table.
    const QString name = QString("MultiCalcyl_page_%1").arg(language);
    const std::filesystem::path pdf = Shots().filePath(name + ".pdf").toStdString();
    SaveDocumentPdf(printer->Documents()[0], pdf);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                              QString::fromStdString(pdf.string()), Shots().filePath(name)});
    ASSERT_TRUE(render.waitForFinished(-1));
    EXPECT_EQ(render.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(Shots().filePath(name + ".png")));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(-1));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).remove(QLatin1Char(' ')).contains(QStringLiteral("B-A"))) << "the comparison block on the page";
    // No chart chosen: the page holds the table alone.
    w->Calk.ShowGraph = 0;
    EXPECT_TRUE(w->PrintInput().chart.IsEmpty());
    SetCurrentPrinter(nullptr);
    delete MultiCalcyl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// The drawn ink of a label, in the columns of `within`: its leftmost and rightmost column with a
// dark pixel (-1, -1 for none).
std::pair<int, int> InkColumns(QLabel* label, QWidget* within) {
  const QImage picture = label->grab().toImage();
  int left = -1, right = -1;
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 0; y < picture.height(); ++y)
      if (qGray(picture.pixel(x, y)) < 128) {
        if (left < 0) left = x;
        right = x;
        break;
      }
  if (left < 0) return {-1, -1};
  const int origin = label->mapTo(within, QPoint(0, 0)).x();
  return {origin + left, origin + right};
}

// The result and difference rows' figures end a space and more before their unit ("0.00 kr/year", never
// "0.00kr/year"), with one alternative and with five, in both languages.
TEST_F(GuiComparisonWindow, TheResultFiguresStandApartFromTheirUnits) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    for (const int columns : {2, 5}) {
      SCOPED_TRACE(columns);
      ProgramMultiCalkyl().NrCol = columns;
      MultiCalcyl* w = OpenFromTheMenu();
      ASSERT_NE(w, nullptr);
      w->resize(1900, 1000);
      QApplication::processEvents();
      QWidget* picture = w->Picture;
      const int space = w->fontMetrics().horizontalAdvance(QLatin1Char(' '));
      int pairs = 0;
      for (QLabel* figure : picture->findChildren<QLabel*>()) {
        const std::string name = figure->objectName().toStdString();
        static const std::set<std::string> results = {"summakostnad",      "nuvärde",          "NuvärdeTotalt",
                                                      "RefkostnadDrift",   "RefkostnadNuDrift", "RefkostnadInvest",
                                                      "Refkostnad"};
        if (!results.contains(name) || !figure->isVisible()) continue;
        const QRect placed(figure->mapTo(picture, QPoint(0, 0)), figure->size());
        for (QLabel* unit : picture->findChildren<QLabel*>()) {
          const QRect at(unit->mapTo(picture, QPoint(0, 0)), unit->size());
          if (unit == figure || !unit->isVisible() || std::abs(at.top() - placed.top()) > 2 || at.left() < placed.left() ||
              at.left() > placed.right() + 3 * space)
            continue;
          const auto [figureLeft, figureRight] = InkColumns(figure, picture);
          const auto [unitLeft, unitRight] = InkColumns(unit, picture);
          if (figureRight < 0 || unitLeft < 0) continue;
          ++pairs;
          EXPECT_GE(unitLeft - figureRight, space)
              << name << " \"" << figure->text().toStdString() << "\" before \"" << unit->text().toStdString() << "\"";
        }
      }
      EXPECT_GE(pairs, 7);
      w->Cancel->click();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

}  // namespace
}  // namespace qn7::gui
