// The dimensioning heating power window on the office type building, from the main window's item
// MNU_DimEff: it opens not modal with the main window locked, the choices reach the shown powers,
// the lock stores them into the project and a real run takes them into the year's results, and
// the release returns to the computed powers through a second real run; screenshots in Swedish
// and English.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/supply/power_dim_dialog.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/supply/power_dim_window.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/input/lv_input.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace power_dim_window_test {

double Number(const QString& s) { return QString(s).replace(',', '.').toDouble(); }

class GuiPowerDim : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == kPowerDimFormName) delete w;
    OfficeWindowTest::TearDown();
  }
  PowerDimWindow* Open() {
    EXPECT_TRUE(RunMenuCommand("MNU_DimEff"));
    return OpenWindow<PowerDimWindow>(kPowerDimFormName);
  }
  template <class W>
  static W* Control(PowerDimWindow* w, const char* name, int index = -1) {
    return qobject_cast<W*>(w->Form().FindControl(ControlId(name, index)));
  }
  static double Shown(PowerDimWindow* w, const char* name, int index) {
    return Number(Control<QLabel>(w, name, index)->text());
  }
};

TEST_F(GuiPowerDim, OpensFromTheMenuInBothLanguages) {
  struct Case {
    const char* language;
    const char* lock;
    const char* diffDay;
  };
  for (const Case& c : {Case{"svenska", "Lås till ovanstående värden", "Ange olika värden för dag och natt"},
                        Case{"english", "Lock to the values above", "Give different values for day and night"}}) {
    SCOPED_TRACE(c.language);
    ScopedLocaleSigns swedish{swedishLocaleSigns()};
    LoadLanguage(c.language);
    Grunden main;
    QtFormAccess mainForm(&main);
    auto* item = qobject_cast<QAction*>(mainForm.FindControl("MNU_DimEff"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    PowerDimWindow* w = OpenWindow<PowerDimWindow>(kPowerDimFormName);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(Control<QPushButton>(w, "ok")->text().toStdString(), c.lock);
    EXPECT_EQ(Control<QCheckBox>(w, "DiffDay")->text().toStdString(), c.diffDay);
    EXPECT_TRUE(Control<QCheckBox>(w, "DiffDay")->isChecked());
    // The design temperature window is not there yet.
    EXPECT_FALSE(Control<QPushButton>(w, "DUT_Command")->isEnabled());
    // The program's design temperature: the building's power is positive in W/m2.
    EXPECT_GT(Shown(w, "DUT_Eff", 2), 0.0);
    EXPECT_EQ(Control<QLabel>(w, "EffL", 0)->text().toStdString(), "[W/m²]");
    EXPECT_TRUE(DimEffekt().HelpText(3).starts_with(c.language[0] == 's' ? "När denna knapp är aktiverad väljs"
                                                                             : "When this button is selected the lowest"));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("DimEffekt_%1.png").arg(c.language))));
    Control<QPushButton>(w, "cancel")->click();
    QApplication::processEvents();
    EXPECT_EQ(Bv().EffDim.Fixed, 0);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// The window is taller than many screens: it opens whole on its screen, its frames scrolling
// inside it, so that no row is squeezed over another and no button is cut off; its title and
// buttons speak the language in use.
TEST_F(GuiPowerDim, OpensWholeOnTheScreenWithNoRowOverAnother) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    PowerDimWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(),
              language[0] == 's' ? "Beräkning av dimensionerande effekt" : "Calculation of the design power");
    EXPECT_EQ(Control<QPushButton>(w, "DUT_Command")->text().toStdString(),
              language[0] == 's' ? "Dimensionerande utetemperatur" : "Design outdoor temperature");
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_LE(w->minimumSizeHint().height(), screen.height());
    EXPECT_LE(w->sizeHint().height(), screen.height());
    // At its smallest the buttons lie whole inside it and no two captions share a pixel.
    w->resize(w->minimumSizeHint());
    QApplication::processEvents();
    for (const char* name : {"ok", "Use_st", "cancel"}) {
      auto* b = Control<QPushButton>(w, name);
      EXPECT_TRUE(w->rect().contains(QRect(b->mapTo(w, QPoint(0, 0)), b->size()))) << name;
    }
    std::vector<QWidget*> shown;
    for (QWidget* c : w->findChildren<QWidget*>())
      if (c->isVisibleTo(w) && (qobject_cast<QLabel*>(c) != nullptr || qobject_cast<QAbstractButton*>(c) != nullptr))
        shown.push_back(c);
    // What of a caption is seen: its rectangle cut by every container around it (the scrolled
    // frames show only their part inside the view).
    const auto seen = [w](QWidget* c) {
      QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
      for (QWidget* p = c->parentWidget(); p != nullptr && p != w; p = p->parentWidget())
        r &= QRect(p->mapTo(w, QPoint(0, 0)), p->size());
      return r;
    };
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const QRect a = seen(shown[i]), b = seen(shown[j]);
        EXPECT_FALSE(a.intersects(b)) << shown[i]->objectName().toStdString() << " over "
                                      << shown[j]->objectName().toStdString();
      }
    Control<QPushButton>(w, "cancel")->click();
    QApplication::processEvents();
  }
}

