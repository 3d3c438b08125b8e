/*
 * Builds the page of one horizon from separate pictures placed by centimetre positions.
 * PrintHorizonPage first lets DRAW_ fill the print form's pictures, since HorizonPrintPictureOf
 * later takes snapshots of them, and has the printer ready before the first output. The table
 * head, each row and the captions are recorded on canvases of their own, and HorizonPrintPicture
 * puts each picture on the page.
 */
#include "printing/horizon_print_page.h"

#include <array>
#include <string>

#include "model/shading/horizon_window.h"
#include "model/shading/shading_factor.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/print_job.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// 1440 twips and 2.54 cm both make an inch, which gives about 566.9 twips a centimetre.
constexpr double kHorizonPrintTwipsPerCm = 1440.0 / 2.54;
constexpr double kHorizonPrintFontPoints = 7.0;
// The table: 18 cm wide; Nr, Namn, then five columns of the start and five of the stop side.
constexpr double kHorizonPrintTableWidthCm = 18.0;
constexpr double kHorizonPrintNameLeftCm = 0.7;
constexpr double kHorizonPrintFirstValueLeftCm = 3.5;
// Column k starts at 3.5 + 1.45 * k, so the tenth, k = 9, starts at 16.55 and has 1.45 left before
// the table's 18 cm edge.
constexpr double kHorizonPrintValueStepCm = 1.45;
constexpr double kHorizonPrintHeaderHeightCm = 1.0;
constexpr double kHorizonPrintColumnHeaderTopCm = 0.45;
// Counted from 23.0 this reaches 28.4, past the lower results, which end at 26.3 + 1.9 = 28.2.
constexpr double kHorizonPrintSmallDiagramHeightCm = 5.4;

// Swedish and English, by the program's language: the start and stop groups, the part's number
// and its name.
constexpr std::array<std::array<const char*, 2>, 4> kHorizonPrintGroupColumns = {
    {{"Start", "Start"}, {"Stopp", "Stop"}, {"Nr", "No."}, {"Namn", "Name"}}};
constexpr std::array<std::array<const char*, 2>, 5> kHorizonPrintSideColumns = {{{"Vinkel", "Angle"},
                                                                               {"Högvinkel", "HighAngle"},
                                                                               {"HögTäthet", "HighDensity"},
                                                                               {"LågVinkel", "LowAngle"},
                                                                               {"LågTäthet", "LowDensity"}}};

double HorizonPrintTwips(double cm) { return cm * kHorizonPrintTwipsPerCm; }

double HorizonPrintValueLeft(int column) { return kHorizonPrintFirstValueLeftCm + kHorizonPrintValueStepCm * column; }

void HorizonPrintText(Canvas& canvas, double xCm, double yCm, const std::string& text) {
  canvas.SetCurrentX(HorizonPrintTwips(xCm));
  canvas.SetCurrentY(HorizonPrintTwips(yCm));
  canvas.Print(text, PrintEnd::SameLine);
}

// A picture of its own, in twips, with the table's font.
struct HorizonPrintSheet {
  HorizonPrintSheet(double widthCm, double heightCm) : canvas(HorizonPrintTwips(widthCm), HorizonPrintTwips(heightCm)) {
    canvas.SetFontSize(kHorizonPrintFontPoints);
  }
  RecordingCanvas canvas;
};

