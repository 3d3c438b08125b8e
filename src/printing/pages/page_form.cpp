/*
 * Lays out page forms from a design list and draws their blocks from the state of the form's
 * controls. AddPageFormControls copies the design into the form once, after which a page's
 * routines may change captions, values and visibility there. DrawPageBlock and DrawPageControls
 * then walk the same list again, taking order, kind and frame from the design and place, text,
 * colour and state from the form. Form and design must therefore match by name and index. Text is
 * measured on a canvas whose font has to be set beforehand, so each caller sets size and weight
 * before wrapping.
 */
#include "printing/pages/page_form.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qn7 {

namespace {

constexpr Long kPageGreyText = 0x00808080;  // a disabled control's ink
constexpr double kPageBoxSize = 195;        // a check box's square, twips (13 screen pixels)
constexpr double kPageRadioRadius = 90;
constexpr double kPageCaptionIndent = 255;  // from a box's left edge to its caption
constexpr double kPageHatchStep = 120;      // twips between a band's diagonals
constexpr double kPagePixelTwips = 15;      // a block's image pixel

// Compares the letters, since `kind` is a bare pointer and equal literals need not share an
// address.
bool PageKindIs(const PageFormElement& e, std::string_view kind) { return std::string_view(e.kind) == kind; }

// A word wider than the column is broken between its letters (never inside a UTF-8 letter), so
// that no part of it runs into the next column.
std::string BreakOverlongWord(const Canvas& canvas, std::string word, double width, std::vector<std::string>& lines) {
  // Each pass splits off the longest beginning that fits. With room for four letters of equal
  // width, "abcdefghij" adds "abcd" and "efgh" to the lines and returns "ij".
  while (word.size() > 1 && canvas.TextWidth(word) > width) {
    std::size_t cut = 0;
    for (std::size_t k = 1; k < word.size(); ++k) {
      // Bytes of the form 10xxxxxx continue a UTF-8 letter, so a cut is tried only in front of a
      // letter's first byte.
      if ((static_cast<unsigned char>(word[k]) & 0xC0) == 0x80) continue;
      if (canvas.TextWidth(word.substr(0, k)) > width) break;
      cut = k;
    }
    if (cut == 0) {  // not even one letter fits: one letter a line
      cut = 1;
      while (cut < word.size() && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) ++cut;
    }
    // A single letter of several bytes may be wider than the column. It is returned whole, as
    // cutting here would leave an empty rest.
    if (cut >= word.size()) break;
    lines.push_back(word.substr(0, cut));
    word.erase(0, cut);
  }
  // The rest is not added to the lines, because the next word may still fit behind it.
  return word;
}

// The first line is drawn even in a box lower than one line; later ones only when they fit whole.
// At a line height of 200 and a box height of 500, two lines are drawn, as the third would end at
// 600.
void PageText(RecordingCanvas& canvas, const std::string& text, double left, double top, double width, double height,
              int align) {
  const double lineHeight = canvas.TextHeight("Ag");
  double y = top;
  for (const std::string& line : PageWrappedLines(canvas, text, width)) {
    if (y > top && y + lineHeight > top + height) break;  // what does not fit is cut off
    const double w = canvas.TextWidth(line);
    double x = left;
    if (align == kPageAlignRight) x = left + width - w;
    if (align == kPageAlignCentre) x = left + (width - w) / 2;
    canvas.SetCurrentX(x);
    canvas.SetCurrentY(y);
    canvas.Print(line, PrintEnd::SameLine);
    y += lineHeight;
  }
}

}  // namespace

