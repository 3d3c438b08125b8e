// The detailed hot-water dialog through its show function (and the main window's chooser) on the
// dwelling and office type buildings after one run: what the load shows in the plain and the
// detailed view, typed values reaching the working copy, the year-part panel, the automatic
// accumulator volume, OK storing and running, Cancel storing nothing, the hand-over to the simple
// dialog; screenshots in Swedish and English.
#include "gui/dialogs/loads/hot_water_ii_form.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_command_logic.h"
#include "dialogs/loads/hot_water_energy_table.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "support/mistyped_numbers.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/working_day_all_week.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace hot_water_ii_window {

namespace fs = std::filesystem;

std::string Std(const QString& s) { return s.toStdString(); }

template <class W>
W* Child(QWidget* root, const char* name, int index = -1) {
  for (W* w : root->findChildren<W*>(QString::fromUtf8(name))) {
    const QVariant i = w->property("Index");
    if ((index < 0 && !i.isValid()) || (i.isValid() && i.toInt() == index)) return w;
  }
  return nullptr;
}

class GuiHotWaterII : public test::StateTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    links_ = hotWaterIIWindowLinks();
    // The simple dialog's link starts empty whatever an earlier test installed; tests that need
    // it install their own.
    hotWaterIIWindowLinks().ShowHotWater = nullptr;
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), Building()));
    // One kind of day all week: the week is split only where a test splits it.
    test::WorkingDayAllWeek();
    // One real run gives the climate's shares per outdoor-temperature class.
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs;
      operations.push_back(appState().CurrentOperation);
    };
    boxes.Clear();
    Pv().Pv_ChangeTime = 100.0;
    // The shipped buildings store an empty detailed record; the tests start from a plain one.
    HotWater_Class& h = hotWater();
    h.Menu = 1;
    h.HotWatertemp = 55;
    h.ColdWaterTempSummer = h.ColdWaterTempWinter = 8;
    h.Consume = 20;
    h.ConsumeSort = 1;
    h.DimEffektAuto = 1;
    h.Ackumlatorberäkning = 1;
    h.MaxFlowAuto = 1;
    h.DurationOfMaxflow = 10;
    h.Volume = 500;
    h.VolumeAuto = 0;
    h.UA = 2.5f;
    h.SommerTemp = 14;
    h.WinterTemp = 0;
    h.PartSummerTime = 50;
    h.PartSummerTimeAuto = 1;
    h.PartWeekendTime = static_cast<Single>(200.0 / 7);
    h.PartWeekendTimeAuto = 1;
    h.PartNightTime = static_cast<Single>(1400.0 / 24);
    h.PartNightTimeAuto = 1;
  }
  void TearDown() override {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runDriverHook() = nullptr;
    hotWaterIIWindowLinks() = links_;
    StateTest::TearDown();
  }
  virtual const char* Building() const { return "Kontor.QN7"; }
  static void Language(const char* name) {
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  // The dialog shown modally as its opener shows it; `act` runs while it waits.
  static bool Show(const std::function<void(HotWater_II_Form*)>& act) {
    test::ModalDriver<HotWater_II_Form> driver(act);
    HotWater_II_Form::ShowModal();
    EXPECT_FALSE(driver.TimedOut());
    return driver.Acted();
  }
  static void Shoot(HotWater_II_Form* d, const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(d->grab(), Shots().filePath(QString::fromStdString(name + ".png"))));
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  HotWaterIIWindowLinks links_;
  int runs = 0;
  std::vector<std::string> operations;
};

