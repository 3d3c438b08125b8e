#pragma once
// The report generator window as a user reaches it: the office project open, a reports folder of
// the test's own, the window opened through entry 5103 of the test window. Closing the test
// deletes every window it opened and gives the next test fresh report tables.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>

#include "app/menu_commands.h"
#include "dialogs/printing/report_generate.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/envelope_window_fixture.h"
#include "gui/opened_windows.h"
#include "gui/printing/report_generate.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "support/scratch_folder.h"

namespace qn7::test {

class ReportWindowTest : public OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
    ResetReportGeneratorTables();
    popt().Adress().Reports().Dir = reports.path().string();
    gui::RegisterWindowMenuCommands();
    for (QWidget* w : QApplication::topLevelWidgets()) before_.insert(w);
    boxes.Clear();
  }
  void TearDown() override {
    DeleteWindowsOpenedSince([this](QWidget* w) { return before_.count(w) > 0; });
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetReportGeneratorTables();
    OfficeWindowTest::TearDown();
  }
  // A window of a test that runs once in each language starts from fresh report tables.
  static void StartInLanguage(const char* language) {
    LoadLanguage(language);
    ResetReportGeneratorTables();
  }
  // Through the test window's entry 5103; null when it does not open.
  static gui::ReportGenerate* OpenReportWindow() {
    EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    gui::TestFunctionForm* menu = gui::TestFunctionForm::Loaded();
    if (menu == nullptr) return nullptr;
    QPushButton* entry = menu->Meny[5];
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_NE(entry->toolTip(), Text(9780));
    entry->click();
    QApplication::processEvents();
    return Settled(gui::OpenWindow<gui::ReportGenerate>(gui::ReportGenerate::kFormName));
  }
  static QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }
  static void ClickRow(QListWidget* list, int row) {
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
  }
  static void Type(QLineEdit* box, const QString& text) {
    box->setText(text);
    emit box->textEdited(text);
  }

  ScratchFolder reports;
  std::set<QWidget*> before_;
};

}  // namespace qn7::test