Picture HorizonPrintTableHeader() {
  HorizonPrintSheet header(kHorizonPrintTableWidthCm, kHorizonPrintHeaderHeightCm);
  RecordingCanvas& c = header.canvas;
  const std::size_t language = IsEnglishLanguage() ? 1 : 0;
  HorizonPrintText(c, HorizonPrintValueLeft(0), 0, kHorizonPrintGroupColumns[0][language]);
  HorizonPrintText(c, HorizonPrintValueLeft(5), 0, kHorizonPrintGroupColumns[1][language]);
  HorizonPrintText(c, 0, kHorizonPrintColumnHeaderTopCm, kHorizonPrintGroupColumns[2][language]);
  HorizonPrintText(c, kHorizonPrintNameLeftCm, kHorizonPrintColumnHeaderTopCm, kHorizonPrintGroupColumns[3][language]);
  // Both sides carry the same five heads; side 1 begins at column 5, at 3.5 + 1.45 * 5 = 10.75,
  // where the stop group's head also stands.
  for (int side = 0; side < 2; ++side) {
    for (int k = 0; k < 5; ++k) {
      HorizonPrintText(c, HorizonPrintValueLeft(side * 5 + k), kHorizonPrintColumnHeaderTopCm,
                       kHorizonPrintSideColumns[static_cast<std::size_t>(k)][language]);
    }
  }
  return c.Snapshot();
}

Picture HorizonPrintRow(Integer nr, const ShadingFactorData& part) {
  HorizonPrintSheet row(kHorizonPrintTableWidthCm, kHorizonPrintRowStepCm);
  RecordingCanvas& c = row.canvas;
  HorizonPrintText(c, 0, 0, CStr(nr));
  HorizonPrintText(c, kHorizonPrintNameLeftCm, 0, part.Name);
  // The order must follow kHorizonPrintSideColumns, start side first. Only the position ties a
  // value to its head, so a swapped pair would print under the wrong heads without any error.
  const std::array<Single, 10> values = {part.AngleLow,     part.TopAngleLow,  part.OpacTopAngleLow,
                                         part.BottomAngleLow, part.OpacBottomAngleLow, part.AngleHigh,
                                         part.TopAngleHigh, part.OpacTopAngleHigh, part.BottomAngleHigh,
                                         part.OpacBottomAngleHigh};
  for (int k = 0; k < 10; ++k) HorizonPrintText(c, HorizonPrintValueLeft(k), 0, HorizonPrintNumber(values[static_cast<std::size_t>(k)]));
  return c.Snapshot();
}

// The picture box's drawing with the labels it holds.
Picture HorizonPrintPictureOf(HorizonWindow& page, const ControlId& id, bool withLabels) {
  // The pointer cast gives null for a canvas of another type; HorizonPrintPicture then skips the
  // empty picture returned.
  auto* drawn = dynamic_cast<RecordingCanvas*>(&page.Picture(id));
  if (drawn == nullptr) return {};
  if (!withLabels) return drawn->Snapshot();
  // The labels go on a copy of the same size, so the form's own drawing is left as DRAW_ made it.
  RecordingCanvas composed(drawn->WidthTwips(), drawn->HeightTwips());
  composed.PaintPicture(drawn->Snapshot(), 0, 0);
  composed.SetFontSize(kHorizonPrintFontPoints);
  FormAccess& form = page.Form();
  // Summer at the left end of the chart, winter at the right; each label's Top is in the
  // picture's scale, which DRAW_ set.
  const auto labelY = [&](const char* name) {
    const Canvas& scaled = *drawn;
    // Converted by the drawn picture, because the composed canvas is addressed in twips and was
    // not given DRAW_'s scale.
    return scaled.ToTwipsY(page.LabelTop(ControlId(name, id.index)));
  };
  const std::string summer = form.HasControl(ControlId("SomV", id.index)) ? form.Caption(ControlId("SomV", id.index)) : "";
  const std::string winter = form.HasControl(ControlId("VinV", id.index)) ? form.Caption(ControlId("VinV", id.index)) : "";
  composed.SetCurrentX(60);
  composed.SetCurrentY(labelY("SomV"));
  composed.Print(summer, PrintEnd::SameLine);
  // Keeps the same 60 twips from the right edge as the summer text from the left: in a picture
  // 1928 wide, a text of 300 starts at 1568. The width depends on the font, so the font size must
  // be set before this.
  composed.SetCurrentX(composed.WidthTwips() - 60 - composed.TextWidth(winter));
  composed.SetCurrentY(labelY("VinV"));
  composed.Print(winter, PrintEnd::SameLine);
  return composed.Snapshot();
}

