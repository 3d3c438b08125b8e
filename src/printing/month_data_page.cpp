#include "printing/month_data_page.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/form_layout.h"
#include "printing/pages/page_form.h"
#include "results/monthly/month_data.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

struct Offset {
  double x = 0, y = 0;
};

// The letters of a letter-spaced caption ("V Ä R M E"), a multi-byte letter kept whole.
std::vector<std::string> Letters(const std::string& caption) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < caption.size();) {
    std::size_t n = 1;
    const auto c = static_cast<unsigned char>(caption[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    if (caption[i] != ' ') out.push_back(caption.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

Picture MonthDataPicture(FormAccess& printForm, const char* pictureBox, double maxWidthTwips) {
  FormLayout& layout = LayoutOf(printForm);
  double width = layout.Width(pictureBox);
  if (maxWidthTwips > 0) width = std::min(width, maxWidthTwips);
  // Containers inside the picture box and where they stand in it.
  std::map<std::string, Offset> inside = {{pictureBox, {}}};
  // Where the first column of figures (the year's) starts: a row's caption ends before it.
  double firstFigure = -1;
  {
    std::map<std::string, Offset> places = inside;
    for (const MonthControlDesign& s : MonthControls(MonthWindowKind::Print)) {
      const auto parent = places.find(s.parent);
      if (parent == places.end()) continue;
      const ControlId id(s.name, s.index);
      const double x = parent->second.x + layout.Left(id);
      if (s.kind == "Frame") places[s.name] = {x, parent->second.y + layout.Top(id)};
      if (s.name == "MyLabel" && s.index == 0) firstFigure = x;
    }
  }
  RecordingCanvas measure(width, layout.Height(pictureBox));
  measure.SetFontSize(8);
  const double lineHeight = measure.TextHeightTwips("Ag");
  // A row's caption (a unit's name with its use, as the user named it) wraps inside the room
  // before the figures; the row grows by the lines it takes, and what stands below moves down.
  struct Wrapped {
    std::vector<std::string> lines;
    double top = 0;    // the row's top in the picture
    double extra = 0;  // twips the row grows by
  };
  std::map<std::string, Wrapped> wrapped;  // by "name/index"
  const auto key = [](const MonthControlDesign& s) { return s.name + "/" + std::to_string(s.index); };
  for (const MonthControlDesign& s : MonthControls(MonthWindowKind::Print)) {
    if (s.name != "Desc_E" || s.parent != pictureBox) continue;
    const ControlId id(s.name, s.index);
    if (!printForm.Visible(id)) continue;
    const double x = layout.Left(id);
    double room = layout.Width(id);
    if (firstFigure > 0 && x < firstFigure && x + room > firstFigure - 60) room = firstFigure - 60 - x;
    Wrapped w{PageWrappedLines(measure, printForm.Caption(id), room), layout.Top(id), 0};
    w.extra = static_cast<double>(w.lines.size() - 1) * lineHeight;
    wrapped[key(s)] = std::move(w);
  }
  // How far a place at `y` moves down, and how much a shape from `y` to `y + h` grows: by the
  // rows above it, and the rows inside it.
  const auto moved = [&](double y) {
    double d = 0;
    for (const auto& [name, w] : wrapped)
      if (w.top < y) d += w.extra;
    return d;
  };
  const auto grown = [&](double y, double h) {
    double d = 0;
    for (const auto& [name, w] : wrapped)
      if (w.top >= y && w.top < y + h) d += w.extra;
    return d;
  };
  double total = 0;
  for (const auto& [name, w] : wrapped) total += w.extra;
  RecordingCanvas canvas(width, layout.Height(pictureBox) + total);
  canvas.Line(0, 0, width, layout.Height(pictureBox) + total, Long{0xFFFFFF}, LineForm::FilledBox);
  canvas.SetFontSize(8);
  for (const MonthControlDesign& s : MonthControls(MonthWindowKind::Print)) {
    const auto parent = inside.find(s.parent);
    if (parent == inside.end()) continue;
    const ControlId id(s.name, s.index);
    if (!printForm.Visible(id)) continue;
    const double x = parent->second.x + layout.Left(id);
    const double top = parent->second.y + layout.Top(id);
    const double y = top + moved(top);
    const double w = layout.Width(id);
    const double h = layout.Height(id) + grown(top, layout.Height(id));
    auto text = [&canvas](double tx, double ty, const std::string& t) {
      if (t.empty()) return;
      canvas.SetCurrentX(tx);
      canvas.SetCurrentY(ty);
      canvas.Print(t);
    };
    if (s.kind == "Shape") {
      canvas.Line(x, y, x + w, y + h, Long{layout.FillColor(id)}, LineForm::FilledBox);
    } else if (s.kind == "Frame") {
      inside[s.name] = {x, y};
      canvas.Line(x, y + 90, x + w, y + h, Long{0x808080}, LineForm::Box);
      text(x + 90, y, printForm.Caption(id));
    } else if (s.kind == "OptionButton") {
      // Paper shows what the figures are for, not the window's buttons: the chosen item alone,
      // as text in its frame's first row.
      if (printForm.Value(id) == 0) continue;
      const ControlId first(s.name, 0);
      text(x, parent->second.y + layout.Top(first) + 15, printForm.Caption(id));
    } else if (s.kind == "CheckBox") {
      canvas.Line(x, y + 30, x + 165, y + 195, Long{0}, LineForm::Box);
      if (printForm.Value(id) == 1) {
        canvas.Line(x, y + 30, x + 165, y + 195, Long{0});
        canvas.Line(x, y + 195, x + 165, y + 30, Long{0});
      }
    } else if (s.kind == "Label" && w < 300) {
      // A narrow group label stands one letter under the other.
      double ly = y;
      for (const std::string& letter : Letters(printForm.Caption(id))) {
        text(x, ly, letter);
        ly += 200;
      }
    } else if (const auto row = wrapped.find(key(s)); row != wrapped.end()) {
      double ly = y;
      for (const std::string& line : row->second.lines) {
        text(x, ly, line);
        ly += lineHeight;
      }
    } else if (s.kind == "Label") {
      // A heading longer than its label is cut at the label's edge, as on screen, and before the
      // figures begin.
      std::string caption = printForm.Caption(id);
      double room = w;
      if (firstFigure > 0 && x < firstFigure && x + w > firstFigure - 60) room = firstFigure - 60 - x;
      while (!caption.empty() && canvas.TextWidthTwips(caption) > room) {
        // One letter off the end: its continuation bytes, then its first byte.
        while (!caption.empty() && (static_cast<unsigned char>(caption.back()) & 0xC0) == 0x80) caption.pop_back();
        if (!caption.empty()) caption.pop_back();
      }
      text(x, y, caption);
    }
  }
  return canvas.Snapshot();
}

void PrintMonthDataPage(Canvas& page, FormAccess& printForm) {
  // The pictures end inside the frame: the table's white ground, as wide as the window's, hid
  // the frame's right line beside it.
  const double frameRight = std::min(19.55, static_cast<double>(popt().prints().Max_X) - 0.15);
  constexpr double kTwipsPerCm = 1440.0 / 2.54;
  page.PaintPicture(MonthDataPicture(printForm, "ControlPane", (frameRight - 3.6) * kTwipsPerCm), 3.6, 5.0);
  // A table grown by wrapped names that would pass the frame's foot is drawn smaller to end above
  // it, every row and name kept.
  const Picture table = MonthDataPicture(printForm, "EnergiInSiff", (frameRight - 1.6) * kTwipsPerCm);
  const double room = static_cast<double>(popt().prints().Max_Y) - 0.1 - 8.0;
  const double heightCm = table.heightTwips / kTwipsPerCm;
  if (room > 0 && heightCm > room)
    page.PaintPicture(table, 1.6, 8.0, table.widthTwips / kTwipsPerCm * room / heightCm, room);
  else
    page.PaintPicture(table, 1.6, 8.0);
}

}  // namespace qn7
