// The window "Controlled area" on the office type building after a real calculation: opened from
// the developer test window's entry "SideBuilding" as the main window's MNU_TESTNEW opens it; the
// period columns following column 0, Copy / Set / Zero, the options' hidden boxes, the chart with
// its year energies, OK with its one run, Cancel, a box without a number; screenshots in Swedish
// and English.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/hvac/controlled_area.h"
#include "gui/envelope_window_fixture.h"
#include "gui/test_window_entry.h"
#include "gui/platform/canvas_widget.h"
#include "model/envelope/external_building_part.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "runtime/locale_signs.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

constexpr int kSideBuildingEntry = 2;

class GuiControlledArea : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    // One real run first: the chart draws the run's classes and temperatures.
    RunDriverHook counted = runDriverHook();
    runDriverHook() = nullptr;
    OpenOffice();
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
    runDriverHook() = [this, counted](const Variant& a, const Variant& b, bool show, Primärenergi*& supply,
                                      Integer aggregate, Integer last) {
      operation_ = appState().CurrentOperation;
      counted(a, b, show, supply, aggregate, last);
    };
    RegisterWindowMenuCommands();
    before_ = std::make_unique<test::OpenWindowsBefore>();
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
    runs = 0;
    boxes.Clear();
  }
  void TearDown() override {
    if (before_) before_->DeleteOpenedSince();
    OfficeWindowTest::TearDown();
  }

  // As the user reaches it: the main window's item, then the test window's entry.
  static ControlledArea* OpenFromTestWindow() {
    if (!test::ClickTestWindowEntry(kSideBuildingEntry, "SideBuilding")) return nullptr;
    return Settled(ControlledArea::Loaded());
  }
  static std::size_t Drawn(const ControlledArea* w, Long colour) {
    std::size_t n = 0;
    for (const CanvasOp& op : w->Picture1->canvas().Ops())
      if (const auto* l = std::get_if<LineOp>(&op); l != nullptr && l->pen.colour == colour) ++n;
    return n;
  }

  std::unique_ptr<test::OpenWindowsBefore> before_;
  std::string operation_;
};

