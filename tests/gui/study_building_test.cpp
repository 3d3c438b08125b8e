// The study windows as a user meets them: "Byggnaden" and "Uppvärmningsenheter" of "Parametriska
// studier" open them modally; the three boxes prepare the table in single
// precision; "Rita" calculates every value on copies side by side, the chart showing the rows as
// they finish, more U-value giving more heat, the open project untouched; "Stopp" ends the sweep
// after the runs under way; the export is a real .xlsx with the values and results; the unit study
// lists the unit's parameters, counts its runs, refuses a sweep with no output ticked and charts
// the ticked outputs while the unit keeps its value; the measures package lists a template and puts
// the ticked measures into the project, which counts as changed.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QComboBox>
#include <gtest/gtest.h>

#include <set>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/economy/study_building.h"
#include "gui/economy/study_package_window.h"
#include "gui/economy/study_units.h"
#include "gui/platform/window_registry.h"
#include "economy/measures/analysis_files.h"
#include "model/economy/total_analys_atgard_class.h"
#include "model/economy/total_analys_class.h"
#include "model/input/pv_input.h"
#include "platform/dialogs.h"
#include <QPointer>
#include <QCheckBox>
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/sheet_readback.h"
#include "model/geometry/omgivning.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "platform/shell.h"
#include "settings/adress.h"
#include "settings/settings_startup.h"
#include "settings/program_settings.h"
#include "support/zip_entry.h"
#include "support/workbook_notes.h"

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
    // The program's temporary folder inside, the exports' folder the scratch folder itself.
    std::filesystem::create_directories(folder_.path() / "tmp");
    settingsStartupState().Ps_TempFolder = (folder_.path() / "tmp").string();
    popt().Adress().Project().Dir = folder_.path().string();
  }
};

// Closes the study window as soon as it is shown, so that its modal loop returns.
class CloseWhenShown : public QObject {
 public:
  const char* name = kParametricstudiesGenerellName;
  bool shown = false;
  bool modal = false;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->objectName() == QLatin1String(name)) {
      auto* w = static_cast<QWidget*>(o);
      shown = true;
      modal = w->isModal();
      QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    }
    return false;
  }
};

TEST_F(GuiStudyBuilding, TheBuildingItemOpensTheWindowModally) {
  CloseWhenShown closer;
  qApp->installEventFilter(&closer);
  const bool ran = RunMenuCommand("MNUParamStudyBuilding");
  qApp->removeEventFilter(&closer);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(closer.shown);
  EXPECT_TRUE(closer.modal);
  EXPECT_EQ(appState().ParamStudyActive, 0);
}