// The plain view (the detailed inputs off): the load sets the standard values without asking.
TEST_F(GuiHotWaterII, PlainLoadShowsStandardValuesAndOkStoresAndRuns) {
  hotWater().DetaledInputs = 0;
  hotWater().ColdWaterTempSummer = 12;
  hotWater().HeatBalance_i = 3;
  hotWater().Ackumlatorberäkning = 4;
  ASSERT_EQ(HotWaterDialogName(hotWater().Menu), "HotWater_II_Form");
  // The simple dialogs' record and the monthly profile switch are not this dialog's.
  projectInput().DistSTAR_Aktiv = 1;
  const Single qvvEnergy = QVV().Ene(0);
  const Single qvvPower = QVV().Eff(0);
  const bool acted = Show([&](HotWater_II_Form* d) {
    HotWater_Class& w = d->Work();
    EXPECT_TRUE(d->IsReady());
    EXPECT_EQ(Std(Child<QLineEdit>(d, "ColdWatertemp", 0)->text()), "8");
    EXPECT_FLOAT_EQ(w.ColdWaterTempSummer, 8);
    EXPECT_FLOAT_EQ(w.ColdWaterTempWinter, 8);
    EXPECT_FLOAT_EQ(w.HeatBalance_i, 0);
    EXPECT_EQ(w.PartSummerTimeAuto, 1);
    EXPECT_EQ(w.PartNightTimeAuto, 1);
    EXPECT_EQ(w.VVC_Exist, 0);
    EXPECT_EQ(w.MaxFlowAuto, 1);
    EXPECT_FLOAT_EQ(w.VolumeAuto, 1);
    EXPECT_EQ(w.Ackumlatorberäkning, 1);
    EXPECT_EQ(Child<QComboBox>(d, "Dimensioneringstyp", 1)->currentIndex(), 1);  // follows the copy
    EXPECT_FLOAT_EQ(w.UA, 2.5f);
    EXPECT_FALSE(Child<QCheckBox>(d, "DetaledInputs")->isChecked());
    QtFormAccess f(d);
    EXPECT_EQ(f.BackColor("Tab_First"), 0xC0FFFF);
    EXPECT_FALSE(f.Visible(ControlId("HeatBalance", 2)));
    EXPECT_FALSE(f.Visible("VVC"));
    EXPECT_FALSE(f.Visible("UA_OfAcumulator"));
    // The equal-use lines and the list entries.
    EXPECT_EQ(Std(Child<QLabel>(d, "Help", 0)->text()), "Lika uttag för dag och natt är 42% resp. 58%");
    EXPECT_EQ(Std(Child<QLabel>(d, "Help", 1)->text()), "Lika uttag för vardag och helg är 71% resp. 29%");
    EXPECT_EQ(Std(Child<QLabel>(d, "Help", 2)->text()), "Lika uttag för sommar och vinter är 50% resp. 50%");
    EXPECT_EQ(Child<QComboBox>(d, "ConsumeSort")->count(), 5);
    EXPECT_EQ(Std(Child<QComboBox>(d, "Dimensioneringstyp", 0)->itemText(4)),
              "Bestäm effekt efter ackumulatorstorlek och vattenuttag");
    // The simple dialog is not installed: its button and the type that hands over are greyed.
    EXPECT_FALSE(Child<QPushButton>(d, "Menu")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(d, "ShowCop")->isEnabled());
    auto* model = qobject_cast<QStandardItemModel*>(Child<QComboBox>(d, "Dimensioneringstyp", 1)->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(6)->isEnabled());
    // The result texts of the calculation reach their named controls.
    EXPECT_FALSE(Child<QLabel>(d, "LowestPowerCaption")->text().isEmpty());
    Shoot(d, "HotWater_II_Form_plain_sv");
    Child<QTabWidget>(d, "Flikar")->setCurrentIndex(2);
    Child<QPushButton>(d, "Ok")->click();
  });
  ASSERT_TRUE(acted);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(operations, std::vector<std::string>{"Varmvatten II"});
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  const HotWater_Class& h = hotWater();
  EXPECT_EQ(h.Menu, 1);  // the run (counted here, not made) sets it back to 0
  EXPECT_EQ(h.MenuTab, 2);
  EXPECT_FLOAT_EQ(h.ColdWaterTempSummer, 8);
  EXPECT_FLOAT_EQ(h.HeatBalance_i, 0);
  EXPECT_EQ(h.Ackumlatorberäkning, 1);
  EXPECT_FLOAT_EQ(h.UA, 2.5f);
  EXPECT_EQ(h.PartWeekendTimeAuto, 1);
  EXPECT_NEAR(h.PartWeekendTime, 200.0 / 7, 1e-4);
  EXPECT_FALSE(runTables().Bl_TwoUserDays);
  EXPECT_EQ(projectInput().DistSTAR_Aktiv, 1);
  EXPECT_FLOAT_EQ(QVV().Ene(0), qvvEnergy);
  EXPECT_FLOAT_EQ(QVV().Eff(0), qvvPower);
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(GuiHotWaterII, CancelStoresNothing) {
  hotWater().DetaledInputs = 0;
  hotWater().ColdWaterTempSummer = 12;
  HotWater_Class before;
  before.CopyOf(hotWater());
  ASSERT_TRUE(Show([](HotWater_II_Form* d) {
    Child<QLineEdit>(d, "Consume", -1)->setText("77");
    EXPECT_FLOAT_EQ(d->Work().Consume, 77);
    Child<QPushButton>(d, "Cancel")->click();
  }));
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_FALSE(hotWater().CopyOfCheck(before));  // nothing differs
}

// A temperature that is no number in its range is refused at OK: the message names the box's
// range, the dialog stays open on the box, and the project keeps its temperatures.
TEST_F(GuiHotWaterII, OkRefusesATemperatureThatIsNoNumberInItsRange) {
  Language("svenska");
  hotWater().DetaledInputs = 1;
  struct Case {
    const char* box;
    int index;
    RangedField field;
  };
  const Case cases[] = {{"HotWatertemp", -1, RangedField::HotWaterTemperature},
                        {"ColdWatertemp", 0, RangedField::ColdWaterTemperature}};
  for (const Case& c : cases) {
    for (const char* typed : {"abc", "", "-1", "101", "1e30"}) {
      SCOPED_TRACE(std::string(c.box) + " '" + typed + "'");
      bool refused = false;
      ASSERT_TRUE(Show([&](HotWater_II_Form* d) {
        QLineEdit* box = Child<QLineEdit>(d, c.box, c.index);
        ASSERT_NE(box, nullptr);
        box->setText(typed);
        const std::size_t prompts = boxes.Prompts().size();
        Child<QPushButton>(d, "Ok")->click();
        refused = d->isVisible();
        EXPECT_EQ(d->focusWidget(), box);
        ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
        EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(c.field))), std::string::npos) << boxes.Prompts().back();
        Child<QPushButton>(d, "Cancel")->click();
      }));
      EXPECT_TRUE(refused);
      EXPECT_EQ(runs, 0);
      EXPECT_FLOAT_EQ(hotWater().HotWatertemp, 55);
      EXPECT_FLOAT_EQ(hotWater().ColdWaterTempSummer, 8);
    }
  }
}

