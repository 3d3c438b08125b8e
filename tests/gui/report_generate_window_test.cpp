// The report generator window as the test window's entry opens it: the report list of a folder
// with two stored definitions, picking one, the separator list of the properties panel, a
// damaged definition refused, saving through the menu and its dialog, screenshots in Swedish and
// English.
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "dialogs/printing/report_generate.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/opened_windows.h"
#include "gui/printing/report_generate.h"
#include "gui/report_window_fixture.h"
#include "model/results/report_free_texts.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_definition_file.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

// Two simulation files of the shipped data, saved into a named report; separator "#".
std::string ReportWithTwoFiles() {
  const std::string data = QN7_DATA_DIR;
  return "#\r\nRefFileOption#0\r\nReferenceFile#" + data + "/Kontor.QN7\r\nNrReffile#2\r\nRefFiles(1)#" + data +
         "/Hyresfast.QN7\r\nRefFiles(2)#" + data + "/Skola.QN7\r\nSaveReport#1\r\nReportName#Rapport.docx\r\n" +
         "StdUrl#/ut\r\nTempletFileName#" + data + "/Kontor.QN7\r\n";
}

class GuiReportGenerate : public test::ReportWindowTest {
 protected:
  void SetUp() override {
    ReportWindowTest::SetUp();
    test::WriteFile(reports / "Kontor.QN7Report", ReportWithTwoFiles());
    test::WriteFile(reports / "Tom.QN7Report", "!\r\nNrReffile!0\r\nSaveReport!0\r\n");
    test::WriteFile(reports / "Staplar.QN7ReportDiagram", "x");
    previousDialogs_ = setCommonDialogs(&dialogs);
  }
  void TearDown() override {
    setCommonDialogs(previousDialogs_);
    ReportWindowTest::TearDown();
  }
  static ReportGenerate* Open() { return OpenReportWindow(); }

  ScriptedDialogs dialogs;
  CommonDialogs* previousDialogs_ = nullptr;
};

TEST_F(GuiReportGenerate, TheListOpensAReportAndItsFilesAreShown) {
  ReportGenerate* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), "Rapportgenerator");
  EXPECT_EQ(Items(w->InstrucFileList), (QStringList{"Kontor", "Tom"}));
  EXPECT_TRUE(w->Arrow->isVisible());
  EXPECT_EQ(w->SelectHelp->text(), QString::fromUtf8("Välj den rapport du vill skapa"));
  // Generating is there; the menu command waits for a template that exists.
  EXPECT_FALSE(w->MNUGenerate->isEnabled());
  EXPECT_NE(w->GenerateW->toolTip(), Text(9780));
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ReportGenerate_list_sv.png")));

  ClickRow(w->InstrucFileList, 0);
  EXPECT_EQ(w->windowTitle(), "Rapportgenerator:Kontor");
  EXPECT_FALSE(w->Arrow->isVisible());
  EXPECT_EQ(w->InstLabel[0]->text(), "Rapporten skapas av mallen:");
  EXPECT_EQ(w->InstLabel[3]->text(), "/ut Rapport.docx");
  EXPECT_TRUE(w->Edit->isEnabled());
  EXPECT_TRUE(w->SelectedReport->isVisible());
  EXPECT_EQ(w->RefFile[0]->text().toStdString(), std::string(QN7_DATA_DIR) + "/Hyresfast.QN7");
  EXPECT_EQ(w->RefFile[1]->text().toStdString(), std::string(QN7_DATA_DIR) + "/Skola.QN7");
  EXPECT_FALSE(w->RefFile[2]->isVisible());
  EXPECT_EQ(w->ReportName->text(), "Rapport.docx");
  EXPECT_TRUE(w->SaveReport->isChecked());
  EXPECT_EQ(appState().SplitSign, "#");
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ReportGenerate_picked_sv.png")));
  EXPECT_TRUE(boxes.Records().empty());

  // Back to the window: the list is read again, each report once.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(w, &activate);
  EXPECT_EQ(w->InstrucFileList->count(), 2);
}

// The user's own words stay as the user wrote them in the Swedish program, also where they are
// words the window's English design translates: a report named "Report" with "Total" as its
// template file.
TEST_F(GuiReportGenerate, TheUsersNamesAreShownAsTheyStandInSwedish) {
  test::WriteFile(reports / "Report.QN7Report", "#\r\nNrReffile#0\r\nSaveReport#1\r\nReportName#Total\r\nStdUrl#Total\r\n"
                                               "TempletFileName#Total\r\n");
  ReportGenerate* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Items(w->InstrucFileList), (QStringList{"Kontor", "Report", "Tom"}));
  ClickRow(w->InstrucFileList, 1);
  EXPECT_EQ(w->windowTitle(), "Rapportgenerator:Report");
  EXPECT_EQ(w->InstLabel[1]->text(), "Report");
  EXPECT_EQ(w->InstLabel[3]->text(), "Total Total");
  EXPECT_EQ(Items(w->InstrucFileList), (QStringList{"Kontor", "Report", "Tom"}));
}

