// The transmission summary, the user climate curves (from the main window's menu) and the
// part-year operating days on the office type building after a real run: the typed and the
// project's summaries, levels into the run's climate tables and what the next run keeps, the
// days that reach the run's month summary; screenshots in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <variant>

#include "app/menu_commands.h"
#include "gui/platform/safe_application.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/time_def.h"
#include "gui/dialogs/building/trans_form.h"
#include "gui/dialogs/building/user_climate.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/bv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace climate_helper_windows {

namespace fs = std::filesystem;

constexpr Long kCurveRed = MakeColour(255, 0, 0);

class GuiClimateHelpers : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    mainWindowServices().DoEvents = [] { PumpEvents(); };
    RegisterWindowMenuCommands();
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
    boxes.Clear();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "TransForm" || w->objectName() == "UserClimate" || w->objectName() == "TimeDef") delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mainWindowServices().DoEvents = nullptr;
    EnvelopeWindowTest::TearDown();
  }
  static std::string Text(const QLabel* l) { return l->text().toStdString(); }
  static int RedLinesAt(const RecordingCanvas& c, double y) {
    int n = 0;
    for (const CanvasOp& op : c.Ops())
      if (const auto* line = std::get_if<LineOp>(&op); line != nullptr && line->pen.colour == kCurveRed)
        n += std::abs(c.FromTwipsY(line->from.y) - y) < 1e-6 && std::abs(c.FromTwipsY(line->to.y) - y) < 1e-6;
    return n;
  }

  test::ScratchFolder folder_;
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiClimateHelpers, TransmissionSummaryFromTypedValuesAndFromTheProject) {
  // A plain climate in place of the run's: all 3650 day hours at 0 degC, all 5110 night hours at
  // -10 degC (class -20).
  RunTables& rt = runTables();
  for (int k = kClassMin; k <= kClassMax; ++k) rt.Kv_EffectiveHours.at(1, k) = rt.Kv_EffectiveHours.at(2, k) = 0;
  rt.Kv_EffectiveHours.at(1, 0) = 3650;
  rt.Kv_EffectiveHours.at(2, -20) = 5110;
  rt.Kv_DayPartTemp.at(1, 0) = 0;
  rt.Kv_DayPartTemp.at(2, -20) = -10;

  TransForm* w = TransForm::ShowModeless();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  // The boxes come from the project: the office has windows, facades, a slab and leakage.
  for (int i : {0, 1, 2, 4}) EXPECT_GT(CDbl(NumValue(w->UA[i]->text().toStdString())), 0) << i;
  EXPECT_EQ(w->UA[3]->text().toStdString(), Format(rt.Kv_BaseZoneTemp(0, 1, 0), "0.0"));

  // Windows alone at 1 W/K per m² and 20 degC indoors: day 3650 h x 20 K = 73.0 kWh/m²; night
  // 5110 h x 30 K = 153.3; together 226.3.
  w->Temp->setText("20");
  for (int i : {1, 2, 4}) w->UA[i]->setText("0");
  w->UA[0]->setText("1");
  EXPECT_EQ(Text(w->Trans_2[1]), "73,0 kWh/m².år");
  EXPECT_EQ(Text(w->Trans_2[2]), "153,3 kWh/m².år");
  EXPECT_EQ(Text(w->Trans_2[0]), "226,3 kWh/m².år");
  EXPECT_EQ(Text(w->Trans_1[0]), "0,0 kWh/m².år");
  EXPECT_EQ(Text(w->Trans_s[0]), "226,3 kWh/m2");
  // The slab at 0,5 W/K per m² against 8 degC under it: 8760 h x 0.5 x 12 K = 52.56 kWh/m².
  w->UA[3]->setText("8");
  w->UA[2]->setText("0,5");
  EXPECT_EQ(Text(w->Trans_3[0]), "52,6 kWh/m².år");
  EXPECT_EQ(Text(w->Trans_s[0]), "278,9 kWh/m2");
  SaveShot(w->grab(), Shots().filePath("TransForm_svenska.png"));

  // The project's values: the inputs hide, every row reads, and the sum is the rows'.
  w->ADV->click();
  EXPECT_TRUE(w->Temp->isHidden());
  for (QLineEdit* box : w->UA) EXPECT_TRUE(box->isHidden());
  for (QLabel* unit : w->Sort) EXPECT_TRUE(unit->isHidden());
  EXPECT_FALSE(w->Label2[0]->isHidden());
  double rows = 0;
  for (QLabel* row : {w->Trans_1[0], w->Trans_2[0], w->Trans_3[0], w->Trans_4[0]}) {
    const double v = CDbl(NumValue(Text(row)));
    EXPECT_GT(v, 0) << Text(row);
    rows += v;
  }
  EXPECT_NEAR(CDbl(NumValue(Text(w->Trans_s[0]))), rows, 0.25);
  // Without a floor area there is nothing per m².
  Bv().Bv_Totalyta = 0;
  w->Calc->click();
  EXPECT_EQ(Text(w->Trans_1[0]), "-");
  EXPECT_EQ(Text(w->Trans_s[2]), "-");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  LoadLanguage("english");
  delete w;
  w = TransForm::ShowModeless();
  SaveShot(w->grab(), Shots().filePath("TransForm_english.png"));
}