TEST_F(GuiStudyBuilding, TheHeatingUnitsItemOpensItsWindowWhichStudiesAUnitParameterOnCopies) {
  CloseWhenShown closer;
  closer.name = kParametricstudiesPrimHeatName;
  qApp->installEventFilter(&closer);
  const bool ran = RunMenuCommand("MNUParamStudyUnits");
  qApp->removeEventFilter(&closer);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(closer.shown);
  EXPECT_TRUE(closer.modal);

  PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
  const std::string own = CStr(unit.ValueOf(4));
  ParametricstudiesPrimHeat w;
  // One unit: no unit choice; the unit's parameters listed by name.
  EXPECT_FALSE(w.SystemNr->isVisibleTo(&w));
  ASSERT_EQ(w.Variablelista->count(), unit.PreTextNr);
  EXPECT_EQ(w.Variablelista->item(0)->text().toStdString(), unit.PreText.at(1));
  w.ParamStep->setText("0");
  EXPECT_EQ(w.Sortdescr->text().toStdString(), "Analysen behöver ingen simulering");
  w.ParamMin->setText("0,6");
  w.ParamMax->setText("1");
  w.ParamStep->setText("0,2");
  EXPECT_EQ(w.Sortdescr->text().toStdString(), "Analysen behöver 3st simuleringar");
  w.Variablelista->setCurrentRow(3);
  EXPECT_EQ(w.ParamValue->text().toStdString(), own);

  // No output ticked: only the message.
  w.ShowOption[0]->setChecked(false);
  w.Draw->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Du måste välja minst en utparameter!");
  EXPECT_TRUE(w.Rows().empty());

  w.ShowOption[1]->setChecked(true);
  w.ShowOption[3]->setChecked(true);
  w.Draw->click();
  // The office's unit is of kind 1, which cannot be studied: "Ingen Studie", nothing calculated.
  ASSERT_EQ(unit.TypeNr, 1);
  EXPECT_TRUE(w.NoStud->isVisibleTo(&w));
  EXPECT_TRUE(w.Rows().empty());
  // As a unit of kind 0 it can.
  unit.TypeNr = 0;
  w.Draw->click();
  EXPECT_FALSE(w.NoStud->isVisibleTo(&w));
  ASSERT_EQ(w.Rows().size(), 3u);
  EXPECT_EQ(w.Table().At(0, 1).ToString(), "Radiator");
  EXPECT_EQ(w.Table().At(0, 2).ToString(), "Tappvarmvatten");
  for (const StudyRow& r : w.Rows()) {
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->size(), 2u);
  }
  EXPECT_EQ(CStr(unit.ValueOf(4)), own);
  EXPECT_EQ(unit.TypeNr, 0);
  unit.TypeNr = 1;
  EXPECT_EQ(appState().UnitStudyActive, 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

TEST_F(GuiStudyBuilding, DrawChartsEveryValueFromCopiesAndLeavesTheOpenProjectAlone) {
  const double heatBefore = YearResult().TotalHeat().Ene(0);
  const Single angleBefore = Omgivning().ByggnadsVinkel;
  ParametricstudiesGenerell w;
  // Defaults 0..10 by 1: eleven rows under the headers.
  EXPECT_EQ(w.Table().Rows(), 12);
  // The energies by their names in the language, not the record's code names.
  EXPECT_EQ(w.Table().At(0, 1).ToString(), popt().Language().Strings(1533));  // the heating coil's heat
  EXPECT_EQ(w.Table().At(0, 5).ToString(), popt().Language().Strings(1543));  // the total electricity
  w.ParamStep->setText("0");
  EXPECT_EQ(w.Table().Rows(), 12) << "a step of 0 keeps the table";
  w.ParamMin->setText("0,8");
  w.ParamMax->setText("1.2");
  w.ParamStep->setText("0,2");
  ASSERT_EQ(w.Table().Rows(), 4);
  w.Diagrphsel->setCurrentIndex(1);
  w.RitaRutor();
  EXPECT_EQ(w.Table().At(0, 1).ToString(), popt().Language().Strings(1487));  // the total heat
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
  // The chart names its series and its steps.
  EXPECT_TRUE(w.ParamChart->ShowLegend());
  EXPECT_EQ(shown.At(0, 1).ToString(), popt().Language().Strings(1487));
  // Five bars told apart by colour, none white.
  std::set<std::int32_t> colours;
  for (int k = 1; k <= 5; ++k) {
    const std::int32_t fill = w.ParamChart->Look(k).fillColour;
    EXPECT_NE(fill, 0xFFFFFF) << k;
    colours.insert(fill);
  }
  EXPECT_EQ(colours.size(), 5u);
  // Each bar edged in its own colour (black edges made narrow bars black), and the energies'
  // unit on the axis as the workbook names it.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(w.ParamChart->Look(k).edgeColour, w.ParamChart->Look(k).fillColour) << k;
  EXPECT_EQ(w.ParamChart->AxisTitle(ChartAxis::Y), popt().Language().Strings(9680));
  EXPECT_FALSE(w.ParamChart->AxisTitle(ChartAxis::Y).empty());
  const std::string first = shown.At(1, 0).ToString();
  EXPECT_TRUE(first == " 0,8 " || first == " 0.8 ") << first;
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
  EXPECT_NE(strings->find(">U-värde<"), std::string::npos);
  EXPECT_NE(strings->find(">Producerad energi<"), std::string::npos);
  EXPECT_NE(sheet->find("r=\"F2\""), std::string::npos);
  EXPECT_EQ(sheet->find("r=\"G2\""), std::string::npos);
}

// The exported workbook read back in each language under a comma and a point locale: the steps
// 0.8, 1 and 1.2 and each step's produced energy as number cells equal to the window's runs,
// the texts (the parameter's name as the list shows it, the unit, the head) in the program's
// language.
TEST_F(GuiStudyBuilding, TheWorkbookHoldsTheTablesFiguresAsNumbersAndTextsInTheProgramsLanguage) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  ASSERT_TRUE(test::ToolAvailable("hunspell")) << "hunspell is missing: run scripts/install-deps";
  test::SheetTextChecks texts(folder_.path());
  test::ForEachSheetLocaleAndLanguage([&](const char* language, bool english) {
    LoadLanguage(language);
    ParametricstudiesGenerell w;
    w.ParamMin->setText("0,8");
    w.ParamMax->setText("1,2");
    w.ParamStep->setText("0,2");
    ASSERT_EQ(w.Table().Rows(), 4);
    w.Draw->click();
    ASSERT_EQ(w.Rows().size(), 3u);
    const test::SheetCells cells =
        test::ExportedSheet([&] { w.EXCEL->click(); }, english ? "Parametric study.xlsx" : "Parameterstudie.xlsx");
    ASSERT_TRUE(cells.read);
    // The project heads the sheet; the study stands one row below it.
    EXPECT_EQ(test::TextCell(cells, "A1"), std::string(english ? "Project: " : "Projekt: ") + appState().Ps_AktuelProjectFile);
    EXPECT_EQ(test::TextCell(cells, "A2"), w.Variablelista->currentItem()->text().toStdString());
    const double steps[3] = {0.8, 1.0, 1.2};
    for (long n = 0; n < 3; ++n) {
      const std::string step = test::CellReference(2, 4 + n);
      const std::string produced = test::CellReference(3, 4 + n);
      ASSERT_TRUE(cells.numbers.count(step) && cells.numbers.count(produced)) << step << " " << produced;
      EXPECT_DOUBLE_EQ(cells.numbers.at(step), steps[n]);
      // The produced heat is the window's run of that step; more conductance, more heat.
      EXPECT_DOUBLE_EQ(cells.numbers.at(produced), (*w.Rows()[static_cast<std::size_t>(n)])[kStudyProducedColumn]);
      EXPECT_GT(cells.numbers.at(produced), n == 0 ? 0.0 : cells.numbers.at(test::CellReference(3, 3 + n))) << produced;
    }
    texts.Add(cells, english, {});
  });
  texts.ExpectPassed();
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, std::size(test::kSheetLocales) * std::size(test::kSheetLanguages)));
}

