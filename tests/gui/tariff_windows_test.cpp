// The district-heating tariff windows from their real entries: the heat supply dialog's
// "Egenskaper" (TaxaEdit) on the shown unit's seasonal or manual tariff, the manual window's
// extra costs panel and supply temperatures window, and the result window's tariff button and
// copy. Each window is driven by its named controls and photographed in both languages.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "app/project_activation.h"
#include "dialogs/supply/heat_supply_dialog.h"
#include "dialogs/supply/tariff_editor_links.h"
#include "economy/tariffs/tariff_favourites.h"
#include "gui/app/grunden.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/supply/energi_tillforsel.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/economy/tariff_windows.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_form_access.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/clipboard.h"
#include "platform/form_access.h"
#include "model/results/run_results.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_state.h"
#include "results/window/result_window_supply_panel.h"
#include "storage/change_stamp.h"
#include "support/file_bytes.h"
#include "support/shipped_program_folder.h"
#include "support/supply_units.h"

namespace qn7::gui {
namespace {

constexpr Integer kTariffUnitHeater = 6;  // the catalogue's pellet boiler

class GuiTariffWindows : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    OpenOffice();
    RegisterWindowMenuCommands();
    savedLinks_ = tariffEditorLinks();
    savedResult_ = resultWindowLinks();
    savedManual_ = res::ShowManualTariffWindow();
    InstallTariffWindowLinks();
    Primärenergi& supply = *MyPrimEnergy();
    for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
    supply.UnitNr = 0;
    PrimärEnergiUnits& unit = test::AddSupplyUnit(supply, kTariffUnitHeater);
    unit.SetStandardValues(HeatCatalogue(), kTariffUnitHeater);
    unit.Name = "Fjärrvärme";
    supply.NrOfUnits = supply.UnitNr;
    supply.Advanced = 1;
    std::filesystem::remove_all(FavoritesFolder());
    MarkProjectUnchanged();
    boxes.Clear();
  }
  void TearDown() override {
    for (HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2})
      delete EnergiTillforsel::Made(role);
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tariffEditorLinks() = savedLinks_;
    resultWindowLinks() = savedResult_;
    res::ShowManualTariffWindow() = savedManual_;
    std::filesystem::remove_all(FavoritesFolder());
    ForgetMenuCommands();
    OfficeWindowTest::TearDown();
  }
  bool ChooseMenuItem(const char* name) {
    if (!main_) main_ = std::make_unique<Grunden>();
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl(ControlId(name)));
    if (item == nullptr || !menu.Enabled(ControlId(name))) return false;
    item->setVisible(true);
    item->trigger();
    return true;
  }
  template <class W = QWidget>
  static W* Find(QWidget* window, const char* name, int index = kNoIndex) {
    QtFormAccess form(window);
    return qobject_cast<W*>(form.FindControl(ControlId(name, index)));
  }
  // The window photographed in Swedish and then in English, Swedish again afterwards.
  static void ShotsOf(QWidget* w, const QString& name) {
    QApplication::processEvents();
    SaveShot(w->grab(), Shots().filePath(name + "_sv.png"));
    LoadLanguage("english");
    TranslateForm(w);
    QApplication::processEvents();
    SaveShot(w->grab(), Shots().filePath(name + "_en.png"));
    LoadLanguage("svenska");
    TranslateForm(w);
  }
  // The heat supply dialog on the unit, its tariff option `option` chosen and its editor opened;
  // `act` drives the editor window, then the dialog is left with Cancel.
  template <class Editor>
  void ThroughTaxaEdit(int option, const std::function<void(Editor*)>& act, PrimärEnergiUnits*& edited) {
    bool acted = false;
    test::ModalDriver<EnergiTillforsel> supply([&](EnergiTillforsel* w) {
      QtFormAccess form(w);
      form.SetListIndex(ControlId("SelectSystem"), 0);
      QApplication::sendPostedEvents();
      auto* choice = Find<QRadioButton>(w, "TaxeOption", option);
      ASSERT_NE(choice, nullptr);
      choice->click();
      auto* button = Find<QPushButton>(w, "TaxaEdit");
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->isEnabled());
      EXPECT_EQ(button->toolTip(), QString());
      test::ModalDriver<Editor> editor([&](Editor* e) {
        acted = true;
        act(e);
      });
      button->click();
      EXPECT_TRUE(editor.Acted());
      EXPECT_FALSE(editor.TimedOut());
      edited = w->Dialog().EditUnit.get();
      if (edited != nullptr) snapshot_ = edited->Price;
      Find<QPushButton>(w, "cancel")->click();
    });
    ASSERT_TRUE(ChooseMenuItem("MNU_HeatGeneration"));
    EXPECT_TRUE(supply.Acted());
    EXPECT_TRUE(acted);
  }

  std::unique_ptr<Grunden> main_;
  TariffEditorLinks savedLinks_;
  ResultWindowLinks savedResult_;
  std::function<void(PriceAdvanced&)> savedManual_;
  PriceAdvanced snapshot_;
};