// The other boxes a user types into, in both languages: a text that is no number in its range
// writes nothing to the working copy and is refused at OK with the box named and selected, and
// the project keeps its record and its change stamp; one and a half in either decimal sign is
// stored.
TEST_F(GuiHotWaterII, OkRefusesEachBoxThatHoldsNoNumberInItsRange) {
  struct Row {
    const char* box;
    int index;
    RangedField field;
    std::function<double(const HotWater_Class&)> value;
    const char* below;
  };
  const Row rows[] = {
      {"Consume", -1, RangedField::HotWaterConsumption, [](const HotWater_Class& h) { return h.Consume; }, "-1"},
      {"HeatBalance", 0, RangedField::HotWaterLossConductance, [](const HotWater_Class& h) { return h.HeatBalance_i; }, "-1"},
      {"HeatBalance", 1, RangedField::HotWaterLossConductance, [](const HotWater_Class& h) { return h.HeatBalance_o; }, "-1"},
      {"DimPower", -1, RangedField::HotWaterDimPower, [](const HotWater_Class& h) { return h.DimEffekt; }, "-1"},
      {"DistributionOverTime", 2, RangedField::HotWaterShare, [](const HotWater_Class& h) { return h.PartNightTime; }, "-1"},
      {"UA_OfAcumulator", -1, RangedField::HotWaterLossConductance, [](const HotWater_Class& h) { return h.UA; }, "-1"},
      {"VolumeOfAcumulator", -1, RangedField::HotWaterAccumulatorVolume, [](const HotWater_Class& h) { return h.Volume; }, "-1"},
  };
  for (const char* language : {"svenska", "english"}) {
    Language(language);
    const bool swedish = std::string(language) == "svenska";
    const ScopedLocaleSigns signs(swedish ? swedishLocaleSigns() : defaultLocaleSigns());
    popt().SDECIMAL = swedish ? "," : ".";
    for (const Row& row : rows) {
      for (const test::MistypedNumber& t : test::kMistypedNumbers) {
        const std::string text = t.text == nullptr ? row.below : t.text;
        SCOPED_TRACE(std::string(language) + ", " + row.box + " " + std::to_string(row.index) + ", " + t.what + " '" + text + "'");
        HotWater_Class& h = hotWater();
        // The detailed view with every box shown.
        h.DetaledInputs = 1;
        h.DimEffektAuto = 0;
        h.MaxFlowAuto = 0;
        h.PartNightTimeAuto = 0;
        h.Consume = 20;
        h.HeatBalance_i = h.HeatBalance_o = 3;
        h.DimEffekt = 30;
        h.MaxFlow = 40;
        h.DurationOfMaxflow = 10;
        h.PartNightTime = 50;
        h.UA = 2.5f;
        h.Volume = 500;
        Pv().Pv_ChangeTime = 100.0;
        runs = 0;
        boxes.Clear();
        HotWater_Class before;
        before.CopyOf(h);
        bool refused = false;
        ASSERT_TRUE(Show([&](HotWater_II_Form* d) {
          QLineEdit* box = Child<QLineEdit>(d, row.box, row.index);
          ASSERT_NE(box, nullptr);
          const std::size_t prompts = boxes.Prompts().size();  // the load's own notes before
          const double loaded = row.value(d->Work());  // as the load calculated it
          box->setText(QString::fromStdString(text));
          if (!t.stored) {
            EXPECT_EQ(row.value(d->Work()), loaded);
          }
          Child<QPushButton>(d, "Ok")->click();
          refused = d->isVisible();
          if (!refused) return;
          EXPECT_EQ(d->focusWidget(), box);
          EXPECT_TRUE(box->isVisible());
          EXPECT_EQ(box->text().toStdString(), text);
          ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
          EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(row.field))), std::string::npos) << boxes.Prompts().back();
          EXPECT_EQ(boxes.Records().back().title, d->windowTitle().toStdString());
          Child<QPushButton>(d, "Cancel")->click();
        }));
        EXPECT_EQ(refused, !t.stored);
        if (t.stored) {
          EXPECT_DOUBLE_EQ(row.value(hotWater()), 1.5);
          EXPECT_EQ(runs, 1);
          continue;
        }
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
        EXPECT_FALSE(hotWater().CopyOfCheck(before));  // nothing differs
      }
    }
  }
}

