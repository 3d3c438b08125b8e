// The window-airing limits dialog extrem, opened by the developer test window's entry
// "Fönstervädring", and the window-opening dialog FönsteröppningarForm, opened by the
// climate-control dialog's airing button, on the office type building: what they show of the
// current user day, their refusals that store nothing and keep them open, what OK stores and
// that neither marks the project changed nor calculates, the help texts, the older
// climate-control window disabled while one is open; screenshots in both languages.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/app_state.h"
#include "gui/shots.h"
#include "dialogs/common/message_windows.h"
#include "envelope_window_fixture.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/hvac/extrem.h"
#include "gui/dialogs/hvac/fonsteroppningar_form.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "runtime/locale_signs.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

std::string AirStd(const QString& s) { return s.toStdString(); }

class WindowAiringWindows : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
  }
  void TearDown() override {
    delete extrem::Loaded();
    delete FönsteröppningarForm::Loaded();
    delete KlimateControl::Loaded();
    delete TestFunctionForm::Loaded();
    climate_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runDriverHook() = nullptr;
    EnvelopeWindowTest::TearDown();
  }
  void Office(const char* language) {
    LoadLanguage(language);
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
    // Day value of user day u, item k: 10u + k; night value: 10u + k + 0.5.
    for (int u = 1; u <= 2; ++u)
      for (int k = 0; k <= 6; ++k) {
        ClimateWork().Lvt_extrem(u, 0, k) = static_cast<Single>(10 * u + k);
        ClimateWork().Lvt_extrem(u, 1, k) = static_cast<Single>(10 * u + k) + 0.5f;
      }
    runTables().USERDAY_I = 2;
    FönsteröppningarRecord& r = Bv().Fönsteröppningar;
    r.typ = 0;
    r.TempHigh = 23;
    r.TempLow = 22;
    for (int i = 0; i <= 1; ++i)
      for (int j = 0; j <= 1; ++j) r.Öppningsgr.at(i, j) = 0;
    Lv().Lv_MinTillatenTemp.at(2, 1) = 21;
  }
  static extrem* OpenAiringLimits() {
    TestFunctionForm* menu = TestFunctionForm::ShowModeless();
    EXPECT_TRUE(menu->Meny[52]->isEnabled());
    menu->Meny[52]->click();
    return Settled(extrem::Loaded());
  }
  static FönsteröppningarForm* OpenWindowOpening() {
    KlimateControl* climate = KlimateControl::ShowModeless();
    EXPECT_TRUE(climate->extrem_knapp->isEnabled());
    climate->extrem_knapp->click();
    return Settled(FönsteröppningarForm::Loaded());
  }
  // The older climate-control window with its airing button, as far as these dialogs see it.
  QDialog* OlderClimateWindow() {
    climate_ = std::make_unique<QDialog>();
    climate_->setObjectName(QStringLiteral("V_VAL_I"));
    QPushButton* button = MakeButton(climate_.get(), "extrem_knapp", "&Fönstervädring ");
    PlaceTwips(button, 2400, 1800, 2160, 435);
    climate_->resize(LayoutPixels(9000), LayoutPixels(6000));
    climate_->move(40, 30);
    climate_->show();
    RegisterWindow(climate_.get());
    return climate_.get();
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  ScopedMessageWindows windows;
  std::unique_ptr<QDialog> climate_;
  int runs = 0;
};

TEST_F(WindowAiringWindows, TheAiringLimitsShowTheUserDayAndStoreNothingTheyRefuse) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Office(language);
    extrem* w = OpenAiringLimits();
    ASSERT_NE(w, nullptr);
    const bool english = std::string(language) == "english";
    EXPECT_EQ(AirStd(w->windowTitle()), english ? "Window airing" : "Fönstervädring");
    EXPECT_EQ(AirStd(w->bt[0]->text()), english ? "Outdoors 10 - 15 °C" : "Utetemp  10 - 15 °C");
    EXPECT_EQ(w->bt[0]->toolTip(), Text(1115));
    EXPECT_EQ(w->winframe[1]->toolTip(), Text(1112));
    EXPECT_EQ(w->Dag->toolTip(), Text(481));
    // User day 2: day 20..25, night 20,5..25,5.
    EXPECT_EQ(AirStd(w->vard[0]->text()), "20");
    EXPECT_EQ(AirStd(w->varn[5]->text()), "25,5");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("extrem_%1.png").arg(language))));

    // A night value below -100 is refused: the message, the window stays, nothing stored.
    boxes.Clear();
    Type(w->vard[0], "60");
    Type(w->varn[2], "-100,5");
    w->OK_knapp->click();
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].prompt, AirStd(Text(1118)));
    EXPECT_EQ(extrem::Loaded(), w);
    EXPECT_EQ(ClimateWork().Lvt_extrem(2, 0, 0), 20.0f);
    // -100 is accepted; OK stores the user day's twelve values and closes.
    Type(w->varn[2], "-100");
    QPointer<extrem> window = w;
    w->OK_knapp->click();
    EXPECT_TRUE(Gone(window));
    EXPECT_EQ(ClimateWork().Lvt_extrem(2, 0, 0), 60.0f);
    EXPECT_EQ(ClimateWork().Lvt_extrem(2, 1, 2), -100.0f);
    EXPECT_EQ(ClimateWork().Lvt_extrem(2, 1, 5), 25.5f);
    EXPECT_EQ(ClimateWork().Lvt_extrem(2, 0, 6), 26.0f);
    EXPECT_EQ(ClimateWork().Lvt_extrem(1, 0, 0), 10.0f);
    // The working set only: the climate-control dialog's OK stores it.
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_EQ(runs, 0);
  }
}

