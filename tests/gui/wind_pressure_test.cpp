// The wind pressure window on the office type building, opened from the air-leakage menu: the
// computed form factors at once, the typed ones, a face without area, a pitch beyond 90, a
// terrain class, every change recalculating, the close button, and nothing reaching the
// project; its texts stay Swedish in English too. Screenshots in both languages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/wind_pressure.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/pv_input.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

std::string PressureText(const QString& s) { return s.toStdString(); }

class GuiWindPressure : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    RegisterWindowMenuCommands();
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
    appState().Ps_StoreResultPending = 0;
    boxes_.Clear();
  }
  void TearDown() override {
    RegisterMenuCommand("MNUWindPressur", nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "WindPressure") delete w;
    OfficeWindowTest::TearDown();
  }
  static QAction* MenuItem(Grunden& main, const char* name) {
    QtFormAccess form(&main);
    return qobject_cast<QAction*>(form.FindControl(name));
  }
  static WindPressure* OpenFromMenu(Grunden& main) {
    QAction* item = MenuItem(main, "MNUWindPressur");
    if (item == nullptr || !item->isEnabled()) return nullptr;
    item->trigger();
    return WindPressure::Loaded();
  }
  static std::array<std::string, 7> Column(WindPressure* w, int first, int step) {
    std::array<std::string, 7> out;
    for (int j = 0; j < 7; ++j) out[j] = PressureText(w->Indata[first + step * j]->text());
    return out;
  }
  static std::array<std::string, 7> FormFactors(WindPressure* w) { return Column(w, 1, 2); }
  static std::array<std::string, 7> Pressures(WindPressure* w) { return Column(w, 17, 1); }
  void ExpectProjectUntouched() const {
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_FALSE(appState().Pl_InputChanged);
    EXPECT_EQ(appState().Ps_StoreResultPending, 0);
    EXPECT_EQ(runs, 0);
  }

  // The name this suite's checks know the scripted boxes by.
  ScriptedMessageBoxes& boxes_ = boxes;
};

TEST_F(GuiWindPressure, FromTheAirLeakageMenuRecalculatingOnEveryInput) {
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  Grunden main;
  QAction* item = MenuItem(main, "MNUWindPressur");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_EQ(PressureText(item->text()), "Vindtrycksberäkning");
  QPointer<WindPressure> w = OpenFromMenu(main);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(PressureText(w->windowTitle()), "Vindtrycksberäkning");
  EXPECT_TRUE(w->ReadyToCalc);
  ASSERT_EQ(w->LokFor->count(), 5);
  EXPECT_EQ(w->LokFor->currentIndex(), 0);
  EXPECT_EQ(PressureText(w->LokFor->itemText(0)), "Ange vindhastighet mot byggnad");
  EXPECT_EQ(PressureText(w->LokFor->itemText(2)), "Landskap med vindbrytande föremål");
  EXPECT_TRUE(w->AutoForm->isChecked());
  EXPECT_FALSE(w->Indata[26]->isVisible());
  EXPECT_FALSE(w->PointsLabel->isVisible());

  // At once the computed factors of α 20, β 45, θ 20 in disabled boxes, and 15 Pa (5 m/s)
  // times them as shown: 0.27 · 15 = 4.05, …; the base has no area.
  const std::array<std::string, 7> factors = {"0,27", "-0,27", "-0,32", "0,12", "-0,14", "-0,47", "0,00"};
  EXPECT_EQ(FormFactors(w), factors);
  for (int j = 1; j <= 7; ++j) EXPECT_FALSE(w->Indata[2 * j - 1]->isEnabled()) << "face " << j;
  const std::array<std::string, 7> computed = {"4,05", "-4,05", "-4,80", "1,80", "-2,10", "-7,05", "-"};
  EXPECT_EQ(Pressures(w), computed);
  // pm = −757.5 / 500 = −1.515 with its sign in the box, without it in the text.
  EXPECT_EQ(PressureText(w->Indata[24]->text()).substr(0, 4), "-1,5");
  EXPECT_EQ(PressureText(w->ResLabel[1]->text()), "Medeltrycket i byggnaden är 1,5 Pa");
  // The pictures: the arrow's outline and shaft, both slopes with the house between the eaves.
  int arrowLines = 0;
  for (const CanvasOp& op : w->Arrow->canvas().Ops()) arrowLines += std::holds_alternative<LineOp>(op) ? 1 : 0;
  EXPECT_EQ(arrowLines, 6);
  EXPECT_FALSE(w->RoofAngleD[0]->canvas().Ops().empty());
  EXPECT_FALSE(w->House->canvas().Ops().empty());

  // The same window comes up again.
  EXPECT_EQ(OpenFromMenu(main), w.data());

  // A pitch beyond 90 computes and draws as 90, the box keeping its text: slope 1 at 90 and
  // θ 20 gives (5/9) · 0.4 + (4/9) · 0.2 = 0.31.
  Type(w->Indata[28], "90");
  const CanvasPage at90 = w->RoofAngleD[0]->canvas().Page();
  Type(w->Indata[28], "120");
  EXPECT_EQ(PressureText(w->Indata[28]->text()), "120");
  EXPECT_EQ(PressureText(w->Indata[9]->text()), "0,31");
  EXPECT_EQ(DescribeDifference(w->RoofAngleD[0]->canvas().Page(), at90), "");
  Type(w->Indata[28], "45");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("WindPressure_svenska.png")));

  // Typed factors: the boxes open with the computed values still in them; the window's design
  // values give the worked case.
  w->AutoForm->click();
  for (int j = 1; j <= 7; ++j) EXPECT_TRUE(w->Indata[2 * j - 1]->isEnabled()) << "face " << j;
  EXPECT_EQ(FormFactors(w), factors);
  const std::array<const char*, 7> typed = {"0.7", "0.5", "1.2", "0.6", "1.2", "0.6", "-0.3"};
  for (int j = 1; j <= 7; ++j) Type(w->Indata[2 * j - 1], QString::fromUtf8(typed[j - 1]));
  const std::array<std::string, 7> worked = {"10,50", "7,50", "18,00", "9,00", "18,00", "9,00", "-"};
  EXPECT_EQ(Pressures(w), worked);
  EXPECT_EQ(PressureText(w->Indata[24]->text()), "11,70");
  EXPECT_EQ(PressureText(w->ResLabel[0]->text()), "Medeltrycket över klimatskalet för byggnaden är 3,8 Pa");
  EXPECT_EQ(PressureText(w->ResLabel[1]->text()), "Medeltrycket i byggnaden är 11,7 Pa");

  // A face without area shows no pressure and leaves the means: (100 · 34.5 + 50 · 27) / 400 = 12.
  Type(w->Indata[2], "0");
  EXPECT_EQ(PressureText(w->Indata[17]->text()), "-");
  EXPECT_EQ(PressureText(w->Indata[24]->text()), "12,00");
  Type(w->Indata[2], "100");

  // The city profile over 100 steps of 8/101 m: 0.7 · 0.6 · (0.21 · 5)² · mean(z^0.66) = 1.10 Pa;
  // the inside mean scales with the same mean of v², 11.70 · 1.10217 / 10.5 = 1.23.
  w->LokFor->setCurrentIndex(4);
  EXPECT_EQ(PressureText(w->Indata[17]->text()), "1,10");
  EXPECT_EQ(PressureText(w->Indata[24]->text()), "1,23");
  // A negative height has no speed profile there.
  Type(w->Indata[25], "-8");
  EXPECT_EQ(PressureText(w->Indata[17]->text()), "-");
  EXPECT_EQ(PressureText(w->ResLabel[1]->text()), "Medeltrycket i byggnaden är -");

  // "Avbryt" closes; nothing reached the project; the next opening starts from the design values.
  EXPECT_EQ(PressureText(w->Ok->text()), "Avbryt");
  w->Ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  ExpectProjectUntouched();
  EXPECT_TRUE(boxes_.Prompts().empty());
  w = OpenFromMenu(main);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(PressureText(w->Indata[25]->text()), "8");
  EXPECT_EQ(w->LokFor->currentIndex(), 0);
  EXPECT_EQ(Pressures(w), computed);
}

