// The workbook export dialog from the File menu of the started program on the calculated office:
// which entry opens what, the numbering by clicks, leaving with and without keeping, templates
// written and read back byte for byte, the preview's cells against the run's own figures, and a
// series workbook started from the dialog and extended twice through the confirmation, read back.
#include "gui/export/copy_to_excel_form.h"
#include "gui/shots.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/export/copy_to_excel_confirm.h"
#include "gui/platform/qt_form_access.h"
#include "gui/shipped_office_fixture.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/shell.h"
#include "platform/spreadsheet.h"
#include "platform/system_values.h"
#include "platform/xlsx_workbook.h"
#include "results/export/excel_results_class.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "support/file_bytes.h"
#include "support/zip_entry.h"
#include "support/workbook_notes.h"

namespace qn7::gui {
namespace {

class GuiCopyToExcel : public test::ShippedOfficeWindowTest {
 protected:
  void SetUp() override {
    ShippedOfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    ExcelResults().reset();
    popt().ExcelExportVersion = 2;
    appState().exportSettings.FastResult = 0;
    main_ = std::make_unique<Grunden>();
    main_->show();
    QApplication::processEvents();
    boxes.Clear();
  }
  void TearDown() override {
    delete CopyToExcelForm::Loaded();
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ExcelResults().reset();
    std::filesystem::remove(UserDataFolder() / "ExportTemplateFile.ETF");
    ShippedOfficeWindowTest::TearDown();
  }
  QAction* Entry() { return main_->findChild<QAction*>(QStringLiteral("MNUExportExcel")); }
  // Through the File menu's entry, as the user opens it.
  void Trigger() {
    QAction* item = Entry();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_NE(item->toolTip().toStdString(), popt().Language().Strings(9780));
    item->trigger();
    QApplication::processEvents();
  }
  CopyToExcelForm* Open() {
    Trigger();
    return Settled(CopyToExcelForm::Loaded());
  }
  static void ClickOrderBox(QLineEdit* box) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), box->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
  }
  static std::vector<std::string> MainOrders(const CopyToExcelForm* w) {
    std::vector<std::string> v;
    for (QLineEdit* b : w->Order) v.push_back(b->text().toStdString());
    return v;
  }

  std::unique_ptr<Grunden> main_;
  ScriptedDialogs dialogs_;
  ScopedCommonDialogs dialogScope_{dialogs_};
  // The run's writer finds the dialog's preview and progress bar among the open windows.
  QtFormsCollection forms_;
  ScopedForms formsScope_{forms_};
};

TEST_F(GuiCopyToExcel, TheEntryOpensTheDialogOnlyForVersionTwoWithoutItsCheckMark) {
  // Version 2, no check mark, no series: the dialog, one instance.
  CopyToExcelForm* w = Open();
  ASSERT_NE(w, nullptr);
  Trigger();
  EXPECT_EQ(CopyToExcelForm::Loaded(), w);
  EXPECT_EQ(w->windowTitle().toStdString(), "Kopiera resultat till Excel");
  EXPECT_FALSE(w->MnuLatest->isEnabled());
  EXPECT_EQ(w->MNUClosePreVeiw->text().toStdString(), "Förhandsvisning");
  EXPECT_FALSE(w->Test_PB->isVisible() || w->VScroll->isVisible() || w->HScroll->isVisible());
  // The series is off: its controls are covered, adding is greyed until a workbook is started.
  EXPECT_TRUE(w->HideProjekt->isVisible());
  EXPECT_FALSE(w->ProjektControls->isVisible());
  EXPECT_FALSE(w->AddExcelDoc_Command->isEnabled());
  // A group number outside 0..6 is told; Cancel breaks the writing off.
  boxes.QueueAnswer(vbCancel);
  EXPECT_EQ(w->GetMaxNr(7), 0);
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Can't set Subindex = 7 in GetMaxNr. Must be between 0 to 6");
  EXPECT_TRUE(w->EE()->Aborted());
  EXPECT_EQ(w->GetMaxNr(6), 2);
  boxes.Clear();
  delete w;

  // A series with a run stored opens the confirmation in its place.
  ExcelResults().MakeExcelSheet = 1;
  ExcelResults().Act_NrOfRun = 1;
  Trigger();
  EXPECT_EQ(CopyToExcelForm::Loaded(), nullptr);
  QPointer<ConfirmCopyToExcelForm> confirm = ConfirmCopyToExcelForm::ShowConfirm();
  ASSERT_TRUE(confirm);
  confirm->Cancel->click();
  EXPECT_TRUE(Gone(confirm));
  EXPECT_EQ(ExcelResults().Act_NrOfRun, 1);
}