TEST_F(GuiTariffWindows, TheSeasonalWindowFromTheUnitRefusesABadBoxAndHandsItsTariffOverAtOk) {
  PrimärEnergiUnits* edited = nullptr;
  ThroughTaxaEdit<Fjarrvarmetaxa>(1, [&](Fjarrvarmetaxa* w) {
    EXPECT_EQ(w->EFFEKT_NIVÅ[5]->text(), QStringLiteral("3001"));
    EXPECT_EQ(w->Namn->text(), QStringLiteral("Standard taxa"));
    EXPECT_TRUE(w->Effektavgiftberäkning[0]->isChecked());
    ShotsOf(w, "tariff_seasonal");
    w->FAST_AVGIFT[1]->setText(QStringLiteral("9500"));
    w->EFFEKT_AVGIFT[0]->setText(QStringLiteral("tusen"));
    w->ok->click();
    // Refused with a message; the window stays and the unit keeps its tariff.
    EXPECT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_TRUE(w->isVisible());
    w->EFFEKT_AVGIFT[0]->setText(QStringLiteral("1050"));
    w->Effektavgiftberäkning[1]->setChecked(true);
    w->ok->click();
  }, edited);
  EXPECT_EQ(snapshot_.TaxeSystem, 1);
  EXPECT_EQ(snapshot_.Taxa.FastPris(1), 9500.0f);
  EXPECT_EQ(snapshot_.Taxa.EffektPris(0), 1050.0f);
  EXPECT_EQ(snapshot_.Taxa.EffektberäkningsTyp, 1);
  EXPECT_EQ(runs, 0);
}

// The power classes rise: a limit typed at or below the one before it (the standard tariff's 0,
// 31, 111, 251, 421, 3001 kW) is refused with its box, the range above the limit before and the
// unit, and the unit's tariff and the project file stay as they were.
TEST_F(GuiTariffWindows, TheSeasonalWindowRefusesPowerClassesOutOfOrder) {
  const std::string file = appState().Ps_AktuelProjectFile;
  const std::string bytes = test::ReadFile(file);
  const struct {
    int box;
    const char* typed;
    const char* said;  // the box and its range
  } cases[] = {{1, "500", "Maxeffekt 2:\n111 ligger utanför det tillåtna.\nTillåtet: över 500 och högst 1 000 000 kW."},
               {3, "111", "Maxeffekt 3:\n111 ligger utanför det tillåtna.\nTillåtet: över 111 och högst 1 000 000 kW."},
               {5, "0", "Maxeffekt 5:\n0 ligger utanför det tillåtna.\nTillåtet: över 421 och högst 1 000 000 kW."}};
  PrimärEnergiUnits* edited = nullptr;
  ThroughTaxaEdit<Fjarrvarmetaxa>(1, [&](Fjarrvarmetaxa* w) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      const QString before = w->EFFEKT_NIVÅ[c.box]->text();
      w->EFFEKT_NIVÅ[c.box]->setText(QString::fromUtf8(c.typed));
      const std::size_t said = boxes.Prompts().size();
      w->ok->click();
      ASSERT_EQ(boxes.Prompts().size(), said + 1);
      EXPECT_NE(boxes.Prompts().back().find(c.said), std::string::npos) << boxes.Prompts().back();
      EXPECT_NE(boxes.Prompts().back().find("Klasserna stiger"), std::string::npos) << boxes.Prompts().back();
      EXPECT_TRUE(w->isVisible());
      w->EFFEKT_NIVÅ[c.box]->setText(before);
    }
    w->Cancel->click();
  }, edited);
  ASSERT_NE(edited, nullptr);
  const Single standard[6] = {0, 31, 111, 251, 421, 3001};
  for (int n = 0; n <= 5; ++n) EXPECT_EQ(snapshot_.Taxa.EffektGräns(n), standard[n]) << n;
  EXPECT_EQ(test::ReadFile(file), bytes);
  EXPECT_EQ(runs, 0);
}

