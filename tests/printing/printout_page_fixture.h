#pragma once
// Printout tests: an A4 recording printer in centimetres at scale 1 over the designed printable
// area (page centimetres are printer centimetres), and lookups of the page's texts and boxes by
// text and place.
#include <exception>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "platform/message_box.h"
#include "printing/recording_printer_fixture.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::test {

inline constexpr double kPageTwipsPerCm = 1440.0 / 2.54;

class PrintoutPageTest : public RecordingPrinterTest {
 protected:
  void SetUp() override {
    RecordingPrinterTest::SetUp();
    PrinterProp& p = popt().prints();
    p.Scale_X1 = 1;
    p.Scale_Y1 = 1;
    p.Min_X = 1.4f;
    p.Max_X = 19.7f;
    p.Min_Y = 0;
    p.Max_Y = 28.35f;
    printer_->SetScaleMode(scale_mode::Centimetres);
  }
  // Every op drawn so far: the finished pages of the open document, then the current page.
  std::vector<CanvasOp> PageOps(std::size_t page = 0) const {
    std::vector<std::vector<CanvasOp>> pages;
    for (const CanvasPage& p : printer_->FinishedPages()) pages.push_back(p.ops);
    pages.push_back(printer_->CurrentPage().ops);
    return page < pages.size() ? pages[page] : std::vector<CanvasOp>{};
  }
  std::size_t PageCount() const { return printer_->FinishedPages().size() + 1; }
  // The middle line of a text, cm: cells centre their texts on their own middle line.
  double MiddleY(const TextOp& t) const {
    return (t.at.y + printer_->FontMetrics().LineHeightTwips(t.font) / 2) / kPageTwipsPerCm;
  }
  // The texts of a page that start between x1 and x2 and whose middle line lies between y1 and
  // y2 (cm), in drawing order.
  std::vector<std::string> TextsIn(double x1, double x2, double y1, double y2, std::size_t page = 0) const {
    std::vector<std::string> out;
    for (const CanvasOp& op : PageOps(page))
      if (const auto* t = std::get_if<TextOp>(&op)) {
        const double x = t->at.x / kPageTwipsPerCm, y = MiddleY(*t);
        if (x >= x1 && x < x2 && y >= y1 && y < y2) out.push_back(t->text);
      }
    return out;
  }
  // The one number printed in the rectangle (decimal sign either way); nothing when none is.
  std::optional<double> NumberIn(double x1, double x2, double y1, double y2, std::size_t page = 0) const {
    for (std::string s : TextsIn(x1, x2, y1, y2, page)) {
      for (char& c : s)
        if (c == ',') c = '.';
      try {
        std::size_t used = 0;
        const double v = std::stod(s, &used);
        if (used == s.size()) return v;
      } catch (const std::exception&) {
      }
    }
    return std::nullopt;
  }
  // Where a text starts, cm; nothing when it is not on the page.
  std::optional<CanvasPoint> WhereIs(const std::string& text, std::size_t page = 0) const {
    for (const CanvasOp& op : PageOps(page))
      if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text == text)
        return CanvasPoint{t->at.x / kPageTwipsPerCm, t->at.y / kPageTwipsPerCm};
    return std::nullopt;
  }
  int CountOf(const std::string& text, std::size_t page = 0) const {
    int n = 0;
    for (const CanvasOp& op : PageOps(page))
      if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text == text) ++n;
    return n;
  }
  // Filled boxes in a colour, cm.
  std::vector<CanvasRect> FilledBoxes(Long colour, std::size_t page = 0) const {
    std::vector<CanvasRect> out;
    for (const CanvasOp& op : PageOps(page))
      if (const auto* r = std::get_if<RectOp>(&op);
          r != nullptr && r->brush.style == fill_style::Solid && r->brush.colour == colour)
        out.push_back(CanvasRect{r->rect.left / kPageTwipsPerCm, r->rect.top / kPageTwipsPerCm,
                                 r->rect.right / kPageTwipsPerCm, r->rect.bottom / kPageTwipsPerCm});
    return out;
  }
  ScriptedMessageBoxes boxes_;
};

}  // namespace qn7::test
