/*
 * Prints the extra electricity users as a paged table. PrintExtraElectrical runs ExtraElPrintBody
 * inside the error handling; the body lets ExtraElListOf choose the list for the kind, sums the
 * whole list, then gives each page its frame, heads, rows through ExtraElPrintLine and totals.
 * ExtraElPrintBody and ExtraElPageCount both divide the list with ExtraElPrintPages, so for a
 * stored list with users the count and the printout agree.
 */
#include "printing/extra_el_print.h"

#include <algorithm>
#include <string>

#include "model/input/bv_input.h"
#include "model/loads/extra_electricity_users.h"
#include "platform/message_box.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/form_sheet.h"
#include "printing/print_cells.h"
#include "printing/print_job.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kExtraElPrintTitleText = 817;
constexpr Integer kExtraElPrintPagedTitleText = 2689;
constexpr Integer kExtraElPrintPowerText = 2693;
constexpr Integer kExtraElPrintFactorText = 2694;
constexpr Integer kExtraElPrintPressureText = 2695;
constexpr Integer kExtraElPrintFlowText = 1286;
constexpr Integer kExtraElPrintEfficiencyText = 2698;
constexpr Integer kExtraElPrintEnergyText = 1105;
constexpr Integer kExtraElPrintTotalPowerText = 1106;
constexpr double kExtraElPrintPitch = 0.35;

std::string ExtraElPrintText(Integer n) { return popt().Language().Strings(n); }

void ExtraElPrintCell(const std::string& text, double x, double y, double width) {
  FieldFonts f;
  f.labelSize = f.valueSize = 8;
  PrintTextField(text, "", x, y, width, 0.6, 1, 0, f);
}

void ExtraElPrintLine(Integer index, const ExtraElRecord& e, double y) {
  ExtraElPrintCell(CStr(static_cast<Long>(index)), 1.5, y, 4);
  ExtraElPrintCell(e.Beskriv, 2, y, 5);
  ExtraElPrintCell(CStr(e.Antal) + CaptionByLanguage(" [st]", " [pcs]"), 7, y, 1);
  ExtraElPrintCell(CStr(e.Drifttid) + CaptionByLanguage(" [tim]", " [h]"), 8, y, 1.5);
  // Power has a column of its own at 18, which leaves 9.5 to 18 for the data of the type. The
  // pressure fields fill that span exactly: 9.5 + 3.2 = 12.7, 12.7 + 2.8 = 15.5, 15.5 + 2.5 = 18.
  ExtraElPrintCell(CStr(e.Effekt) + " [kW]", 18, y, 4);
  switch (e.typ) {
    case extra_el_kind::kPower:
      ExtraElPrintCell(ExtraElPrintText(kExtraElPrintPowerText) + CStr(e.Data_1) + " [kW]", 9.5, y, 8);
      break;
    case extra_el_kind::kFactor:
      ExtraElPrintCell(ExtraElPrintText(kExtraElPrintPowerText) + CStr(e.Data_1) + " [kW]", 9.5, y, 3.2);
      ExtraElPrintCell(ExtraElPrintText(kExtraElPrintFactorText) + CStr(e.Data_2) + " [-]", 12.7, y, 4);
      break;
    case extra_el_kind::kPressure:
      ExtraElPrintCell(ExtraElPrintText(kExtraElPrintPressureText) + CStr(e.Data_1) + " [pa]", 9.5, y, 3.2);
      ExtraElPrintCell(ExtraElPrintText(kExtraElPrintFlowText) + CStr(e.Data_2) + " [m3/s]", 12.7, y, 2.8);
      ExtraElPrintCell(ExtraElPrintText(kExtraElPrintEfficiencyText) + CStr(e.Data_3) + " [%]", 15.5, y, 2.5);
      break;
    // An unknown type still gets its row, with the type number and the three raw values, so no
    // user counted in the totals is missing from the table.
    default:
      ExtraElPrintCell("Datatyp=" + CStr(e.typ), 10, y, 2);
      ExtraElPrintCell("D1=" + CStr(e.Data_1), 12, y, 2);
      ExtraElPrintCell("D2=" + CStr(e.Data_2), 14, y, 2);
      ExtraElPrintCell("D3=" + CStr(e.Data_3), 16, y, 2);
      break;
  }
}

// The list printed by a kind: its users, lines a page and the top of the table.
struct ExtraElPrintList {
  const ExtraElRecord* users;
  Integer count;
  int perPage;
  double top;
};

