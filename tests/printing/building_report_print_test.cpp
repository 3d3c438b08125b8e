// Printing the shape editor's building report: pages of 40 lines, the page count in the title of
// a longer report, the form-sheet calls, reports longer than the customary line table, and
// failures that must not leave a half document behind.
#include "printing/building_report_print.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/geometry/construct_data.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class BuildingReportPrint : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    ResetGraphMenu();
    ResetProjectArchFile();
    savedOutput_ = resultOutputLinks();
    resultOutputLinks() = ResultOutputLinks{};
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
    Language& texts = popt().Language();
    texts.SetStrings(7102, "Byggnadsrapport");
    texts.SetStrings(683, "Namn");
    texts.SetStrings(7365, "Kroppar: ");
    texts.SetStrings(7380, "Fasaddata: ");
    texts.SetStrings(7381, " st");
    texts.SetStrings(7391, "Nr ");
    texts.SetStrings(7396, "Typ ");
    texts.SetStrings(7393, "Konstruktioner: ");
    texts.SetStrings(7394, " st");
  }
  void TearDown() override {
    resultOutputLinks() = savedOutput_;
    SetCurrentPrinter(nullptr);
    ResetGraphMenu();
    ResetProjectArchFile();
    test::StateTest::TearDown();
  }

  // A document without bodies whose report has n = 5 + 3 plain + 2 odd lines: the headings at
  // 0, 2 and 4, three lines a construction of a known kind and two of an unknown one.
  static void Constructions(int plain, int odd) {
    QN7ArchFile& doc = ProjectArchFile();
    doc.ConstructNrInternt(static_cast<Integer>(plain + odd));
    for (int j = 1; j <= plain + odd; ++j) {
      ConstructData& c = doc.Construct(j);
      c.Name = "K" + std::to_string(j);
      c.MenuType = static_cast<Integer>(j <= plain ? 0 : 9);
    }
  }

  static const RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }

  static std::vector<std::string> Texts(const CanvasPage& page) {
    std::vector<std::string> out;
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
    return out;
  }

  // One page a document.
  std::vector<std::vector<std::string>> PagesTexts() const {
    std::vector<std::vector<std::string>> out;
    for (const CanvasDocument& d : Printer().Documents()) {
      EXPECT_EQ(d.pages.size(), 1u);
      for (const CanvasPage& p : d.pages) out.push_back(Texts(p));
    }
    return out;
  }

  void LinkFormSheets() {
    resultOutputLinks().PreparePrinter = [this](Integer, Long, Integer, Long) {
      calls.push_back("prepare");
      CurrentPrinter().SetScaleMode(scale_mode::Centimetres);
    };
    resultOutputLinks().PrintBlankett = [this](const std::string& title, Integer kind, const std::string& sub,
                                               Integer style) {
      calls.push_back("sheet " + title + " " + std::to_string(kind) + " [" + sub + "] " + std::to_string(style));
      FrameSheet();
    };
  }

  // What the page frame draws: no text, so the pages' texts are the report's.
  static void FrameSheet() { CurrentPrinter().Line(1, 1, 20, 28, kColourBlack, LineForm::Box); }

  std::vector<std::string> calls;

 private:
  ResultOutputLinks savedOutput_;
};

TEST_F(BuildingReportPrint, FortyLinesFitOnePageWithThePlainTitle) {
  Constructions(1, 16);  // n = 5 + 3 + 32 = 40: lines up to 39
  PrintBuildingReport(Graph_Menu());
  const auto pages = PagesTexts();
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_FALSE(pages[0].empty());
  // Without the program's page frame the title stands alone at the top.
  EXPECT_EQ(pages[0].front(), "Byggnadsrapport");
  // Lines 0 (never printed), 2 and 4 are the headings; lines 1 and 3 are empty.
  ASSERT_GE(pages[0].size(), 3u);
  EXPECT_EQ(pages[0][1], "Fasaddata: 0 st");
  EXPECT_EQ(pages[0][2], "Konstruktioner: 17 st");
  EXPECT_EQ(pages[0].back(), "Typ 9 (");  // line 39, the last one written
}

TEST_F(BuildingReportPrint, LongerReportsGoOutOnePageADocumentWithThePageCount) {
  struct Case {
    int plain, odd;
    std::size_t pages;
    const char* title;
  };
  // n = 41: (41 - 1) / 40 + 1 = 2 pages; n = 81: 80 / 40 + 1 = 3 pages.
  const Case cases[] = {{12, 0, 2, "Byggnadsrapport, 2sidor"}, {2, 35, 3, "Byggnadsrapport, 3sidor"}};
  for (const Case& c : cases) {
    ResetProjectArchFile();
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
    Constructions(c.plain, c.odd);
    PrintBuildingReport(Graph_Menu());
    const auto pages = PagesTexts();
    ASSERT_EQ(pages.size(), c.pages) << c.title;
    for (const auto& page : pages) {
      ASSERT_FALSE(page.empty());
      EXPECT_EQ(page.front(), c.title);
    }
  }
  // For n = 81 the last line written, 80, closes page 2; page 3 holds line 81 on, all empty.
  const auto pages = PagesTexts();
  EXPECT_EQ(pages[1].back(), "Typ 9 (");
  EXPECT_EQ(pages[2], std::vector<std::string>{"Byggnadsrapport, 3sidor"});
}

