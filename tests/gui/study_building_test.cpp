// The building study window as a user meets it: "Byggnaden" of "Parametriska studier" opens it
// modally while "Uppvärmningsenheter" stays greyed; the three boxes prepare the table in single
// precision; "Rita" calculates every value on copies side by side, the chart showing the rows as
// they finish, more U-value giving more heat, the open project untouched; "Stopp" ends the sweep
// after the runs under way; the export is a real .xlsx with the values and results.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QComboBox>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/economy/study_building.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_chart_control.h"
#include "model/geometry/omgivning.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "platform/shell.h"
#include "settings/settings_startup.h"
#include "support/zip_entry.h"

namespace qn7::gui {
namespace study_building_test {

class GuiStudyBuilding : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    runDriverHook() = nullptr;
    settingsStartupState().Ps_TempFolder = folder_.path().string();
  }
};

// Closes the study window as soon as it is shown, so that its modal loop returns.
class CloseWhenShown : public QObject {
 public:
  bool shown = false;
  bool modal = false;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->objectName() == kParametricstudiesGenerellName) {
      auto* w = static_cast<QWidget*>(o);
      shown = true;
      modal = w->isModal();
      QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    }
    return false;
  }
};

TEST_F(GuiStudyBuilding, TheBuildingItemOpensTheWindowModallyAndTheUnitsItemStaysGreyed) {
  CloseWhenShown closer;
  qApp->installEventFilter(&closer);
  const bool ran = RunMenuCommand("MNUParamStudyBuilding");
  qApp->removeEventFilter(&closer);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(closer.shown);
  EXPECT_TRUE(closer.modal);
  EXPECT_EQ(FindMenuCommand("MNUParamStudyUnits"), nullptr);
  EXPECT_EQ(appState().ParamStudyActive, 0);
}

TEST_F(GuiStudyBuilding, DrawChartsEveryValueFromCopiesAndLeavesTheOpenProjectAlone) {
  const double heatBefore = YearResult().TotalHeat().Ene(0);
  const Single angleBefore = Omgivning().ByggnadsVinkel;
  ParametricstudiesGenerell w;
  // Defaults 0..10 by 1: eleven rows under the headers.
  EXPECT_EQ(w.Table().Rows(), 12);
  EXPECT_EQ(w.Table().At(0, 1).ToString(), "HeatBatt");
  w.ParamStep->setText("0");
  EXPECT_EQ(w.Table().Rows(), 12) << "a step of 0 keeps the table";
  w.ParamMin->setText("0,8");
  w.ParamMax->setText("1.2");
  w.ParamStep->setText("0,2");
  ASSERT_EQ(w.Table().Rows(), 4);
  w.Diagrphsel->setCurrentIndex(1);
  w.RitaRutor();
  EXPECT_EQ(w.Table().At(0, 1).ToString(), "TotalHeat.Ene(0)");
  std::vector<int> finished;
  QObject::connect(&w, &ParametricstudiesGenerell::RowsFinished, [&](int n) { finished.push_back(n); });
  w.Draw->click();
  ASSERT_EQ(w.Rows().size(), 3u);
  ASSERT_FALSE(finished.empty());
  EXPECT_EQ(finished.back(), 3);
  for (const StudyRow& r : w.Rows()) ASSERT_TRUE(r.has_value());
  // 0.8, 1.0 and 1.2 times the opaque conductance: more heat each step.
  EXPECT_GT((*w.Rows()[1])[0], (*w.Rows()[0])[0]);
  EXPECT_GT((*w.Rows()[2])[0], (*w.Rows()[1])[0]);
  const ChartGrid shown = w.ParamChart->ChartData();
  EXPECT_EQ(shown.At(2, 1).ToString(), w.Table().At(2, 1).ToString());
  EXPECT_EQ(CDbl(w.Table().At(3, 1)), (*w.Rows()[2])[0]);
  EXPECT_EQ(YearResult().TotalHeat().Ene(0), heatBefore);
  EXPECT_EQ(Omgivning().ByggnadsVinkel, angleBefore);
  EXPECT_EQ(appState().ParamStudyActive, 0);
  EXPECT_EQ(appState().ParamStudyUFactor, 1.0f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  // The export: the steps from column D, the first result as a whole number.
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  RecordingShell shell;
  ScopedShellService scoped(shell);
  w.EXCEL->click();
  ASSERT_EQ(shell.Calls().size(), 1u);
  const std::filesystem::path file = shell.Calls()[0].target;
  EXPECT_EQ(file.parent_path(), folder_.path());
  EXPECT_EQ(appState().Ps_ExcelApplication, file.string());
  const auto strings = test::ZipMember(file, "xl/sharedStrings.xml");
  const auto sheet = test::ZipMember(file, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(strings && sheet);
  EXPECT_NE(strings->find(">UVärde<"), std::string::npos);
  EXPECT_NE(strings->find(">Producerad energi<"), std::string::npos);
  EXPECT_NE(sheet->find("r=\"F2\""), std::string::npos);
  EXPECT_EQ(sheet->find("r=\"G2\""), std::string::npos);
}

TEST_F(GuiStudyBuilding, StopEndsTheSweepAfterTheRunsUnderWay) {
  ParametricstudiesGenerell w;
  w.ParamMin->setText("0");
  w.ParamMax->setText("360");
  w.ParamStep->setText("10");
  w.Variablelista->setCurrentRow(1);
  // Pressed as the first rows come in: no further round starts.
  QObject::connect(&w, &ParametricstudiesGenerell::RowsFinished, [&](int) { w.Stop->click(); });
  w.Draw->click();
  EXPECT_GT(w.Rows().size(), 0u);
  EXPECT_LT(w.Rows().size(), 37u);
  for (const StudyRow& r : w.Rows()) EXPECT_TRUE(r.has_value());
}

}  // namespace study_building_test
}  // namespace qn7::gui