// Six limits stand on the boundaries of five classes: under each class's heading a row says the
// powers it covers, from the limit on its left to the one on its right, in the window's language,
// and follows a typed limit at once. Each class's range stands between its two limit boxes and
// over its own fee column, whole; nothing is stored until OK, and Cancel keeps the tariff.
TEST_F(GuiTariffWindows, TheSeasonalWindowSaysWhichPowersEachClassCovers) {
  const char* standard[6] = {"0", "31", "111", "251", "421", "3001"};
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    PrimärEnergiUnits* edited = nullptr;
    ThroughTaxaEdit<Fjarrvarmetaxa>(1, [&](Fjarrvarmetaxa* w) {
      QApplication::processEvents();
      const QString caption = QString::fromStdString(popt().Language().Strings(9364));
      EXPECT_EQ(caption, std::string(language) == "svenska" ? QStringLiteral("Klassens effekt") : QStringLiteral("Power of the class"));
      int captions = 0;
      for (const QLabel* l : w->findChildren<QLabel*>()) captions += l->text() == caption ? 1 : 0;
      EXPECT_EQ(captions, 1);
      const auto centre = [w](const QWidget* c) { return c->mapTo(w, c->rect().center()).x(); };
      for (int k = 0; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const QLabel* range = w->ClassRange[k];
        EXPECT_EQ(range->text(), QString::fromUtf8(standard[k]) + QString::fromUtf8("–") + standard[k + 1] + " kW");
        EXPECT_GT(centre(range), centre(w->EFFEKT_NIVÅ[k]));
        EXPECT_LT(centre(range), centre(w->EFFEKT_NIVÅ[k + 1]));
        const QRect fee(w->FAST_AVGIFT[k]->mapTo(w, QPoint(0, 0)), w->FAST_AVGIFT[k]->size());
        EXPECT_GE(centre(range), fee.left());
        EXPECT_LE(centre(range), fee.right());
        EXPECT_GE(range->width(), range->fontMetrics().horizontalAdvance(range->text()));
      }
      EXPECT_LE(w->width(), 1920);
      EXPECT_LE(w->height(), 1080);
      w->EFFEKT_NIVÅ[2]->setText(QStringLiteral("150"));
      EXPECT_EQ(w->ClassRange[1]->text(), QString::fromUtf8("31–150 kW"));
      EXPECT_EQ(w->ClassRange[2]->text(), QString::fromUtf8("150–251 kW"));
      w->Cancel->click();
    }, edited);
    ASSERT_NE(edited, nullptr);
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(snapshot_.Taxa.EffektGräns(n), std::stof(standard[n])) << n;
  }
  LoadLanguage("svenska");
  EXPECT_EQ(runs, 0);
}

