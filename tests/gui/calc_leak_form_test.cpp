// The leakage-factor window on the office type building, opened from the air-leakage menu: the
// initial measurements' figures and verdict, result boxes that take no typing, the warning of a
// falling leakage, the zero divisor that empties the boxes and refuses "Ok", the hand-over to the
// construction summary (open or not) which stores the figures with its own OK, and screenshots in
// Swedish and English.
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/calc_leak_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "gui/envelope_window_fixture.h"

namespace qn7::gui {
namespace {

std::string Std(const QString& s) { return s.toStdString(); }

class CalcLeakWindow : public test::SummaryWindowTest {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
    LoadConstructionWorkSet();
    RegisterWindowMenuCommands();
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
    appState().Ps_InputTouched = false;
    boxes.Clear();
  }
  void TearDown() override {
    if (CalcLeakForm* w = CalcLeakForm::Loaded()) delete w;
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterMenuCommand("MNU_CalcWind", nullptr);
    SummaryWindowTest::TearDown();
  }
  static CalcLeakForm* OpenFromMenu() {
    EXPECT_TRUE(RunMenuCommand("MNU_CalcWind"));
    return Settled(CalcLeakForm::Loaded());
  }
  // As the user types it: the old text selected and replaced.
  static void Type(QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    box->insert(QString::fromUtf8(text));
  }
  static QLabel* Label(CalcLeakForm* w, const char* name, int index) {
    for (QLabel* l : w->findChildren<QLabel*>(name))
      if (l->property("Index").toInt() == index) return l;
    return nullptr;
  }
  static QColor Verdict(CalcLeakForm* w) { return w->ResText->palette().color(QPalette::WindowText); }
  void ExpectProjectUntouched() const {
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_FALSE(appState().Pl_InputChanged);
    EXPECT_EQ(runs, 0);
  }
  // The decimal comma of a Swedish desktop.
  ScopedLocaleSigns swedish_{swedishLocaleSigns()};
};

TEST_F(CalcLeakWindow, TheMenuItemOpensTheInitialMeasurementsFigures) {
  {
    Grunden main;
    QtFormAccess form(&main);
    auto* item = qobject_cast<QAction*>(form.FindControl("MNU_CalcWind"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(Std(item->text()), "Beräkna variation");
  }
  QPointer<CalcLeakForm> w = OpenFromMenu();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(Std(w->windowTitle()), "Beräkna faktorer efter mätvärden");
  EXPECT_EQ(Std(Label(w, "DataLabel", 3)->text()), "Innetemperatur");
  EXPECT_EQ(Std(Label(w, "ResultLabel", 0)->text()), "Luftläckage i byggnads stommen uttryckt i [oms/tim]");
  // d1 = 12, d2 = 32: N0 = 0.276808, k = 6.590, N20 = 0.276808 (1 + 0.0659 sqrt 20) = 0.358389.
  EXPECT_EQ(Std(w->Data[6]->text()), "0,277");
  EXPECT_EQ(Std(w->Data[7]->text()), "0,358");
  EXPECT_FLOAT_EQ(w->LeakResults.k, 6.59f);
  EXPECT_EQ(Std(w->ResText->text()), "Värden för byggnaden blir");
  EXPECT_EQ(Verdict(w), QColor(0, 0, 0));
  EXPECT_TRUE(w->ResText->font().bold());
  EXPECT_FALSE(w->LeakingPicture->canvas().Ops().empty());

  // A result box shows the calculation, not what is typed into it.
  Type(w->Data[6], "5");
  EXPECT_EQ(Std(w->Data[6]->text()), "0,277");
  Type(w->Data[7], "");
  EXPECT_EQ(Std(w->Data[7]->text()), "0,358");
  // The window stores nothing and marks nothing.
  ExpectProjectUntouched();
  EXPECT_FALSE(appState().Ps_InputTouched);
  w->Cancel->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(Bygg_kon::Loaded(), nullptr);
}

TEST_F(CalcLeakWindow, WarningsAndAZeroDivisorThatRefusesOk) {
  CalcLeakForm* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  // The larger driving force with the smaller air change: N0 = (0.34 - 0.612372 x 0.30) / 0.387628
  // = 0.403182 and k < 0.
  Type(w->Data[5], "0,30");
  EXPECT_EQ(Std(w->Data[6]->text()), "0,403");
  EXPECT_EQ(Std(w->ResText->text()), "OBS: Orealistiska värden");
  EXPECT_EQ(Verdict(w), QColor(192, 0, 0));
  EXPECT_LT(w->LeakResults.k, 0.0f);

  // Measurement 2 at measurement 1's 12 K: equal driving forces divide by zero.
  Type(w->Data[5], "0,38");
  Type(w->Data[2], "10");
  EXPECT_EQ(Std(w->Data[6]->text()), "");
  EXPECT_EQ(Std(w->Data[7]->text()), "");
  EXPECT_EQ(Std(w->ResText->text()), "OBS: Orealistiska värden");
  // Nothing to draw: the curve is flat at 0.
  EXPECT_TRUE(w->LeakingPicture->canvas().Ops().empty());
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("CalcLeakForm_no_result_svenska.png")));

  QPointer<CalcLeakForm> open = w;
  w->ok->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts().front(), Std(Text(9187)));
  EXPECT_FALSE(Gone(open));
  EXPECT_EQ(Bygg_kon::Loaded(), nullptr);
  EXPECT_FALSE(appState().Ps_InputTouched);