TEST_F(BuildingReportPrint, TheLinesStandOnTheFormSheetAtFixedPositions) {
  LinkFormSheets();
  Constructions(12, 0);  // n = 41
  PrintBuildingReport(Graph_Menu());
  EXPECT_EQ(calls, (std::vector<std::string>{"prepare", "sheet Byggnadsrapport, 2sidor 1 [] 0",
                                             "sheet Byggnadsrapport, 2sidor 1 [] 0"}));
  ASSERT_EQ(Printer().Documents().size(), 2u);
  // The page frame draws the title: the pages hold the report's lines alone. Line 40 (the last
  // one written) closes page 1; page 2 holds the empty line 41 and 39 empty positions.
  const CanvasPage& first = Printer().Documents()[0].pages.at(0);
  EXPECT_EQ(Texts(first).front(), "Fasaddata: 0 st");
  EXPECT_TRUE(Texts(Printer().Documents()[1].pages.at(0)).empty());
  // Line i at x = 3 cm, y = 7 + 0.4 i cm: line 2 at 7.8 cm, line 40 at 23 cm (567 twips a cm).
  const double twipsPerCm = 1440 / 2.54;
  std::vector<double> ys;
  for (const CanvasOp& op : first.ops)
    if (const auto* t = std::get_if<TextOp>(&op)) {
      EXPECT_NEAR(t->at.x, 3 * twipsPerCm, 1e-6);
      ys.push_back(t->at.y);
    }
  ASSERT_FALSE(ys.empty());
  EXPECT_NEAR(ys.front(), 7.8 * twipsPerCm, 1e-6);
  EXPECT_NEAR(ys.back(), 23 * twipsPerCm, 1e-6);
}

TEST_F(BuildingReportPrint, AReportBeyondTheCustomaryTableGoesOnFurtherPages) {
  // 40 facade-data records of 255 parts each and one construction:
  // L = 2 + 40 x (1 + 255) = 10242, headings + 2, the construction + 3: n = 10248, beyond 9,960.
  // Pages (10248 - 1) / 40 + 1 = 257; the last holds lines 10241 .. 10247.
  QN7ArchFile& doc = ProjectArchFile();
  doc.ConstructNrInternt(1);
  doc.Construct(1).Name = "Vägg";
  doc.Construct(1).MenuType = 0;
  doc.FasadeDataNrInternt(40);
  for (int r = 1; r <= 40; ++r) {
    FasadeData& record = doc.FasadeData(r);
    record.MenuType = 1;
    record.ConstructNr = 255;
    for (Integer s = 1; s <= 255; ++s) record.ConstructRef(s) = 1;
  }
  PrintBuildingReport(Graph_Menu());
  const auto pages = PagesTexts();
  ASSERT_EQ(pages.size(), 257u);
  const std::vector<std::string>& last = pages.back();
  ASSERT_EQ(last.size(), 1u + 2 + 3 + 1);  // title, two part lines, the heading, the construction
  EXPECT_EQ(last.front(), "Byggnadsrapport, 257sidor");
  EXPECT_EQ(last[3], "Konstruktioner: 1 st");
  EXPECT_EQ(last[4], "Nr 1 Namn:Vägg");
}

TEST_F(BuildingReportPrint, AFaultyReportPrintsNothing) {
  LinkFormSheets();
  QN7ArchFile& doc = ProjectArchFile();
  doc.FasadeDataNrInternt(1);
  doc.FasadeData(1).ConstructRef(1) = 3;  // no such construction
  EXPECT_THROW(PrintBuildingReport(Graph_Menu()), RuntimeError);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Printer().Documents().empty());
}

TEST_F(BuildingReportPrint, AFailedPageIsAbandonedAndTheNextPrintStartsClean) {
  LinkFormSheets();
  Constructions(2, 35);  // three pages
  // The second sheet fails after drawing on its page: that page's document is dropped.
  int sheets = 0;
  resultOutputLinks().PrintBlankett = [&](const std::string&, Integer, const std::string&, Integer) {
    FrameSheet();
    if (++sheets == 2) {
      CurrentPrinter().Print("half");
      throw std::runtime_error("sheet");
    }
  };
  EXPECT_THROW(PrintBuildingReport(Graph_Menu()), std::runtime_error);
  ASSERT_EQ(Printer().Documents().size(), 1u);

  resultOutputLinks().PrintBlankett = [](const std::string&, Integer, const std::string&, Integer) { FrameSheet(); };
  PrintBuildingReport(Graph_Menu());
  ASSERT_EQ(Printer().Documents().size(), 4u);
  for (const CanvasDocument& d : Printer().Documents())
    for (const CanvasPage& p : d.pages)
      for (const std::string& text : Texts(p)) EXPECT_NE(text, "half");
}

}  // namespace
}  // namespace qn7