ExtraElPrintList ExtraElListOf(Integer kind) {
  if (kind == 0) {
    const ExtraElWorkList& w = ExtraElWork();
    // The count is tested here because ExtraElPrintBody indexes the returned pointer without a
    // check of its own. A count of 0 passes and gives one page without rows.
    if (w.Bv_Antal_ExtraElEdit < 0 || w.Bv_Antal_ExtraElEdit > 256) throw RuntimeError(Err::SubscriptOutOfRange);
    return {&w.Bv_ExtraElEdit.at(0), w.Bv_Antal_ExtraElEdit, kExtraElWorkLinesPerPage, 2.5};
  }
  const BvInput& bv = Bv();
  if (bv.Bv_Antal_ExtraEl < 0 || bv.Bv_Antal_ExtraEl > kExtraElStoredUsers)
    throw RuntimeError(Err::SubscriptOutOfRange);
  return {&bv.Bv_ExtraEl.at(0), bv.Bv_Antal_ExtraEl, kExtraElStoredLinesPerPage, 6};
}

void ExtraElPrintBody(Integer kind) {
  const ExtraElPrintList list = ExtraElListOf(kind);
  // Summed before the first page, so every page shows the totals of the whole list and not of its
  // own rows. A user of 2 kW over 500 h adds 2 * 500 / 1000 = 1 to the energy.
  Single power = 0, energy = 0;
  for (Integer i = 0; i < list.count; ++i) {
    power += list.users[i].Effekt;
    energy += list.users[i].Effekt * list.users[i].Drifttid / 1000;
  }
  const int pages = ExtraElPrintPages(list.count, list.perPage);
  const std::string totals = ExtraElPrintText(kExtraElPrintEnergyText) + CStr(energy) +
                             ExtraElPrintText(kExtraElPrintTotalPowerText) + CStr(power) + " kW";
  for (int p = 0; p < pages; ++p) {
    const std::string title = pages == 1 ? ExtraElPrintText(kExtraElPrintTitleText)
                                         : ExtraElPrintText(kExtraElPrintPagedTitleText) + CStr(static_cast<Long>(p + 1)) +
                                               " (" + CStr(static_cast<Long>(pages)) + ")";
    PrintBlankett(title, kind, std::nullopt, false);
    ExtraElPrintCell(ExtraElPrintText(837), 2, list.top, 4);
    // The count's heading is wider than its column: it stands a line above the others.
    ExtraElPrintCell(ExtraElPrintText(984), 7, list.top - kExtraElPrintPitch, 4);
    ExtraElPrintCell(ExtraElPrintText(985), 8, list.top, 4);
    ExtraElPrintCell(ExtraElPrintText(989), 18, list.top, 4);
    // Page p holds the rows from first up to, but not including, end: 130 stored users give 0 to
    // 59, 60 to 119 and 120 to 129. With exactly 60, the second page has first = end = 60 and no
    // rows.
    const int first = list.perPage * p;
    const int end = std::min<int>(first + list.perPage, list.count);
    for (int i = first; i < end; ++i) {
      ExtraElPrintLine(static_cast<Integer>(i), list.users[i], list.top + kExtraElPrintPitch * (1 + i - first));
      YieldToEvents();
    }
    // One line stays blank above the totals: ten rows under top 6 end at 9.5 and the totals stand
    // at 6 + 0.35 * 12 = 10.2. Both lists put the last row of a full page at 27, as 6 + 0.35 * 60
    // and 2.5 + 0.35 * 70, so top, pitch and lines a page belong together.
    ExtraElPrintCell(totals, 1.5, list.top + kExtraElPrintPitch * (std::max(0, end - first) + 2), 17);
    if (p + 1 < pages) SheetPageBreak();
  }
}

}  // namespace

// 59 lines at 60 a page give 0 + 1 = 1 page, 60 give 2. A negative n counts as 0; perPage must not
// be 0.
int ExtraElPrintPages(int n, int perPage) { return std::max(0, n) / perPage + 1; }

int ExtraElPageCount() {
  const Integer n = Bv().Bv_Antal_ExtraEl;
  return n <= 0 ? 0 : ExtraElPrintPages(n, kExtraElStoredLinesPerPage);
}

void PrintExtraElectrical(Integer kind) {
  try {
    // A failing page frame does not end up here: PrintBlankett catches its own RuntimeError and
    // the table goes on.
    ExtraElPrintBody(kind);
  } catch (const RuntimeError& e) {
    MsgBox("Error:" + e.Description(), vbOKOnly, kExtraElPrintErrorTitle);
  }
}

}  // namespace qn7