TEST_F(GuiPowerDim, LockTakesThePowersIntoARealRunAndReleaseReturns) {
  PowerDimWindow* w = Open();
  ASSERT_NE(w, nullptr);
  const double area = Bv().Bv_Totalyta;
  ASSERT_GT(area, 0.0);
  // The whole building in kW is the per-area value x floor area / 1000.
  const double perArea = Shown(w, "DUT_Eff", 2);
  Control<QCheckBox>(w, "Sort")->click();
  EXPECT_EQ(Control<QLabel>(w, "EffL", 0)->text().toStdString(), "[kW]");
  EXPECT_NEAR(Shown(w, "DUT_Eff", 2), perArea * area / 1000, 0.01);
  // The indoor temperature follows the project (the office keeps 21 degC); own conductance
  // 1 kW/K and own design temperature -10 degC (day and night alike): the building's
  // outdoor-dependent power is (21 - -10) x 1 = 31 kW plus the leakage.
  auto* follows = Control<QCheckBox>(w, "I_Temp_Qn");
  if (!follows->isChecked()) follows->click();
  ASSERT_FLOAT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), 21.0f);
  EXPECT_EQ(Control<QLineEdit>(w, "I_Temp")->text().toStdString(), "21");
  auto* ua = Control<QLineEdit>(w, "UA");
  ua->selectAll();
  ua->insert("1");
  EXPECT_FALSE(Control<QCheckBox>(w, "UA_Qn")->isChecked());
  Control<QCheckBox>(w, "DiffDay")->click();
  auto* own = Control<QLineEdit>(w, "TempDUT_Eg", 1);
  own->selectAll();
  own->insert("-10");
  EXPECT_TRUE(Control<QRadioButton>(w, "DUT", 1)->isChecked());
  EXPECT_EQ(Control<QLineEdit>(w, "TempDUT_Eg", 0)->text().toStdString(), "-10");
  EXPECT_GE(Shown(w, "DUT_Eff", 3), 31.0);
  // The results take the day column's building power (less slab, sun and internal heat) for
  // both day parts when day and night are not apart.
  const double building =
      Shown(w, "DUT_Eff", 2) - Shown(w, "FreeEff_QnB", 0) - Shown(w, "FreeEff_QnI", 0) - Shown(w, "FreeEff_QnU", 0);
  const double coil = Shown(w, "EUT_Eff", 1);

  Control<QPushButton>(w, "ok")->click();
  QApplication::processEvents();
  EXPECT_EQ(OpenWindow<PowerDimWindow>(kPowerDimFormName), nullptr);
  const EffDimRecord& e = Bv().EffDim;
  EXPECT_EQ(e.Fixed, 1);
  EXPECT_EQ(e.Sort, 1);
  EXPECT_EQ(e.DUT_Choise, 1);
  EXPECT_EQ(e.UA_Bv, 0);
  EXPECT_FLOAT_EQ(e.UA, 1.0f);
  EXPECT_FLOAT_EQ(e.DUT_Eg.at(0, 0), -10.0f);
  // The run after the lock takes the locked powers, W/m2: kW x 1000 / floor area.
  EXPECT_NEAR(YearResult().BuildingHeat().Eff(1), building * 1000 / area, 0.01);
  EXPECT_NEAR(YearResult().BuildingHeat().Eff(2), building * 1000 / area, 0.01);
  EXPECT_NEAR(YearResult().HeatBatt().Eff(1), coil * 1000 / area, 0.01);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);

  // Reopened, the window shows the stored choices; the release computes again.
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Control<QCheckBox>(w, "Sort")->isChecked());
  EXPECT_TRUE(Control<QRadioButton>(w, "DUT", 1)->isChecked());
  EXPECT_EQ(Number(Control<QLineEdit>(w, "UA")->text()), 1.0);
  Control<QPushButton>(w, "Use_st")->click();
  QApplication::processEvents();
  EXPECT_EQ(e.Fixed, 0);
  EXPECT_GT(YearResult().BuildingHeat().Eff(1), 0.0);
  EXPECT_GT(std::abs(YearResult().BuildingHeat().Eff(1) - building * 1000 / area), 0.01);
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Control<QCheckBox>(w, "Sort")->isChecked());
  EXPECT_TRUE(Control<QRadioButton>(w, "DUT", 0)->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(w, "UA_Qn")->isChecked());
  for (int k = 0; k <= 5; ++k) EXPECT_TRUE(Control<QCheckBox>(w, "FreeEff_EGS", k)->isChecked()) << k;
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// A typed box that holds no number in its range is named at OK: the window stays open with the box
// selected, nothing is locked, the project is not marked and no run starts.
TEST_F(GuiPowerDim, OkRefusesATypedBoxThatHoldsNoNumberInItsRange) {
  PowerDimWindow* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Control<QCheckBox>(w, "DiffDay")->isChecked());  // day and night apart: both columns shown
  struct Case {
    const char* box;
    int index;
    const char* text;
    RangedField field;
  };
  const Case cases[] = {
      {"I_Temp", -1, "abc", RangedField::IndoorTemperature},     {"I_Temp", -1, "1e30", RangedField::IndoorTemperature},
      {"UA", -1, "-1", RangedField::DesignConductance},          {"UA", -1, "", RangedField::DesignConductance},
      {"TempDUT_Eg", 1, "-61", RangedField::OutdoorTemperature}, {"TempDUT_Eg", 0, "x", RangedField::OutdoorTemperature},
      {"TempEUT_Eg", 1, "1e30", RangedField::OutdoorTemperature}, {"FreeEff_Eg", 0, "-5", RangedField::DesignHeatGain},
  };
  const EffDimRecord before = Bv().EffDim;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.text);
    auto* box = Control<QLineEdit>(w, c.box, c.index);
    ASSERT_NE(box, nullptr);
    // An own value's boxes show once it is chosen.
    const std::string name = c.box;
    if (!box->isVisibleTo(w)) {
      if (name == "FreeEff_Eg") Control<QCheckBox>(w, "FreeEff")->click();
      if (name == "TempDUT_Eg") Control<QRadioButton>(w, "DUT", 1)->click();
      if (name == "TempEUT_Eg") Control<QRadioButton>(w, "EUT", 1)->click();
    }
    ASSERT_TRUE(box->isVisibleTo(w));
    const QString kept = box->text();
    box->selectAll();
    if (*c.text == '\0') {
      box->del();
    } else {
      box->insert(QString::fromUtf8(c.text));
    }
    const std::size_t prompts = boxes.Prompts().size();
    Control<QPushButton>(w, "ok")->click();
    QApplication::processEvents();
    ASSERT_EQ(OpenWindow<PowerDimWindow>(kPowerDimFormName), w);
    ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
    // The own heat gain's range in the unit shown beside its boxes.
    const std::string allowed = c.field == RangedField::DesignHeatGain ? std::string("Tillåtet: från 0 till 100 000 W/m².")
                                                                        : AllowedRangeText(RangeOf(c.field));
    EXPECT_NE(boxes.Prompts().back().find(allowed), std::string::npos) << boxes.Prompts().back();
    EXPECT_EQ(box->selectedText(), box->text());
    EXPECT_EQ(Bv().EffDim.Fixed, before.Fixed);
    EXPECT_FLOAT_EQ(Bv().EffDim.UA, before.UA);
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    box->selectAll();
    box->insert(kept);
  }
  // "1,5" and "1.5" both hold a number: the lock goes through and marks the project.
  auto* ua = Control<QLineEdit>(w, "UA");
  ua->selectAll();
  ua->insert("1.5");
  Control<QPushButton>(w, "ok")->click();
  QApplication::processEvents();
  EXPECT_EQ(OpenWindow<PowerDimWindow>(kPowerDimFormName), nullptr);
  EXPECT_FLOAT_EQ(Bv().EffDim.UA, 1.5f);
  EXPECT_EQ(Bv().EffDim.Fixed, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
}