Picture HorizonPrintSmallDiagram() {
  HorizonPrintSheet small(kHorizonPrintTableWidthCm, kHorizonPrintSmallDiagramHeightCm);
  for (int i = 0; i < 10; ++i) {
    // Page positions are turned into positions on this sheet by taking off its corner: i = 7 gives
    // 1.8 + 3.7 * 2 - 1.6 = 7.6 across and 26.3 - 23 = 3.3 down, with the caption 0.45 higher at
    // 2.85.
    const double left = kHorizonPrintResultLeftCm + kHorizonPrintResultStepCm * (i % 5) - kHorizonPrintLeftCm;
    const double resultTop = (i < 5 ? kHorizonPrintDirectTopCm : kHorizonPrintDiffuseTopCm) - kHorizonPrintSmallDiagramTopCm;
    HorizonPrintText(small.canvas, left, resultTop - 0.45,
                     kHorizonFactorCaptions[static_cast<std::size_t>(i)][IsEnglishLanguage() ? 1 : 0]);
  }
  return small.canvas.Snapshot();
}

// A picture at its natural size; preview slot 1, as every picture of this page.
void HorizonPrintPicture(const Picture& picture, double xCm, double yCm) {
  if (picture.IsEmpty()) return;
  double width = 0, height = 0;
  PrintPictureBox(picture, xCm, yCm, 1, width, height);
}

}  // namespace

std::string HorizonPrintNumber(Single value) { return value < 0 ? CStr(value) : " " + CStr(value); }

void PrintHorizonPage(HorizonWindow& page, ShadingFactor& horizon, Integer coarse) {
  // The form is drawn even when PreparePrinter then fails and nothing is printed. In preview or
  // inside a job the test below stops early and PreparePrinter is not called.
  horizon.DRAW_(page, coarse);
  // Inside a job the printer is already prepared and its document open.
  if (!popt().prints().preview && !InPrintJob() && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor))
    return;
  // The empty subtitle counts as given, so the name takes the upper half of a split title cell.
  PrintBlankett(horizon.Name, 1, std::string(), false);
  HorizonPrintPicture(HorizonPrintTableHeader(), kHorizonPrintLeftCm, kHorizonPrintHeaderTopCm);
  // Rows are never moved to another page: from part 18 on they reach the diagram.
  const Integer last = horizon.NrOfPart();
  for (Integer i = 0; i <= last; ++i) {
    const Picture row = HorizonPrintRow(i, *horizon.Part(i));
    // Events run once the row's picture is made, so handling one does not alter the text of this
    // row.
    page.DoEvents();
    HorizonPrintPicture(row, kHorizonPrintLeftCm, kHorizonPrintFirstRowTopCm + kHorizonPrintRowStepCm * i);
  }
  HorizonPrintPicture(HorizonPrintPictureOf(page, ControlId("DRW"), false), kHorizonPrintLeftCm,
                      kHorizonPrintDiagramTopCm);
  // Goes before the result pictures, which lie within its area and so land on top of it.
  HorizonPrintPicture(HorizonPrintSmallDiagram(), kHorizonPrintLeftCm, kHorizonPrintSmallDiagramTopCm);
  // Result(i) and Result(i + 5) share a column, direct factor above and diffuse below, matching
  // the order of kHorizonFactorCaptions.
  for (int i = 0; i <= 4; ++i) {
    const double x = kHorizonPrintResultLeftCm + kHorizonPrintResultStepCm * i;
    HorizonPrintPicture(HorizonPrintPictureOf(page, ControlId("Result", i), true), x, kHorizonPrintDirectTopCm);
    HorizonPrintPicture(HorizonPrintPictureOf(page, ControlId("Result", i + 5), true), x,
                        kHorizonPrintDiffuseTopCm);
  }
}

}  // namespace qn7