// Collects words in an open line until the next one would pass the width. The result holds at
// least one line, an empty one for empty text, and PageCaptionExtraHeight relies on that when it
// subtracts one from the count.
std::vector<std::string> PageWrappedLines(const Canvas& canvas, const std::string& text, double width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i <= text.size()) {
    const std::size_t space = text.find(' ', i);
    const std::size_t end = space == std::string::npos ? text.size() : space;
    const std::string word = text.substr(i, end - i);
    const std::string joined = line.empty() ? word : line + " " + word;
    if (!line.empty() && canvas.TextWidth(joined) > width) {
      lines.push_back(line);
      // The full line is stored first, because the broken word adds its own pieces to the same
      // list and they must follow it.
      line = BreakOverlongWord(canvas, word, width, lines);
    } else if (line.empty()) {
      line = BreakOverlongWord(canvas, word, width, lines);
    } else {
      line = joined;
    }
    if (space == std::string::npos) break;
    i = space + 1;
  }
  lines.push_back(line);
  return lines;
}

// Measures on a canvas of its own, so the form is only read. A caption wrapping to three lines
// gives two line heights, one that fits on a single line gives 0.
double PageCaptionExtraHeight(const MapFormLayout& form, const ControlId& id) {
  RecordingCanvas canvas(form.Width(id), form.Height(id));
  canvas.Scale();
  canvas.SetFontSize(form.FontSize(id));
  canvas.SetFontBold(form.FontBold(id));
  const std::size_t lines = PageWrappedLines(canvas, form.Caption(id), form.Width(id)).size();
  return static_cast<double>(lines - 1) * canvas.TextHeight("Ag");
}

void FitPageCaptionFont(MapFormLayout& form, const ControlId& id, double smallestPoints) {
  RecordingCanvas canvas(form.Width(id), form.Height(id));
  canvas.Scale();
  canvas.SetFontBold(form.FontBold(id));
  // A size that fails stores the next smaller one, so on return the form already holds the size
  // that fitted. From 12 down to 8.5 it tries 12, 11, 10 and 9, then leaves 8.5 without measuring
  // it. A font already at or below the limit stays as it is.
  for (double points = form.FontSize(id); points > smallestPoints; points -= 1.0) {
    canvas.SetFontSize(points);
    const double lines = static_cast<double>(PageWrappedLines(canvas, form.Caption(id), form.Width(id)).size());
    if (lines * canvas.TextHeight("Ag") <= form.Height(id)) return;
    form.SetFontSize(id, std::max(smallestPoints, points - 1.0));
  }
}

// Only the pointer of `kind` is kept, so it must outlive the element, as a string literal does.
// Font, colours, frame and line width stay at the structure's defaults.
PageFormElement MakePageElement(const char* kind, std::string block, std::string name, int index, double left,
                                double top, double width, double height, std::string caption, std::string tag,
                                int align) {
  PageFormElement e;
  e.kind = kind;
  e.block = std::move(block);
  e.name = std::move(name);
  e.index = index;
  e.left = left;
  e.top = top;
  e.width = width;
  e.height = height;
  e.caption = std::move(caption);
  e.tag = std::move(tag);
  e.align = align;
  e.transparent = PageKindIs(e, "Label");
  return e;
}

void AddPageFormControls(MapFormLayout& form, const std::vector<PageFormElement>& design) {
  for (const PageFormElement& e : design) {
    MapFormAccess::Control& c = form.Add(e.name, e.kind, e.index);
    c.caption = e.caption;
    c.tag = e.tag;
    c.visible = e.visible;
    c.fontSize = e.fontSize;
    c.backColor = e.backColour;
    MapFormLayout::Look& look = form.LookOf(ControlId(e.name, e.index));
    look.left = e.left;
    look.top = e.top;
    look.width = e.width;
    look.height = e.height;
    look.bold = e.bold;
    look.alignment = e.align == kPageAlignRight ? kAlignRight : e.align == kPageAlignCentre ? kAlignCenter : kAlignLeft;
    look.foreColor = e.foreColour;
    // The fill colour is what DrawPageControls paints grounds and shapes with.
    look.fillColor = e.backColour;
    look.backStyle = e.transparent ? kBackTransparent : kBackOpaque;
  }
}

