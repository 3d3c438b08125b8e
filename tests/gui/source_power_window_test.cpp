// The source power window opened from the heat supply dialog's "calculation help" on the office
// type building with a ground-source heat pump: its named controls driven to break points, OK
// handing the table to SourcePowerTable() and the heat supply dialog's picture shown anew, Cancel
// handing nothing, the older window's button wired alike, and screenshots in both languages.
#include "gui/dialogs/supply/source_power_window.h"
#include "gui/shots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/dialogs/supply/energi_tillforsel.h"
#include "gui/modal_driver.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "model/hvac/calculate_point_max_pff_class.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "settings/std_lang_class.h"
#include "envelope_window_fixture.h"
#include "event_wait.h"

namespace qn7::test {
namespace {
namespace source_power_window_test {

using gui::EnergiTillforsel;
using gui::SourcePowerWindow;
constexpr HeatSupplyRole kOld = HeatSupplyRole::EnergiTillforsel;
constexpr HeatSupplyRole kNew = HeatSupplyRole::EnergiTillforsel_2;
// The shipped catalogue's ground-source heat pump: its power page offers the source power.
constexpr Integer kGroundHeatPump = 1;

std::string Std(const QString& s) { return s.toStdString(); }

template <class W = QWidget>
W* Find(QWidget* window, const char* name, int index = kNoIndex) {
  gui::QtFormAccess form(window);
  return qobject_cast<W*>(form.FindControl(ControlId(name, index)));
}

class GuiSourcePowerWindow : public OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    OpenOffice();
    resetCalculateMaxPower_fromFluid();
    Primärenergi& supply = *MyPrimEnergy();
    for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->SetStandardValues(HeatCatalogue(), kGroundHeatPump);
    unit->Heater_Nr = kGroundHeatPump;
    unit->Name = "Bergvärme";
    supply.SetUnit(1, unit);
    supply.UnitNr = 1;
    supply.NrOfUnits = 1;
    boxes.Clear();
    Pv().Pv_ChangeTime = 100.0;
  }
  void TearDown() override {
    for (HeatSupplyRole role : {kOld, kNew}) delete EnergiTillforsel::Made(role);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetCalculateMaxPower_fromFluid();
    OfficeWindowTest::TearDown();
  }

  // The newer heat supply window on its power page, the source power ticked: "calculation help" shows.
  EnergiTillforsel* OpenPowerPage() {
    EnergiTillforsel* w = Settled(EnergiTillforsel::OpenModal(kNew));
    if (w == nullptr) return nullptr;
    Find<QTabWidget>(w, "SSTab2")->setCurrentIndex(0);
    auto* source = Find<QCheckBox>(w, "LimetedSourcePower");
    EXPECT_TRUE(source != nullptr && source->isVisible());
    if (source != nullptr && !source->isChecked()) source->click();
    return w;
  }
  // Presses the help button; `act` runs on the source power window once it is shown modally.
  bool PressHelp(QWidget* opener, const char* button, const std::function<void(SourcePowerWindow*)>& act) {
    ModalDriver<SourcePowerWindow> driver(act);
    Find<QPushButton>(opener, button)->click();
    EXPECT_FALSE(driver.TimedOut());
    return driver.Acted();
  }
  // A click on a list entry as the mouse makes it: that entry alone chosen.
  static void ClickEntry(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(list->viewport(), &e);
    }
  }
  static void Shot(QWidget* w, const std::string& name) {
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString::fromStdString(name + ".png"))));
  }
};