// Versions 0 and 1 have no export settings: their quick export is the result window's. (Version 2
// with the entry checked writes the settings' table, which is as long.)
TEST_F(GuiCopyToExcel, OtherwiseTheEntryRunsTheResultWindowsQuickExport) {
  MemoryClipboard clip;
  ScopedClipboard clipScope{clip};
  popt().ExcelExportToClipboard = 1;
  struct Case {
    Integer version, fastResult;
  };
  for (const Case& c : {Case{1, 0}, Case{0, 0}, Case{2, 1}}) {
    SCOPED_TRACE(c.version * 10 + c.fastResult);
    appState().exportSettings.FastResult = c.fastResult;
    popt().ExcelExportVersion = c.version;
    clip.Clear();
    Trigger();
    EXPECT_EQ(CopyToExcelForm::Loaded(), nullptr);
    // The result page's range on the clipboard, its rows as lines.
    const std::string text = clip.GetText();
    EXPECT_GE(std::count(text.begin(), text.end(), '\n'), 30);
    // A click leaves the check mark as the settings give it.
    EXPECT_EQ(Entry()->isChecked(), c.fastResult == 1);
  }
  popt().ExcelExportToClipboard = 0;
}

TEST_F(GuiCopyToExcel, ClicksNumberTheGroupsAndOnlyOkOrSaveHandTheCopyBack) {
  CopyToExcelForm* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<CopyToExcelForm> window = w;
  // Every main group off: the tabs go, the explanation stays.
  for (QCheckBox* g : w->Group) g->click();
  EXPECT_EQ(MainOrders(w), (std::vector<std::string>(6, "0")));
  EXPECT_FALSE(w->Selection_Tabs->isVisibleTo(w));
  EXPECT_EQ(w->Label1->text().toStdString(), "Ett nytt excelark öppnas och data läggs i detta. Här skapas 3 kolumner!");
  // 3, 0, 5 in click order; the unchecked groups' tabs are hidden, the first checked one shown.
  for (int i : {3, 0, 5}) w->Group[static_cast<std::size_t>(i)]->click();
  EXPECT_EQ(MainOrders(w), (std::vector<std::string>{"2", "0", "0", "1", "0", "3"}));
  EXPECT_EQ(w->EE()->HeatBalance, 1);
  EXPECT_EQ(w->EE()->Energyneed, 2);
  EXPECT_EQ(w->EE()->BuildingParam, 3);
  EXPECT_TRUE(w->Selection_Tabs->isTabVisible(3) && !w->Selection_Tabs->isTabVisible(1));
  EXPECT_EQ(w->Selection_Tabs->currentIndex(), 0);
  // Auto renumbers them from the top.
  w->OrdAuto[0]->click();
  EXPECT_EQ(MainOrders(w), (std::vector<std::string>{"1", "0", "0", "2", "0", "3"}));

  // The losses' items, Auto off: clearing 2 of 1..4 closes up; a click on a lower checked
  // item's order box moves it behind all others.
  w->Selection_Tabs->setCurrentIndex(3);
  w->OrdAuto[4]->click();
  EXPECT_EQ(w->EE()->Sub(4, -2), 0);
  w->SettAllInTab[1]->click();
  for (int i = 0; i < 4; ++i) w->Items[4][static_cast<std::size_t>(i)]->click();
  w->Items[4][1]->click();
  EXPECT_EQ(w->ItemOrders[4][0]->text(), "1");
  EXPECT_EQ(w->ItemOrders[4][1]->text(), "0");
  EXPECT_EQ(w->ItemOrders[4][3]->text(), "3");
  EXPECT_FALSE(w->ItemOrders[4][1]->isEnabled());
  ClickOrderBox(w->ItemOrders[4][0]);
  EXPECT_EQ(w->ItemOrders[4][0]->text(), "4");
  EXPECT_EQ(w->EE()->Sub(4, 0), 4);
  EXPECT_EQ(w->EE()->Sub(4, 2), 2);
  // Check all gives the rest the numbers behind.
  w->SettAllInTab[0]->click();
  EXPECT_EQ(w->ItemOrders[4][1]->text(), "5");
  EXPECT_EQ(w->ItemOrders[4][13]->text(), "15");
  EXPECT_EQ(w->Selection_Tabs->currentIndex(), 3);

  // The kept settings are untouched until Save; Cancel after Save asks nothing.
  EXPECT_EQ(ExcelResults().HeatBalance, 4);
  w->Save->click();
  EXPECT_EQ(ExcelResults().HeatBalance, 2);
  EXPECT_EQ(ExcelResults().Sub(4, 0), 4);
  w->Cancel->click();
  EXPECT_TRUE(boxes.Prompts().empty());
  ASSERT_TRUE(Gone(window));

  // A change then Cancel: No stays, Yes leaves and keeps nothing.
  w = Open();
  ASSERT_NE(w, nullptr);
  window = w;
  w->AddSort->click();
  boxes.QueueAnswers({vbNo, vbYes});
  w->Cancel->click();
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0].rfind("Ändrade värden sparas ej! bl.a. har ", 0), 0u);
  EXPECT_FALSE(window.isNull());
  w->MnuCancel->trigger();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(ExcelResults().AddSort, 1);

  // "Copy for excel" keeps the settings, copies the run's table as they lay it out and leaves the
  // check mark; Ok sets it from the quick flag; "Spara och Avsluta" is Ok.
  w = Open();
  ASSERT_NE(w, nullptr);
  window = w;
  w->FastCommand->click();
  clipboard().Clear();
  w->DoExport->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(ExcelResults().FastRun, 1);
  EXPECT_FALSE(Entry()->isChecked());
  // The energy group first, heading its rows of day, night and sum, one row a line.
  const std::string copied = clipboard().GetText();
  EXPECT_NE(copied.find("Energier\tDag\tNatt\tSum"), std::string::npos) << copied;
  EXPECT_GE(std::count(copied.begin(), copied.end(), '\n'), 20) << copied;
  w = Open();
  ASSERT_NE(w, nullptr);
  window = w;
  w->MnuOk->trigger();
  ASSERT_TRUE(Gone(window));
  EXPECT_TRUE(Entry()->isChecked());
  EXPECT_EQ(appState().exportSettings.FastResult, 1);
  // Only the two questions of the Cancel above, Avbryt answered No, Avsluta Yes.
  EXPECT_EQ(boxes.Prompts().size(), 2u);
  // The settings are the program's, not the project's.
  EXPECT_FALSE(appState().Pl_InputChanged);
}

