// The construction summary's U-value summary panel on the office type building: made and filled
// through the building windows' links, its controls named as the summary reaches them, its
// cells showing the pending set as edited, its texts in both languages, and its print button
// putting the pending set on one PDF page.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "gui/common/translate_form.h"
#include "gui/shots.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/u_value_summary_panel.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "printing/printout_fixture.h"
#include "runtime/locale_signs.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/project_input.h"
#include "platform/message_box.h"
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

class GuiUValueSummaryPanel : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    saved_ = buildingWindowLinks();
  }
  void TearDown() override {
    panel_.reset();
    buildingWindowLinks() = saved_;
    SetCurrentPrinter(nullptr);
    EnvelopeWindowTest::TearDown();
  }
  // The office type building in a language, its pending set loaded, the panel made and
  // translated as the summary makes it.
  UValueSummaryPanel* Open(const char* language) {
    ResetAllState();
    boxes_.Clear();
    ReadShippedOffice(language);
    InstallUValueSummaryPanelLinks();
    panel_.reset(buildingWindowLinks().MakeUValueSummaryPanel(nullptr));
    TranslateForm(panel_.get(), "en");
    return dynamic_cast<UValueSummaryPanel*>(panel_.get());
  }
  QLabel* Cell(const char* name, int index) const { return IndexedLabel(panel_.get(), name, index); }

  std::unique_ptr<QWidget> panel_;
  BuildingWindowLinks saved_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(GuiUValueSummaryPanel, ShowsThePendingSetInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    const bool english = std::string(language) == "english";
    UValueSummaryPanel* panel = Open(language);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName().toStdString(), "GraphicdataActive");
    // The controls the summary connects to by name.
    ASSERT_NE(panel->findChild<QPushButton*>("Return"), nullptr);
    ASSERT_NE(panel->findChild<QPushButton*>("GraphicdataActiveCom"), nullptr);
    ASSERT_NE(panel->findChild<QLabel*>("GraphicdataActiveL"), nullptr);
    ASSERT_NE(panel->findChild<QPushButton*>("UMPrint"), nullptr);
    for (const char* group : {"SVaArea", "SVaUval", "SVaWin", "SVUvalWin", "SVaPort", "SVUvalPort", "SVAvgUval",
                              "SVaUAval", "SVaPK", "SVaLK", "SVa_YK", "SVaYK", "SVa", "SV", "SVaAreaT"})
      EXPECT_EQ(panel->findChildren<QLabel*>(group).size(), 7) << group;
    EXPECT_EQ(Cell("LK_FasadspecLabel", 17)->text().toStdString(), english ? "Roof" : "Tak");
    EXPECT_EQ(Cell("LK_FasadspecLabel", 16)->text().toStdString(), english ? "South wall" : "Söder Vägg");
    EXPECT_EQ(Cell("LK_FasadspecLabel", 18)->text().toStdString(), english ? "sum" : "summa");

    // Edited, not stored: the south wall 123.5 m² of U 0.25 without windows or doors, the
    // slab 0 m². South: A = O = 123.5, H = 123.5 · 0.25 = 30.875 shown as 30.88.
    ConstructionWorkSet& w = Work();
    w.Bvtt_Wall(0, 0) = 123.5f;
    w.Bvtt_Wall(0, 2) = 0.25f;
    w.Bvtt_Window(0, 0) = 0;
    w.Bvtt_PortArea[0] = 0;
    w.Bvtt_Base[0] = 0;
    w.Bvtt_Base[2] = 0;
    *w.LocalCooldbrige = UmClass();
    buildingWindowLinks().FillUValueSummaryPanel(panel);
    const std::string decimal = currentLocaleSigns().decimal;
    EXPECT_EQ(Cell("SVaAreaT", 1)->text().toStdString(), "123" + decimal + "5");
    EXPECT_EQ(Cell("SVaUAval", 1)->text().toStdString(), "30" + decimal + "88");
    EXPECT_FALSE(Cell("SVaWin", 1)->isVisibleTo(panel));
    EXPECT_FALSE(Cell("SVUvalPort", 1)->isVisibleTo(panel));
    EXPECT_FALSE(Cell("SVaUval", 5)->isVisibleTo(panel));  // the slab has no U-value now
    EXPECT_TRUE(Cell("SVaUval", 1)->isVisibleTo(panel));
    EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
    // The project keeps its stored wall.
    EXPECT_NE(Bv().Bv_Wall(0, 0), 123.5f);

    panel->show();
    EXPECT_TRUE(SaveShot(panel->grab(), Shots().filePath(QString("GraphicdataActive_%1.png").arg(language))));
  }
}