TEST_F(GuiControlledArea, FromTheTestWindowEntryThroughDrawToOk) {
  QPointer<ControlledArea> w = OpenFromTestWindow();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(TestFunctionForm::Loaded(), nullptr);  // the test window closed behind it
  // The Swedish program shows the window in Swedish.
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Styrd zon"));
  EXPECT_EQ(w->ColHead[0]->text(), QStringLiteral("Tak"));
  EXPECT_EQ(w->ColHead[6]->text(), QStringLiteral("Mot byggnaden"));
  EXPECT_EQ(w->RowHead[3]->text(), QStringLiteral("Solskydd sommar"));
  EXPECT_EQ(w->Sort[1]->text(), QStringLiteral("W/m²·°C"));
  EXPECT_EQ(w->Iternalhead[3]->text(), QStringLiteral("Natt sommar"));
  EXPECT_EQ(w->Visil[0]->text(), QStringLiteral("aktiv"));
  EXPECT_EQ(w->BuildingtempLoc->text(), QStringLiteral("Använd byggnadens temperatur"));
  EXPECT_EQ(w->FlowTempLoc->text(), QStringLiteral("Använd frånluftens temperatur"));
  EXPECT_EQ(w->DrawEffekts->text(), QStringLiteral("Rita"));

  // The office's area has a new project's periods: the nights (lowest 10, highest 40 degC) are
  // columns of their own, the summer day equals the winter day and follows it.
  EXPECT_TRUE(w->Visil[0]->isChecked());
  EXPECT_TRUE(w->Visil[1]->isChecked());
  EXPECT_FALSE(w->Visil[2]->isChecked());
  EXPECT_TRUE(w->Visil[3]->isChecked());
  EXPECT_FALSE(w->PeriodBox("LowTemp", 2)->isEnabled());
  EXPECT_EQ(w->PeriodBox("LowTemp", 1)->text(), "10");
  EXPECT_EQ(w->PeriodBox("MaxTemp", 3)->text(), "40");
  // It uses the building's temperature: the sides' own temperatures of ground and building hide;
  // the other sides' temperatures keep their row's caption.
  EXPECT_TRUE(w->BuildingtempLoc->isChecked());
  EXPECT_FALSE(w->Temp[5]->isVisible());
  EXPECT_TRUE(w->Label9->isVisible());
  EXPECT_TRUE(w->Temp[4]->isVisible());

  Type(w->PeriodBox("LowTemp", 0), "18");
  EXPECT_EQ(w->PeriodBox("LowTemp", 2)->text(), "18");
  EXPECT_EQ(w->PeriodBox("LowTemp", 1)->text(), "10");

  // South copied to West and North; Ground zeroed.
  Type(w->Area[1], "12");
  Type(w->Uval[1], "0.3");
  Type(w->Temp[3], "3");
  w->Copy[1]->click();
  w->Set[3]->click();
  w->Set[4]->click();
  EXPECT_EQ(w->Area[3]->text(), "12");
  EXPECT_EQ(w->Uval[4]->text(), "0.3");
  EXPECT_EQ(w->Temp[3]->text(), "3");
  Type(w->Area[5], "40");
  w->Zero[5]->click();
  EXPECT_EQ(w->Area[5]->text(), "0");
  EXPECT_EQ(w->ShadeWarm[5]->text(), "1");

  w->FlowTempLoc->click();
  for (int p = 0; p < kControlledAreaPeriods; ++p) EXPECT_FALSE(w->PeriodBox("FlowTemp", p)->isVisible()) << p;

  // The chart of the office's climate: a temperature line between every two classes by night
  // and by day, energies in MWh with two decimals.
  w->DrawEffekts->click();
  const RunTables& run = runTables();
  const std::size_t between = static_cast<std::size_t>(run.Kv_HighestClass.at(0) - run.Kv_LowestClass.at(0));
  ASSERT_GT(between, 10u);
  EXPECT_EQ(Drawn(w, 0x808080), between);   // the night's temperature
  EXPECT_EQ(Drawn(w, 0x0000FF), between);   // the night's return air
  EXPECT_EQ(Drawn(w, 0x000080), between);   // the day's return air
  const QRegularExpression mwh(QStringLiteral("^\\d+\\.\\d\\d$"));
  for (QLineEdit* box : {w->Heatingnight, w->Coolingnight, w->HeatingDay, w->Coolingday})
    EXPECT_TRUE(mwh.match(box->text()).hasMatch()) << box->objectName().toStdString() << " " << box->text().toStdString();
  // Twelve South m2 at 0.3 W/(K m2) and the rest of the new area lose heat on a Swedish winter
  // night: some heating by night.
  EXPECT_GT(w->Heatingnight->text().toDouble(), 0.0);
  EXPECT_EQ(runs, 0);
  QApplication::processEvents();
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ControlledArea_sv.png")));

  w->Ok->click();
  EXPECT_TRUE(Gone(w));
  const ExternalBuildingPart& a = qn7::ControlledArea();
  EXPECT_EQ(a.LowTemp(0), 18.0f);
  EXPECT_EQ(a.LowTemp(2), 18.0f);
  EXPECT_EQ(a.LowTemp(1), 10.0f);
  EXPECT_EQ(a.Area(3), 12.0f);
  EXPECT_EQ(a.Uval(4), 0.3f);
  EXPECT_EQ(a.Temp(3), 3.0f);
  EXPECT_EQ(a.ShadeCold(5), 1.0f);
  EXPECT_EQ(a.FlowTempLogic, 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(operation_, "Byggnadsyta");
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_TRUE(boxes.Records().empty()) << boxes.Records().front().prompt;
}

TEST_F(GuiControlledArea, CancelAfterSetWithoutCopyAndAfterDraw) {
  const float area0 = qn7::ControlledArea().Area(0);
  QPointer<ControlledArea> w = OpenFromTestWindow();
  ASSERT_FALSE(w.isNull());
  const QString west = w->Area[3]->text();
  w->Set[3]->click();
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Kopiera en kolumn först"}));
  EXPECT_EQ(w->Area[3]->text(), west);
  Type(w->Area[0], "77");
  w->Cancel->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(qn7::ControlledArea().Area(0), area0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);

  // Draw has read the boxes into the area already: Cancel does not take them back.
  w = OpenFromTestWindow();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->Area[0]->text().toFloat(), area0);  // every opening starts from the area
  Type(w->Area[0], "5");
  w->DrawEffekts->click();
  w->Cancel->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(qn7::ControlledArea().Area(0), 5.0f);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

TEST_F(GuiControlledArea, InEnglishABoxWithoutANumberKeepsTheWindowAndTheArea) {
  LoadLanguage("english");
  const float uval0 = qn7::ControlledArea().Uval(0);
  QPointer<ControlledArea> w = OpenFromTestWindow();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Controlled area"));
  EXPECT_EQ(w->Ok->text(), QStringLiteral("OK"));
  w->DrawEffekts->click();
  QApplication::processEvents();
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ControlledArea_en.png")));

  Type(w->Uval[0], "abc");
  Type(w->Area[0], "9");
  w->Ok->click();
  // The box is named by its row and side, with the range of a U-value.
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"U-Value, Roof:\n\"abc\" is not a number.\nAllowed: from 0 to "
                                                       "10 W/m²·°C.\nNothing has been changed in the project."}));
  EXPECT_EQ(Text(kControlledAreaNoNumberText), QStringLiteral("A value is missing or is not a number (red box). Nothing has been stored."));
  EXPECT_FALSE(Gone(w));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(qn7::ControlledArea().Uval(0), uval0);
  EXPECT_NE(qn7::ControlledArea().Area(0), 9.0f);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);

  // A number no wall has is refused the same way: a U-value below 0, a glass share above 1.
  const std::pair<QLineEdit*, const char*> outside[] = {{w->Uval[0], "-600"}, {w->GlasPart[2], "1e30"}};
  for (const auto& [box, text] : outside) {
    SCOPED_TRACE(text);
    Type(w->Uval[0], "0.25");
    Type(box, text);
    boxes.Clear();
    w->Ok->click();
    ASSERT_EQ(boxes.Prompts().size(), 1u);
    EXPECT_NE(boxes.Prompts()[0].find(std::string(text) + " is outside the allowed range."), std::string::npos);
    EXPECT_FALSE(Gone(w));
    EXPECT_EQ(qn7::ControlledArea().Uval(0), uval0);
    EXPECT_EQ(runs, 0);
    Type(box, box == w->Uval[0] ? "0.25" : "0.5");
  }

  // A side's temperature, with the building's temperature in use, by its row's caption as shown.
  Type(w->Uval[0], "0.25");
  ASSERT_TRUE(w->BuildingtempLoc->isChecked());
  ASSERT_TRUE(w->Label9->isVisible());
  const QString temp = w->Temp[1]->text();
  Type(w->Temp[1], "warm");
  boxes.Clear();
  w->Ok->click();
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0].substr(0, boxes.Prompts()[0].find('\n')), "temp, South:");
  EXPECT_FALSE(Gone(w));
  EXPECT_EQ(runs, 0);
  Type(w->Temp[1], temp);

  // Mended, it stores.
  Type(w->Uval[0], "0.25");
  w->Ok->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(qn7::ControlledArea().Uval(0), 0.25f);
  EXPECT_EQ(qn7::ControlledArea().Area(0), 9.0f);
  EXPECT_EQ(runs, 1);
}