TEST_F(GuiClimateHelpers, TheMenuOpensUserClimateWhoseLevelsReachTheRunAndOnlyTheRowsSurviveIt) {
  Grunden main;
  auto* item = qobject_cast<QAction*>(QtFormAccess(&main).FindControl("MNUKlimatOwn"));
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  QPointer<UserClimate> w = UserClimate::Loaded();
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isModal());
  for (QFrame* panel : w->Modescreen) EXPECT_TRUE(panel->isHidden());
  EXPECT_TRUE(w->ImpExpPic->isHidden());

  // 10,25 degC falls in class 20 (20.5 to the even number) for both kinds and day parts.
  w->Mode[0]->click();
  EXPECT_FALSE(w->Modescreen[0]->isHidden());
  w->OneLevelTemp->setText("10,25");
  w->DoOneLevel->click();
  EXPECT_EQ(runTables().Kv_ClimateHours.at(1, 1, 20), 3650);
  EXPECT_EQ(runTables().Kv_ClimateHours.at(2, 5, 20), 5110);
  EXPECT_EQ(climateTables().Kv_TempRows.at(20, 3), 10.25f);
  EXPECT_EQ(RedLinesAt(w->Kurva->canvas(), 20), 4);
  // A level beyond the tables is refused with a message and changes nothing.
  w->OneLevelTemp->setText("60");
  w->DoOneLevel->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(runTables().Kv_ClimateHours.at(1, 1, 20), 3650);
  EXPECT_EQ(climateTables().Kv_TempRows.at(0, 0), 10.25f);

  // The level list and its cover.
  w->Mode[1]->click();
  EXPECT_TRUE(w->Modescreen[0]->isHidden());
  w->Text3->setText("1");
  EXPECT_FALSE(w->DontshowSelect2->isHidden());
  w->Text3->setText("3");
  EXPECT_TRUE(w->DontshowSelect2->isHidden());
  ASSERT_EQ(w->nivanr->count(), 3);
  EXPECT_EQ(w->nivanr->itemText(0).toStdString(), popt().Language().Strings(3109) + "1");

  // The import panel closes with its own buttons and gives the frames back.
  w->ImpK->click();
  EXPECT_FALSE(w->ImpExpPic->isHidden());
  EXPECT_FALSE(w->PeriodF->isEnabled());
  SaveShot(w->grab(), Shots().filePath("UserClimate_svenska.png"));
  w->ImpExportCancel->click();
  EXPECT_TRUE(w->ImpExpPic->isHidden());
  EXPECT_TRUE(w->PeriodF->isEnabled() && w->LockTemp->isEnabled() && w->seldiagram->isEnabled());
  EXPECT_FALSE(w->load->isEnabled());

  w->Cancel->click();
  EXPECT_TRUE(Gone(QPointer<QWidget>(w.data())));

  // The next run builds the distributions again from the climate; the level rows stay.
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  EXPECT_EQ(climateTables().Kv_TempRows.at(0, 0), 10.25f);
  int classes = 0;
  for (int c = kClassMin; c <= kClassMax; ++c) classes += runTables().Kv_ClimateHours.at(1, 1, c) > 0;
  EXPECT_GT(classes, 10);

  LoadLanguage("english");
  item->trigger();
  w = UserClimate::Loaded();
  ASSERT_FALSE(w.isNull());
  w->Mode[2]->click();
  SaveShot(w->grab(), Shots().filePath("UserClimate_english.png"));
}

TEST_F(GuiClimateHelpers, PartYearDaysFollowTheMonthsAndReachTheRunsYearResult) {
  const double wholeYear = YearResult().Part(ResultPart::TotalHeat).Ene(0);
  ASSERT_GT(wholeYear, 0);
  MonthDistrubInput& md = MonthDistrub();
  const int days[] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 0; m <= 12; ++m) md.DaysOnMonth.at(0, m) = static_cast<Single>(days[m]);

  QPointer<TimeDef> w = TimeDef::ShowModeless();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->TPart[1]->text(), "31");
  EXPECT_FALSE(w->TimeDefUse->isChecked());
  // January 30 days: 364 and the part-year calculation on.
  w->TPart[1]->setText("30");
  EXPECT_EQ(w->TPart[0]->text(), "364");
  EXPECT_TRUE(w->TimeDefUse->isChecked());
  // No days in January: the year keeps February to December.
  w->TPart[1]->setText("");
  EXPECT_EQ(w->TPart[0]->text(), "334");
  SaveShot(w->grab(), Shots().filePath("TimeDef_svenska.png"));
  w->Ok->click();
  EXPECT_TRUE(Gone(QPointer<QWidget>(w.data())));
  EXPECT_EQ(Pv().Pv_TimeDefUse, 1);
  EXPECT_EQ(Pv().Pv_TimeDefPart.at(1), 0.0f);
  EXPECT_EQ(Pv().Pv_TimeDefPart.at(0), 334.0f);

  // The office heats in January: without it the year needs less heat.
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  const double withoutJanuary = YearResult().Part(ResultPart::TotalHeat).Ene(0);
  EXPECT_LT(withoutJanuary, wholeYear);
  EXPECT_GT(withoutJanuary, 0);

  // Opened again it shows the stored days; Cancel changes nothing.
  w = TimeDef::ShowModeless();
  EXPECT_EQ(w->TPart[1]->text(), "0");
  EXPECT_TRUE(w->TimeDefUse->isChecked());
  w->TPart[2]->setText("1");
  w->Cancel->click();
  EXPECT_TRUE(Gone(QPointer<QWidget>(w.data())));
  EXPECT_EQ(Pv().Pv_TimeDefPart.at(2), 28.0f);

  LoadLanguage("english");
  w = TimeDef::ShowModeless();
  SaveShot(w->grab(), Shots().filePath("TimeDef_english.png"));
}

}  // namespace climate_helper_windows
}  // namespace
}  // namespace qn7::gui
