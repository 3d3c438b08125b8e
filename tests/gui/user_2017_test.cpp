// The internal-loads dialog user_2017 opened from the developer test window's entry "User version
// 2017" on the office type building: the simplified layout of a first opening, the detailed
// layout with both splits (window width, heads on two lines, a click into a column choosing its
// case), an edit returned from the edit dialog reaching the model through OK without a run, Cancel
// storing nothing, the switch back to the older dialog and the main window's item; screenshots in
// both languages (the dialog's own texts are Swedish in both).
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "envelope_window_fixture.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/loads/user_2017.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/pv_input.h"
#include "model/loads/internal_load.h"
#include "test_window_entry.h"

namespace qn7::gui {
namespace {

constexpr int kUser2017Entry = 37;  // "User version 2017"

class GuiUser2017 : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    user2017Links() = {};
    RegisterMenuCommand("MNUBuilding_user", nullptr);
    opened_.DeleteOpenedSince();
    OfficeWindowTest::TearDown();
  }
  void Office(const char* language) {
    LoadLanguage(language);
    OpenOffice();
    Pv().Pv_ChangeTime = 100;
  }
  static user_2017* OpenFromTestWindow() {
    if (!test::ClickTestWindowEntry(kUser2017Entry, "User version 2017")) return nullptr;
    QApplication::processEvents();
    return Settled(user_2017::Loaded());
  }
  // A click as the user makes it: press and release of the left button.
  static void ClickOn(QWidget* w) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
  }
  static double LeftPx(user_2017* w, const char* name, int index) {
    QtFormAccess form(w);
    return form.Left(ControlId(name, index)) / 15;
  }
  // Both splits in the detailed layout, through the menu and the boxes as the user sets them.
  static void BothSplitsDetailed(user_2017* w) {
    if (w->MNU_UseSimpleMenu->isChecked()) w->MNU_UseSimpleMenu->trigger();
    w->WeekDevided->click();
    w->MNU_YearDevided->trigger();
    QApplication::processEvents();
  }

  test::OpenWindowsBefore opened_;
};

TEST_F(GuiUser2017, OpensSimplifiedFirstAndLaysOutBothSplitsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Office(language);
    resetInternalLoadStore();
    User2017WorkingCopy().SimplifiedMenu = 1;  // as a working copy never switched off it
    user_2017* w = OpenFromTestWindow();
    ASSERT_NE(w, nullptr);
    const bool english = std::string(language) == "english";
    const auto inLanguage = [english](const char* swedish, const char* inEnglish) {
      return QString::fromUtf8(english ? inEnglish : swedish);
    };
    EXPECT_EQ(w->windowTitle(), inLanguage("Intern värmegenerering", "Internal heat generation"));
    EXPECT_EQ(w->HeadP[3]->text(), inLanguage(" MASKINER Brukarel", " EQUIPMENT tenant electricity"));
    EXPECT_EQ(w->MNU_2016->text(), inLanguage("Använd meny enligt version 2016", "Use the menu of version 2016"));
    EXPECT_EQ(w->MNU_File->title(), inLanguage("Arkiv", "File"));
    // Simplified: no Edit buttons, no highlight, no day-type or season buttons; the smallest
    // width (8970 twips).
    EXPECT_TRUE(w->MNU_UseSimpleMenu->isChecked());
    EXPECT_FALSE(w->Edit[0]->isVisible());
    EXPECT_FALSE(w->ThisIs[0]->isVisible());
    EXPECT_FALSE(w->WorkingDay_Weekend[0]->isVisible());
    EXPECT_TRUE(w->DayBox[3][0]->isVisible());
    EXPECT_EQ(w->DayBox[3][0]->text(), "0");
    // Nothing reads a figure typed into the grid: its boxes only show.
    EXPECT_TRUE(w->DayBox[3][0]->isReadOnly() && w->NightBox[0][5]->isReadOnly());
    EXPECT_EQ(w->width(), LayoutPixels(8970, w));
    EXPECT_EQ(w->SCHGRA[3][0]->text(), inLanguage("\nSchema", "\nSchedule"));
    // The edit dialog is not there: its controls say so.
    EXPECT_FALSE(w->Edit[0]->isEnabled());
    EXPECT_EQ(w->Edit[0]->toolTip(), Text(9780));
    // The older dialog is installed: the switch back to it is offered.
    EXPECT_TRUE(w->MNU_2016->isEnabled());
    EXPECT_EQ(w->MNU_2016->toolTip(), w->MNU_2016->text());
    EXPECT_FALSE(w->MNU_Load->isEnabled());
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QStringLiteral("user_2017_simple_%1.png").arg(language))));

    BothSplitsDetailed(w);
    EXPECT_TRUE(w->MNU_WeekDevided->isChecked());
    EXPECT_TRUE(w->YearDevided->isChecked());
    EXPECT_TRUE(w->Summer->isVisible());
    EXPECT_TRUE(w->WorkingDay_Weekend[1]->isVisible());
    EXPECT_TRUE(w->Edit[5]->isVisible());
    // 1161 pixels of content: 1161 x 15.5 = 17995.5 twips.
    EXPECT_EQ(w->width(), LayoutPixels(17995.5, w));
    EXPECT_EQ(LeftPx(w, "Val_SumVarDay", 0), 195);
    EXPECT_EQ(LeftPx(w, "Edit", 0), 463);
    EXPECT_EQ(LeftPx(w, "Gra_WinHel", 2), 851);
    EXPECT_EQ(LeftPx(w, "Gra_Year", 0), 950);
    // The layout's heads, set again on each placing, in the language too.
    EXPECT_EQ(w->SCHGRA[1][1]->text(), inLanguage("SOMMAR\nHELG", "SUMMER\nWEEKEND"));
    EXPECT_EQ(w->Core().SelectedText, inLanguage("SOMMAR - VARDAG", "SUMMER - WORKING DAY").toStdString());
    EXPECT_TRUE(w->ThisIs[0]->isVisible());
    EXPECT_EQ(LeftPx(w, "ThisIs", 0), 549);  // Gra_SumVar at 554, less 5

    // A click on a winter holiday picture shows that case.
    ClickOn(w->Gra[3][4]);
    EXPECT_EQ(w->Core().SelectedText, inLanguage("VINTER - HELG", "WINTER - WEEKEND").toStdString());
    EXPECT_EQ(LeftPx(w, "ThisIs", 0), 846);
    EXPECT_EQ(LeftPx(w, "ThisIs", 1), 391);
    EXPECT_FALSE(w->Gra[3][4]->canvas().Ops().empty());
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QStringLiteral("user_2017_%1.png").arg(language))));
    w->close();
    QApplication::processEvents();
  }
}