// The sum's Um stands in its own cell, larger than the other figures: in both languages no figure
// of the table covers another (the area sum below Um among them), and the table ends above the
// buttons at the panel's foot.
TEST_F(GuiUValueSummaryPanel, NoFigureCoversAnotherAndTheTableEndsAboveTheButtons) {
  const char* const groups[] = {"SVaArea", "SVaUval", "SVaWin", "SVUvalWin", "SVaPort",   "SVUvalPort", "SVAvgUval",
                                "SVaUAval", "SVaPK",  "SVaLK",  "SVa_YK",    "SVaYK",     "SVa",        "SV",
                                "SVaAreaT"};
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UValueSummaryPanel* panel = Open(language);
    ASSERT_NE(panel, nullptr);
    buildingWindowLinks().FillUValueSummaryPanel(panel);
    const QRect um = Cell("SV", 6)->geometry();
    const QRect areaSum = Cell("SVaAreaT", 6)->geometry();
    EXPECT_LE(um.bottom(), areaSum.top() - 1) << "Um over the area sum";
    const int foot = panel->findChild<QPushButton*>("Return")->geometry().top();
    std::vector<std::pair<std::string, QRect>> cells;
    for (const char* group : groups)
      for (int p = 0; p < 7; ++p) cells.emplace_back(std::string(group) + "(" + std::to_string(p) + ")", Cell(group, p)->geometry());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_LT(cells[i].second.bottom(), foot) << cells[i].first;
      for (std::size_t j = i + 1; j < cells.size(); ++j)
        EXPECT_FALSE(cells[i].second.intersects(cells[j].second)) << cells[i].first << " and " << cells[j].first;
    }
  }
}

TEST_F(GuiUValueSummaryPanel, PrintPutsThePendingSetOnOnePdfPage) {
  UValueSummaryPanel* panel = Open("svenska");
  ASSERT_NE(panel, nullptr);
  Work().Bvtt_Wall(3, 0) = 77.25f;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path file = fs::path(dir.path().toStdString()) / "uvarden.pdf";
  auto owned = std::make_unique<QtPrinter>();
  owned->SetOutputFile(file);

  // First onto a recording printer, whose page the test reads, then onto the PDF printer.
  auto recording = std::make_unique<RecordingPrinter>();
  RecordingPrinter* recorded = recording.get();
  SetCurrentPrinter(std::move(recording));
  panel->UMPrint->click();
  ASSERT_EQ(recorded->Documents().size(), 1u);
  std::vector<std::string> texts;
  // The table stands on the page as a picture: its texts with the page's.
  for (const TextOp& t : test::TextsWithPictures(recorded->Documents().back().pages.front())) texts.push_back(t.text);
  ASSERT_FALSE(texts.empty());
  // The page frame of the start's printing comes first; the page's title follows it.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Sammanställning av U-värden"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "77" + currentLocaleSigns().decimal + "25"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Norr Vägg"), texts.end());

  SetCurrentPrinter(std::move(owned));
  panel->UMPrint->click();
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(test::CountPdfPages(test::ReadFile(file)), 1);
  EXPECT_EQ(Work().Bvtt_Wall(3, 0), 77.25f);
}

}  // namespace
}  // namespace qn7::gui
