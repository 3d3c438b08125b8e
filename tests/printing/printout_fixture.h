#pragma once
// Printout tests: a recording A4 printer whose page centimetres are printer centimetres (scale 1,
// the designed page's printable area), and look-ups of the texts and boxes on its pages by text
// and place.
#include <exception>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "platform/message_box.h"
#include "printing/print_target.h"
#include "printing/recording_printer_fixture.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::test {

inline constexpr double kPrintoutTwipsPerCm = 1440.0 / 2.54;

// The texts of a page with those of its pictures at their place on it (pictures at their
// natural size).
inline std::vector<TextOp> TextsWithPictures(const CanvasPage& page) {
  std::vector<TextOp> texts;
  for (const CanvasOp& op : page.ops) {
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(*t);
    const auto* p = std::get_if<PictureOp>(&op);
    if (p == nullptr || !p->picture || !p->picture->drawing) continue;
    for (const CanvasOp& inner : p->picture->drawing->ops) {
      if (const auto* t = std::get_if<TextOp>(&inner)) {
        TextOp moved = *t;
        moved.at.x += p->at.x;
        moved.at.y += p->at.y;
        texts.push_back(moved);
      }
    }
  }
  return texts;
}

class PrintoutTest : public RecordingPrinterTest {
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
    p.preview = false;
    printer_->SetScaleMode(scale_mode::Centimetres);
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = "svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // Every page printed so far: the finished ones, then the open one when it holds anything.
  std::vector<CanvasPage> Pages() const {
    std::vector<CanvasPage> pages;
    for (const CanvasDocument& d : printer_->Documents()) pages.insert(pages.end(), d.pages.begin(), d.pages.end());
    pages.insert(pages.end(), printer_->FinishedPages().begin(), printer_->FinishedPages().end());
    if (!printer_->CurrentPage().ops.empty()) pages.push_back(printer_->CurrentPage());
    return pages;
  }
  static std::vector<TextOp> TextsOn(const CanvasPage& page) {
    std::vector<TextOp> out;
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
    return out;
  }
  // The texts equal to `text` on the page whose start lies in the cell [x, x + w] × [y, y + h] cm
  // (a cell's text starts a small margin in from its left edge, within its height).
  static int CountIn(const CanvasPage& page, const std::string& text, double x, double y, double w, double h) {
    int n = 0;
    for (const TextOp& t : TextsOn(page)) {
      const double tx = t.at.x / kPrintoutTwipsPerCm, ty = t.at.y / kPrintoutTwipsPerCm;
      if (t.text == text && tx >= x - 0.02 && tx <= x + w && ty >= y - 0.02 && ty <= y + h) ++n;
    }
    return n;
  }
  static bool HasText(const CanvasPage& page, const std::string& text) {
    for (const TextOp& t : TextsOn(page))
      if (t.text == text) return true;
    return false;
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
    return (t.at.y + printer_->FontMetrics().LineHeightTwips(t.font) / 2) / kPrintoutTwipsPerCm;
  }
  // The texts of a page that start between x1 and x2 and whose middle line lies between y1 and
  // y2 (cm), in drawing order.
  std::vector<std::string> TextsIn(double x1, double x2, double y1, double y2, std::size_t page = 0) const {
    std::vector<std::string> out;
    for (const CanvasOp& op : PageOps(page))
      if (const auto* t = std::get_if<TextOp>(&op)) {
        const double x = t->at.x / kPrintoutTwipsPerCm, y = MiddleY(*t);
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
        return CanvasPoint{t->at.x / kPrintoutTwipsPerCm, t->at.y / kPrintoutTwipsPerCm};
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
        out.push_back(CanvasRect{r->rect.left / kPrintoutTwipsPerCm, r->rect.top / kPrintoutTwipsPerCm,
                                 r->rect.right / kPrintoutTwipsPerCm, r->rect.bottom / kPrintoutTwipsPerCm});
    return out;
  }
  ScriptedMessageBoxes boxes_;
};

}  // namespace qn7::test