// The detailed view: typed values reach the working copy through their handlers and mirrors.
// The power the calculation writes into the power box, when the power is not automatic, is a
// number in the language's decimal sign: OK takes it and runs, in both languages, and no message
// names the box.
TEST_F(GuiHotWaterII, OkTakesThePowerTheWindowWroteIntoItsBox) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Language(language);
    const bool swedish = std::string(language) == "svenska";
    const ScopedLocaleSigns signs(swedish ? swedishLocaleSigns() : defaultLocaleSigns());
    popt().SDECIMAL = swedish ? "," : ".";
    HotWater_Class& h = hotWater();
    h.DetaledInputs = 0;
    h.DimEffektAuto = 0;
    h.Volume = 500;
    h.VolumeAuto = 0;
    runs = 0;
    boxes.Clear();
    bool closed = false;
    ASSERT_TRUE(Show([&](HotWater_II_Form* d) {
      const std::string power = Std(Child<QLineEdit>(d, "DimPower")->text());
      EXPECT_EQ(power.find('_'), std::string::npos) << power;
      Child<QPushButton>(d, "Ok")->click();
      closed = !d->isVisible();
      if (!closed) Child<QPushButton>(d, "Cancel")->click();
    }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(boxes.Prompts().empty());
  }
}

TEST_F(GuiHotWaterII, DetailedViewTakesTypedValues) {
  hotWater().DetaledInputs = 1;
  hotWater().PartNightTimeAuto = 0;
  Bl().HVACDAY = 0;
  Bl().Bl_TwoZone = 0;
  Bl().Bl_HotWaterWeekSplit = 0;
  runTables().Bl_TwoUserDays = false;
  ASSERT_TRUE(Show([&](HotWater_II_Form* d) {
    HotWater_Class& w = d->Work();
    QtFormAccess f(d);
    EXPECT_EQ(f.BackColor("Tab_First"), 0xC0C0FF);
    EXPECT_TRUE(f.Visible("UA_OfAcumulator"));
    EXPECT_FALSE(f.Visible(ControlId("HeatBalance", 2)));
    Child<QLineEdit>(d, "HotWatertemp")->setText("12,5");
    EXPECT_FLOAT_EQ(w.HotWatertemp, 12.5f);
    // Letters are no temperature: the copy keeps the last one, never a silent 0.
    Child<QLineEdit>(d, "HotWatertemp")->setText("x55");
    EXPECT_FLOAT_EQ(w.HotWatertemp, 12.5f);
    Child<QLineEdit>(d, "HotWatertemp")->setText("55");
    Child<QLineEdit>(d, "UA_OfAcumulator")->setText("2,5");
    EXPECT_EQ(Std(Child<QLabel>(d, "UA_OfAcumulatorCaption")->text()), "2,5");
    EXPECT_FLOAT_EQ(w.UA, 2.5f);
    // Night share 30 %: its captions show 30 and 100 - 30 = 70.
    Child<QLineEdit>(d, "DistributionOverTime", 2)->setText("30");
    EXPECT_EQ(Std(Child<QLabel>(d, "DistributionOverTimeCaption", 5)->text()), "30");
    EXPECT_EQ(Std(Child<QLabel>(d, "DistributionOverTimeCaption", 4)->text()), "70");
    EXPECT_FLOAT_EQ(w.PartNightTime, 30);
    // The duration passes its mirror: a typed value is stored at once.
    Child<QLineEdit>(d, "DurationOfMaxflow")->setText("12");
    EXPECT_EQ(w.DurationOfMaxflow, 12);
    Child<QLineEdit>(d, "DurationOfMaxflow")->setText("99999");  // beyond 16 bits: kept
    EXPECT_EQ(w.DurationOfMaxflow, 12);
    // Weekend share 40 % with "Lika" clear.
    Child<QCheckBox>(d, "DistributionOverTimeAuto", 2)->setChecked(true);
    Child<QCheckBox>(d, "DistributionOverTimeAuto", 2)->setChecked(false);
    EXPECT_EQ(w.PartWeekendTimeAuto, 0);
    Child<QLineEdit>(d, "DistributionOverTime", 1)->setText("40");
    EXPECT_FLOAT_EQ(w.PartWeekendTime, 40);
    Shoot(d, "HotWater_II_Form_detailed_sv");
    Child<QTabWidget>(d, "Flikar")->setCurrentIndex(1);
    Shoot(d, "HotWater_II_Form_distribution_sv");
    Child<QPushButton>(d, "Ok")->click();
  }));
  EXPECT_EQ(runs, 1);
  EXPECT_FLOAT_EQ(hotWater().PartWeekendTime, 40);
  EXPECT_FLOAT_EQ(hotWater().PartNightTime, 30);
  EXPECT_FLOAT_EQ(hotWater().HotWatertemp, 55);
  EXPECT_EQ(Bl().Bl_HotWaterWeekSplit, 1);
  EXPECT_TRUE(runTables().Bl_TwoUserDays);
  EXPECT_TRUE(boxes.Prompts().empty());
}

