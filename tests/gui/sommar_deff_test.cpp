// The season window on the office type building after a run: typed days reach the season
// model, the strips and the chart are drawn, "Avbryt" keeps what was typed for the next opening;
// screenshots in Swedish and English.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "calc/run_driver.h"
#include "gui/shots.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/climate/sommar_deff.h"
#include "gui/shipped_office_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "settings/main_window_services.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {
namespace sommar_deff {

class GuiSommarDeff : public test::ShippedOfficeWindowTest {
 protected:
  void SetUp() override {
    ShippedOfficeWindowTest::SetUp();
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    SeasonModel() = SommarDeffClass();
  }
  void TearDown() override {
    if (SommarDeff* w = SommarDeff::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShippedOfficeWindowTest::TearDown();
  }
};

TEST_F(GuiSommarDeff, TypedDaysReachTheModelAndOutliveTheWindow) {
  const double stamp = Pv().Pv_ChangeTime;
  SommarDeff* w = Settled(SommarDeff::ShowModelessFrom(nullptr));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->TPart_W[1]->text(), "31");
  EXPECT_EQ(w->TPart_S[7]->text(), "31");
  EXPECT_EQ(w->Tot_S->text(), QString::fromUtf8("Totalt 92.0 dagar eller 25.2 %"));
  EXPECT_FALSE(w->Duration->canvas().Ops().empty());
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("SommarDeff_svenska.png")));

  // The user types 40 into the January summer box: 31 summer days, none of winter.
  Type(w->TPart_S[1], "40");
  EXPECT_EQ(SeasonModel().Day(1, 1), 31.0f);
  EXPECT_EQ(w->TPart_S[1]->text(), "40");
  EXPECT_EQ(w->TPart_W[1]->text(), "0");
  EXPECT_EQ(w->Tot_V->text(), QString::fromUtf8("Totalt 59.0 dagar eller 16.2 %"));  // 90 - 31; 59 / 3.65
  // Letters, or days below none, reach no season: the model keeps the month's 31 days (never a
  // silent 0) and leaving the box names it.
  for (const char* typed : {"abc", "-1"}) {
    SCOPED_TRACE(typed);
    const std::size_t prompts = boxes.Prompts().size();
    w->TPart_S[1]->setText(typed);
    EXPECT_EQ(SeasonModel().Day(1, 1), 31.0f);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w->TPart_S[1], &enter);
    ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
    EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(RangedField::SeasonDays))), std::string::npos);
  }
  w->SettAll[0]->click();
  EXPECT_EQ(w->Tot_S->text(), QString::fromUtf8("Totalt 365.0 dagar eller 100.0 %"));
  QPointer<SommarDeff> open(w);
  w->Cancel->click();
  EXPECT_TRUE(Gone(open));
  LoadLanguage("english");
  w = Settled(SommarDeff::ShowModelessFrom(nullptr));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->TPart_S[2]->text(), "28");  // the edited division comes back
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("SommarDeff_english.png")));
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
}

}  // namespace sommar_deff
}  // namespace
}  // namespace qn7::gui