TEST_F(WindowAiringWindows, TheAiringLimitsHelpCancelAndTheOlderClimateWindow) {
  Office("svenska");
  QDialog* climate = OlderClimateWindow();
  extrem* w = OpenAiringLimits();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(climate->isEnabled());
  // Over the climate window's airing button.
  const TwipsRect at = WindowRectTwips(climate);
  const TwipsRect own = WindowRectTwips(w);
  EXPECT_NEAR(own.left, at.left + 2400, 30);
  EXPECT_NEAR(own.top, at.top + 1800, 30);
  w->ask[0]->click();
  ASSERT_FALSE(windows.Records().empty());
  EXPECT_EQ(windows.Records().back().box, ScriptedMessageWindows::Box::Infobox);
  EXPECT_EQ(windows.Records().back().text, AirStd(Text(1117)));
  Type(w->vard[1], "77");
  QPointer<extrem> window = w;
  w->cancel_knapp->click();
  EXPECT_TRUE(Gone(window));
  EXPECT_TRUE(climate->isEnabled());
  EXPECT_EQ(ClimateWork().Lvt_extrem(2, 0, 1), 21.0f);
}

TEST_F(WindowAiringWindows, TheWindowOpeningChecksStoresAndLeavesTheRunToItsCaller) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Office(language);
    FönsteröppningarForm* w = OpenWindowOpening();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(AirStd(w->windowTitle()), std::string(language) == "english"
                                            ? "Opening degree at different outdoor temperatures"
                                            : "Öppningsgrad vid olika utomhustemperaturer");
    EXPECT_EQ(AirStd(w->TempHigh->text()), "23");
    EXPECT_EQ(AirStd(w->TempLow->text()), "22");
    for (QLineEdit* b : w->föd) EXPECT_EQ(AirStd(b->text()), "0");
    EXPECT_TRUE(w->tmode[0]->isChecked());
    // 22 degC is above the lowest allowed 21: the second mode names it.
    EXPECT_EQ(w->tmode[1]->text(), Text(1161) + "22°C");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("FonsteroppningarForm_%1.png").arg(language))));
    Type(w->TempLow, "21");
    EXPECT_EQ(w->tmode[1]->text(), Text(1163));

    // High below low, then a degree above 1: each refused with its message, nothing stored.
    struct Refusal {
      const char* high;
      const char* degree;
      Integer text;
    };
    for (const Refusal r : {Refusal{"20,5", "0,5", 1158}, Refusal{"26", "1,01", 1160}}) {
      boxes.Clear();
      Type(w->TempHigh, r.high);
      Type(w->föd[2], r.degree);
      w->ok->click();
      ASSERT_EQ(boxes.Records().size(), 1u) << r.text;
      EXPECT_EQ(boxes.Records()[0].prompt, AirStd(Text(r.text)));
      EXPECT_EQ(boxes.Records()[0].title, AirStd(Text(1159)));
      EXPECT_EQ(FönsteröppningarForm::Loaded(), w);
      EXPECT_EQ(Bv().Fönsteröppningar.TempHigh, 23.0f);
      EXPECT_FALSE(appState().Pl_InputChanged);
    }
    // Accepted: night at the high temperature 0.7, day at the low 0.25, the second mode.
    Type(w->föd[2], "0,7");
    Type(w->föd[1], "0,25");
    w->tmode[1]->click();
    QPointer<FönsteröppningarForm> window = w;
    w->ok->click();
    EXPECT_TRUE(Gone(window));
    const FönsteröppningarRecord& s = Bv().Fönsteröppningar;
    EXPECT_EQ(s.TempHigh, 26.0f);
    EXPECT_EQ(s.TempLow, 21.0f);
    EXPECT_EQ(s.Öppningsgr.at(1, 0), 0.7f);
    EXPECT_EQ(s.Öppningsgr.at(0, 1), 0.25f);
    EXPECT_EQ(s.Öppningsgr.at(0, 0), 0.0f);
    EXPECT_EQ(s.typ, 1);
    EXPECT_TRUE(appState().Pl_InputChanged);
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_EQ(runs, 0);
    delete KlimateControl::Loaded();
  }
}

TEST_F(WindowAiringWindows, TheWindowOpeningHelpCancelAndTheOlderClimateWindow) {
  Office("svenska");
  QDialog* climate = OlderClimateWindow();
  FönsteröppningarForm* w = OpenWindowOpening();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(climate->isEnabled());
  for (int i = 0; i < 2; ++i) {
    w->ask[static_cast<std::size_t>(i)]->click();
    ASSERT_FALSE(windows.Records().empty());
    EXPECT_EQ(windows.Records().back().box, ScriptedMessageWindows::Box::Infobox);
    EXPECT_EQ(windows.Records().back().text, AirStd(Text(i == 0 ? 1156 : 1157)));
  }
  Type(w->föd[0], "1");
  QPointer<FönsteröppningarForm> window = w;
  w->cancel->click();
  EXPECT_TRUE(Gone(window));
  EXPECT_TRUE(climate->isEnabled());
  EXPECT_EQ(Bv().Fönsteröppningar.Öppningsgr.at(0, 0), 0.0f);
  EXPECT_FALSE(appState().Pl_InputChanged);
}

}  // namespace
}  // namespace qn7::gui
