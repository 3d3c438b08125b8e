#include "gui/regulation/sheet_picture_print.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/regulation/requirement_sheet.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr Integer kRequirementSheetPrintTitleText = 7450;
constexpr double kRequirementSheetPictureX = 1.6;
constexpr double kRequirementSheetPictureY = 5.0;
constexpr double kFrameFooterTopCm = 27.9;

// The lines a label prints: its text on one line, or for a wrapping label each paragraph broken
// at the spaces where the next word would pass the room.
std::vector<std::string> LabelLines(const Printer& page, const QLabel& label, double room) {
  if (!label.wordWrap()) return {label.text().simplified().toStdString()};
  std::vector<std::string> lines;
  for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
    std::string line;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const std::string next = line.empty() ? word.toStdString() : line + " " + word.toStdString();
      if (!line.empty() && page.TextWidth(next) > room) {
        lines.push_back(line);
        line = word.toStdString();
      } else {
        line = next;
      }
    }
    if (!line.empty()) lines.push_back(line);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

bool LinesFit(const Printer& page, const std::vector<std::string>& lines, double room, double depth, bool wrapping) {
  for (const std::string& line : lines)
    if (page.TextWidth(line) > room) return false;
  return !wrapping || lines.size() <= 1 || page.TextHeight("Ag") * static_cast<double>(lines.size()) <= depth * 1.05;
}

}  // namespace

void PrintFormTexts(FormAccess& sheet, const char* picture, double xCm, double yCm) {
  auto* window = dynamic_cast<QtFormAccess*>(&sheet);
  if (window == nullptr) return;
  auto* box = qobject_cast<QWidget*>(window->FindControl(ControlId(picture)));
  if (box == nullptr) throw RuntimeError(5, std::string("No picture box ") + picture, "PrintFormTexts");
  constexpr double kTwipsPerCm = 1440 / 2.54;
  const auto cm = [box](double pixels) { return LayoutTwips(pixels, box) / kTwipsPerCm; };
  // The sheet's extent: its lowest or rightmost text may lie past the box, which the window scrolls.
  double width = cm(box->width()), height = cm(box->height());
  for (const QWidget* w : box->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(box) || qobject_cast<const QLabel*>(w) == nullptr) continue;
    const QPoint at = w->mapTo(box, QPoint(0, 0));
    width = std::max(width, cm(at.x() + w->width()));
    height = std::max(height, cm(at.y() + w->height()));
  }
  if (width <= 0 || height <= 0) return;
  // Smaller, keeping its proportions, where the printable area ends first.
  const PrinterProp& p = popt().prints();
  double fit = 1;
  // The frame's room: up to its right line, 0.05 cm inside the area, and above its footer line.
  const double roomX = p.Max_X - 0.05 - xCm, roomY = std::min<double>(p.Max_Y, kFrameFooterTopCm) - yCm;
  if (roomX > 0 && roomX < width) fit = std::min(fit, roomX / width);
  if (roomY > 0 && roomY < height) fit = std::min(fit, roomY / height);
  Printer& page = PrintTarget();
  const CanvasFont before = page.Font();
  const Long ink = page.ForeColor();
  struct Place {
    double x1, y1, x2, y2;  // device units of the page
  };
  const auto place = [&](const QWidget* w) {
    const QPoint at = w->mapTo(box, QPoint(0, 0));
    double x1 = xCm + fit * cm(at.x()), y1 = yCm + fit * cm(at.y());
    double x2 = xCm + fit * cm(at.x() + w->width()), y2 = yCm + fit * cm(at.y() + w->height());
    return Place{DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2)};
  };
  for (QWidget* w : box->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(box) || w->width() <= 0 || w->height() <= 0) continue;
    // A sheet label shows its text in a label that its layout stretches over it, which a hidden
    // box has not laid out yet: the text takes the sheet label's place.
    const QWidget* parent = w->parentWidget();
    const bool inSheetLabel = qobject_cast<QLabel*>(w) != nullptr && parent != nullptr && parent != box &&
                              parent->property("Kind").toString() == QLatin1String("Label") && parent->layout() != nullptr;
    const Place at = place(inSheetLabel ? parent : w);
    auto* frame = qobject_cast<QFrame*>(w);
    if (frame != nullptr && frame->frameShape() != QFrame::NoFrame) {
      if (frame->frameShape() == QFrame::HLine) {
        const double y = (at.y1 + at.y2) / 2;
        page.Line(at.x1, y, at.x2, y, Long{0});
      } else if (frame->frameShape() == QFrame::VLine) {
        const double x = (at.x1 + at.x2) / 2;
        page.Line(x, at.y1, x, at.y2, Long{0});
      } else {
        page.Line(at.x1, at.y1, at.x2, at.y2, Long{0}, LineForm::Box);
      }
    }
    // A shape of the sheet (the band behind a framed row) prints its outline.
    if (w->property("Kind").toString() == QLatin1String("Shape"))
      page.Line(at.x1, at.y1, at.x2, at.y2, Long{0}, LineForm::Box);
    auto* label = qobject_cast<QLabel*>(w);
    if (label == nullptr || label->text().trimmed().isEmpty()) continue;
    CanvasFont font = before;
    font.name = label->font().family().toStdString();
    font.bold = label->font().bold();
    font.italic = label->font().italic();
    font.size = std::max(1.0, label->font().pointSizeF() * fit);
    page.SetFont(font);
    // A wrapping label breaks its lines at spaces as the window does, as many as its height
    // holds; a text that still does not fit gets a smaller font rather than being cut.
    const double room = at.x2 - at.x1, depth = at.y2 - at.y1;
    std::vector<std::string> lines = LabelLines(page, *label, room);
    while (font.size > 4 && !LinesFit(page, lines, room, depth, label->wordWrap())) {
      font.size = std::max(4.0, font.size - 0.5);
      page.SetFont(font);
      lines = LabelLines(page, *label, room);
    }
    const double lineHeight = page.TextHeight("Ag");
    const Qt::Alignment align = label->alignment();
    double y = at.y1;
    if (!(align & Qt::AlignTop)) y = (at.y1 + at.y2 - lineHeight * static_cast<double>(lines.size())) / 2;
    page.SetForeColor(0);
    for (const std::string& line : lines) {
      const double textWidth = page.TextWidth(line);
      double x = at.x1;
      if (align & Qt::AlignRight) x = at.x2 - textWidth;
      if (align & Qt::AlignHCenter) x = (at.x1 + at.x2 - textWidth) / 2;
      page.SetCurrentX(x);
      page.SetCurrentY(y);
      page.Print(line);
      y += lineHeight;
    }
  }
  page.SetFont(before);
  page.SetForeColor(ink);
}

void InstallRequirementSheetPrinting() {
  requirementSheetLinks().PrintSheet = [](FormAccess& sheet) {
    const bool preview = popt().prints().preview;
    if (!preview && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return;
    PrintBlankett(popt().Language().Strings(kRequirementSheetPrintTitleText), 1, std::string(), false);
    PrintFormTexts(sheet, "PicBox", kRequirementSheetPictureX, kRequirementSheetPictureY);
    if (!preview) CurrentPrinter().EndDoc();
  };
}

}  // namespace qn7::gui