// A stored weekday/weekend difference survives opening and OK.
TEST_F(GuiHotWaterII, StoredWeekendDifferenceSurvivesOpenAndOk) {
  hotWater().DetaledInputs = 1;
  hotWater().PartWeekendTimeAuto = 0;
  hotWater().PartWeekendTime = 40;
  Bl().Bl_HotWaterWeekSplit = 1;
  runTables().Bl_TwoUserDays = true;
  ASSERT_TRUE(Show([](HotWater_II_Form* d) {
    EXPECT_FALSE(Child<QCheckBox>(d, "DistributionOverTimeAuto", 2)->isChecked());
    EXPECT_EQ(Std(Child<QLineEdit>(d, "DistributionOverTime", 1)->text()), "40");
    Child<QPushButton>(d, "Ok")->click();
  }));
  EXPECT_FLOAT_EQ(hotWater().PartWeekendTime, 40);
  EXPECT_EQ(hotWater().PartWeekendTimeAuto, 0);
  EXPECT_TRUE(runTables().Bl_TwoUserDays);
}

// Leaving the detailed view asks first; No keeps it, Yes resets to the standard values.
TEST_F(GuiHotWaterII, LeavingTheDetailedViewAsksBeforeTheReset) {
  hotWater().DetaledInputs = 1;
  ASSERT_TRUE(Show([&](HotWater_II_Form* d) {
    HotWater_Class& w = d->Work();
    Child<QLineEdit>(d, "ColdWatertemp", 0)->setText("11");
    auto* detailed = Child<QCheckBox>(d, "DetaledInputs");
    boxes.QueueAnswer(vbNo);
    detailed->click();
    EXPECT_TRUE(detailed->isChecked());
    EXPECT_EQ(w.DetaledInputs, 1);
    EXPECT_FLOAT_EQ(w.ColdWaterTempSummer, 11);
    boxes.QueueAnswer(vbYes);
    detailed->click();
    EXPECT_FALSE(detailed->isChecked());
    EXPECT_EQ(w.DetaledInputs, 0);
    EXPECT_FLOAT_EQ(w.ColdWaterTempSummer, 8);
    EXPECT_EQ(QtFormAccess(d).BackColor("Tab_First"), 0xC0FFFF);
    Child<QPushButton>(d, "Cancel")->click();
  }));
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Nu ändras detaljerade värden (röd text) till standardvärden",
                                                       "Nu ändras detaljerade värden (röd text) till standardvärden"}));
}

