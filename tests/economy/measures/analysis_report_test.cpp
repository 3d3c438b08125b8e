// The printed report of a measures analysis on the recording printer: the measures' descriptions
// page after page, each page with its frame, and the three charts with their captions on one
// page of their own at the rows the layout gives them.
#include "economy/measures/analysis_report.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "economy/measures/analysis_results.h"
#include "economy/simple/analysis_charts.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bs_input.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr double kReportTwipsPerCm = 1440 / 2.54;

struct PrintedPicture {
  double x, y, w, h;
};

class AnalysisReport : public test::StateTest {
 protected:
  Integer Print(TotalAnalysClass& a) {
    printer.SetScaleMode(scale_mode::Centimetres);
    RecordingCanvas box(kAnalysisChartBoxWidthTwips, kAnalysisChartBoxHeightTwips);
    CanvasChartSurface surface(box);
    AnalysisReportOutput out;
    out.paper = &printer;
    out.frame = [this](const std::string& title) {
      frames.push_back(title);
      printer.SetCurrentX(0);
      printer.SetCurrentY(0);
      printer.Print(title);
    };
    out.picture = [this](const Picture& p, double x, double y, double w, double h) {
      pictures.push_back({x, y, w, h});
      EXPECT_FALSE(p.IsEmpty());
    };
    return PrintAnalysisReport(a, box, surface, out);
  }
  static std::vector<std::pair<std::string, double>> Texts(const CanvasPage& page) {
    std::vector<std::pair<std::string, double>> texts;
    for (const CanvasOp& op : page.ops) {
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back({t->text, t->at.y / kReportTwipsPerCm});
    }
    return texts;
  }

  RecordingPrinter printer;
  std::vector<std::string> frames;
  std::vector<PrintedPicture> pictures;
};

TEST_F(AnalysisReport, WithoutMeasuresAFramedPageThenTheChartsFillOnePage) {
  TotalAnalysClass a;
  // Every page is titled by the project it reports on.
  Bs().Bs_beskriv[0] = "Kontoret Storgatan 1";
  EXPECT_EQ(Print(a), 2);
  ASSERT_EQ(printer.Documents().size(), 1u);
  const std::vector<CanvasPage>& pages = printer.Documents()[0].pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(frames, (std::vector<std::string>{"Åtgärdsanalys: Kontoret Storgatan 1", "Åtgärdsanalys: Kontoret Storgatan 1"}));
  ASSERT_EQ(pictures.size(), 3u);
  // Charts at rows 1, 22 and 43 (y = 1 + 0.4 r cm), 18 cm wide, 18 x 7155 / 17115 = 7.525 high.
  const double rows[3] = {1, 22, 43};
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(pictures[k].x, 1.6);
    EXPECT_NEAR(pictures[k].y, 1 + 0.4 * rows[k], 1e-9);
    EXPECT_DOUBLE_EQ(pictures[k].w, 18.0);
    EXPECT_NEAR(pictures[k].h, 7.525, 0.001);
  }
  // Captions 19 rows below each chart: rows 20, 41 and 62, on the chart page.
  const auto texts = Texts(pages[1]);
  const double captionRows[3] = {20, 41, 62};
  for (int k = 0; k < 3; ++k) {
    bool found = false;
    for (const auto& [text, y] : texts) {
      if (text == AnalysisChartCaption(k)) {
        found = true;
        EXPECT_NEAR(y, 1 + 0.4 * captionRows[k], 0.01) << text;
      }
    }
    EXPECT_TRUE(found) << AnalysisChartCaption(k);
  }
}

TEST_F(AnalysisReport, ALongMeasureListGoesOnOverFramedPagesAndTheChartsStartANewOne) {
  TotalAnalysClass a;
  // Each description takes a few rows; 40 measures pass row 64 more than once.
  for (int m = 1; m <= 40; ++m) a.Åtgärd(m).Namn = "Åtgärd " + std::to_string(m);
  a.AntalÅtgärder = 40;
  const Integer pages = Print(a);
  ASSERT_EQ(printer.Documents().size(), 1u);
  const std::vector<CanvasPage>& printed = printer.Documents()[0].pages;
  EXPECT_EQ(static_cast<Integer>(printed.size()), pages);
  EXPECT_GE(pages, 4);
  EXPECT_EQ(frames.size(), printed.size());
  // The last page holds the three captions and no description.
  const auto last = Texts(printed.back());
  int captions = 0;
  for (const auto& [text, y] : last) {
    for (int k = 0; k < 3; ++k) captions += text == AnalysisChartCaption(k) ? 1 : 0;
    EXPECT_EQ(text.find("Åtgärd 40"), std::string::npos);
  }
  EXPECT_EQ(captions, 3);
}


