// The heat-production export dialog opened by the result window's export command on the office
// type building: its unit list, the choices kept from one opening to the next, a text file
// written through the save dialog, a cancelled save writing nothing, and Cancel keeping the
// choices. Screenshots in both languages.
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dialogs/supply/solar_cell_export_production.h"
#include "gui/shots.h"
#include "gui/dialogs/supply/solar_cell_export_production_form.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/form_layout.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_events.h"
#include "results/window/result_window_links.h"
#include "runtime/codepage.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

// Drives the export dialog as a user would: a click event sent to a bare "Res" layout opens it,
// its buttons are clicked, and the file and the stored choices are then checked. The save dialog
// is scripted, so each answer must be queued before the click on OK that asks for it. The choices
// live in one program-wide object that outlasts the form, which lets one opening show what the
// last one left, and makes the fixture reset them before and after each test.
class GuiExportProduction : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    exportProductionChoices() = {};
    res::AddResultWindowControls(result);
    InstallExportProductionLink();
    // Drops messages from the start and the opening of the building, so that the later counts of 0
    // speak for the export alone.
    boxes.Clear();
  }
  void TearDown() override {
    resultWindowLinks() = {};
    exportProductionChoices() = {};
    // A test that stops at a failed assertion can leave its form open, and Loaded() would then
    // hand that old form to the next test.
    if (ExportProduction_Form* w = ExportProduction_Form::Loaded()) delete w;
    OfficeWindowTest::TearDown();
  }
  ExportProduction_Form* OpenFromResultWindow() {
    res::DispatchResEvent(result, {"Export", kNoIndex, res::ResEventKind::Click});
    return Settled(ExportProduction_Form::Loaded());
  }
  MapFormLayout result{"Res"};
  ScriptedDialogs dialogs_;
  // Declared after dialogs_, which it refers to: members are built in this order and destroyed in
  // reverse, so the scripted dialogs outlive the scope.
  ScopedCommonDialogs dialogScope_{dialogs_};
};

TEST_F(GuiExportProduction, ATextFileOfTheChosenUnitAndTheChoicesKept) {
  // The QPointer turns null when the form is destroyed, so it can be checked safely after OK or
  // Cancel has closed the window.
  QPointer<ExportProduction_Form> w = OpenFromResultWindow();
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle().toStdString(), "Export av värmeproduktion");
  const Primärenergi& supply = *MyPrimEnergy();
  // The sum takes index 0, so list index n is unit n and the list is one longer than the number of
  // units.
  ASSERT_EQ(w->Unit_Combo->count(), supply.NrOfUnits + 1);
  EXPECT_EQ(w->Unit_Combo->itemText(0).toStdString(), "Summa produktion");
  EXPECT_TRUE(w->ExportType[0]->isChecked());
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("ExportProduction_Form_svenska.png")));

  // Bought fuel per m2 into a text file, unit 1.
  w->ExportType[1]->click();
  w->Sort_Option[1]->click();
  w->Filetype_Option[1]->click();
  w->Unit_Combo->setCurrentIndex(1);
  const std::filesystem::path file = folder_ / "production.txt";
  dialogs_.QueueSave(file);
  w->OK->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  ASSERT_EQ(dialogs_.Records().size(), 1u);
  EXPECT_EQ(dialogs_.Records()[0].file.title, "Exportera data till textfil");
  // Binary mode keeps the \r\n line ends that the comparisons below expect.
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in);
  const std::string text = Cp1252ToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(text, ExportProductionText(supply, exportProductionChoices()));
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(text.rfind("Köpt värme\r\n", 0), 0u);
  EXPECT_NE(text.find("\tkWh/m².år\t"), std::string::npos);

  // The next opening shows the last choices; a cancelled save writes nothing.
  w = OpenFromResultWindow();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->ExportType[1]->isChecked());
  EXPECT_TRUE(w->Sort_Option[1]->isChecked());
  EXPECT_TRUE(w->Filetype_Option[1]->isChecked());
  EXPECT_EQ(w->Unit_Combo->currentIndex(), 1);
  // The first export left this file; unless it is removed, its existence would say nothing about
  // the cancelled save.
  std::filesystem::remove(file);
  dialogs_.QueueCancel(ScriptedDialogs::Kind::Save);
  w->OK->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  // Cancel keeps what was chosen, and exports nothing.
  w = OpenFromResultWindow();
  ASSERT_FALSE(w.isNull());
  w->Dygndel_Option[2]->click();
  w->Cancel->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(exportProductionChoices().Ps_ExportProdDayPart, 2);
  // The completed save and the cancelled one make two records; the dialog's own Cancel asked for
  // no file.
  EXPECT_EQ(dialogs_.Records().size(), 2u);
}

TEST_F(GuiExportProduction, AStoredUnitBeyondTheListStartsFromTheSumInEnglishToo) {
  LoadLanguage("english");
  // Set before the opening, since the form takes its selection from the stored choices; 20 lies
  // past the last entry, so the list falls back to index 0.
  exportProductionChoices().Ps_ExportProdUnit = 20;
  QPointer<ExportProduction_Form> w = OpenFromResultWindow();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->Unit_Combo->currentIndex(), 0);
  EXPECT_EQ(w->Cancel->text().toStdString(), "Cancel");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("ExportProduction_Form_english.png")));
}

}  // namespace
}  // namespace qn7::gui