// The year-part panel's "Avbryt" restores the limits it opened with.
TEST_F(GuiHotWaterII, YearPartPanelCancelRestoresTheLimits) {
  hotWater().DetaledInputs = 1;
  hotWater().WinterTemp = 0;
  hotWater().SommerTemp = 14;
  ASSERT_TRUE(Show([](HotWater_II_Form* d) {
    HotWater_Class& w = d->Work();
    Child<QPushButton>(d, "Define")->click();
    EXPECT_TRUE(QtFormAccess(d).Visible("SetYearParts"));
    Child<QLineEdit>(d, "TempDef", 1)->setText("12,5");
    EXPECT_FLOAT_EQ(w.SommerTemp, 12.5f);
    Child<QLineEdit>(d, "TempDef", 0)->setText("-5");
    EXPECT_FLOAT_EQ(w.WinterTemp, -5);
    EXPECT_TRUE(Child<QLabel>(d, "TempDefConseq", 0)->text().startsWith(QString::fromUtf8("Upptar ")));
    // A summer limit below the winter limit: the panel shows the error in (192, 64, 0).
    EXPECT_FALSE(QtFormAccess(d).Visible("ErrorPic"));
    Child<QLineEdit>(d, "TempDef", 1)->setText("-10");
    EXPECT_TRUE(QtFormAccess(d).Visible("ErrorPic"));
    EXPECT_EQ(QtFormAccess(d).BackColor(ControlId("TempDef", 0)), 0x0040C0);
    Child<QTabWidget>(d, "Flikar")->setCurrentIndex(1);
    Shoot(d, "HotWater_II_Form_year_parts_sv");
    Child<QPushButton>(d, "SetYearParts_OkCancel", 1)->click();
    EXPECT_FALSE(QtFormAccess(d).Visible("SetYearParts"));
    EXPECT_FALSE(QtFormAccess(d).Visible("ErrorPic"));
    EXPECT_EQ(QtFormAccess(d).BackColor(ControlId("TempDef", 0)), 0xFFFFFF);
    EXPECT_FLOAT_EQ(w.SommerTemp, 14);
    EXPECT_FLOAT_EQ(w.WinterTemp, 0);
    Child<QPushButton>(d, "Cancel")->click();
  }));
}

// The automatic volume: 1000 l from 5000 kWh of hot-water heat a year, 300 l below.
TEST_F(GuiHotWaterII, AutomaticVolumeFollowsTheYearlyHeat) {
  hotWater().DetaledInputs = 1;
  hotWater().VolumeAuto = 0;
  hotWater().Volume = 500;
  hotWater().UA_Int = 0;
  ASSERT_TRUE(Show([](HotWater_II_Form* d) {
    auto* automatic = Child<QCheckBox>(d, "VolumeOfAcumulatorAuto");
    auto* volume = Child<QLineEdit>(d, "VolumeOfAcumulator");
    EXPECT_EQ(Std(volume->text()), "500");
    Child<QComboBox>(d, "ConsumeSort")->setCurrentIndex(2);  // kWh/år
    struct Case {
      const char* energy;
      const char* litres;
    };
    for (const Case c : {Case{"5000", "1000"}, Case{"4999", "300"}}) {
      SCOPED_TRACE(c.energy);
      automatic->setChecked(false);
      Child<QLineEdit>(d, "Consume")->setText(c.energy);
      automatic->setChecked(true);
      EXPECT_TRUE(volume->isHidden());
      EXPECT_EQ(Std(volume->text()), c.litres);
    }
    automatic->setChecked(false);
    EXPECT_FALSE(volume->isHidden());
    Child<QPushButton>(d, "Cancel")->click();
  }));
}

// A record the calculation fails on (equal water temperatures, a typed power) reports its error
// once; the dialog still ends its load ready and takes corrected values.
TEST_F(GuiHotWaterII, FailingCalculationOnLoadLeavesTheDialogUsable) {
  HotWater_Class& h = hotWater();
  h.DetaledInputs = 1;
  h.HotWatertemp = 8;
  h.DimEffektAuto = 0;
  h.DimEffekt = 0;
  h.Ackumlatorberäkning = 1;
  ASSERT_TRUE(Show([&](HotWater_II_Form* d) {
    EXPECT_TRUE(d->IsReady());
    EXPECT_EQ(boxes.MsgBoxCount(), 1u);
    Child<QLineEdit>(d, "HotWatertemp")->setText("55");
    EXPECT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_FLOAT_EQ(d->Work().HotWatertemp, 55);
    Child<QPushButton>(d, "Ok")->click();
  }));
  // Never the bare runtime error: first what failed and what to check, in the user's language.
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  const std::string prompt = boxes.Prompts()[0];
  EXPECT_EQ(prompt.rfind("Ett räknefel stoppade beräkningen", 0), 0u) << prompt;
  EXPECT_NE(prompt.find("\n\nRun-time error '6':\n\nOverflow"), std::string::npos) << prompt;
  EXPECT_FLOAT_EQ(hotWater().HotWatertemp, 55);
  EXPECT_EQ(runs, 1);
}

