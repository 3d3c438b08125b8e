#include "economy/measures/analysis_report.h"

#include "economy/measure/measure_texts.h"
#include "economy/simple/analysis_charts.h"
#include "model/economy/total_analys_class.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"

namespace qn7 {

std::string AnalysisChartCaption(int chart) {
  return kAnalysisChartCaptions.at(static_cast<std::size_t>(chart))[IsEnglishLanguage() ? 1 : 0];
}

void DrawAnalysisChart(int chart, ChartSurface& surface, TotalAnalysClass& analysis) {
  switch (chart) {
    case 0: DrawTotalDiagram(surface, analysis, true, 1.0f, analysis.AntalSimulationPoints); break;
    case 1: DrawEnergyBeforeAfter(surface, analysis, true, 1.0f); break;
    case 2: DrawCostBeforeAfter(surface, analysis, true, 1.0f); break;
    default: break;
  }
}

Integer PrintAnalysisReport(TotalAnalysClass& a, RecordingCanvas& box, ChartSurface& surface,
                            const AnalysisReportOutput& out) {
  if (out.paper == nullptr) Raise(Err::ObjectNotSet);
  Printer& paper = *out.paper;
  Integer pages = 1;
  const auto frame = [&] {
    if (out.frame) out.frame(kAnalysisReportTitle);
  };
  const auto nextPage = [&] {
    if (out.keepAllPagesInOneDocument) {
      paper.NewPage();
    } else {
      paper.EndDoc();
    }
    ++pages;
    frame();
  };
  frame();
  Integer row = 1;
  MeasureReportPages onFullPage;
  onFullPage.keepAllPagesInOneDocument = out.keepAllPagesInOneDocument;
  onFullPage.drawPageFrame = [&] {
    ++pages;
    frame();
  };
  for (Integer i = 1; i <= a.AntalÅtgärder; ++i) {
    row = NicePrintRows(a.Åtgärd(i), paper, 20, row, kAnalysisReportLastRow, onFullPage);
  }
  nextPage();
  row = 1;
  const double height = 18.0 * kAnalysisChartBoxHeightTwips / kAnalysisChartBoxWidthTwips;
  for (int k = 0; k < 3; ++k) {
    surface.Cls();
    DrawAnalysisChart(k, surface, a);
    if (out.picture) out.picture(box.Snapshot(), 1.6, 1 + 0.4 * row, 18, height);
    row += 19;
    paper.SetFontBold(false);
    paper.SetCurrentX(2);
    paper.SetCurrentY(1 + 0.4 * row);
    paper.Print(AnalysisChartCaption(k));
    row += 2;
    const bool pageFull = k < 2 ? row + 19 > kAnalysisReportLastRow : row > kAnalysisReportLastRow;
    if (pageFull) {
      nextPage();
      row = 1;
    }
  }
  if (out.endDocument) paper.EndDoc();
  return pages;
}

}  // namespace qn7