// The fixed fee's row shows its unit once, in the unit column beside its boxes, and a refused
// fee names its box by that caption and its unit once, in Swedish and English.
TEST_F(GuiTariffWindows, TheSeasonalWindowsFixedFeeShowsItsUnitOnce) {
  const struct {
    const char* language;
    const char* caption;
    const char* unit;
    const char* said;  // the box the refusal names
  } cases[] = {{"svenska", "Fast avgift", "kr/år", "Fast avgift, Klass 2:"},
               {"english", "Fixed fee", "kr/year", "Fixed fee, Class 2:"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    LoadLanguage(c.language);
    PrimärEnergiUnits* edited = nullptr;
    ThroughTaxaEdit<Fjarrvarmetaxa>(1, [&](Fjarrvarmetaxa* w) {
      QApplication::processEvents();
      const QString unit = QString::fromUtf8(c.unit);
      // The labels on the fixed fee's row: its caption left of the boxes, its unit right of them.
      const int row = w->FAST_AVGIFT[0]->mapTo(w, w->FAST_AVGIFT[0]->rect().center()).y();
      QStringList onRow;
      for (const QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(w)) continue;
        const QRect r(l->mapTo(w, QPoint(0, 0)), l->size());
        if (r.top() <= row && row <= r.bottom()) onRow << l->text();
      }
      EXPECT_TRUE(onRow.contains(QString::fromUtf8(c.caption))) << onRow.join(QStringLiteral(" | ")).toStdString();
      EXPECT_EQ(onRow.join(QStringLiteral(" ")).count(unit), 1) << onRow.join(QStringLiteral(" | ")).toStdString();
      w->FAST_AVGIFT[2]->setText(QStringLiteral("-1"));
      const std::size_t said = boxes.Prompts().size();
      w->ok->click();
      ASSERT_EQ(boxes.Prompts().size(), said + 1);
      const QString prompt = QString::fromStdString(boxes.Prompts().back());
      EXPECT_TRUE(prompt.startsWith(QString::fromUtf8(c.said))) << prompt.toStdString();
      EXPECT_EQ(prompt.count(unit), 1) << prompt.toStdString();
      EXPECT_TRUE(w->isVisible());
      w->Cancel->click();
    }, edited);
    ASSERT_NE(edited, nullptr);
  }
  LoadLanguage("svenska");
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiTariffWindows, TheManualWindowWithItsExtraCostsAndSupplyTemperaturesReachesTheUnitAtOk) {
  PrimärEnergiUnits* edited = nullptr;
  ThroughTaxaEdit<Fjarrvarmetaxa_man>(2, [&](Fjarrvarmetaxa_man* w) {
    EXPECT_TRUE(w->Grid[2][0]->isVisibleTo(w));
    EXPECT_FALSE(w->Grid[3][0]->isVisibleTo(w));
    w->ValAvupplösning[0]->setCurrentIndex(3);
    EXPECT_TRUE(w->Grid[12][0]->isVisibleTo(w));
    EXPECT_EQ(w->ENERGI_AVGIFT_Label[11]->text(), QStringLiteral("December"));
    ShotsOf(w, "tariff_manual");

    w->ExtraCost->click();
    EXPECT_TRUE(w->ExtraView->isVisibleTo(w));
    EXPECT_EQ(w->List1->count(), 2);
    w->AddButton->click();
    EXPECT_EQ(w->List1->count(), 3);
    ShotsOf(w, "tariff_manual_extra_costs");
    w->ExtraView_OK->click();
    EXPECT_FALSE(w->ExtraView->isVisibleTo(w));
    EXPECT_EQ(w->Extra[0]->count(), 4);

    test::ModalDriver<DistrictHeatingTempForm> temps([&](DistrictHeatingTempForm* t) {
      EXPECT_EQ(t->PowerDim_Text->text(), QStringLiteral("45"));
      ShotsOf(t, "tariff_supply_temperatures");
      t->Framledning_Command->click();
      t->Framledning_ValAvTidsuppdelning_Combo->setCurrentIndex(1);
      t->Framledning_Text[0]->setText(QStringLiteral("95"));
      t->Framledning_Text[1]->setText(QStringLiteral("70"));
      EXPECT_EQ(t->FramledningVal_Label[1]->text(), QStringLiteral("95 / 70"));
      ShotsOf(t, "tariff_supply_temperatures_panel");
      t->Framledning_Ok->click();
      t->PowerDim_Text->setText(QStringLiteral("70"));
      // The return temperature divides by the flow: 0 is refused (it priced runs at infinity),
      // the window stays and the tariff keeps its flow.
      t->FlowDim_Text->setText(QStringLiteral("0"));
      const std::size_t before = boxes.MsgBoxCount();
      t->ok->click();
      ASSERT_EQ(boxes.MsgBoxCount(), before + 1);
      EXPECT_NE(boxes.Prompts().back().find("l/s"), std::string::npos) << boxes.Prompts().back();
      EXPECT_TRUE(t->isVisible());
      t->FlowDim_Text->setText(QStringLiteral("0.25"));
      t->ok->click();
    });
    w->FramledningsTemp_Command->click();
    EXPECT_TRUE(temps.Acted());
    w->Grid[1][3]->setText(QStringLiteral("2500"));
    w->ok->click();
  }, edited);
  EXPECT_EQ(snapshot_.TaxeSystem, 2);
  EXPECT_EQ(snapshot_.Taxa_man.Fastavgift(1), 2500.0f);
  EXPECT_EQ(snapshot_.Taxa_man.EnergiValP, 4);
  EXPECT_EQ(snapshot_.Taxa_man.ExtraEnergiAntal, 3);
  EXPECT_EQ(snapshot_.Taxa_man.ExtraEnergiNamn(3), "Ny extra kostnad");
  EXPECT_EQ(snapshot_.Taxa_man.PowerDim, 70.0f);
  EXPECT_EQ(snapshot_.Taxa_man.FlowDim, 0.25f);
  EXPECT_EQ(snapshot_.Taxa_man.Framledningstemp_scale, 1);
  EXPECT_EQ(snapshot_.Taxa_man.Framledningstemp(1), 70.0f);
}