// With the entry checked the quick export opens the table the settings lay out: bought energy
// turned off stays out, the losses are there.
TEST_F(GuiCopyToExcel, TheQuickExportWritesTheTableItsSettingsLayOut) {
  settingsStartupState().Ps_TempFolder = folder_.path().string();
  RecordingShell shell;
  ScopedShellService scoped(shell);
  CopyToExcelForm* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<CopyToExcelForm> window = w;
  w->FastCommand->click();
  w->Group[2]->click();
  w->MnuOk->trigger();
  ASSERT_TRUE(Gone(window));
  ASSERT_TRUE(Entry()->isChecked());
  Trigger();
  EXPECT_EQ(CopyToExcelForm::Loaded(), nullptr) << "the quick export opens no dialog";
  EXPECT_TRUE(test::OnlyWorkbookNotes(boxes, 1));
  ASSERT_EQ(shell.Calls().size(), 1u);
  const Workbook book = ReadWorkbookFromXlsx(shell.Calls()[0].target);
  std::string texts;
  for (const auto& [at, cell] : book.Sheet(1).Cells()) texts += cell.text + "\n";
  EXPECT_NE(texts.find("Förluster"), std::string::npos) << texts;
  EXPECT_EQ(texts.find("Köpt energi"), std::string::npos) << texts;
}