// The window opens with its frame and title bar on the screen and stays where it opened when its
// first message comes and goes: a window manager that frames it later would otherwise pull a
// title bar placed above the screen's top back down at the first message.
TEST_F(GuiPowerDim, AMessageLeavesTheWindowWhereItOpenedWithItsTitleOnTheScreen) {
  QtMessageBoxProvider shown;
  MessageBoxProvider* scripted = setMessageBoxProvider(&shown);
  // Each message box closes as soon as it is shown.
  struct Closer : QObject {
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o) != nullptr)
        QMetaObject::invokeMethod(o, "close", Qt::QueuedConnection);
      return false;
    }
  } closer;
  qApp->installEventFilter(&closer);
  PowerDimWindow* w = Open();
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  // Its inside, which stays put whether or not the window manager has framed it yet.
  const QRect opened = w->geometry();
  // A UA of -600 is refused with a message; the window stays open.
  auto* ua = Control<QLineEdit>(w, "UA");
  ua->selectAll();
  ua->insert("-600");
  Control<QPushButton>(w, "ok")->click();
  QApplication::processEvents();
  ASSERT_EQ(OpenWindow<PowerDimWindow>(kPowerDimFormName), w);
  EXPECT_EQ(w->geometry(), opened);
  EXPECT_GE(w->frameGeometry().top(), w->screen()->availableGeometry().top());
  qApp->removeEventFilter(&closer);
  setMessageBoxProvider(scripted);
}
}  // namespace power_dim_window_test
}  // namespace qn7::gui
