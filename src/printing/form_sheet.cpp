/*
 * Draws the frame of a printed page and supplies the texts of its header fields. PrintBlankett is
 * the way in: it runs DrawSheet and turns a RuntimeError into a message box. DrawSheet goes from
 * the page box to the page number and product mark, then branches on the kind; the project sheet
 * adds the climate and system lines and then either HeaderGrid, which gets its texts from
 * BlankettFieldText, or CoRunBlock. Page number and progress are shared print state that DrawSheet
 * both reads and writes.
 */
#include "printing/form_sheet.h"

#include <algorithm>
#include <cmath>

#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "printing/print_cells.h"
#include "printing/print_target.h"
#include "regulation/regulation_texts.h"
#include "results/data_container.h"
#include "storage/change_stamp.h"
#include "runtime/convert.h"
#include "runtime/date.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/form_translation.h"
#include "model/climate/climate_loader.h"

namespace qn7 {

namespace {

constexpr double kFrameRightClearanceCm = 0.05;

std::string SheetText(Integer n) { return popt().Language().Strings(n); }

void SheetCell(const std::string& label, double x, double y, double width, double height, double size, bool bold,
          double frameMode, bool keep = false) {
  if (keep) {
    PrintTextCellNoClear(label, "", x, y, width, height, size, bold, false, 1, frameMode);
  } else {
    PrintTextCell(label, "", x, y, width, height, size, bold, false, 1, frameMode);
  }
}

void SheetField(const std::string& label, const std::string& value, double x, double y, double width, double height,
           double labelSize, double valueSize, double frameMode, bool labelBold) {
  FieldFonts f;
  f.labelSize = labelSize;
  f.valueSize = valueSize;
  f.labelBold = labelBold;
  PrintTextField(label, value, x, y, width, height, 1, frameMode, f);
}

std::string SheetDigits(double v) { return Format(v, "0"); }

void ClimateLine() {
  std::string label = SheetText(1467) + ":" + ShownClimateName(MyClimate().Name);
  if (Bv().Bv_SpecialInairI(1, 4) == 1)
    label += "( Årsmedeltemp ändrad " + PrintedNumberText(Variant(Bv().Bv_SpecialInairV(1, 12))) + " °C)";
  SheetField(label, "", 11.1, 0.65, 8.5, 0.45, 10, 10, 1, false);
}

void SystemLine() {
  std::string label;
  std::string value;
  if (appState().CoRunShowing) {
    label = SheetText(2456);
    const Integer part = printState().BatchPagePart;
    if (part == 1) label += SheetText(2454);
    if (part == 2) label += SheetText(2455);
  } else {
    // One day index reads both the system type and the flow, so the two shown belong together.
    const Integer day = runTables().USERDAY_I;
    const Integer kind = Bv().Bv_Systemval[day];
    const Single flow = CutDecimals(Bv().Bv_SupplyAirFlow_Dim[day], 2);
    switch (kind) {
      case 0: label = SheetText(2457); break;
      case 1:
      case 2:
        label = SheetText(kind == 1 ? 895 : 896);
        value = SheetText(2458) + PrintedNumberText(Variant(flow)) + " l/s,m²";
        break;
      case 3: label = SheetText(2460); break;
      case 4: label = SheetText(2436); break;
      case 5: label = SheetText(3990); break;
      // Any other system type leaves the whole field undrawn.
      default: return;
    }
  }
  SheetField(label, value, 11.1, 0.1, 8.5, 0.45, 10, 10, 1, true);
}

void HeaderGrid() {
  ProgramSettings& s = popt();
  for (int i = 0; i <= 29; ++i) {
    if (s.BlanketHeaderVisible(i) != 1) continue;
    const std::string text =
        BlankettFieldText(s.BlanketHeaderIndex(i, 0), s.BlanketHeaderIndex(i, 1), s.BlanketHeaderIndex(i, 2));
    // Slots 0 to 9, 10 to 19 and 20 to 29 form the left, middle and right columns, and i % 10 is
    // the row: slot 13 stands at x 7.5, y 1.2 + 0.5 * 3 = 2.7. A visible slot widens over hidden
    // slots to its right.
    double x = 1.5;
    double width = 6;
    if (i < 10) {
      width = 18;
      // The nearer neighbour is tested last so that it wins: slot 3 is 18 wide alone, 12 when slot
      // 23 is visible, and 6 when slot 13 is, whatever slot 23 says.
      if (s.BlanketHeaderVisible(i + 20) == 1) width = 12;
      if (s.BlanketHeaderVisible(i + 10) == 1) width = 6;
    } else if (i < 20) {
      x = 7.5;
      width = s.BlanketHeaderVisible(i + 10) == 1 ? 6 : 12;
    } else {
      x = 13.5;
    }
    double y = 1.2 + 0.5 * (i % 10);
    double height = 0.5;
    FieldFonts f;
    f.labelSize = 7;
    f.valueSize = 9;
    PrintHeaderField(s.BlanketHeader(i), text, x, y, width, height, 1, 1, f);
  }
}

std::string TimeShare(Integer k) {
  const auto& e = Bv().Bv_BatchFiler(k, 0);
  // A Time of 5 gives "5/7*(" with TimeSort 0 and "5% *(" otherwise. The parenthesis stays open
  // for the run's name or id, which CoRunBlock appends.
  return SheetDigits(e.Time) + (e.TimeSort == 0 ? "/7*(" : "% *(");
}

Single SheetZoneArea(Integer k) {
  const auto& link = formSheetCoRunLinks().BatchZoneArea;
  // Calling an empty std::function throws bad_function_call, which PrintBlankett does not catch,
  // so the link is tested first.
  return link ? link(k) : 0.0f;
}

std::string AreaShare(Integer k) {
  const auto& e = Bv().Bv_BatchFiler(0, k);
  // AreaSort 1 has to be tested first: its Area is printed as an area, and a value of 100 would
  // otherwise be taken for 100 percent on the next line. In the last case, Area 40 in a zone of
  // 120 gives "(40% *(120" followed by text 2465.
  if (e.AreaSort == 1) return "(" + SheetDigits(e.Area) + SheetText(2465);
  if (e.Area == 100) return "(" + SheetDigits(SheetZoneArea(k)) + SheetText(2465);
  return "(" + SheetDigits(e.Area) + "% *(" + SheetDigits(SheetZoneArea(k)) + SheetText(2465);
}

void CoRunBlock() {
  SheetCell(SheetText(2461), 1, 28, 7, 0.5, 8, false, 0);
  const BvInput& bv = Bv();
  std::string line1Label;
  std::string line1;
  std::string line2;
  // Only one area with two times, or two areas with one time, is written out as a sum of two
  // shares; other combinations, such as 2 by 2, show the counts and the run id. In Bv_BatchFiler
  // index 0 holds the shares, (k, 0) for time and (0, k) for area, and the runs begin at (1, 1).
  const bool twoTimes = bv.Bv_ZonAntalArea == 1 && bv.Bv_ZonAntalTime == 2;
  const bool twoAreas = bv.Bv_ZonAntalArea == 2 && bv.Bv_ZonAntalTime == 1;
  if (twoTimes || twoAreas) {
    const auto& run1 = bv.Bv_BatchFiler(1, 1);
    const auto& run2 = twoTimes ? bv.Bv_BatchFiler(2, 1) : bv.Bv_BatchFiler(1, 2);
    const std::string share1 = twoTimes ? TimeShare(1) : AreaShare(1);
    const std::string share2 = twoTimes ? TimeShare(2) : AreaShare(2);
    line1Label = SheetText(2462);
    line1 = share1 + run1.Filname + SheetText(2463) + share2 + run2.Filname + ")";
    line2 = share1 + run1.FileId + ")" + SheetText(2334) + share2 + run2.FileId + ")";
  } else {
    line1Label = SheetText(2466);
    line1 = SheetDigits(bv.Bv_ZonAntalTime) + SheetText(2467) + SheetDigits(bv.Bv_ZonAntalArea) + SheetText(2468);
    const auto& id = formSheetCoRunLinks().BatchRunId;
    line2 = id ? id() : std::string();
  }
  SheetField(line1Label, line1, 1.5, 1.2, 18.1, 0.6, 8, 9, 1, false);
  SheetField(SheetText(2464), line2, 1.5, 1.8, 18.1, 0.6, 8, 9, 1, false);

  const ProgramSettings& s = popt();
  const BsInput& bs = Bs();
  struct Identity {
    // Caption number in the settings, then text number in Bs_beskriv. They do not run in step:
    // caption 5 goes with text 1, 6 with 9 and 7 with 2, so one cannot be computed from the other.
    int caption;
    int text;
    double x, y, width;
  };
  static constexpr Identity kIdentity[] = {{4, 0, 1.5, 3.1, 6}, {5, 1, 7.5, 3.1, 6}, {6, 9, 13.5, 3.1, 6.1},
                                           {7, 2, 1.5, 3.7, 6}, {8, 3, 7.5, 3.7, 6}, {9, 4, 13.5, 3.7, 6.1}};
  for (const Identity& f : kIdentity)
    SheetField(s.BlanketHeader(f.caption), bs.Bs_beskriv[f.text], f.x, f.y, f.width, 0.6, 8, 12, 1, false);

  const std::string note = bs.Bs_beskriv[7];
  SheetField("", "", 1.5, 4.3, 18.1, 1.2, 8, 12, 1, false);
  SheetField(s.BlanketHeader(10), "", 1.5, 4.3, 18.1, 0.6, 8, 12, 0, false);
  const auto first = note.find('\r');
  if (first == std::string::npos) {
    SheetField(s.BlanketHeader(10), note, 1.5, 4.0, 18.1, 1.2, 8, 12, 0, false);
    return;
  }
  // The box holds two lines: a third line and more stay in the second line's text.
  SheetField(note.substr(0, first), "", 1.5, 4.4, 18.1, 0.6, 8, 8, 0, false);
  // Skips the CR and the character after it. If the note ends with the CR, first + 2 lies past its
  // end and substr would throw out_of_range, so the second line is left empty instead.
  std::string rest = first + 2 <= note.size() ? note.substr(first + 2) : std::string();
  for (auto at = rest.find("\r\n"); at != std::string::npos; at = rest.find("\r\n", at)) rest.replace(at, 2, " ");
  SheetField(rest, "", 1.5, 4.9, 18.1, 0.6, 8, 8, 0, false);
}

void DrawSheet(const std::string& title, Integer kind, const std::optional<std::string>& subTitle, bool keepPage) {
  PrintState& ps = printState();
  ProgramSettings& s = popt();
  // The range is tested before the table is indexed. Only an entry of 0 is replaced by 100; other
  // entries are kept.
  if (ps.PrintProgressSheet >= 0 && ps.PrintProgressSheet <= 255 && s.Count_Form_Max(ps.PrintProgressSheet) == 0)
    s.Count_Form_Max(ps.PrintProgressSheet) = 100;
  ps.PrintProgressCount = 0;

  // The frame's right edge keeps clear of the printable area's edge, where a printer or a reader
  // would cut its line away.
  const PrinterProp& area = s.prints();
  // With a Max_X of 19.7 the width is 19.7 - 0.05 - 1.4 = 18.25; the lower limit of 1 keeps it
  // positive for a very narrow area. The box goes first because only keepPage draws it as an
  // outline over what is already there.
  SheetCell("", 1.4, 0, std::max(1.0, area.Max_X - kFrameRightClearanceCm - 1.4), 100, 20, false, 1, keepPage);

  // Corrects the shared page number as well: page 5 of 4 becomes 4. A total of 0 pulls the number
  // to 0 or below, the next test fails and the footer carries no page number.
  if (ps.PrintPageNr > ps.PrintPageTotal) ps.PrintPageNr = ps.PrintPageTotal;
  if (ps.PrintPageNr >= 1 && ps.PrintPageNr <= 999) {
    const std::string page = CaptionByLanguage("sida", "page");
    SheetCell("QN7 2017 " + page + " " + std::to_string(ps.PrintPageNr) + " (" + std::to_string(ps.PrintPageTotal) + ")",
              15, 28, 3.8, 0.5, 8, false, 0);
  } else {
    SheetCell("QN7 2017", 17.5, 28, 2.8, 0.5, 8, false, 0);
  }

  SheetCell("QN7", 1.5, 0.1, 3.9, 1, 20, true, 1);
  SheetCell(SheetText(2431), 3.6, 0.2, 1.8, 0.5, 8, false, 0);
  SheetCell("2017", 3.9, 0.6, 1.7, 0.5, 8, false, 0);

  if (kind != 1) {
    SheetCell(title, 5.5, 0.1, 10.5, 1, 20, false, 1);
    // One clock reading serves both fields, so date and time match even around midnight. In the
    // formats mm is the month and nn the minute.
    const Date now = Now();
    SheetField(Format(now, "yyyy") + "-" + Format(now, "mm-dd"), "", 16.1, 0.1, 3.5, 0.45, 10, 10, 1, true);
    SheetField(Format(now, "hh:nn:ss"), "", 16.1, 0.65, 3.5, 0.45, 10, 10, 1, false);
  } else {
    if (subTitle) {
      // The framed cell comes first, then title and subtitle as two half-height lines inside it.
      // At 5.5 wide it ends at 11, just left of the climate and system fields at 11.1.
      SheetCell("", 5.5, 0.1, 5.5, 1, 20, false, 1);
      SheetCell(title, 5.5, 0.1, 5.5, 0.5, 12, false, 0);
      SheetCell(*subTitle, 5.5, 0.6, 5.5, 0.5, 12, false, 0);
    } else {
      SheetCell(title, 5.5, 0.1, 5.5, 1, 20, false, 1);
    }
    ClimateLine();
    SystemLine();
    if (!appState().CoRunShowing) {
      HeaderGrid();
      return;
    }
    CoRunBlock();
  }
  ProcessPendingEvents();
}

}  // namespace

FormSheetCoRunLinks& formSheetCoRunLinks() {
  static FormSheetCoRunLinks links;
  return links;
}

void PrintBlankett(const std::string& title, std::optional<Integer> sheetKind, std::optional<std::string> subTitle,
                   bool keepPage) {
  try {
    // No kind given means the project sheet. What was drawn before an error stays on the page, and
    // nothing is returned to tell the caller.
    DrawSheet(title, sheetKind.value_or(1), subTitle, keepPage);
  } catch (const RuntimeError& e) {
    MsgBox(e.Description(), vbExclamation, kFormSheetErrorTitle);
  }
}

std::string BlankettFieldText(Integer fieldNr, Integer dataNr, Integer options) {
  switch (fieldNr) {
    case 0: return appState().Ps_AktuelProjectFile;
    case 1: {
      // One rule on every page: the stamp names the saved project the figures come from; a
      // project never edited, or edited since it was saved, has no such stamp.
      const double stamp = Pv().Pv_ChangeTime;
      if (stamp == kUneditedChangeTime || stamp != appState().Pv_SavedChangeTime) return SheetText(2470);
      return PrintedNumberText(Variant(stamp));
    }
    case 2: {
      // The building type the regulation check is set to; the header showed its caption empty.
      try {
        // A RuntimeError here costs only this field; passed on to PrintBlankett it would end the
        // drawing and lose the header slots that follow.
        return RegulationText(RegulationCheck().ByggnadsNamnet());
      } catch (const RuntimeError&) {
        return std::string();
      }
    }
    case 3: return Format(Today(), "yyyy-mm-dd");
    case 15: return ReportVariables().FormatedValue(dataNr, options, 1, 1, 0, 1, 1);
    default: break;
  }
  if (fieldNr >= 4 && fieldNr <= 14) return Bs().Bs_beskriv[fieldNr - 4];
  return "target=" + std::to_string(popt().BlanketHeaderIndex(fieldNr, 0));
}

}  // namespace qn7