// "Visa detaljerat resultat" fills the table window of intermediate values through its link.
class HwWindowTable : public HotWaterEnergyTable {
 public:
  void Color3D() override {}
  void ClearRows() override { ++cleared; }
  void SuperHead(int line, const std::string& text) override { lines[static_cast<std::size_t>(line)] = text; }
  void SetHead(int, int, const std::string&) override {}
  void SetSort(int, int, const std::string&) override {}
  void SetData(int, int, int, int, int, std::optional<double>) override { ++cells; }
  int cleared = 0, cells = 0;
  std::array<std::string, 3> lines;
};

TEST_F(GuiHotWaterII, DetailedResultFillsTheTableWindow) {
  HwWindowTable table;
  int shown = 0;
  hotWaterIIWindowLinks().ShowHotwaterenergy = [&](const std::function<void(HotWaterEnergyTable&)>& fill) {
    fill(table);
    ++shown;
  };
  hotWater().DetaledInputs = 1;
  ASSERT_TRUE(Show([](HotWater_II_Form* d) {
    auto* button = Child<QPushButton>(d, "ShowCop");
    EXPECT_TRUE(button->isEnabled());
    button->click();
    Child<QPushButton>(d, "Cancel")->click();
  }));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(table.cleared, 1);
  EXPECT_EQ(table.cells, 7 + 27 * 8);  // seven single cells, eight per part of year, week and day
  EXPECT_EQ(table.lines[1].rfind("När utetemp är under 0", 0), 0u) << table.lines[1];
  EXPECT_EQ(table.lines[2].rfind("När utetemp är över 14", 0), 0u) << table.lines[2];
  EXPECT_EQ(runs, 0);
}

// The typed shares reach the table and the power per class: 35 % of the use in summer and 45 %
// at night, the weekend's share its 2 of 7 days. Winter working-day day hours get
// 0.65 x 5/7 x 0.55 of the year's use, summer working-day nights 0.35 x 5/7 x 0.45, summer weekend
// nights 0.35 x 2/7 x 0.45; the power per class gives back the year's 20 kWh/m2.
class HwCellTable : public HwWindowTable {
 public:
  void SetData(int y, int w, int d, int row, int mode, std::optional<double> value) override {
    HwWindowTable::SetData(y, w, d, row, mode, value);
    if (value) values[{y, w, d, row}] = *value;
  }
  std::map<std::array<int, 4>, double> values;
};

TEST_F(GuiHotWaterII, TypedSharesShowInTheTableAndThePowerPerClass) {
  HwCellTable table;
  hotWaterIIWindowLinks().ShowHotwaterenergy = [&](const std::function<void(HotWaterEnergyTable&)>& fill) {
    fill(table);
  };
  HotWater_Class& h = hotWater();
  h.DetaledInputs = 1;
  h.PartSummerTimeAuto = 0;
  h.PartSummerTime = 35;
  h.PartNightTimeAuto = 0;
  h.PartNightTime = 45;
  const double area = Bv().Bv_Totalyta;
  ASSERT_GT(area, 0);
  ASSERT_TRUE(Show([&](HotWater_II_Form* d) {
    const HotWater_Class& w = d->Work();
    EXPECT_EQ(Std(Child<QLineEdit>(d, "DistributionOverTime", 0)->text()), "35");
    EXPECT_EQ(Std(Child<QLineEdit>(d, "DistributionOverTime", 2)->text()), "45");
    double energy = 0;
    for (int T = -100; T <= 100; ++T)
      for (int wk = 1; wk <= 2; ++wk)
        for (int dp = 1; dp <= 2; ++dp) energy += static_cast<double>(w.AveragePower(wk, dp, T)) * w.RunTime(wk, dp, T);
    EXPECT_NEAR(energy / 1000, 20, 1e-3);  // kWh/m2
    EXPECT_NEAR(w.Working().YearEnergy / area, 20, 1e-3);
    Child<QPushButton>(d, "ShowCop")->click();
    Child<QPushButton>(d, "Cancel")->click();
  }));
  const struct {
    std::array<int, 4> cell;
    double percent;
  } shares[] = {{{1, 1, 1, 0}, 65 * 5 / 7.0 * 0.55}, {{2, 1, 2, 0}, 11.25}, {{2, 2, 2, 0}, 4.5}, {{0, 0, 0, 0}, 100}};
  for (const auto& c : shares) {
    SCOPED_TRACE(testing::Message() << c.cell[0] << c.cell[1] << c.cell[2]);
    ASSERT_EQ(table.values.count(c.cell), 1u);
    EXPECT_NEAR(table.values[c.cell], c.percent, 1e-3);
  }
  // The working days' power at the winter limit class, no longer 0.
  const std::array<int, 4> power{1, 1, 1, 8};
  ASSERT_EQ(table.values.count(power), 1u);
  EXPECT_GT(table.values[power], 0);
  EXPECT_EQ(runs, 0);
}