TEST_F(GuiSourcePowerWindow, TheHelpButtonOpensItAndOkStoresTheBreakPoints) {
  EnergiTillforsel* w = OpenPowerPage();
  ASSERT_NE(w, nullptr);
  auto* help = Find<QPushButton>(w, "Command2");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->isEnabled());
  EXPECT_TRUE(w->CanShowMaxPowerFromFluid());

  // A new point: 0.35 l/s per m² of floor, 1.293 g/l, cooled 22 − (−15) = 37 K at 1.005 J/(g·K),
  // 3 minutes an hour lost to defrosting (× 57 / 60).
  const double area = Bv().Bv_Totalyta;
  ASSERT_GT(area, 0);
  const double newPoint = area * 0.35 * 1.293 * 37 * 1.005 / 1000 * 0.95;
  const bool acted = PressHelp(w, "Command2", [newPoint](SourcePowerWindow* s) {
    EXPECT_TRUE(s->isModal());
    EXPECT_NEAR(std::stod(Std(Find<QLabel>(s, "Result", 1)->text())), newPoint, 0.006);
    Find<QRadioButton>(s, "Option1", 2)->click();
    auto* list = Find<QListWidget>(s, "Brytpunktlista");
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(Std(list->item(3)->text()), "Brytpunkt nr 4");
    EXPECT_EQ(Std(Find<QLineEdit>(s, "AntalBrytPunkt_Text")->text()), "4");
    ClickEntry(list, 1);  // Brytpunkt nr 2, at −10 °C
    EXPECT_EQ(Std(Find<QLabel>(s, "Label5")->text()), "Brytpunkt nr 2 : Utetemp = -10[°C]");
    Type(Find<QLineEdit>(s, "Flow", 1), "0.5");
    Find<QCheckBox>(s, "KurvVal_Check", 0)->click();
    EXPECT_FALSE(s->Picture()->canvas().Ops().empty());
    Find<QPushButton>(s, "ok")->click();
  });
  ASSERT_TRUE(acted);

  const CalculateMaxPFF_Class& t = SourcePowerTable();
  EXPECT_EQ(t.ModeNr, 2);
  ASSERT_EQ(t.NrOfPoint(), 4);
  EXPECT_FLOAT_EQ(t.Point(1)->Flow, 0.5f);
  EXPECT_FLOAT_EQ(t.Point(2)->Flow, 0.35f);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{});  // no error on the way
  // The heat supply window's picture shows the break points' curve.
  auto* picture = Find<gui::CanvasWidget>(w, "PictureCal");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->isVisible());
  EXPECT_FALSE(picture->canvas().Ops().empty());
  w->close();
}

TEST_F(GuiSourcePowerWindow, OkInModeZeroHidesTheOpenersPictureAndCancelStoresNothing) {
  SourcePowerTable().ModeNr = 2;
  SourcePowerTable().NrOfPoint(2);
  SourcePowerTable().Point(1)->OutDoorTemp = 10.0f;
  EnergiTillforsel* w = OpenPowerPage();
  ASSERT_NE(w, nullptr);
  auto* picture = Find<gui::CanvasWidget>(w, "PictureCal");
  EXPECT_TRUE(picture->isVisible());

  // Cancel after edits: the table and the project stay as they were.
  ASSERT_TRUE(PressHelp(w, "Command2", [](SourcePowerWindow* s) {
    Find<QRadioButton>(s, "Option1", 1)->click();
    Type(Find<QLineEdit>(s, "High_temp", 0), "10");
    Find<QPushButton>(s, "Cancel")->click();
  }));
  EXPECT_EQ(SourcePowerTable().ModeNr, 2);
  EXPECT_FLOAT_EQ(SourcePowerTable().Point(0)->High_temp, 22.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_TRUE(picture->isVisible());

  ASSERT_TRUE(PressHelp(w, "Command2", [](SourcePowerWindow* s) {
    Find<QRadioButton>(s, "Option1", 0)->click();
    Find<QPushButton>(s, "ok")->click();
  }));
  EXPECT_EQ(SourcePowerTable().ModeNr, 0);
  EXPECT_EQ(SourcePowerTable().NrOfPoint(), 1);
  EXPECT_FALSE(picture->isVisible());
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  w->close();
}

// A count typed key by key takes effect when the typing is done, so "12" typed over "4" keeps
// the break points the "1" on the way would have dropped.
TEST_F(GuiSourcePowerWindow, TheBreakPointCountTakesEffectWhenTyped) {
  EnergiTillforsel* w = OpenPowerPage();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(PressHelp(w, "Command2", [](SourcePowerWindow* s) {
    Find<QRadioButton>(s, "Option1", 2)->click();
    auto* list = Find<QListWidget>(s, "Brytpunktlista");
    ClickEntry(list, 3);
    Type(Find<QLineEdit>(s, "Flow", 1), "0.5");
    auto* count = Find<QLineEdit>(s, "AntalBrytPunkt_Text");
    Type(count, "12");
    EXPECT_EQ(list->count(), 4);  // not yet
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(count, &enter);
    EXPECT_EQ(list->count(), 12);
    EXPECT_EQ(Std(list->item(11)->text()), "Brytpunkt nr 12");
    EXPECT_FLOAT_EQ(CalculateMaxPower_fromFluid().EditTable->Point(3)->Flow, 0.5f);
    Find<QPushButton>(s, "ok")->click();
  }));
  EXPECT_EQ(SourcePowerTable().NrOfPoint(), 12);
  w->close();
}

// A box that holds no number in its range reaches no break point as it is typed, and OK names it by
// its frame and keeps the window: the table and the project stay as they were.
TEST_F(GuiSourcePowerWindow, OkRefusesABoxThatHoldsNoNumberInItsRange) {
  EnergiTillforsel* w = OpenPowerPage();
  ASSERT_NE(w, nullptr);
  const Integer mode = SourcePowerTable().ModeNr;
  ASSERT_TRUE(PressHelp(w, "Command2", [this](SourcePowerWindow* s) {
    Find<QRadioButton>(s, "Option1", 2)->click();
    ClickEntry(Find<QListWidget>(s, "Brytpunktlista"), 1);
    const CalculatePointMaxPFF_Class edited = *CalculateMaxPower_fromFluid().EditTable->Point(1);
    struct Case {
      const char* box;
      int index;
      const char* text;
      RangedField field;
    };
    const Case cases[] = {
        {"Flow", 1, "-0,5", RangedField::SourceFlow},           {"Flow", 1, "1e30", RangedField::SourceFlow},
        {"High_temp", 1, "abc", RangedField::SourceTemperature}, {"Low_temp", 1, "121", RangedField::SourceTemperature},
        {"Effichency", 1, "1,5", RangedField::SourceEfficiency}, {"Defrosting", 1, "61", RangedField::SourceDefrosting},
        {"Flow", 1, "", RangedField::SourceFlow},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.box) + " " + c.text);
      auto* box = Find<QLineEdit>(s, c.box, c.index);
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(box->isVisible());
      const QString kept = box->text();
      box->selectAll();
      if (*c.text == '\0') {
        box->del();
      } else {
        box->insert(QString::fromUtf8(c.text));
      }
      const CalculatePointMaxPFF_Class& now = *CalculateMaxPower_fromFluid().EditTable->Point(1);
      EXPECT_FLOAT_EQ(now.Flow, edited.Flow);
      EXPECT_FLOAT_EQ(now.High_temp, edited.High_temp);
      EXPECT_FLOAT_EQ(now.Low_temp, edited.Low_temp);
      EXPECT_FLOAT_EQ(now.Effichency, edited.Effichency);
      EXPECT_FLOAT_EQ(now.Defrosting, edited.Defrosting);
      const std::size_t prompts = boxes.Prompts().size();
      Find<QPushButton>(s, "ok")->click();
      EXPECT_TRUE(s->isVisible());
      ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
      EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(c.field))), std::string::npos) << boxes.Prompts().back();
      EXPECT_EQ(box->selectedText(), box->text());
      box->selectAll();
      box->insert(kept);
    }
    Find<QPushButton>(s, "Cancel")->click();
  }));
  EXPECT_EQ(SourcePowerTable().ModeNr, mode);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  w->close();
}

