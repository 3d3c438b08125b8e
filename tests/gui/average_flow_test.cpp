// The mean-flow dialog on the office type building, from the main window's item "Medel värden":
// zeros before any run; after a real run the nine labels hold the run's means in their rows and
// columns for every kind, a dash where a day part has no hours of the kind, and a kind chosen
// shows the table as it stands; nothing reaches the project; screenshots in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/hvac/average_flow.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace average_flow_window {

std::string Std(const QString& s) { return s.toStdString(); }

class GuiAverageFlow : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
    runs = 0;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "AverageFlow") delete w;
    OfficeWindowTest::TearDown();
  }
  static QAction* MenuItem(Grunden& main) {
    QtFormAccess form(&main);
    return qobject_cast<QAction*>(form.FindControl("MNUAverageflow"));
  }
  // The nine labels read back as numbers (Swedish decimal comma).
  static std::array<double, 9> Values(const AverageFlow* w) {
    std::array<double, 9> v{};
    for (int i = 0; i < 9; ++i) v[i] = w->Value[i]->text().replace(',', '.').toDouble();
    return v;
  }
  static std::array<QString, 9> Texts(const AverageFlow* w) {
    std::array<QString, 9> t;
    for (int i = 0; i < 9; ++i) t[i] = w->Value[i]->text();
    return t;
  }
};

TEST_F(GuiAverageFlow, BeforeAnyRunTheMenuItemShowsZerosInBothLanguages) {
  struct Case {
    const char* language;
    const char* caption;
    const char* firstKind;
    const char* weekdays;
    const char* wholeDay;
    const char* cancel;
  };
  for (const Case& c : {Case{"svenska", "Medelflöde", "Medelflöde över året", "Vardagar", "Dygnsvärde", "Avbryt"},
                        Case{"english", "Mean air flow", "Mean flow over the year", "Weekdays", "Whole day",
                             "Cancel"}}) {
    SCOPED_TRACE(c.language);
    ScopedLocaleSigns swedish{swedishLocaleSigns()};
    LoadLanguage(c.language);
    Grunden main;
    QAction* item = MenuItem(main);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    test::ModalDriver<AverageFlow> look([&](AverageFlow* w) {
      EXPECT_TRUE(w->isModal());
      EXPECT_EQ(Std(w->windowTitle()), c.caption);
      ASSERT_EQ(w->TypeOfFlowS->count(), 4);
      EXPECT_EQ(w->TypeOfFlowS->currentIndex(), 0);
      EXPECT_EQ(Std(w->TypeOfFlowS->itemText(0)), c.firstKind);
      EXPECT_EQ(Std(w->Descr[3]->text()), c.weekdays);
      EXPECT_EQ(Std(w->Descr[2]->text()), c.wholeDay);
      EXPECT_EQ(Std(w->Descr[6]->text()), "l/s,m²");
      for (int i = 0; i < 9; ++i) EXPECT_EQ(Std(w->Value[i]->text()), "0,00") << i;
      w->Cancel->click();
    });
    item->trigger();
    ASSERT_TRUE(look.Acted());
    EXPECT_FALSE(look.TimedOut());
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiAverageFlow, AfterARunEveryKindShowsTheRunsMeansByRowAndColumn) {
  runDriverHook() = nullptr;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  // The office works five days of the week: the week's mean is (5 weekdays + 2 holidays) / 7.
  ASSERT_FLOAT_EQ(Lv().Lv_DaysPerWeek.at(1), 5.0f);
  ASSERT_FLOAT_EQ(Lv().Lv_DaysPerWeek.at(2), 2.0f);
  Pv().Pv_ChangeTime = 0;
  appState().Pl_InputChanged = false;

  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    ScopedLocaleSigns swedish{swedishLocaleSigns()};
    LoadLanguage(language);
    Grunden main;
    test::ModalDriver<AverageFlow> look([&](AverageFlow* w) {
      std::array<QString, 9> year;
      for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        if (kind > 0) w->TypeOfFlowS->setCurrentIndex(kind);
        if (kind == 0) {
          EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("AverageFlow_%1.png").arg(language))));
        }
        const std::array<QString, 9> t = Texts(w);
        if (kind == 0) {
          const std::array<double, 9> v = Values(w);
          // Over the year every day part has all its hours: each row's whole day is 10 day hours
          // and 14 night hours, (10 day + 14 night) / 24; two rounded labels may leave it 0.01 off.
          for (int row = 0; row < 3; ++row)
            EXPECT_NEAR(v[3 * row + 2], (10.0 * v[3 * row] + 14.0 * v[3 * row + 1]) / 24.0, 0.011) << row;
          // Each column of the mean row: (5 weekdays + 2 holidays) / 7.
          for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(v[6 + column], (5.0 * v[column] + 2.0 * v[3 + column]) / 7.0, 0.011) << column;
          // The office is ventilated by day: its weekday daytime mean is above its night's.
          EXPECT_GT(v[0], v[1]);
          year = t;
        } else {
          // The office's constant air volume: on weekdays and on holidays every day part with
          // hours of the kind shows the year's flow of that part. (The mean row weighs the two
          // by the hours each has of the kind, and these differ from kind to kind.)
          for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
              if (t[3 * row + column] != "-") {
                EXPECT_EQ(t[3 * row + column], year[3 * row + column]) << row << column;
              }
        }
      }
      // While heat is supplied: the office's working days need no heat by day (its own sun and
      // gains keep it warm, with the winter's sun in the winter's classes even in the coldest
      // hours), so the weekday's day shows "-", the whole day is the night's, 0.10, and the
      // week's day the holidays' day, to the rounding.
      w->TypeOfFlowS->setCurrentIndex(2);
      std::array<QString, 9> heated = Texts(w);
      EXPECT_EQ(runTables().Bv_MeanFlowHours(1, 1, 2), 0.0f) << "weekday daytime hours with heat supplied";
      EXPECT_EQ(heated[0], "-");
      EXPECT_EQ(heated[2], heated[1]);
      EXPECT_EQ(heated[6], heated[3]);
      // A day part without hours of the kind has no mean.
      {
        Single& dayHours = runTables().Bv_MeanFlowHours(1, 1, 2);
        const Single had = dayHours;
        dayHours = 0.0f;
        w->TypeOfFlowS->setCurrentIndex(1);
        w->TypeOfFlowS->setCurrentIndex(2);
        EXPECT_EQ(Std(w->Value[0]->text()), "-");
        dayHours = had;
        w->TypeOfFlowS->setCurrentIndex(1);
        w->TypeOfFlowS->setCurrentIndex(2);
      }
      // The choice reads the table as it stands: a value of kind 2 changed since the load shows
      // when kind 2 is chosen again, rounded to 1,23.
      Single& weekdayNight = runTables().Bv_MeanFlow(1, 2, 2);
      const Single run = weekdayNight;
      weekdayNight = 1.234f;
      w->TypeOfFlowS->setCurrentIndex(1);
      w->TypeOfFlowS->setCurrentIndex(2);
      EXPECT_EQ(Std(w->Value[1]->text()), "1,23");
      EXPECT_EQ(Texts(w)[0], heated[0]);
      weekdayNight = run;
      w->Cancel->click();
    });
    MenuItem(main)->trigger();
    ASSERT_TRUE(look.Acted());
    EXPECT_FALSE(look.TimedOut());
  }
  // Only shown: no change mark, no run.
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_FALSE(appState().Pl_InputChanged);
}

}  // namespace average_flow_window
}  // namespace qn7::gui