// The hand-over to the simple dialog, once that dialog is installed.
TEST_F(GuiHotWaterII, MenuHandsOverToTheSimpleDialogAfterAsking) {
  int simple = 0;
  hotWaterIIWindowLinks().ShowHotWater = [&] {
    ++simple;
    EXPECT_EQ(HotWater_II_Form::Loaded(), nullptr);  // the detailed dialog has closed
  };
  hotWater().DetaledInputs = 1;
  hotWater().Consume = 10;
  boxes.QueueAnswer(vbNo);
  ASSERT_TRUE(Show([](HotWater_II_Form* d) {
    Child<QLineEdit>(d, "Consume")->setText("20");
    Child<QPushButton>(d, "Menu")->click();
  }));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(simple, 1);
  EXPECT_FLOAT_EQ(hotWater().Consume, 10);
  boxes.QueueAnswer(vbYes);
  ASSERT_TRUE(Show([](HotWater_II_Form* d) {
    Child<QLineEdit>(d, "Consume")->setText("20");
    Child<QComboBox>(d, "Dimensioneringstyp", 1)->setCurrentIndex(6);
  }));
  EXPECT_EQ(simple, 2);
  EXPECT_FLOAT_EQ(hotWater().Consume, 20);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Vill du spara eventuella ändringar?",
                                                       "Vill du spara eventuella ändringar?"}));
}

// Both display modes and the detailed view on the dwelling type building, in both languages.
class GuiHotWaterIIDwelling : public GuiHotWaterII {
 protected:
  const char* Building() const override { return "Hyresfast.QN7"; }
};

TEST_F(GuiHotWaterIIDwelling, OpensAndStoresInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Language(language);
    for (Integer detailed : {0, 1}) {
      hotWater().DetaledInputs = detailed;
      hotWater().Distrub_Sort = detailed;
      ASSERT_TRUE(Show([&](HotWater_II_Form* d) {
        EXPECT_EQ(d->Work().Distrub_Sort, detailed);
        EXPECT_EQ(Child<QCheckBox>(d, "DetaledInputs")->isChecked(), detailed == 1);
        // The composed lines and the lists in the language in use: the day part is 10 h of 24
        // (42%), the night 14 h (58%); the lists keep their order, so the stored index holds.
        const bool english = std::string(language) == "english";
        EXPECT_EQ(Std(d->windowTitle()), english ? "Hot water" : "Varmvatten");
        EXPECT_EQ(Std(Child<QLabel>(d, "Help", 0)->text()),
                  english ? "Equal use by day and night is 42% and 58%" : "Lika uttag för dag och natt är 42% resp. 58%");
        EXPECT_EQ(Std(Child<QLabel>(d, "SummerWinterCaption", 4)->text()), english ? "Night (58%)" : "Natt (58%)");
        EXPECT_EQ(Std(Child<QComboBox>(d, "ConsumeSort")->itemText(1)), english ? "kWh/m².year" : "kWh/m².år");
        EXPECT_EQ(Std(Child<QComboBox>(d, "Dimensioneringstyp", 1)->itemText(0)),
                  english ? "Instantaneous heating without a storage tank" : "Direktberedning utan ackumulator");
        EXPECT_EQ(Child<QComboBox>(d, "Dimensioneringstyp", 0)->currentIndex(), d->Work().Ackumlatorberäkning);
        const std::string mode = detailed == 1 ? "detailed" : "plain";
        Shoot(d, std::string("HotWater_II_Form_dwelling_") + mode + "_" + language);
        Child<QTabWidget>(d, "Flikar")->setCurrentIndex(3);
        Shoot(d, std::string("HotWater_II_Form_dwelling_accumulator_") + mode + "_" + language);
        Child<QPushButton>(d, "Help1Command")->click();
        EXPECT_FALSE(Child<QLabel>(d, "Help1_Tips")->text().isEmpty());
        Shoot(d, std::string("HotWater_II_Form_dwelling_tips_") + language);
        Child<QPushButton>(d, "Help1_Klar")->click();
        Child<QPushButton>(d, "Ok")->click();
      }));
      EXPECT_EQ(hotWater().DetaledInputs, detailed);
      EXPECT_EQ(hotWater().Distrub_Sort, detailed);
    }
  }
  EXPECT_EQ(runs, 4);
  EXPECT_TRUE(boxes.Prompts().empty());
}

}  // namespace hot_water_ii_window
}  // namespace
}  // namespace qn7::gui
