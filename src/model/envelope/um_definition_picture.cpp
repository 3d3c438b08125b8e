#include "model/envelope/um_definition_picture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "runtime/types.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr double kUmDefinitionMargin = 120;      // twips on every side
constexpr double kUmDefinitionLineSpacing = 1.4;  // line pitch over the text height
constexpr double kUmDefinitionReferenceSize = 10;
constexpr double kUmDefinitionLargestSize = 12;
constexpr double kUmDefinitionSmallestSize = 1;
constexpr int kUmDefinitionHeadings = 2;

CanvasFont UmDefinitionFont(double size, bool heading) {
  CanvasFont font;
  font.name = "Arial";
  font.size = size;
  font.bold = heading;
  return font;
}

}  // namespace

std::vector<std::string> UmDefinitionLines() {
  const auto text = [](Integer n) { return popt().Language().Strings(n); };
  // The symbols stand before their texts: the language files' code page has no Greek letters.
  return {
      text(9746),
      "Um = (Σ Ui·Ai + Σ lk·ψk + Σ χj) / Aom   [W/m²·K]",
      "",
      "Ui   " + text(9747),
      "Ai   " + text(9748),
      "ψk   " + text(9749),
      "lk   " + text(9750),
      "χj   " + text(9751),
      "Aom  " + text(9834),
  };
}

void DrawUmDefinition(Canvas& picture) {
  picture.Cls();
  picture.Scale();
  const double width = picture.WidthTwips() - 2 * kUmDefinitionMargin;
  const double height = picture.HeightTwips() - 2 * kUmDefinitionMargin;
  if (width <= 0 || height <= 0) return;
  const std::vector<std::string> lines = UmDefinitionLines();

  // Measured at a reference size, then scaled so that the widest line and all the lines fit.
  double widest = 0;
  double lineHeight = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    picture.SetFont(UmDefinitionFont(kUmDefinitionReferenceSize, i < kUmDefinitionHeadings));
    widest = std::max(widest, picture.TextWidthTwips(lines[i]));
    lineHeight = std::max(lineHeight, picture.TextHeightTwips("Ag"));
  }
  const double pitch = lineHeight * kUmDefinitionLineSpacing;
  const double fit = std::min(width / widest, height / (pitch * static_cast<double>(lines.size()) - pitch + lineHeight));
  double size = std::clamp(kUmDefinitionReferenceSize * fit, kUmDefinitionSmallestSize, kUmDefinitionLargestSize);
  // Text does not grow quite in proportion to its size: the widest line is measured again.
  const auto widestAt = [&](double points) {
    double w = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      picture.SetFont(UmDefinitionFont(points, i < kUmDefinitionHeadings));
      w = std::max(w, picture.TextWidthTwips(lines[i]));
    }
    return w;
  };
  for (int step = 0; step < 8 && size > kUmDefinitionSmallestSize; ++step) {
    const double w = widestAt(size);
    if (w <= width) break;
    size = std::max(kUmDefinitionSmallestSize, size * width / w * 0.98);
  }
  const double scale = size / kUmDefinitionReferenceSize;

  double y = kUmDefinitionMargin;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty()) {
      picture.SetFont(UmDefinitionFont(size, i < kUmDefinitionHeadings));
      picture.SetCurrentX(kUmDefinitionMargin);
      picture.SetCurrentY(y);
      picture.Print(lines[i]);
    }
    y += pitch * scale;
  }
}

}  // namespace qn7
