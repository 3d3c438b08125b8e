#pragma once
// The printed report of a measures analysis: every measure's description, then its three charts
// (total, energy before and after, running cost before and after) with their captions on a page
// of their own. The text goes to the printer given; the page frames and the chart pictures go
// through the hooks, as the printing around it places them.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class ChartSurface;
class Printer;
class RecordingCanvas;
class TotalAnalysClass;
struct Picture;

// The chart box the charts are drawn into before they are copied: twips.
inline constexpr double kAnalysisChartBoxWidthTwips = 17115;
inline constexpr double kAnalysisChartBoxHeightTwips = 7155;

// The chart routine of chart k: 0 the total diagram, 1 energy, 2 running cost; drawn on the
// surface with the texts at scale 1, the total diagram over the analysis's AntalSimulationPoints.
void DrawAnalysisChart(int chart, ChartSurface& surface, TotalAnalysClass& analysis);

// Swedish and English; AnalysisChartCaption gives the program's language.
inline constexpr std::array<std::array<const char*, 2>, 3> kAnalysisChartCaptions = {
    {{"Figur: Totalanalys", "Figure: Total analysis"},
     {"Figur: Före & Efter diagram Energiförbrukning", "Figure: Before & after diagram, energy use"},
     {"Figur: Före & Efter diagram Driftkostnader", "Figure: Before & after diagram, running costs"}}};
std::string AnalysisChartCaption(int chart);

struct AnalysisReportOutput {
  Printer* paper = nullptr;
  bool keepAllPagesInOneDocument = true;           // a full page: a new page, else the document ends
  bool endDocument = true;                         // the report ends its document (not in a preview)
  std::function<void(const std::string&)> frame;   // the page frame with this title
  // The chart box's picture at (x, y) cm, w x h cm.
  std::function<void(const Picture&, double x, double y, double w, double h)> picture;
};

inline constexpr Integer kAnalysisReportLastRow = 64;

// The title of every page: the project's name as its identity gives it, else its file's name,
// after the report's own name.
std::string AnalysisReportTitle();

// The lines of the analysis's outcome, in the language in use: each step's measure with its saving,
// cost and rates, each measure left out with what it saved when tried, and the package's.
std::vector<std::string> AnalysisResultLines(TotalAnalysClass& analysis);

// Prints the report; chartBox is the box the charts are drawn into, through boxSurface (bound to
// it). Returns the pages begun.
Integer PrintAnalysisReport(TotalAnalysClass& analysis, RecordingCanvas& chartBox, ChartSurface& boxSurface,
                            const AnalysisReportOutput& out);

// The pages the report takes on a paper set up as `like` (its units and font), drawn on a
// scratch page: the number the report's pages are numbered against.
Integer AnalysisReportPageCount(TotalAnalysClass& analysis, RecordingCanvas& chartBox, ChartSurface& boxSurface,
                                const Printer& like);

}  // namespace qn7