// Each study box refuses at "Rita" what is no number, out of the parameter's range, a step that
// does not move, or more calculations than a study takes: a message naming the box, nothing run,
// the open project as it was.
TEST_F(GuiStudyBuilding, TheStudyBoxesRefuseAtRitaWhatHoldsNoSweep) {
  const double heatBefore = YearResult().TotalHeat().Ene(0);
  struct BoxCase {
    int parameter;  // the building study's list row: 0 U-värde, 1 Vinkel, 2 Solfaktorkorrektion
    const char* min;
    const char* max;
    const char* step;
    int box;  // 0 Minvärde, 1 Maxvärde, 2 Steg
  };
  const BoxCase cases[] = {
      {0, "abc", "1", "0,5", 0},  {0, "", "1", "0,5", 0},     {0, "-1", "1", "0,5", 0},
      {0, "0", "1e30", "0,5", 1}, {0, "0", "2 st", "0,5", 1}, {0, "0", "1", "0", 2},
      {0, "0", "1", "-1", 2},     {0, "0", "1000", "1", 2},   {1, "0", "400", "10", 1},
      {2, "-0,5", "1", "0,5", 0}, {2, "0", "101", "1", 1},
      // A maximum below the minimum sweeps nothing: the chart stayed empty without a word.
      {2, "20", "10", "1", 1},    {0, "0,8", "0,6", "0,1", 1},
  };
  const char* names[] = {"Minvärde", "Maxvärde", "Steg"};
  ParametricstudiesGenerell w;
  for (const BoxCase& c : cases) {
    boxes.Clear();
    w.Variablelista->setCurrentRow(c.parameter);
    w.ParamMin->setText(QString::fromUtf8(c.min));
    w.ParamMax->setText(QString::fromUtf8(c.max));
    w.ParamStep->setText(QString::fromUtf8(c.step));
    w.Draw->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << c.min << " " << c.max << " " << c.step;
    EXPECT_EQ(boxes.Prompts()[0].rfind(std::string(names[c.box]) + ":\n", 0), 0u) << boxes.Prompts()[0];
    EXPECT_TRUE(w.Rows().empty());
  }
  EXPECT_EQ(YearResult().TotalHeat().Ene(0), heatBefore);
  EXPECT_EQ(appState().ParamStudyUFactor, 1.0f);

  // The unit study: the unit's values may be of any sign, a step must move them.
  PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
  unit.TypeNr = 0;
  ParametricstudiesPrimHeat u;
  const std::string own = CStr(unit.ValueOf(1));
  const BoxCase unitCases[] = {{0, "x", "1", "1", 0}, {0, "0", "2e6", "1", 1}, {0, "0", "1", "0", 2},
                               {0, "0", "5000", "1", 2}, {0, "20", "10", "1", 1}};
  for (const BoxCase& c : unitCases) {
    boxes.Clear();
    u.ParamMin->setText(QString::fromUtf8(c.min));
    u.ParamMax->setText(QString::fromUtf8(c.max));
    u.ParamStep->setText(QString::fromUtf8(c.step));
    EXPECT_EQ(u.Sortdescr->text().toStdString(), "Analysen behöver ingen simulering") << c.max;
    u.Draw->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << c.max;
    EXPECT_EQ(boxes.Prompts()[0].rfind(std::string(names[c.box]) + ":\n", 0), 0u) << boxes.Prompts()[0];
    EXPECT_TRUE(u.Rows().empty());
  }
  u.ParamMin->setText("-2");
  u.ParamMax->setText("-1");
  u.ParamStep->setText("1");
  EXPECT_EQ(u.Sortdescr->text().toStdString(), "Analysen behöver 2st simuleringar");
  EXPECT_EQ(CStr(unit.ValueOf(1)), own);
  unit.TypeNr = 1;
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

TEST_F(GuiStudyBuilding, TheMeasuresPackageListsATemplateAndPutsTheTickedMeasuresIntoTheProject) {
  // A template of two measures: 1 halves the roof's U-value, 2 takes the slab's to 0.8 of it.
  TotalAnalysClass package;
  const struct {
    Integer typ;
    const char* name;
  } measures[] = {{4, "Tak"}, {5, "Platta"}};
  for (Integer i = 0; i < 2; ++i) {
    TotalAnalysÅtgärdClass& m = package.Åtgärd(i + 1);
    m.typ = measures[i].typ;
    m.UnderTyp = 1;
    m.Data(1, i == 0 ? "0.5" : "0.8");
    m.Namn = measures[i].name;
  }
  const std::filesystem::path file = folder_.path() / "paket.tot";
  ASSERT_TRUE(SaveAnalysis(package, 0, file.string()));
  const Integer projectMeasures = ProjectTotalAnalys().AntalÅtgärder;

  ASSERT_TRUE(RunMenuCommand("Mnu_Set_totalmeasures"));
  QPointer<Set_totalmeasures> w = OpenWindow<Set_totalmeasures>(kSetTotalmeasuresName);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->Listed(), projectMeasures);
  // Cancelling the file choice keeps the list.
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  dialogs.QueueCancel(ScriptedDialogs::Kind::Open);
  w->Command1->click();
  EXPECT_EQ(w->Listed(), projectMeasures);
  dialogs.QueueOpen(file);
  w->Command1->click();
  ASSERT_EQ(w->Listed(), 2);
  EXPECT_EQ(w->Check1[1]->text().toStdString(), "2 - Platta");
  ASSERT_EQ(dialogs.Records().size(), 2u);
  EXPECT_EQ(dialogs.Records()[1].file.title, "Hämta Totalmall");
  EXPECT_EQ(dialogs.Records()[1].file.flags, 4100);

  const Single roof = Bv().Bv_Roof[2];
  const Single slab = Bv().Bv_Base[2];
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
  w->Check1[0]->setChecked(true);
  w->Implement->click();
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isVisible()) << "the window closes";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_FLOAT_EQ(Bv().Bv_Roof[2], roof * 0.5f);
  EXPECT_EQ(Bv().Bv_Base[2], slab);
  EXPECT_NE(Pv().Pv_ChangeTime, appState().Pv_SavedChangeTime);
  // The project's own analysis is not the template.
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, projectMeasures);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace study_building_test
}  // namespace qn7::gui
