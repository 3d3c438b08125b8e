// The mean U-value dialog's summary tab on the office type building: its controls named as the
// dialog reaches them, its cells showing the pending set as edited with the working bridges, its
// texts in both languages, the message of a negative net area with every refresh, and its two
// printouts each on one PDF page.
#include "gui/dialogs/building/um_summary_tab.h"
#include "gui/shots.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "gui/common/translate_form.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/printout_fixture.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/file_bytes.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiUmSummaryTab : public test::EnvelopeWindowTest {
 protected:
  void TearDown() override {
    parent_.reset();
    SetCurrentPrinter(nullptr);
    EnvelopeWindowTest::TearDown();
  }
  // The office type building in a language, its pending set loaded, the tab made in a parent of
  // its own and translated.
  QWidget* Open(const char* language) {
    ResetAllState();
    boxes_.Clear();
    ReadShippedOffice(language);
    parent_ = std::make_unique<QWidget>();
    parent_->setObjectName("UmItegated");
    QWidget* tab = MakeUmSummaryTab(parent_.get());
    parent_->resize(tab->size());
    TranslateForm(parent_.get(), "en");
    return tab;
  }
  QLabel* Cell(const char* name, int index) const { return IndexedLabel(parent_.get(), name, index); }
  std::string Text(const char* name, int index) const { return Cell(name, index)->text().toStdString(); }
  // Pending, not stored: the south wall 123.5 m² of U 0.25 with 10 m² of windows of U 1.2 and no
  // doors; the working set's one linear bridge, 0.1 W/mK by 10 m twice on the south wall.
  static UmClass EditSouthWall() {
    ConstructionWorkSet& w = Work();
    w.Bvtt_Wall(0, 0) = 123.5f;
    w.Bvtt_Wall(0, 2) = 0.25f;
    w.Bvtt_Window(0, 0) = 10;
    w.Bvtt_Window(0, 2) = 1.2f;
    w.Bvtt_PortArea[0] = 0;
    UmClass set;
    set.SetLength_Bridge_Nr(1);
    set.SetLength_Bridge_Name(1, "Bjälklag");
    set.SetLength_Bridge_Uvalue(1, 0.1f);
    set.SetLength_Bridge_Length(1, 10);
    set.SetLength_Bridge_NumberPerDirection(1, 1, 2);
    return set;
  }

  std::unique_ptr<QWidget> parent_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(GuiUmSummaryTab, ShowsThePendingSetWithTheWorkingBridgesInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    const bool english = std::string(language) == "english";
    QWidget* tab = Open(language);
    ASSERT_NE(tab, nullptr);
    for (const char* group : {"SVaArea", "SVaUval", "SVaWin", "SVUvalWin", "SVaPort", "SVUvalPort", "SVAvgUval",
                              "SVaUAval", "SVaPK", "SVaLK", "SVa_YK", "SVaYK", "SVa", "SV", "SVaAreaT", "SVHeader"})
      EXPECT_EQ(parent_->findChildren<QLabel*>(group).size(), 7) << group;
    EXPECT_EQ(parent_->findChildren<QLabel*>("ID").size(), 15);
    for (const char* caption : {"Label10", "Label2", "Label17", "Label19", "Label26", "Label27", "Label28", "Label1",
                                "Label4", "Label3", "Label34", "Label30", "Label18", "Label29", "Label35"})
      EXPECT_NE(parent_->findChild<QLabel*>(caption), nullptr) << caption;
    EXPECT_EQ(Text("SVHeader", 0), english ? "Roof" : "Tak");
    EXPECT_EQ(Text("SVHeader", 1), english ? "South wall" : "Söder Vägg");
    EXPECT_EQ(parent_->findChild<QLabel*>("Label29")->text().toStdString(), english ? "Um [W/m²·°C]" : "Um  [W/m²·°C]");

    const UmClass set = EditSouthWall();
    RefreshUmSummaryTab(tab, set);
    // South: A = 123.5 - 10 = 113.5; H = 10·1.2 + 113.5·0.25 = 40.375; J = 0.1·10·2 = 2;
    // M = 42.375; N = 42.375 / 123.5 = 0.3431.
    const std::string d = currentLocaleSigns().decimal;
    EXPECT_EQ(Text("SVaAreaT", 1), "123" + d + "5");
    EXPECT_EQ(Text("SVaArea", 1), "113" + d + "5");
    EXPECT_EQ(Text("SVaWin", 1), "10");
    EXPECT_EQ(Text("SVUvalWin", 1), "1" + d + "200");
    EXPECT_EQ(Text("SVaUAval", 1), "40" + d + "38");
    EXPECT_EQ(Text("SVaLK", 1), "2");
    EXPECT_EQ(Text("SVa", 1), "42" + d + "38");
    EXPECT_EQ(Text("SV", 1), "0" + d + "3431");
    EXPECT_TRUE(Cell("SVaWin", 1)->isVisibleTo(parent_.get()));
    EXPECT_FALSE(Cell("SVaPort", 1)->isVisibleTo(parent_.get()));
    EXPECT_FALSE(Cell("SVUvalPort", 1)->isVisibleTo(parent_.get()));
    // The slab never shows windows or doors; a linear bridge elsewhere is 0.
    EXPECT_FALSE(Cell("SVaWin", 5)->isVisibleTo(parent_.get()));
    EXPECT_FALSE(Cell("SVUvalWin", 5)->isVisibleTo(parent_.get()));
    EXPECT_EQ(Text("SVaLK", 2), "0");
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
    // The project keeps its stored wall; the working set is not recalculated.
    EXPECT_NE(Bv().Bv_Wall(0, 0), 123.5f);
    EXPECT_EQ(set.Length_Bridge_Direction_UA(1), 0.0f);

    parent_->show();
    EXPECT_TRUE(SaveShot(parent_->grab(), Shots().filePath(QString("UmSummaryTab_%1.png").arg(language))));
  }
}