// The older window keeps its button hidden, as designed; it is wired to the same window.
TEST_F(GuiSourcePowerWindow, TheOlderWindowsButtonOpensItToo) {
  EnergiTillforsel* w = Settled(EnergiTillforsel::OpenModal(kOld));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Find<QPushButton>(w, "CalcHeatFromSource")->isHidden());
  EXPECT_TRUE(PressHelp(w, "CalcHeatFromSource", [](SourcePowerWindow* s) { Find<QPushButton>(s, "Cancel")->click(); }));
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  w->close();
}

TEST_F(GuiSourcePowerWindow, ScreenshotsInBothLanguages) {
  struct Language {
    const char* file;
    const char* title;
    const char* mode;  // Option1(0)'s caption
  };
  for (const Language& l : {Language{"svenska", "Beräkna effekt från vätskor och gaser", "Samma året om"},
                            Language{"english", "Calculate power from fluid and gases", "Same all year"}}) {
    SCOPED_TRACE(l.file);
    LoadLanguage(l.file);
    popt().Language().DefinedLanguage = l.file;
    StdLang().reset();  // the window's texts are read again in the new language
    EnergiTillforsel* w = OpenPowerPage();
    ASSERT_NE(w, nullptr);
    const std::string stem = std::string("CalculateMaxPower_fromFluid_") + l.file;
    ASSERT_TRUE(PressHelp(w, "Command2", [&](SourcePowerWindow* s) {
      EXPECT_EQ(Std(s->windowTitle()), l.title);
      EXPECT_EQ(Std(Find<QRadioButton>(s, "Option1", 0)->text()), l.mode);
      Shot(s, stem + "_year");
      Find<QRadioButton>(s, "Option1", 2)->click();
      for (int i = 0; i <= 2; ++i) Find<QCheckBox>(s, "KurvVal_Check", i)->click();
      ClickEntry(Find<QListWidget>(s, "Brytpunktlista"), 2);
      Shot(s, stem + "_breakpoints");
      auto* media = Find<QComboBox>(s, "Media");
      media->setCurrentIndex(2);
      emit media->activated(2);
      Shot(s, stem + "_manual");
      Find<QPushButton>(s, "Cancel")->click();
    }));
    w->close();
  }
}

}  // namespace source_power_window_test
}  // namespace
}  // namespace qn7::test
