// The energy distribution window on the office type building after a real run, from the main
// window's item MNUEnergyDistribution: its shares against the result's losses worked out here, the
// views it switches between, the rows a picked series marks; screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/window_registry.h"
#include "gui/results/charts/energy_distribution_window.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/clipboard.h"
#include "platform/shell.h"
#include "settings/settings_startup.h"
#include "support/zip_entry.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"

namespace qn7::gui {
namespace energy_distribution_window_test {

class GuiEnergyDistribution : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    UseLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "EnergyDistribution") delete w;
    OfficeWindowTest::TearDown();
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
};

TEST_F(GuiEnergyDistribution, TheMenuItemShowsTheSharesOfTheYearsLosses) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNUEnergyDistribution"));
    auto* w = OpenWindow<EnergyDistribution>("EnergyDistribution");
    ASSERT_NE(w, nullptr);
    Settle(w);
    // Sub-part 1 at start: the heat lost through each path.
    EXPECT_EQ(w->TypeD->currentIndex(), 1);
    EXPECT_EQ(w->TypeData, 1);
    ResultatClass& r = YearResult();
    const double all = static_cast<double>(r.Transmission(1, 0).Ene(0)) + r.OfriVent(1).Ene(0) + r.Vent(1).Ene(0) +
                       r.HeatWaterWaist().Ene(0);
    ASSERT_GT(all, 0.0);
    const double walls = 100.0 * r.Transmission(1, 6).Ene(0) / all;
    EXPECT_EQ(w->Totvarde[0]->text().toStdString(), Format(walls, walls > 0.1 ? "0.0" : "0.00") + "%");
    // The shown shares of the four groups make the whole loss, to their rounding.
    double shown = 0;
    for (int row : {4, 5, 6, 29}) shown += w->Totvarde[static_cast<std::size_t>(row)]->text().replace(',', '.').remove('%').toDouble();
    EXPECT_NEAR(shown, 100.0, 0.2);
    EXPECT_EQ(w->Chart->RowCount(), 1);
    EXPECT_EQ(w->Chart->ColumnCount(), 7);
    // The pie: transmission, ventilation, leakage and waste water, turned by the leakage.
    EXPECT_EQ(w->Chart2->ChartType(), chart_type::Pie2d);
    EXPECT_EQ(w->Chart2->ColumnCount(), 4);
    const double leakShare = 100.0 * r.OfriVent(1).Ene(0) / all;
    EXPECT_NEAR(w->Chart2->PieStartAngle(), -180 - 1.8 * leakShare, 1e-3);
    w->Chart2_SeriesSelected(2);
    EXPECT_TRUE(w->Marked(6)) << "the ventilation slice";
    // The text copy: the table as shown, tab-separated, CR LF.
    MemoryClipboard board;
    {
      ScopedClipboard scoped(board);
      w->copytext->click();
    }
    const std::string text = board.GetText();
    const std::string first = w->Benamning[0]->text().toStdString() + "\t" + w->Totvarde[0]->text().toStdString() + "\t[%]\r\n";
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_NE(text.find("\r\n\r\n" + w->Benamning[6]->text().toStdString() + "\t"), std::string::npos);
    EXPECT_FALSE(w->Printme->isEnabled());
    EXPECT_EQ(w->Printme->toolTip().toStdString(), popt().Language().Strings(9780));
    EXPECT_TRUE(w->grab().save(Shots().filePath(QString("EnergyDistribution_%1.png").arg(language))));

    // Day and night, then the detailed view: three bars, eight components.
    w->DayP->click();
    EXPECT_EQ(w->Chart->RowCount(), 3);
    EXPECT_TRUE(w->Dagvarde[0]->isVisible());
    w->Detail->click();
    EXPECT_EQ(w->Chart->ColumnCount(), 8);
    EXPECT_TRUE(w->Showdetal->isVisible());
    QApplication::processEvents();  // the chart redraws once the drawing's calls are over
    EXPECT_TRUE(w->grab().save(Shots().filePath(QString("EnergyDistribution_detail_%1.png").arg(language))));
    // Series 6 of the detailed chart marks the doors alone; a new pick clears it first.
    w->Chart_SeriesSelected(6);
    EXPECT_TRUE(w->Marked(23));
    EXPECT_FALSE(w->Marked(1));
    w->Chart_SeriesSelected(2);
    EXPECT_FALSE(w->Marked(23));
    EXPECT_TRUE(w->Marked(7));

    QPointer<EnergyDistribution> gone(w);
    w->Ok->click();
    EXPECT_TRUE(Gone(gone));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiEnergyDistribution, TheExportRerunsTheCalculationWithARowPerClass) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "the unzip tool is not installed";
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  RecordingShell shell;
  ScopedShellService scoped(shell);
  ASSERT_TRUE(RunMenuCommand("MNUEnergyDistribution"));
  auto* w = OpenWindow<EnergyDistribution>("EnergyDistribution");
  ASSERT_NE(w, nullptr);
  w->excel->click();
  EXPECT_EQ(runTables().Ps_SheetExportActive, 0) << "lowered after the run";
  EXPECT_EQ(runTables().Pl_ExportSheet, nullptr);
  ASSERT_EQ(shell.Calls().size(), 1u);
  const std::filesystem::path file = shell.Calls()[0].target;
  const auto strings = test::ZipMember(file, "xl/sharedStrings.xml");
  const auto sheet = test::ZipMember(file, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(strings && sheet);
  EXPECT_NE(strings->find(">FTemp [°C]<"), std::string::npos);
  EXPECT_NE(strings->find(">Duration [h]<"), std::string::npos);
  // Row 4 is the lowest class in use, its temperature in column A; the last row the highest.
  const BalanceTables& b = balanceTables();
  const int rows = b.Kv_HighestUsedClass.at(0) - b.Kv_LowestUsedClass.at(0) + 1;
  const std::string lastRow = "<row r=\"" + std::to_string(rows + 3) + "\"";
  EXPECT_NE(sheet->find(lastRow), std::string::npos);
  EXPECT_EQ(sheet->find("<row r=\"" + std::to_string(rows + 4) + "\""), std::string::npos);
  std::ostringstream first;
  first << "<c r=\"A4\"><v>" << b.Kv_LowestUsedClass.at(0) / 2.0 << "</v>";
  EXPECT_NE(sheet->find(first.str()), std::string::npos) << first.str();
  // A later run writes nothing more into it.
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  EXPECT_EQ(runTables().Ps_SheetExportActive, 0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace energy_distribution_window_test
}  // namespace qn7::gui
