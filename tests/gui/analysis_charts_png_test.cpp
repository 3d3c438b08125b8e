// The measures analysis' total diagram and before-and-after bar charts painted to PNG pictures in
// Swedish and English, as the copy commands hand them on: the picture shows the bars' colours and
// the curve, and the texts are the language's own.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "economy/measures/analysis_results.h"
#include "economy/simple/analysis_charts.h"
#include "gui/platform/qt_canvas.h"
#include "gui/shots.h"
#include "model/economy/total_analys_class.h"
#include "platform/canvas.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Fills a small analysis with three measures, draws three charts of it in two languages and checks
// each drawing twice: the recorded text operations for the wording, and the saved picture for the
// colours. A chart goes first to a RecordingCanvas, then through RenderPage to a PNG in the folder
// made here, and is read back from disk for counting. The language must be loaded before a chart
// is drawn, because its texts are fixed in the recording at that point.
QDir ChartShots() {
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  return shots;
}

// Allows each channel to differ by up to 19, so slightly blended edge pixels still count: for a
// red of 128, 147 matches and 148 does not.
int PixelsOf(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - colour.red()) < 20 && std::abs(p.green() - colour.green()) < 20 &&
          std::abs(p.blue() - colour.blue()) < 20) {
        ++n;
      }
    }
  }
  return n;
}

// The whole text of one operation must match; a label drawn in several pieces is not found this
// way.
bool HasText(const RecordingCanvas& c, const std::string& text) {
  for (const CanvasOp& op : c.Ops()) {
    if (const TextOp* t = std::get_if<TextOp>(&op); t && t->text == text) return true;
  }
  return false;
}

void FillAnalysis(TotalAnalysClass& a) {
  using namespace analysis;
  a.AntalImplementeringar = 3;
  a.AntalÅtgärderValda = 3;
  a.LägstaLönsamhetInd = 6;
  const float save[4] = {0, 1500, 2500, 800};
  // Rows are stages, from before the measures to after the third, and the first column is the sum
  // of the other three: 260000 + 110000 + 50000 = 420000. The accessors below take the column
  // first and the stage second.
  const float energy[4][4] = {{420000, 260000, 110000, 50000},
                              {380000, 230000, 110000, 40000},
                              {320000, 180000, 100000, 40000},
                              {300000, 170000, 90000, 40000}};
  // Running sums fill the accumulated entries: costs of 0, 12000, 24000 and 36000 give totals of
  // 0, 12000, 36000 and 72000.
  float k = 0, s = 0;
  for (int i = 0; i <= 3; ++i) {
    kostnad(a, i) = i == 0 ? 0 : 12000.0f * i;
    Besparing(a, 0, i) = save[i];
    k += kostnad(a, i);
    s += save[i];
    KostnadTot(a, i) = k;
    BesparingTot(a, 0, i) = s;
    a.Entry(TotalAnalysClass::Brukstid, i) = 25;
    a.Entry(TotalAnalysClass::IntRäntaTot, i) = 12.0f - 3.0f * i;
    for (int c = 0; c <= 3; ++c) {
      EnergiResult(a, c, i) = energy[i][c];
      DriftKostnad(a, c, i) = energy[i][c] * 0.9f;
    }
    // Stage 0 has no measure. The others are chosen in reverse, 3, 2, 1, so a chart that mixes up
    // the order of choice and the measure's number would show the wrong name.
    if (i > 0) {
      a.ValdÅtgärd(i) = 4 - i;
      a.Åtgärd(4 - i).Namn = i == 1 ? "Fönsterbyte" : i == 2 ? "Tilläggsisolering" : "FTX";
    }
  }
}

class AnalysisChartsPng : public test::StateTest {};

TEST_F(AnalysisChartsPng, ChartsPaintInBothLanguages) {
  struct Chart {
    const char* name;
    std::function<void(Canvas&, TotalAnalysClass&)> draw;
    QColor mustShow[3];
  };
  const Chart charts[] = {
      {"AnalysisTotalDiagram", [](Canvas& c, TotalAnalysClass& a) {
         CanvasChartSurface s(c);
         DrawTotalDiagram(s, a, true, 1);
       },
       {QColor(128, 0, 0), QColor(128, 128, 255), QColor(192, 192, 192)}},
      {"AnalysisEnergyBeforeAfter", [](Canvas& c, TotalAnalysClass& a) {
         CanvasChartSurface s(c);
         DrawEnergyBeforeAfter(s, a, true, 1);
       },
       {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255)}},
      {"AnalysisCostBeforeAfter", [](Canvas& c, TotalAnalysClass& a) {
         CanvasChartSurface s(c);
         DrawCostBeforeAfter(s, a, true, 1);
       },
       {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255)}},
  };
  struct Language {
    const char* file;
    const char* saving;
    const char* before;
  };
  for (const Language& l : {Language{"svenska", "Besparing [kr/år]", "Före åtgärder"},
                            Language{"english", "Saving [kr/year]", "Before measures"}}) {
    ASSERT_EQ(test::LoadSourceTreeLanguage(l.file), 2);
    for (const Chart& chart : charts) {
      // The draw functions take the analysis by non-const reference, so each chart gets a newly
      // filled one.
      TotalAnalysClass a;
      FillAnalysis(a);
      RecordingCanvas c(12000, 8000);
      // Set before drawing, so that text is measured with Qt's fonts, the same toolkit that paints
      // the picture.
      c.SetFontMetrics(std::make_shared<gui::QtFontMetrics>());
      chart.draw(c, a);
      if (std::string(chart.name) == "AnalysisTotalDiagram") {
        EXPECT_TRUE(HasText(c, l.saving)) << l.file;
      } else {
        // The caption may be split over several operations, so the pieces are joined and just its
        // first four bytes are sought: "Befo" in English, and "För" in Swedish, where ö takes two
        // bytes in UTF-8.
        std::string all;
        for (const CanvasOp& op : c.Ops()) {
          if (const TextOp* t = std::get_if<TextOp>(&op)) all += t->text;
        }
        EXPECT_NE(all.find(std::string(l.before).substr(0, 4)), std::string::npos) << chart.name << " " << l.file;
      }
      const QString file = ChartShots().filePath(QString("%1_%2.png").arg(chart.name, l.file));
      ASSERT_TRUE(SaveShot(gui::RenderPage(c.Page()), file)) << file.toStdString();
      const QImage image(file);
      ASSERT_FALSE(image.isNull()) << file.toStdString();
      // The canvas is 12000 units wide, so 800 pixels means 15 units to a pixel.
      EXPECT_EQ(image.width(), 800);
      for (const QColor& colour : chart.mustShow) {
        // Asking for more than 20 pixels keeps a few stray ones from passing for a bar or a curve.
        EXPECT_GT(PixelsOf(image, colour), 20) << chart.name << " " << l.file << " " << colour.name().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace qn7