Picture DrawPageBlock(const MapFormLayout& form, const std::vector<PageFormElement>& design, std::string_view block,
                      double widthTwips, double heightTwips) {
  RecordingCanvas canvas(widthTwips, heightTwips);
  canvas.Line(0, 0, widthTwips, heightTwips, kColourWhite, LineForm::FilledBox);
  DrawPageControls(canvas, form, design, block);
  return canvas.Snapshot();
}

void DrawPageControls(RecordingCanvas& canvas, const MapFormLayout& form, const std::vector<PageFormElement>& design,
                      std::string_view block) {
  canvas.Scale();
  for (const PageFormElement& e : design) {
    if (e.block != block) continue;
    const ControlId id(e.name, e.index);
    if (!form.Visible(id)) continue;
    double left = form.Left(id);
    double top = form.Top(id);
    // Shapes, lines and bands have no Enabled.
    const bool drawing = PageKindIs(e, "Shape") || PageKindIs(e, "Line") || PageKindIs(e, "Hatch");
    bool enabled = drawing || form.Enabled(id);
    // The frame's place is added to the control's: 120 inside a frame at 300 is drawn at 420. Only
    // this one level is followed.
    if (!e.frame.empty()) {
      const ControlId frame(e.frame, e.frameIndex);
      if (!form.Visible(frame)) continue;
      left += form.Left(frame);
      top += form.Top(frame);
      enabled = enabled && (drawing || form.Enabled(frame));
    }
    const double width = form.Width(id);
    const double height = form.Height(id);
    if (PageKindIs(e, "Shape")) {
      // The fill goes first, as it would otherwise cover the border.
      canvas.Line(left, top, left + width, top + height, form.FillColor(id), LineForm::FilledBox);
      canvas.Line(left, top, left + width, top + height, kColourBlack, LineForm::Box);
      continue;
    }
    if (PageKindIs(e, "Line")) {
      // Pixels of the block's image at 15 twips: a width of n pixels is n x 15 twips.
      canvas.SetDrawWidth(1);
      const double w = e.lineWidth * kPagePixelTwips;
      if (e.lineWidth <= 1) {
        canvas.Line(e.left, e.top, e.width, e.height, static_cast<Long>(form.ForeColor(id)));
        continue;
      }
      // A broad line as a filled band along it.
      const double dx = e.width - e.left;
      const double dy = e.height - e.top;
      const double length = std::sqrt(dx * dx + dy * dy);
      // Two coinciding end points give no direction, and the divisions below would be by zero.
      if (length <= 0) continue;
      // (nx, ny) stands at right angles to the line and is half its breadth long. From (0, 0) to
      // (300, 400) at 4 pixels, w is 60 and length 500, which gives (-24, 18), 30 twips long.
      const double nx = -dy / length * w / 2;
      const double ny = dx / length * w / 2;
      // The corners run round the band, along one side and back along the other, so the outline
      // does not cross itself.
      const CanvasPoint band[] = {{e.left + nx, e.top + ny}, {e.width + nx, e.height + ny},
                                  {e.width - nx, e.height - ny}, {e.left - nx, e.top - ny}};
      canvas.SetFillStyle(fill_style::Solid);
      canvas.SetFillColor(static_cast<Long>(form.ForeColor(id)));
      canvas.Polygon(band, static_cast<Long>(form.ForeColor(id)));
      // Circles take the fill style too, so a solid one left standing would fill the open ring of
      // a later option button.
      canvas.SetFillStyle(fill_style::Transparent);
      continue;
    }
    if (PageKindIs(e, "Hatch")) {
      // The diagonals start a full height left of the band so that its upper left part is covered
      // as well; the clip cuts off what sticks out on both sides.
      canvas.SetClip(left, top, left + width, top + height);
      canvas.SetDrawWidth(1);
      // Rising to the right: from the lower edge up at 45 degrees, one every 120 twips.
      for (double x0 = left - height; x0 < left + width; x0 += kPageHatchStep)
        canvas.Line(x0, top + height, x0 + height, top, static_cast<Long>(form.ForeColor(id)));
      canvas.ClearClip();
      continue;
    }
    const Long ink = enabled ? static_cast<Long>(form.ForeColor(id)) : kPageGreyText;
    canvas.SetFontSize(form.FontSize(id));
    canvas.SetFontBold(form.FontBold(id));
    canvas.SetForeColor(ink);
    canvas.SetFontTransparent(true);
    canvas.SetClip(left, top, left + width, top + height);
    // A frame gets no ground, which would wipe out controls inside it that the design lists
    // earlier.
    if (form.BackStyle(id) == kBackOpaque && !PageKindIs(e, "Frame"))
      canvas.Line(left, top, left + width, top + height, form.FillColor(id), LineForm::FilledBox);
    const std::string caption = form.Caption(id);
    const int align = form.Alignment(id) == kAlignRight ? kPageAlignRight
                      : form.Alignment(id) == kAlignCenter ? kPageAlignCentre
                                                           : kPageAlignLeft;
    if (PageKindIs(e, "Label")) {
      PageText(canvas, caption, left, top, width, height, align);
    } else if (PageKindIs(e, "ValueBox")) {
      // One pixel (15 twips) short of the full size, so that the right and lower edges stay inside
      // the clip.
      canvas.Line(left, top, left + width - 15, top + height - 15, kColourWhite, LineForm::FilledBox);
      canvas.Line(left, top, left + width - 15, top + height - 15, ink, LineForm::Box);
      PageText(canvas, caption, left + 30, top + 15, width - 60, height - 15, kPageAlignCentre);
    } else if (PageKindIs(e, "CheckBox")) {
      // Centred on the control's height: at 255 twips the box begins 30 below the top.
      const double by = top + (height - kPageBoxSize) / 2;
      canvas.Line(left, by, left + kPageBoxSize, by + kPageBoxSize, kColourWhite, LineForm::FilledBox);
      canvas.Line(left, by, left + kPageBoxSize, by + kPageBoxSize, ink, LineForm::Box);
      // Every value but 0 shows the tick.
      if (form.Value(id) != 0) {
        canvas.Line(left + 40, by + 100, left + 80, by + 150, ink);
        canvas.Line(left + 80, by + 150, left + 160, by + 45, ink);
      }
      PageText(canvas, caption, left + kPageCaptionIndent, top, width - kPageCaptionIndent, height, kPageAlignLeft);
    } else if (PageKindIs(e, "OptionButton")) {
      const double cx = left + kPageRadioRadius;
      const double cy = top + height / 2;
      canvas.Circle(cx, cy, kPageRadioRadius, ink);
      if (form.Value(id) != 0) {
        canvas.SetFillStyle(fill_style::Solid);
        canvas.SetFillColor(ink);
        canvas.Circle(cx, cy, kPageRadioRadius / 2, ink);
        canvas.SetFillStyle(fill_style::Transparent);
      }
      PageText(canvas, caption, left + kPageCaptionIndent, top, width - kPageCaptionIndent, height, kPageAlignLeft);
    } else if (PageKindIs(e, "Frame")) {
      // The border's upper edge runs through the middle of the caption's line.
      const double half = canvas.TextHeight("Ag") / 2;
      canvas.Line(left, top + half, left + width - 15, top + height - 15, ink, LineForm::Box);
      const double w = canvas.TextWidth(caption);
      // Blanks the border behind the caption, so it must come after the border and before the
      // text. It leaves 30 twips free on either side of the caption.
      canvas.Line(left + 90, top, left + 150 + w, top + 2 * half, kColourWhite, LineForm::FilledBox);
      PageText(canvas, caption, left + 120, top, width - 120, height, kPageAlignLeft);
    }
    // Shapes and lines set no clip themselves and would be cut by one left over from this control.
    canvas.ClearClip();
  }
}

}  // namespace qn7