// The manual tariff's power levels rise as the classes do: a limit typed at or below the last
// limit above it (the standard 100, 500, 1000, 2500 kW and an unlimited fifth) is refused with its
// box, the range above that limit and the unit; the unit's tariff and the project file stay.
TEST_F(GuiTariffWindows, TheManualWindowRefusesPowerLevelsOutOfOrder) {
  const std::string file = appState().Ps_AktuelProjectFile;
  const std::string bytes = test::ReadFile(file);
  const struct {
    int row;
    const char* typed;
    const char* said;  // the box and its range
  } cases[] = {{1, "600", "Maxeffekt rad 2:\n500 ligger utanför det tillåtna.\nTillåtet: över 600 och högst 1 000 000 kW."},
               {3, "500", "Maxeffekt rad 3:\n500 ligger utanför det tillåtna.\nTillåtet: över 500 och högst 1 000 000 kW."},
               {4, "999", "Maxeffekt rad 4:\n999 ligger utanför det tillåtna.\nTillåtet: över 1 000 och högst 1 000 000 kW."}};
  PrimärEnergiUnits* edited = nullptr;
  ThroughTaxaEdit<Fjarrvarmetaxa_man>(2, [&](Fjarrvarmetaxa_man* w) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      const QString before = w->Grid[c.row][2]->text();
      w->Grid[c.row][2]->setText(QString::fromUtf8(c.typed));
      const std::size_t said = boxes.Prompts().size();
      w->ok->click();
      ASSERT_EQ(boxes.Prompts().size(), said + 1);
      EXPECT_NE(boxes.Prompts().back().find(c.said), std::string::npos) << boxes.Prompts().back();
      EXPECT_TRUE(w->isVisible());
      w->Grid[c.row][2]->setText(before);
    }
    w->Cancel->click();
  }, edited);
  ASSERT_NE(edited, nullptr);
  const Single standard[5] = {100, 500, 1000, 2500, -1};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(snapshot_.Taxa_man.MaxEffekt(n), standard[n - 1]) << n;
  EXPECT_EQ(test::ReadFile(file), bytes);
  EXPECT_EQ(runs, 0);
}