TEST_F(GuiWindPressure, ShowsItsTextsInEnglish) {
  LoadLanguage("english");
  ScopedLocaleSigns english{defaultLocaleSigns()};
  Grunden main;
  QPointer<WindPressure> w = OpenFromMenu(main);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(PressureText(w->windowTitle()), "Wind pressure calculation");
  EXPECT_EQ(PressureText(w->AutoForm->text()), "Calculated form factors");
  EXPECT_EQ(PressureText(w->Ok->text()), "Cancel");
  EXPECT_EQ(PressureText(w->LokFor->itemText(1)), "Open flat country");
  // The system's decimal sign is the point here.
  EXPECT_EQ(PressureText(w->Indata[1]->text()), "0.27");
  EXPECT_EQ(PressureText(w->Indata[17]->text()), "4.05");
  EXPECT_EQ(PressureText(w->ResLabel[0]->text()), "The mean pressure over the building's envelope is 3.6 Pa");
  // Drawn at the pictures' shown size: slope 1 reaches the ridge at the upper right corner and,
  // at 45 degrees, the wall under slope 2 stands on the house's right edge (200 of 200).
  const RecordingCanvas& roof = w->RoofAngleD[0]->canvas();
  ASSERT_GT(roof.WidthTwips(), 0);
  const LineOp* slope = nullptr;
  for (const CanvasOp& op : roof.Ops())
    if (const auto* line = std::get_if<LineOp>(&op); line && slope == nullptr) slope = line;
  ASSERT_NE(slope, nullptr);
  EXPECT_NEAR(slope->to.x, roof.WidthTwips(), 1e-6);
  EXPECT_NEAR(slope->to.y, 0, 1e-6);
  const RecordingCanvas& house = w->House->canvas();
  double rightmost = 0;
  for (const CanvasOp& op : house.Ops())
    if (const auto* line = std::get_if<LineOp>(&op)) rightmost = std::max(rightmost, line->from.x);
  EXPECT_NEAR(rightmost, house.WidthTwips(), 1e-6);
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("WindPressure_english.png")));
  w->Ok->click();
  ExpectProjectUntouched();
}

}  // namespace
}  // namespace qn7::gui
