// The change-results window on the office type building after a real run: from the Results
// menu's View item while advanced input is on (no OK; "Save as" stores the typed figures and a
// project file under the new name while the project keeps its own), and on a co-run cell's record
// (OK writes the record and the cell's area, never the project's); the whole-house view refuses
// to store; screenshots in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_window_rules.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "gui/results/charts/change_results_window.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "platform/dialogs.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"

namespace qn7::gui {
namespace change_results_window_test {

class GuiChangeResults : public test::OfficeWindowTest {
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
      if (w->objectName() == "ChangeResults") delete w;
    OfficeWindowTest::TearDown();
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
};

TEST_F(GuiChangeResults, TheViewItemShowsTheRunsFiguresAndSaveAsStoresTheTypedOnes) {
  appState().Pl_AdvancedInput = true;
  Grunden main;
  QtFormAccess form(&main);
  ApplyMenuRules(form, MenuRulesBeforeCaptions(CurrentMainWindowFlags()));
  auto* item = qobject_cast<QAction*>(form.FindControl("MNUViewChg"));
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isVisible());
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  auto* w = OpenWindow<ChangeResults>("ChangeResults");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  EXPECT_FALSE(w->ok->isVisible()) << "from the main window only Save as stores";

  ResultatClass& r = YearResult();
  const double area = Bv().Bv_Totalyta;
  ASSERT_GT(area, 0.0);
  // Radiator heat by day in kWh/m², the set power in W/m², and for the house in MWh and kW.
  const double heatDay = r.HeatRad().Ene(1);
  ASSERT_GT(heatDay, 0.0);
  EXPECT_EQ(w->TypeOfResult[0]->text(), QString::fromUtf8("Värme radiatorer"));
  EXPECT_EQ(w->EnergyDay[0]->text().toStdString(), Format(heatDay / 1000, "0.000"));
  EXPECT_EQ(w->PowerSet[12]->text().toStdString(), Format(static_cast<double>(r.ElTotal().MaxEff(0)), "0.000"));
  EXPECT_EQ(w->EnergySort[0]->text(), QStringLiteral("kWh/m2"));
  for (int hidden : {5, 13, 18, 21, 22, 23}) EXPECT_FALSE(w->TypeOfResult[static_cast<std::size_t>(hidden)]->isVisible()) << hidden;
  EXPECT_EQ(w->TypeOfResult[20]->text(), QString::fromUtf8("Byggnadens nettobehov kylbehov"));
  w->Showalls->click();
  EXPECT_EQ(w->EnergyTotal[0]->text().toStdString(), Format(r.HeatRad().Ene(0) * area / 1e6, "0.000"));
  EXPECT_EQ(w->EnergySort[0]->text(), QStringLiteral("MWh"));
  EXPECT_EQ(w->PowerSort[0]->text(), QStringLiteral("kW"));
  // Storing from the house view is refused, nothing written.
  w->EnergyDay[0]->setText(QStringLiteral("99"));
  w->SaveAs->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_FLOAT_EQ(r.HeatRad().Ene(1), static_cast<float>(heatDay));
  w->Showalls->click();
  EXPECT_EQ(w->EnergyDay[0]->text().toStdString(), Format(heatDay / 1000, "0.000")) << "refilled from the record";

  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QStringLiteral("ChangeResults_svenska.png"))));
  {
    // The English program opens the same window.
    UseLanguage("english");
    QPointer<ChangeResults> swedish(w);
    w->Cancel->click();
    ASSERT_TRUE(Gone(swedish));
    item->trigger();
    w = OpenWindow<ChangeResults>("ChangeResults");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QStringLiteral("ChangeResults_english.png"))));
    UseLanguage("svenska");
  }

  // Typed 2 kWh/m² by day and 1,5 W/m²; Save as writes a project file; the project keeps its name.
  const std::string ownFile = appState().Ps_AktuelProjectFile;
  w->EnergyDay[0]->setText(QStringLiteral("2"));
  w->PowerDay[0]->setText(QStringLiteral("1,5"));
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scoped(dialogs);
  const std::filesystem::path copy = folder_.path() / "kopia.qn7";
  dialogs.QueueSave(copy);
  w->SaveAs->click();
  EXPECT_FLOAT_EQ(r.HeatRad().Ene(1), 2000);
  EXPECT_FLOAT_EQ(r.HeatRad().MaxEff(1), 1.5);
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_GT(std::filesystem::file_size(copy), 1000u);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, ownFile);
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].file.defaultExt, "qn7");
  EXPECT_EQ(dialogs.Records()[0].file.title, popt().Language().Strings(216));
  EXPECT_TRUE(w->isVisible()) << "Save as leaves the window open";
  QPointer<ChangeResults> gone(w);
  w->Cancel->click();
  EXPECT_TRUE(Gone(gone));
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

TEST_F(GuiChangeResults, ACoRunCellsOkWritesItsRecordAndItsAreaNotTheProjects) {
  ResultatClass cell;
  cell.HeatRad().SetEne(1, 1234.5678);
  Bv().Bv_BatchFiler(2, 3).TotArea = 500;
  const float projectArea = Bv().Bv_Totalyta;
  ChangeResults* w = ChangeResults::ShowForCoRunCell(cell, 2, 3, 500);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->ok->isVisible());
  EXPECT_EQ(w->EnergyDay[0]->text(), QStringLiteral("1.235"));
  EXPECT_EQ(w->totyta->text(), QStringLiteral("500"));
  w->EnergyNight[0]->setText(QStringLiteral("0,25"));
  w->totyta->setText(QStringLiteral("640"));
  QPointer<ChangeResults> gone(w);
  w->ok->click();
  EXPECT_TRUE(Gone(gone));
  EXPECT_FLOAT_EQ(cell.HeatRad().Ene(1), 1235) << "kept to its shown decimals";
  EXPECT_FLOAT_EQ(cell.HeatRad().Ene(2), 250);
  EXPECT_FLOAT_EQ(Bv().Bv_BatchFiler(2, 3).TotArea, 640);
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, projectArea);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace change_results_window_test
}  // namespace qn7::gui