TEST_F(GuiCopyToExcel, TemplatesAreWrittenAndReadBackByteForByteAndABadOneChangesNothing) {
  CopyToExcelForm* w = Open();
  ASSERT_NE(w, nullptr);
  w->Orientation[1]->click();
  w->TemplateName->setText(QString::fromUtf8("Två grupper"));
  w->Group[2]->click();  // bought energy off: 3 closes up
  // The losses' percent option is the dialog's own: no template line holds it.
  w->Option_4[1]->click();
  EXPECT_EQ(w->EE()->HeatBalance_Option, 1);
  const std::filesystem::path chosen = folder_.path() / "mall.txt";
  dialogs_.QueueSave(chosen);
  w->MnuSaveAs->trigger();
  const std::filesystem::path working = UserDataFolder() / "ExportTemplateFile.ETF";
  const std::string bytes = test::ReadFile(chosen);
  EXPECT_EQ(test::ReadFile(working), bytes);
  // One tagged line a field, Windows-1252 with CR LF: "Två" keeps its one byte E5.
  EXPECT_EQ(bytes.rfind("<Orientation>Landscape</>\r\n<TemplateName>Tv\xE5 grupper</>\r\n", 0), 0u) << bytes.substr(0, 80);
  EXPECT_NE(bytes.find("<BoughtEnergy>0</>\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("<HeatBalance>3</>\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("HeatBalance_Option"), std::string::npos);

  // An empty template after Yes, then the file back: the dialog shows it and writes it the same.
  boxes.QueueAnswer(vbYes);
  w->MnuNew->trigger();
  EXPECT_TRUE(w->Orientation[0]->isChecked());
  EXPECT_EQ(w->Order[2]->text(), "3");
  dialogs_.QueueOpen(chosen);
  w->MnuLoad->trigger();
  EXPECT_TRUE(w->Orientation[1]->isChecked());
  EXPECT_EQ(w->TemplateName->text().toStdString(), "Två grupper");
  EXPECT_FALSE(w->Group[2]->isChecked());
  EXPECT_EQ(w->Order[3]->text(), "3");
  EXPECT_TRUE(w->Option_4[0]->isChecked());
  std::filesystem::remove(working);
  w->MnuSave->trigger();
  EXPECT_EQ(test::ReadFile(working), bytes);
  // "Spara" writes the working file only: the template loaded last keeps its bytes.
  w->TemplateName->setText(QStringLiteral("Annan"));
  w->MnuSave->trigger();
  EXPECT_NE(test::ReadFile(working).find("<TemplateName>Annan</>\r\n"), std::string::npos);
  EXPECT_EQ(test::ReadFile(chosen), bytes);
  EXPECT_EQ(popt().Adress().Project().Dir.rfind(folder_.path().string(), 0), 0u) << popt().Adress().Project().Dir;

  // A file that holds no template: told, nothing changes.
  const std::filesystem::path bad = folder_.path() / "trasig.ETF";
  test::WriteFile(bad, "inget");
  const ExcelResults_Class loaded = *w->EE();
  boxes.Clear();
  dialogs_.QueueOpen(bad);
  w->MnuLoad->trigger();
  EXPECT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(w->TemplateName->text().toStdString(), "Annan");
  EXPECT_EQ(w->EE()->Different(loaded), "EQUAL");
  EXPECT_EQ(test::ReadFile(bad), "inget");
  EXPECT_TRUE(w->Orientation[1]->isChecked());
}

TEST_F(GuiCopyToExcel, ThePreviewShowsTheRunsCellsAndScrollsInBothLanguages) {
  const double area = Bv().Bv_Totalyta;
  const double bought = MyPrimEnergy()->Combined.at(0, 0, 0, 3);
  ASSERT_GT(area, 0);
  int boughtRow = 0;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    CopyToExcelForm* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("CopyToExcelForm_%1.png").arg(language))));
    w->MakeExcelSheet->click();
    EXPECT_TRUE(w->ProjektControls->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("CopyToExcelForm_series_%1.png").arg(language))));
    w->MNUClosePreVeiw->trigger();
    EXPECT_EQ(w->MNUClosePreVeiw->text().toStdString(),
              std::string(language) == "english" ? "Close preview" : "Stäng förhandsvisning");
    EXPECT_EQ(w->EE()->Test, 1);
    // Defaults: the identity row, six headers and 20 + 20 + 19 + 14 + 18 + 2 = 93 items; the
    // description, day, night, total and unit columns.
    EXPECT_EQ(w->MaxNrOfPreViewRows, 100);
    EXPECT_EQ(w->MaxNrOfPreViewCols, 5);
    EXPECT_TRUE(w->Test_PB->isVisible());
    EXPECT_TRUE(w->VScroll->isVisible());
    EXPECT_FALSE(w->HScroll->isVisible());
    // The bought heat per m² in its total column: the heat supply's total / area. The row is
    // found by its Swedish caption; the English preview has it in the same row.
    for (int r = 1; r <= 100 && boughtRow == 0; ++r) {
      auto* l = w->Test_PB->findChild<QLabel*>(QString("TestTextS_1_%1").arg(r));
      if (l != nullptr && l->text() == QString::fromUtf8("Köpt.Värme totalt")) boughtRow = r;
    }
    ASSERT_GT(boughtRow, 0);
    auto* total = w->Test_PB->findChild<QLabel*>(QString("TestTextS_4_%1").arg(boughtRow));
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->text().replace(',', '.').toDouble(), bought / area, 0.0051);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("CopyToExcelForm_preview_%1.png").arg(language))));
    // Three rows down: the cell of row 5 stands at row 2's place.
    w->VScroll->setValue(3);
    auto* five = w->Test_PB->findChild<QLabel*>(QStringLiteral("TestTextS_2_5"));
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->y(), (5 - 1 - 3) * w->Mall->height());
    w->MNUClosePreVeiw->trigger();
    EXPECT_FALSE(w->Test_PB->isVisible() || w->VScroll->isVisible());
    EXPECT_EQ(w->EE()->Test, 0);
    // Along a row: as many rows as a run has columns, the first column at the left edge.
    w->Orientation[1]->click();
    w->MNUClosePreVeiw->trigger();
    EXPECT_EQ(w->MaxNrOfPreViewRows, 5);
    EXPECT_EQ(w->MaxNrOfPreViewCols, 100);
    EXPECT_FALSE(w->VScroll->isVisible());
    auto* first = w->Test_PB->findChild<QLabel*>(QStringLiteral("TestTextS_1_1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x(), 0);
    w->MNUClosePreVeiw->trigger();
    EXPECT_EQ(w->EE()->NextFreeColumn, 0);
    // Building parameters alone, down a column: the identity row, a header and two items fit
    // without a scroll bar.
    w->Orientation[0]->click();
    for (int i = 0; i < 5; ++i) w->Group[static_cast<std::size_t>(i)]->click();
    w->MNUClosePreVeiw->trigger();
    EXPECT_EQ(w->MaxNrOfPreViewRows, 4);
    EXPECT_TRUE(w->Test_PB->isVisible());
    EXPECT_FALSE(w->VScroll->isVisible() || w->HScroll->isVisible());
    w->MNUClosePreVeiw->trigger();
    delete w;
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

// Started from the dialog, extended twice from the confirmation with edited comments, read back
// column by column, stopped and continued from the dialog; No on the start writes nothing; a
// workbook that cannot be read is left alone.
TEST_F(GuiCopyToExcel, ASeriesWorkbookStartedHereAndExtendedTwiceHoldsEveryRun) {
  if (!test::UnzipToolAvailable()) GTEST_SKIP() << "no unzip";
  popt().Language().SetStrings(9155, "Arbetsboken kunde inte läsas. Ingenting har skrivits.");
  const double area = Bv().Bv_Totalyta;
  const double bought = MyPrimEnergy()->Combined.at(0, 0, 0, 3);
  CopyToExcelForm* w = Open();
  ASSERT_NE(w, nullptr);
  QPointer<CopyToExcelForm> window = w;
  w->MakeExcelSheet->click();
  const std::filesystem::path sub = folder_.path() / "serie";
  std::filesystem::create_directories(sub);
  w->QN7Fil_Text->setText(QString::fromStdString((folder_.path() / "Kontor.qn7").string()));
  // The workbook chosen in another folder draws the project file after it.
  dialogs_.QueueSave(sub / "Serie.xlsx");
  w->GetFile_Command[1]->click();
  EXPECT_EQ(w->Exceldok_namn->text().toStdString(), (sub / "Serie.xlsx").string());
  EXPECT_EQ(w->QN7Fil_Text->text().toStdString(), (sub / "Kontor.qn7").string());
  w->KörningsID_Text->setText(QStringLiteral("Bas"));
  w->Kommentar_Text->setText(QString::fromUtf8("Första"));
  boxes.QueueAnswer(vbNo);
  w->StartExcelDoc_Command->click();
  EXPECT_FALSE(std::filesystem::exists(sub / "Serie.xlsx"));
  EXPECT_FALSE(window.isNull());
  EXPECT_EQ(ExcelResults().Act_NrOfRun, 0);
  boxes.QueueAnswers({vbYes, vbYes});
  w->StartExcelDoc_Command->click();
  ASSERT_TRUE(Gone(window));
  ASSERT_EQ(ExcelResults().Act_NrOfRun, 1);

  for (const char* comment : {"Andra", "Tredje"}) {
    Trigger();
    EXPECT_EQ(CopyToExcelForm::Loaded(), nullptr);
    QPointer<ConfirmCopyToExcelForm> confirm = ConfirmCopyToExcelForm::ShowConfirm();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->FilnameNameLabel->text().toStdString(), "Kontor.qn7_" + std::to_string(ExcelResults().Act_NrOfRun + 1));
    // The date of the project file the runs are saved beside, when it is there.
    const QString date = confirm->FileTime_Label->text();
    EXPECT_EQ(date.isEmpty(), !std::filesystem::exists(ExcelResults().QN7Fil)) << date.toStdString();
    if (!date.isEmpty()) {
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$")).match(date).hasMatch()) << date.toStdString();
    }
    confirm->FileNameSimId_Text->setText(QString::fromUtf8(comment));
    confirm->Ok->click();
    EXPECT_TRUE(Gone(confirm));
  }
  EXPECT_EQ(ExcelResults().Act_NrOfRun, 3);

  // Stopped from the confirmation, the series keeps its workbook: the entry opens the dialog
  // again, where adding is offered and continues the same workbook.
  QPointer<ConfirmCopyToExcelForm> stop = ConfirmCopyToExcelForm::ShowConfirm();
  stop->ThisFunctionStop->setChecked(true);
  stop->Ok->click();
  EXPECT_TRUE(Gone(stop));
  EXPECT_EQ(ExcelResults().MakeExcelSheet, 0);
  w = Open();
  ASSERT_NE(w, nullptr);
  window = w;
  EXPECT_TRUE(w->AddExcelDoc_Command->isEnabled());
  EXPECT_TRUE(w->HideProjekt->isVisible());
  w->MakeExcelSheet->click();
  w->Kommentar_Text->setText(QString::fromUtf8("Fjärde"));
  w->AddExcelDoc_Command->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(ExcelResults().Act_NrOfRun, 4);
  EXPECT_EQ(ExcelResults().MakeExcelSheet, 1);

  const Workbook book = ReadWorkbookFromXlsx(sub / "Serie.xlsx");
  ASSERT_GE(book.SheetCount(), 1u);
  const MemoryWorksheet& sheet = book.Sheet(1);
  std::vector<Long> runs;
  for (Long col = 2; col <= 40; ++col)
    if (sheet.Value(1, col).ToString().find('_') != std::string::npos) runs.push_back(col);
  ASSERT_EQ(runs.size(), 4u);
  Long row = 0;
  for (Long r = 1; r <= 200 && row == 0; ++r)
    if (sheet.Value(r, 1).ToString() == "Köpt.Värme totalt") row = r;
  ASSERT_GT(row, 0);
  const std::array<const char*, 4> comments{"Första", "Andra", "Tredje", "Fjärde"};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(sheet.Value(3, runs[k]).ToString(), comments[k]) << k;
    // The first block holds the description, day, night, total and unit (columns 1..5, its label
    // over day in 2), each later one day, night and total: run 2 at 6, then 3 apart.
    if (k > 0) {
      EXPECT_EQ(runs[k] - runs[k - 1], k == 1 ? 4 : 3) << k;
    }
    EXPECT_NEAR(sheet.Value(row, runs[k] + 2).ToDouble(), bought / area, 0.0051) << k;
  }
  const std::string before = test::ReadFile(sub / "Serie.xlsx");

  // A workbook that cannot be read: told, left as it is, no run counted.
  test::WriteFile(sub / "Serie.xlsx", "bok");
  boxes.Clear();
  QPointer<ConfirmCopyToExcelForm> confirm = ConfirmCopyToExcelForm::ShowConfirm();
  confirm->Ok->click();
  ASSERT_FALSE(boxes.Prompts().empty());
  EXPECT_EQ(boxes.Prompts().back().rfind("Arbetsboken kunde inte läsas", 0), 0u) << boxes.Prompts().back();
  EXPECT_EQ(test::ReadFile(sub / "Serie.xlsx"), "bok");
  EXPECT_EQ(ExcelResults().Act_NrOfRun, 4);
  EXPECT_FALSE(before.empty());
}

}  // namespace
}  // namespace qn7::gui
