// The series confirmation: the name the next run gets, a missing workbook name keeps it open,
// turning the series off closes it without writing, in both languages.
#include "gui/export/copy_to_excel_confirm.h"
#include "gui/shots.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "results/export/excel_results_class.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// Each test works on the one settings object that ExcelResults() hands out, so the fixture empties
// it after every test.
class GuiConfirmCopyToExcel : public test::StateTest {
 protected:
  void TearDown() override {
    ExcelResults().reset();
    StateTest::TearDown();
  }
  // Returns void because ASSERT_EQ needs that. The folder is set in both places before
  // SetLanguage, which gets only a bare file name such as "svenska.cod".
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiConfirmCopyToExcel, ShowsTheNextRunAndStaysOpenWithoutAWorkbookOrClosesWhenStopped) {
  test::ScratchFolder folder;
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    ExcelResults_Class& e = ExcelResults();
    e.reset();
    e.QN7Fil = (folder / "Hus.qn7").string();
    // Two runs are already stored, so the form must offer number 2 + 1: "Hus.qn7_3".
    e.Act_NrOfRun = 2;
    e.MakeExcelSheet = 1;
    e.Kommentar = "Tak isolerat";
    // The empty workbook name is what makes the first Ok refuse.
    e.Exceldok.clear();
    // QPointer turns null once the form is deleted, which lets the closing be checked below
    // without touching a dead object.
    QPointer<ConfirmCopyToExcelForm> d = ConfirmCopyToExcelForm::ShowConfirm();
    ASSERT_TRUE(d);
    EXPECT_EQ(ConfirmCopyToExcelForm::ShowConfirm(), d.data());  // one instance
    const bool english = std::string(language) == "english";
    EXPECT_EQ(d->windowTitle().toStdString(),
              english ? "Write the results to an Excel sheet" : "Skriv resultat i excelblad");
    EXPECT_EQ(d->FilnameNameLabel->text().toStdString(), "Hus.qn7_3");
    EXPECT_EQ(d->FileTime_Label->text().toStdString(), "");  // no project file there
    EXPECT_EQ(d->FileNameSimId_Text->text().toStdString(), "Tak isolerat");
    EXPECT_TRUE(SaveShot(d->grab(), shots.filePath(QString("ConfirmCopyToExcelForm_%1.png").arg(language))));

    d->Ok->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes.Records()[0].prompt, english ? "No Excel file chosen!" : "Ingen EXCEL-fil vald!");
    EXPECT_EQ(boxes.Records()[0].title, english ? "Incomplete" : "Ofullständigt");
    EXPECT_TRUE(d->isVisible());
    // A refused Ok counts no run.
    EXPECT_EQ(e.Act_NrOfRun, 2);

    // The workbook name is still empty: with the stop box checked, Ok must close without asking
    // for it.
    d->ThisFunctionStop->setChecked(true);
    d->Ok->click();
    // Deferred deletes wait for an event loop, and none runs here; unless they are sent by hand,
    // the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d);
    EXPECT_EQ(e.MakeExcelSheet, 0);
    EXPECT_EQ(e.Act_NrOfRun, 2);
    // Still the one message from the first Ok.
    EXPECT_EQ(boxes.MsgBoxCount(), 1u);
    // The English pass again expects a count of 1 and reads record 0, so the Swedish message has
    // to go.
    boxes.Clear();
  }
}

}  // namespace
}  // namespace qn7::gui