// The result window's tariff: a favourite loaded and cancelled leaves it; OK writes it, marks
// the project changed and runs the calculation twice. The copy puts its account on the clipboard.
TEST_F(GuiTariffWindows, TheResultWindowsTariffButtonEditsTheUnitsTariffAndItsCopyGivesTheAccount) {
  PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
  unit.Price.TaxeSystem = 1;
  unit.Price.Taxa.FastPris(0) = 5000.0f;
  std::filesystem::create_directories(FavoritesFolder());
  test::WriteFile(FavoritPath(1), "<Namn>Favorit</>\r\n<Fastavgift>1;1;1;1;1</>\r\n");
  ResWindow().TaxaUnitNr = 1;
  MapFormAccess res("Res");
  res.Add("DescribeTaxa", "PictureBox");
  {
    test::ModalDriver<Fjarrvarmetaxa> driver([&](Fjarrvarmetaxa* w) {
      EXPECT_EQ(w->FAST_AVGIFT[0]->text(), QStringLiteral("5000"));
      w->menus.Mnu_Fav[1]->trigger();
      EXPECT_EQ(w->FAST_AVGIFT[0]->text(), QStringLiteral("1"));
      w->Cancel->click();
    });
    res::EditTaxa_Click(res);
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_EQ(unit.Price.Taxa.FastPris(0), 5000.0f);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  {
    test::ModalDriver<Fjarrvarmetaxa> driver([&](Fjarrvarmetaxa* w) {
      w->menus.Mnu_Fav[1]->trigger();
      w->ok->click();
    });
    res::EditTaxa_Click(res);
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_EQ(unit.Price.Taxa.FastPris(0), 1.0f);
  EXPECT_EQ(unit.Price.Taxa.Namn, "Favorit");
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(ProjectHasUnsavedChanges());

  unit.Price.Taxa.ManCalc(100.0f, 12000.0f);
  res::COPY_Click(res);
  const std::string copied = clipboard().GetText();
  EXPECT_EQ(copied.substr(0, 11), "Max effekt\t");
  EXPECT_NE(copied.find("\rFastAvgift\t1\tkr\r"), std::string::npos);
}

// A unit on the manual tariff: the result window's tariff button opens the manual window on the
// unit's own tariff; Cancel leaves it, OK writes it, marks the project changed and runs twice.
TEST_F(GuiTariffWindows, TheResultWindowsTariffButtonOpensTheManualWindowForAUnitOnTheManualTariff) {
  PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
  unit.Price.TaxeSystem = 2;
  unit.Price.Taxa_man.Fastavgift(1) = 4000.0f;
  unit.Price.Taxa.FastPris(0) = 5000.0f;
  ResWindow().TaxaUnitNr = 1;
  MapFormAccess res("Res");
  res.Add("DescribeTaxa", "PictureBox");
  res.SetVisible("DescribeTaxa", true);
  {
    test::ModalDriver<Fjarrvarmetaxa_man> driver([&](Fjarrvarmetaxa_man* w) {
      EXPECT_EQ(w->Grid[1][3]->text(), QStringLiteral("4000"));
      w->Grid[1][3]->setText(QStringLiteral("2500"));
      w->Cancel->click();
    });
    res::EditTaxa_Click(res);
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
  }
  EXPECT_FALSE(res.Visible("DescribeTaxa"));
  EXPECT_EQ(unit.Price.Taxa_man.Fastavgift(1), 4000.0f);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  {
    test::ModalDriver<Fjarrvarmetaxa_man> driver([&](Fjarrvarmetaxa_man* w) {
      w->Grid[1][3]->setText(QStringLiteral("2500"));
      w->ok->click();
    });
    res::EditTaxa_Click(res);
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_EQ(unit.Price.Taxa_man.Fastavgift(1), 2500.0f);
  EXPECT_EQ(unit.Price.TaxeSystem, 2);
  EXPECT_EQ(unit.Price.Taxa.FastPris(0), 5000.0f);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(ProjectHasUnsavedChanges());
}

// The developer test window's "Taxetest" sets the cost evaluation up from the run's month results
// (made where the run made none) and closes; "energitaxa" is offered beside it.
TEST_F(GuiTariffWindows, TheTestWindowSetsTheCostEvaluationUpAndOffersTheElectricityTariff) {
  ASSERT_TRUE(RunMenuCommand("MNU_TESTNEW"));
  QPointer<TestFunctionForm> menu = TestFunctionForm::Loaded();
  ASSERT_FALSE(menu.isNull());
  int taxetest = -1, energitaxa = -1;
  for (int i = 0; i < TestFunctionForm::kEntries; ++i) {
    if (menu->StoredCaption(i) == "Taxetest") taxetest = i;
    if (menu->StoredCaption(i) == "energitaxa") energitaxa = i;
  }
  ASSERT_GE(taxetest, 0);
  ASSERT_GE(energitaxa, 0);
  QPushButton* electricity = menu->Meny[static_cast<std::size_t>(energitaxa)];
  EXPECT_TRUE(electricity->isEnabled());
  MonthResultsTable().Drop(2);
  ASSERT_FALSE(MonthResultsTable().has(2, 7));
  QPushButton* button = menu->Meny[static_cast<std::size_t>(taxetest)];
  ASSERT_TRUE(button->isEnabled());
  button->click();
  EXPECT_TRUE(MonthResultsTable().has(2, 7));
  EXPECT_TRUE(Gone(menu));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7::gui