TEST_F(GuiReportGenerate, ADamagedReportIsRefusedAndTheOneShownStays) {
  ReportGenerate* w = Open();
  ASSERT_NE(w, nullptr);
  ClickRow(w->InstrucFileList, 0);
  test::WriteFile(reports / "Tom.QN7Report", "#\r\nMultireport#40000\r\n");
  ClickRow(w->InstrucFileList, 1);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_NE(boxes.Records()[0].prompt.find("Tom.QN7Report"), std::string::npos);
  EXPECT_EQ(w->session().def().NrReffile, 2);
  EXPECT_EQ(w->session().def().ReportName, "Rapport.docx");
  EXPECT_FALSE(w->Edit->isEnabled());
  EXPECT_EQ(w->InstLabel[0]->text(), "Det finns ingen giltig mallfil!");
}

TEST_F(GuiReportGenerate, ThePropertiesPanelChecksTheSeparatorAndTheSaveReadsBackEqual) {
  ReportGenerate* w = Open();
  ASSERT_NE(w, nullptr);
  ClickRow(w->InstrucFileList, 0);
  w->MNUProperties->trigger();
  EXPECT_TRUE(w->Propertyes->isVisible());
  EXPECT_EQ(w->SSignList->count(), 222);
  EXPECT_EQ(w->SSignList->currentRow(), '#' - 33);
  EXPECT_EQ(w->SSignList->item(131)->text(), QString::fromUtf8("\u00A4 (164)"));
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ReportGenerate_properties_sv.png")));
  // "/" is in every file name of the report.
  ClickRow(w->SSignList, '/' - 33);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Namn på fil nr 1");
  EXPECT_EQ(boxes.Records()[0].prompt, "Tecknet finns i en text i rapporten: ändra texten, eller välj ett annat tecken.");
  EXPECT_FALSE(w->MNUSaveRIF->isEnabled());
  ClickRow(w->SSignList, 131);
  EXPECT_TRUE(w->MNUSaveRIF->isEnabled());
  w->PropertyesOK->click();
  EXPECT_FALSE(w->Propertyes->isVisible());

  appState().Pl_InputChanged = false;
  const fs::path saved = reports / "Sparad.QN7Report";
  dialogs.QueueSave(saved);
  w->MNUSaveRIF->trigger();
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].file.title, "Lagra Rapport");
  EXPECT_EQ(dialogs.Records()[0].file.defaultExt, "QN7Report");
  EXPECT_FALSE(appState().Pl_InputChanged);
  auto back = std::make_unique<ReportDefinition>();
  ReportFreeTexts texts;
  const ReportFileReadResult read = ReadReportDefinitionFile(saved, *back, texts);
  ASSERT_TRUE(read.ok) << read.why;
  EXPECT_EQ(read.splitSign, "\u00A4");
  EXPECT_EQ(back->RefFiles(2), std::string(QN7_DATA_DIR) + "/Skola.QN7");
  EXPECT_EQ(back->ReportName, "Rapport.docx");
  EXPECT_EQ(back->SaveReport, 1);
  EXPECT_EQ(boxes.Records().size(), 1u);
}

TEST_F(GuiReportGenerate, SimulationAndReferenceFilesAreChosenOnTheirPanel) {
  ReportGenerate* w = Open();
  ASSERT_NE(w, nullptr);
  ClickRow(w->InstrucFileList, 1);
  w->MNUSimulationFiles->trigger();
  ASSERT_TRUE(w->ChoisRefFile->isVisible());
  const std::string data = QN7_DATA_DIR;
  dialogs.QueueOpen(data + "/Hyresfast.QN7");
  w->AddSimulation->click();
  dialogs.QueueOpen(data + "/Skola.QN7");
  w->AddSimulation->click();
  EXPECT_EQ(Items(w->RefFileList),
            (QStringList{QString::fromStdString(data + "/Hyresfast.QN7"), QString::fromStdString(data + "/Skola.QN7")}));
  dialogs.QueueOpen(data + "/Kontor.QN7");
  w->Command1[0]->click();
  EXPECT_EQ(w->ReferenceFile->text().toStdString(), data + "/Kontor.QN7");
  EXPECT_EQ(w->session().def().ReferenceFile, data + "/Kontor.QN7");
  // The reading of the files is there.
  EXPECT_TRUE(w->ReadData->isEnabled());
  EXPECT_NE(w->ReadData->toolTip(), Text(9780));
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ReportGenerate_files_sv.png")));
  w->RefFileList->setCurrentRow(0);
  boxes.QueueAnswer(vbYes);
  w->DelSimulation->click();
  EXPECT_EQ(Items(w->RefFileList), (QStringList{QString::fromStdString(data + "/Skola.QN7")}));
  w->FilesOK->click();
  EXPECT_FALSE(w->ChoisRefFile->isVisible());
  // Nothing of this touches the open project.
  EXPECT_FALSE(appState().Pl_InputChanged);
}