  // Back to a driving force of 32 K: the figures return.
  Type(w->Data[2], "-10");
  EXPECT_EQ(Std(w->Data[6]->text()), "0,277");
  EXPECT_EQ(Std(w->ResText->text()), "Värden för byggnaden blir");
  ExpectProjectUntouched();
}

TEST_F(CalcLeakWindow, OkHandsTheFiguresToTheOpenSummaryWhoseOkStoresThem) {
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  appState().Ps_InputTouched = false;
  QPointer<CalcLeakForm> w = OpenFromMenu();
  ASSERT_FALSE(w.isNull());
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(Bygg_kon::Loaded(), summary);
  EXPECT_EQ(Std(summary->leaking->text()), "0,277");
  EXPECT_EQ(Std(summary->leakfakt->text()), "0,358");
  EXPECT_TRUE(appState().Ps_InputTouched);
  // Handed over, not stored: the summary's OK does that.
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(runs, 0);
  summary->OK->click();
  EXPECT_FLOAT_EQ(Bv().Bv_Leaking, 0.277f);
  EXPECT_FLOAT_EQ(Bv().Bv_Leaking2, 0.358f);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
}

TEST_F(CalcLeakWindow, OkWithTheSummaryClosedOpensItWithTheFigures) {
  const Single stored = Bv().Bv_Leaking;
  CalcLeakForm* w = OpenFromMenu();
  ASSERT_NE(w, nullptr);
  Type(w->Data[4], "0,30");
  // N0 = (0.30 - 0.612372 x 0.38) / 0.387628 = 0.173617, k = 100 (0.38 / 0.173617 - 1) / 5.656854
  // = 21.014, N20 = 0.173616 (1 + 0.21014 x 4.472136) = 0.336777.
  w->ok->click();
  Bygg_kon* summary = Settled(Bygg_kon::Loaded());
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->isVisible());
  EXPECT_EQ(Std(summary->leaking->text()), "0,174");
  EXPECT_EQ(Std(summary->leakfakt->text()), "0,337");
  EXPECT_EQ(Bv().Bv_Leaking, stored);
  EXPECT_TRUE(appState().Ps_InputTouched);
}

TEST_F(CalcLeakWindow, ScreenshotsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    CalcLeakForm* w = OpenFromMenu();
    ASSERT_NE(w, nullptr);
    const bool english = std::string(language) == "english";
    EXPECT_EQ(Std(w->windowTitle()), english ? "Calculate factors from measured values" : "Beräkna faktorer efter mätvärden");
    EXPECT_EQ(Std(w->ResText->text()), english ? "Values for the building" : "Värden för byggnaden blir");
    EXPECT_EQ(Std(Label(w, "DataLabel", 0)->text()), english ? "Outdoor temperature" : "Utetemperatur");
    EXPECT_EQ(Std(w->Cancel->text()), english ? "Cancel" : "Avbryt");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("CalcLeakForm_%1.png").arg(language))));
    delete w;
  }
}

}  // namespace
}  // namespace qn7::gui
