// Printing the shape editor's building report: pages of 40 lines under the page frame, the page
// count in the title of a longer report, reports longer than the customary line table, and
// failures that must not leave a half document behind.
#include "printing/building_report_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/geometry/construct_data.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/printer.h"
#include "platform/dialogs.h"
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

  // The report's lines: the texts at 3 cm across between the page frame's head and foot.
  static std::vector<std::string> Lines(const CanvasPage& page) {
    std::vector<std::string> out;
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op);
          t != nullptr && std::abs(t->at.x - 3 * kCm) < 1e-6 && t->at.y > 7 * kCm && t->at.y < 23.5 * kCm)
        out.push_back(t->text);
    return out;
  }
  static int Titles(const CanvasPage& page, const std::string& title) {
    int n = 0;
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op)) n += t->text == title;
    return n;
  }

  // One page a document.
  std::vector<const CanvasPage*> Pages() const {
    std::vector<const CanvasPage*> out;
    for (const CanvasDocument& d : Printer().Documents()) {
      EXPECT_EQ(d.pages.size(), 1u);
      for (const CanvasPage& p : d.pages) out.push_back(&p);
    }
    return out;
  }

  static constexpr double kCm = 1440 / 2.54;
};

// Fails the second document's end once, after drawing on its page.
class FailingPrinter : public RecordingPrinter {
 public:
  void EndDoc() override {
    if (++ends_ == 2) {
      Print("half");
      throw std::runtime_error("page");
    }
    RecordingPrinter::EndDoc();
  }

 private:
  int ends_ = 0;
};

TEST_F(BuildingReportPrint, FortyLinesFitOnePageUnderTheFramedTitleAtFixedPositions) {
  Constructions(1, 16);  // n = 5 + 3 + 32 = 40: lines up to 39
  PrintBuildingReport(Graph_Menu());
  const auto pages = Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Titles(*pages[0], "Byggnadsrapport"), 1);
  // Lines 0 (never printed), 2 and 4 are the headings; lines 1 and 3 are empty.
  const std::vector<std::string> lines = Lines(*pages[0]);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Fasaddata: 0 st");
  EXPECT_EQ(lines[1], "Konstruktioner: 17 st");
  EXPECT_EQ(lines.back(), "Typ 9 (");  // line 39, the last one written
  // Line i at x = 3 cm, y = 7 + 0.4 i cm: line 2 at 7.8 cm, line 39 at 22.6 cm.
  std::vector<double> ys;
  for (const CanvasOp& op : pages[0]->ops)
    if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && std::abs(t->at.x - 3 * kCm) < 1e-6) ys.push_back(t->at.y);
  ASSERT_FALSE(ys.empty());
  EXPECT_NEAR(ys.front(), 7.8 * kCm, 1e-6);
  EXPECT_NEAR(ys.back(), 22.6 * kCm, 1e-6);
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
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), c.pages) << c.title;
    for (const CanvasPage* page : pages) EXPECT_EQ(Titles(*page, c.title), 1) << c.title;
  }
  // For n = 81 the last line written, 80, closes page 2 at 23 cm; page 3 holds line 81 on, all empty.
  const auto pages = Pages();
  ASSERT_FALSE(Lines(*pages[1]).empty());
  EXPECT_EQ(Lines(*pages[1]).back(), "Typ 9 (");
  EXPECT_TRUE(Lines(*pages[2]).empty());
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
  const auto pages = Pages();
  ASSERT_EQ(pages.size(), 257u);
  EXPECT_EQ(Titles(*pages.back(), "Byggnadsrapport, 257sidor"), 1);
  const std::vector<std::string> last = Lines(*pages.back());
  ASSERT_EQ(last.size(), 2u + 3 + 1);  // two part lines, the heading, the construction
  EXPECT_EQ(last[2], "Konstruktioner: 1 st");
  EXPECT_EQ(last[3], "Nr 1 Namn:Vägg");
}

TEST_F(BuildingReportPrint, AFaultyReportOrACancelledPrinterDialogPrintsNothing) {
  {
    QN7ArchFile& doc = ProjectArchFile();
    doc.FasadeDataNrInternt(1);
    doc.FasadeData(1).ConstructRef(1) = 3;  // no such construction
    EXPECT_THROW(PrintBuildingReport(Graph_Menu()), RuntimeError);
    EXPECT_TRUE(Printer().Documents().empty());
  }
  ResetProjectArchFile();
  Constructions(1, 0);
  ScriptedDialogs dialogs;
  CommonDialogs* previous = setCommonDialogs(&dialogs);
  popt().SelectedPrinter = 1;
  dialogs.QueueCancel(ScriptedDialogs::Kind::Print);
  PrintBuildingReport(Graph_Menu());
  popt().SelectedPrinter = 0;
  setCommonDialogs(previous);
  EXPECT_EQ(dialogs.Records().size(), 1u);
  EXPECT_TRUE(Printer().Documents().empty());
}

TEST_F(BuildingReportPrint, AFailedPageIsAbandonedAndTheNextPrintStartsClean) {
  SetCurrentPrinter(std::make_unique<FailingPrinter>());
  Constructions(2, 35);  // three pages
  EXPECT_THROW(PrintBuildingReport(Graph_Menu()), std::runtime_error);
  ASSERT_EQ(Printer().Documents().size(), 1u);
  PrintBuildingReport(Graph_Menu());
  ASSERT_EQ(Printer().Documents().size(), 4u);
  for (const CanvasDocument& d : Printer().Documents())
    for (const CanvasPage& p : d.pages)
      for (const CanvasOp& op : p.ops)
        if (const auto* t = std::get_if<TextOp>(&op)) {
          EXPECT_NE(t->text, "half");
        }
}

}  // namespace
}  // namespace qn7