TEST_F(GuiUser2017, AnEditReturnedReachesTheModelThroughOkWithoutARun) {
  Office("svenska");
  user2017Links().ShowUser2017Edit = [](const User2017EditOpening& o, std::function<void()> returned) {
    // The edit dialog raises the first source's peak to 40 and confirms.
    EXPECT_EQ(o.heading, "PERSONER\rVINTER - HELG");
    User2017WorkingCopy().TempHeat()->MatrisValue(2) = 40;
    returned();
  };
  const Single before = internalLoadStore().Data(3, 2, 2, 1, 0)->MatrisValue(2);
  user_2017* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  BothSplitsDetailed(w);
  ClickOn(w->SCHGRA[3][2]);  // the year head belongs to winter holidays
  ASSERT_TRUE(w->Edit[2]->isEnabled());
  w->Edit[2]->click();
  // The pictures show the returned source: 40 tops the axis at 50 (scale top 52.5).
  EXPECT_DOUBLE_EQ(w->Gra[3][2]->canvas().ScaleTop(), 52.5);
  EXPECT_EQ(internalLoadStore().Data(3, 2, 2, 1, 0)->MatrisValue(2), before);

  QPointer<user_2017> gone(w);
  w->ok->click();
  EXPECT_TRUE(Gone(gone));
  EXPECT_EQ(internalLoadStore().Data(3, 2, 2, 1, 0)->MatrisValue(2), 40);
  EXPECT_NE(Pv().Pv_ChangeTime, 100);
  EXPECT_EQ(appState().CurrentOperation, "Månadsavgränsningar");
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiUser2017, CancelStoresNothing) {
  Office("svenska");
  user2017Links().ShowUser2017Edit = [](const User2017EditOpening&, std::function<void()> returned) {
    User2017WorkingCopy().TempHeat()->MatrisValue(2) = 40;
    returned();
  };
  user_2017* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  BothSplitsDetailed(w);
  w->Edit[0]->click();
  QPointer<user_2017> gone(w);
  w->Cancel->click();
  EXPECT_TRUE(Gone(gone));
  EXPECT_EQ(internalLoadStore().Data(1, 1, 1, 1, 0)->MatrisValue(2), 2);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100);
}

TEST_F(GuiUser2017, TheMainWindowItemWaitsForTheOlderDialogAndThenOpensByVersion) {
  Office("svenska");
  // Not registered while the default version's dialog is missing.
  user2017Links() = {};
  RegisterMenuCommand("MNUBuilding_user", nullptr);
  RegisterLoadsDialogMenuCommand();
  EXPECT_EQ(FindMenuCommand("MNUBuilding_user"), nullptr);

  int older = 0;
  user2017Links().ShowUser = [&older] { ++older; };
  RegisterLoadsDialogMenuCommand();
  ASSERT_NE(FindMenuCommand("MNUBuilding_user"), nullptr);
  appState().LoadsDialogVersion = 2017;
  EXPECT_TRUE(RunMenuCommand("MNUBuilding_user"));
  user_2017* w = Settled(user_2017::Loaded());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(older, 0);
  ASSERT_TRUE(w->MNU_2016->isEnabled());

  // Back to 2016: this dialog closes without storing and the older one opens.
  QPointer<user_2017> gone(w);
  w->MNU_2016->trigger();
  EXPECT_TRUE(Gone(gone));
  EXPECT_EQ(appState().LoadsDialogVersion, 2016);
  EXPECT_EQ(older, 1);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100);
}

}  // namespace
}  // namespace qn7::gui
