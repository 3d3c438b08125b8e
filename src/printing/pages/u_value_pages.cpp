/*
 * Works out the building's mean U-value table and prints it as a picture, alone or under the
 * stacked thermal-bridge lists. On the bridge page the lists return where they end, that height
 * picks the table's top, and the table is worked out only if it has a place. The result travels
 * through the form's Table field, so Draw_VISNINGSDATA has to run before Table is printed.
 */
#include "printing/pages/u_value_pages.h"

#include <utility>

#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/envelope/um_summary_figures.h"
#include "printing/u_value_summary_page.h"
#include "printing/um_print_pages.h"

namespace qn7 {

namespace {

constexpr double kUvalPageTwipsPerCm = 1440.0 / 2.54;
constexpr BridgeGroupKind kUvalPageKinds[] = {BridgeGroupKind::Point, BridgeGroupKind::Linear, BridgeGroupKind::Area};

}  // namespace

PrintUval1Form& PrintUval1Page() {
  static PrintUval1Form form;
  return form;
}

void PrintUval1Form::Draw_VISNINGSDATA(UmClass& cooldbrige) {
  // The table is the building's as it stands: the working copy is made for this drawing only, so
  // an open construction summary keeps what the user has typed there.
  ConstructionWorkSet kept = Work();
  try {
    LoadConstructionWorkSet();
    Table = UValueSummaryOf(cooldbrige, UValueSummaryRules::MeanUDialog);
  } catch (...) {
    // A failed load or calculation must put the user's pending values back as well, before the
    // error goes on.
    Work() = std::move(kept);
    throw;
  }
  Work() = std::move(kept);
}

double PrintBridgeGroupLists(const UmClass& bridges) {
  double bottom = kUvalPageFirstTopCm;
  for (BridgeGroupKind kind : kUvalPageKinds) {
    if (BridgeGroupCount(bridges, kind) < 1) continue;
    const double height = PrintTableAsPicture(kUvalPageLeftCm, bottom, kBridgeGroupTableWidth, [&](Canvas& c) {
      return DrawBridgeGroupTable(c, bridges, kind, 0, 0);
    });
    // The height comes back in twips: a first list of 1134 twips takes 2 cm, so the next starts at
    // 5 + 2 + 0.3 = 7.3.
    bottom += height / kUvalPageTwipsPerCm + kUvalPageListGapCm;
  }
  return bottom;
}

// The exact comparison works because the start value comes back unchanged when no kind has groups.
// Lists ending at 7.3 give 18; 18.0 or more gives 0, which PrinHole reads as no room.
double SummaryTopBelowLists(double listsBottomCm) {
  if (listsBottomCm == kUvalPageFirstTopCm) return kUvalPageAloneTopCm;
  if (listsBottomCm < kUvalPageBelowTopCm) return kUvalPageBelowTopCm;
  return 0;
}

void PrintSummaryTableAt(const UValueSummaryTable& table, double topCm) {
  PrintTableAsPicture(kUvalPageLeftCm, topCm, kSummaryPanelWidth,
                      [&](Canvas& c) { return DrawUValueSummary(c, table, 0, 0); });
}

void PrintUval1Form::PrintPose(UmClass& cooldbrige) {
  Draw_VISNINGSDATA(cooldbrige);
  PrintSummaryTableAt(Table, kUvalPageFirstTopCm);
}

void PrintUval1Form::PrinHole(UmClass& cooldbrige) {
  const double tableTop = SummaryTopBelowLists(PrintBridgeGroupLists(cooldbrige));
  if (tableTop == 0) return;  // the lists reach the table's place: it is left out
  Draw_VISNINGSDATA(cooldbrige);
  PrintSummaryTableAt(Table, tableTop);
}

}  // namespace qn7