TEST_F(GuiReportGenerate, TheFolderChooserSetsTheReportsFolder) {
  ReportGenerate* w = Open();
  ASSERT_NE(w, nullptr);
  ClickRow(w->InstrucFileList, 0);
  w->InstrucFileMenu->hide();
  w->ChangeDir->click();
  ASSERT_TRUE(w->SelecDir->isVisible());
  EXPECT_TRUE(w->Hide_all->isVisible());
  EXPECT_TRUE(w->InfosName[0]->text().isEmpty());  // the panel's name is not shown
  EXPECT_EQ(w->InfosName[1]->text(), "");
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ReportGenerate_folder_sv.png")));
  w->TheResults->setText(QString::fromStdString(reports.path().string()));
  w->SelecDirCancel->click();
  EXPECT_FALSE(w->SelecDir->isVisible());
  EXPECT_EQ(w->SaveArea->text(), "");
  w->ChangeDir->click();
  w->TheResults->setText(QString::fromStdString(reports.path().string()));
  w->SelecDirOk->click();
  EXPECT_FALSE(w->Hide_all->isVisible());
  EXPECT_EQ(w->SaveArea->text().toStdString(), reports.path().string());
  EXPECT_EQ(w->Description->text().toStdString(),
            "Rapporten blir som dokumentet " + std::string(QN7_DATA_DIR) + "/Kontor.QN7. Resultatfilen sparas i mappen " +
                reports.path().string() + ". Rapportfilen blir Rapport.docx");
  // An unreachable network folder says how to write it.
  w->ChangeDir->click();
  boxes.Clear();
  w->Url->setText(QStringLiteral("//192.0.2.1/ingen"));
  w->UnitType[1]->click();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Adressen nås inte: skriv \\\\ i stället för //.");
  EXPECT_FALSE(w->UrlOk->isVisible());
  w->SelecDirCancel->click();
}

TEST_F(GuiReportGenerate, TheWindowInEnglish) {
  LoadLanguage("english");
  ReportGenerate* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Report generator");
  ClickRow(w->InstrucFileList, 1);
  EXPECT_EQ(w->InstLabel[2]->text(), "You must save the report from word to an appropriate file name.");
  EXPECT_FALSE(w->InstLabel[3]->isVisible());
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ReportGenerate_list_en.png")));
  w->InstrucFileNew->click();
  EXPECT_FALSE(w->InstrucFileMenu->isVisible());
  EXPECT_EQ(w->TempletFileName->text(), "");
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ReportGenerate_new_en.png")));
  // Cancel closes the window; the definition stays for the next opening.
  w->session().def().ReportName = "kept.docx";
  QPointer<ReportGenerate> guard(w);
  w->InstrucFileCancel->click();
  EXPECT_TRUE(Gone(guard));
  EXPECT_EQ(reportGeneratorTables().def->ReportName, "kept.docx");
}

// Every control lies inside the window in both languages, as it opens and after an activation
// (which gives the window its design size): the controls are placed at the layout's resolution,
// so a window sized at another would cut off the panels and buttons beyond it.
TEST_F(GuiReportGenerate, TheWindowHoldsAllItsControlsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    StartInLanguage(language);
    ReportGenerate* w = Open();
    ASSERT_NE(w, nullptr);
    for (int activated = 0; activated <= 1; ++activated) {
      SCOPED_TRACE(activated);
      if (activated == 1) {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w, &activate);
      }
      QApplication::processEvents();
      const QRect inside = w->rect();
      int checked = 0;
      for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || c->window() != w) continue;
        const QRect at(c->mapTo(w, QPoint(0, 0)), c->size());
        ++checked;
        EXPECT_TRUE(inside.contains(at)) << c->objectName().toStdString() << " at " << at.x() << "," << at.y() << " "
                                         << at.width() << "x" << at.height() << " in " << inside.width() << "x"
                                         << inside.height();
      }
      EXPECT_GT(checked, 10);
    }
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// "Receive data" lies on the simulation-files page; what it received shows in front of that page
// until its Ok, also after the window is activated again (which lays the pages out anew).
TEST_F(GuiReportGenerate, TheReadingStaysInFrontOfItsPageUntilItsOk) {
  ReportGenerate* w = Open();
  ASSERT_NE(w, nullptr);
  w->MNUSimulationFiles->trigger();
  ASSERT_TRUE(w->ChoisRefFile->isVisible());
  w->ReadData->click();
  for (int activated = 0; activated <= 1; ++activated) {
    SCOPED_TRACE(activated);
    if (activated == 1) {
      QEvent activate(QEvent::WindowActivate);
      QApplication::sendEvent(w, &activate);
    }
    ASSERT_TRUE(w->LoadView->isVisible());
    const QPoint centre = w->LoadviewList->mapTo(w, w->LoadviewList->rect().center());
    const QWidget* shown = w->childAt(centre);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown == w->LoadView || w->LoadView->isAncestorOf(shown)) << shown->objectName().toStdString();
  }
  w->LoadViewOk->click();
  EXPECT_FALSE(w->LoadView->isVisible());
  EXPECT_TRUE(w->ChoisRefFile->isVisible());
}

}  // namespace
}  // namespace qn7::gui