// A U-value typed with the other decimal sign is asked about once, in the program's language: when
// the box is left (Swedish, under a decimal comma), or when OK is pressed with the box never left
// (English, under a point). A box the user let be corrected is not asked about again at OK.
TEST_F(GuiControlledArea, TheOtherDecimalSignIsAskedAboutOnceInTheProgramsLanguage) {
  struct Case {
    const char* language;
    bool comma;
    const char* typed;
    const char* corrected;
    bool leave;
    const char* question;
    const char* title;
  };
  const Case cases[] = {
      {"svenska", true, "0.4", "0,4", true,
       "Datorns nuvarande decimaltecken är ett kommatecken och här används en punkt vill du ändra det till ett "
       "kommatecken?",
       "Decimaltecken"},
      {"english", false, "0,4", "0.4", false,
       "The computer's decimal sign is a point and a comma is used here. Do you want to change it to a point?",
       "Decimal sign"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    LoadLanguage(c.language);
    LocaleSigns signs = c.comma ? swedishLocaleSigns() : defaultLocaleSigns();
    if (!c.comma) signs.thousands = " ";  // so that "0,4" is no number with grouping
    ScopedLocaleSigns locale(signs);
    QPointer<ControlledArea> w = OpenFromTestWindow();
    ASSERT_FALSE(w.isNull());
    QApplication::setActiveWindow(w);
    Type(w->Uval[0], QString::fromUtf8(c.typed));
    if (c.leave && !w->Uval[0]->hasFocus()) GTEST_SKIP() << "the platform gives the box no focus";
    boxes.Clear();
    EXPECT_EQ(boxes.MsgBoxCount(), 0u) << "no question while typing";
    boxes.QueueAnswer(vbYes);
    if (c.leave) {
      w->Area[0]->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      ASSERT_EQ(boxes.MsgBoxCount(), 1u) << "one question as the box is left";
      EXPECT_EQ(w->Uval[0]->text(), QString::fromUtf8(c.corrected));
    }
    w->Ok->click();
    EXPECT_TRUE(Gone(w));
    ASSERT_EQ(boxes.Records().size(), 1u) << testing::PrintToString(boxes.Prompts());
    EXPECT_EQ(boxes.Records()[0].prompt, c.question);
    EXPECT_EQ(boxes.Records()[0].title, c.title);
    EXPECT_EQ(boxes.Records()[0].buttons & 7, vbYesNo);
    EXPECT_EQ(qn7::ControlledArea().Uval(0), 0.4f);
    EXPECT_EQ(runs, 1);
    runs = 0;
  }
}

}  // namespace
}  // namespace qn7::gui