// The report's pages are counted on a scratch page before they are printed, so that each frame
// can say "page n (N)". A frame that leaves its own font behind must not change where the rows
// break: the count and the printout agree, page for page.
TEST_F(AnalysisReport, TheCountedPagesAreThePrintedPagesWhateverFontTheFrameLeaves) {
  TotalAnalysClass a;
  for (int m = 1; m <= 40; ++m) a.Åtgärd(m).Namn = "Åtgärd " + std::to_string(m) + std::string(60, 'x');
  a.AntalÅtgärder = 40;
  printer.SetScaleMode(scale_mode::Centimetres);
  printer.SetFontSize(9);
  RecordingCanvas box(kAnalysisChartBoxWidthTwips, kAnalysisChartBoxHeightTwips);
  CanvasChartSurface surface(box);
  const Integer counted = AnalysisReportPageCount(a, box, surface, printer);
  AnalysisReportOutput out;
  out.paper = &printer;
  out.frame = [this](const std::string& title) {
    printer.SetFontSize(20);  // as the sheet header's title cell leaves it
    printer.Print(title);
  };
  EXPECT_EQ(PrintAnalysisReport(a, box, surface, out), counted);
  ASSERT_EQ(printer.Documents().size(), 1u);
  EXPECT_EQ(static_cast<Integer>(printer.Documents()[0].pages.size()), counted);
  EXPECT_GE(counted, 4);
}

// A measure that costs energy is an increase, not a negative saving; a combination left out is
// one line under its group's name, not one per member. In both languages.
TEST_F(AnalysisReport, ALossIsAnIncreaseAndACombinationLeftOutIsOneLine) {
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english);
    popt().Language().LanguageName = english ? "english" : "svenska";
    const ScopedLocaleSigns signs(english ? defaultLocaleSigns() : swedishLocaleSigns());
    // The increase's words as each language file has them.
    popt().Language().SetStrings(9613, english ? "Increase" : "Ökning");
    popt().Language().SetStrings(9614, english ? "increase" : "ökning");
    TotalAnalysClass a;
    a.AntalÅtgärder = 3;
    a.Combine = 1;
    a.Åtgärd(1).Namn = "Tätning";
    a.Åtgärd(2).Namn = "Fönster A";
    a.Åtgärd(3).Namn = "Fönster B";
    a.Åtgärd(2).KombinationsIndex = 4;
    a.Åtgärd(3).KombinationsIndex = 4;
    a.Gruppnamn(2, 4) = "Fönsterpaket";
    // Measure 1 tried: it uses 1955 kWh more and costs 2 300 kr a year more.
    a.Försök(1) = {true, {-1955.0f, 0, 0, 0}, -2300.0f, 0.0f, 10000.0f};
    for (const int m : {2, 3}) a.Försök(m) = {true, {3000.0f, 0, 0, 0}, 4000.0f, 0.0f, 50000.0f};
    const std::vector<std::string> lines = AnalysisResultLines(a);
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    const std::string loss = english ? "    Increase 1955 kWh a year, 2.3 kkr a year; cost 10.0 kkr;"
                                     : "    Ökning 1955 kWh/år, 2,3 kkr/år; kostnad 10,0 kkr;";
    EXPECT_NE(all.find(loss), std::string::npos) << all;
    EXPECT_EQ(all.find("-1955"), std::string::npos) << all;
    std::size_t groups = 0;
    for (std::size_t at = all.find("Fönsterpaket"); at != std::string::npos; at = all.find("Fönsterpaket", at + 1)) ++groups;
    EXPECT_EQ(groups, 1u) << all;
    EXPECT_EQ(all.find("Fönster A"), std::string::npos) << all;
  }
}

// A step that costs nothing stores the marker 99999 as its rates: the report says there is no
// investment, in both languages, and never prints the marker as a rate.
TEST_F(AnalysisReport, AFreeStepHasNoRateButNoInvestment) {
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english);
    popt().Language().LanguageName = english ? "english" : "svenska";
    popt().Language().SetStrings(8960, english ? "no investment" : "ingen investering");
    TotalAnalysClass a;
    a.AntalÅtgärder = 1;
    a.AntalImplementeringar = 1;
    a.ValdÅtgärd(1) = 1;
    a.Åtgärd(1).Namn = "Injustering";
    analysis::IntRänta(a, 1) = 99999.0f;
    analysis::IntRäntaTot(a, 1) = 99999.0f;
    std::string all;
    for (const std::string& l : AnalysisResultLines(a)) all += l + "\n";
    const std::string rates = english ? "internal rate no investment; the package's internal rate no investment"
                                      : "internränta ingen investering; paketets internränta ingen investering";
    EXPECT_NE(all.find(rates), std::string::npos) << all;
    EXPECT_EQ(all.find("9999"), std::string::npos) << all;
  }
}

}  // namespace
}  // namespace qn7