TEST_F(GuiUmSummaryTab, ANegativeNetAreaIsToldAtEveryRefresh) {
  QWidget* tab = Open("svenska");
  UmClass set = EditSouthWall();
  Work().Bvtt_Window(0, 0) = 130;
  RefreshUmSummaryTab(tab, set);
  RefreshUmSummaryTab(tab, set);
  // South: A = 123.5 - 130 = -6.5, shown as computed.
  EXPECT_EQ(Text("SVaArea", 1), "-6" + currentLocaleSigns().decimal + "500");
  ASSERT_EQ(boxes_.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes_.Records()[0].prompt, popt().Language().Strings(4192));
  EXPECT_EQ(boxes_.Records()[1].buttons, vbOKOnly);
}

TEST_F(GuiUmSummaryTab, EachPrintoutPutsItsPageIntoOnePdfPage) {
  Open("svenska");
  const UmClass set = EditSouthWall();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"sammanfattning.pdf", "indata.pdf"}) {
    SCOPED_TRACE(name);
    const bool summary = std::string(name) == "sammanfattning.pdf";
    const auto print = [&] {
      if (summary) {
        PrintUmSummary(set);
      } else {
        PrintUmInput(set);
      }
    };
    // First onto a recording printer, whose page the test reads, then onto the PDF printer.
    auto recording = std::make_unique<RecordingPrinter>();
    RecordingPrinter* recorded = recording.get();
    SetCurrentPrinter(std::move(recording));
    print();
    ASSERT_EQ(recorded->Documents().size(), 1u);
    std::vector<std::string> texts;
    // The tables stand on the page as pictures: their texts with the page's.
    for (const TextOp& t : test::TextsWithPictures(recorded->Documents().back().pages.front())) texts.push_back(t.text);
    ASSERT_FALSE(texts.empty());
    // The page frame of the start's printing comes first; the page's title follows it.
    EXPECT_NE(std::find(texts.begin(), texts.end(), popt().Language().Strings(summary ? 4393 : 4388)), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "42" + currentLocaleSigns().decimal + "38"), texts.end());
    if (!summary) {
      EXPECT_NE(std::find(texts.begin(), texts.end(), "Bjälklag"), texts.end());
    }
    EXPECT_TRUE(SaveShot(RenderPage(recorded->Documents().back().pages.front()),
                             Shots().filePath(summary ? "UMPrint_page.png" : "PrinHole_page.png")));

    const fs::path file = fs::path(dir.path().toStdString()) / name;
    auto printer = std::make_unique<QtPrinter>();
    printer->SetOutputFile(file);
    SetCurrentPrinter(std::move(printer));
    print();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(test::CountPdfPages(test::ReadFile(file)), 1);
  }
  // Without groups, No to the question prints nothing.
  const fs::path none = fs::path(dir.path().toStdString()) / "tom.pdf";
  auto printer = std::make_unique<QtPrinter>();
  printer->SetOutputFile(none);
  SetCurrentPrinter(std::move(printer));
  boxes_.QueueAnswer(vbNo);
  PrintUmInput(UmClass());
  EXPECT_FALSE(fs::exists(none));
  EXPECT_EQ(boxes_.Records().back().prompt, popt().Language().Strings(4389));
}

}  // namespace
}  // namespace qn7::gui
