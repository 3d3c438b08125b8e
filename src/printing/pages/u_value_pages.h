#pragma once
// The two printed pages of the envelope's mean U-value (the page form PrintUval1, never shown):
// the summary page, the table of areas, U-values and UA values per envelope part; and the
// thermal-bridge page, the lists of point, linear and area groups one below the other from 5 cm
// and, where room is left, the same table below them. The caller frames the page before and ends
// it after. The form is one shared instance and keeps the last table worked out.
#include "model/envelope/u_value_summary.h"
#include "platform/canvas.h"
#include "runtime/types.h"

namespace qn7 {

class UmClass;

// Where the pages put their parts, centimetres from the drawing area's corner.
inline constexpr double kUvalPageLeftCm = 1.6;
inline constexpr double kUvalPageFirstTopCm = 5.0;
inline constexpr double kUvalPageListGapCm = 0.3;
inline constexpr double kUvalPageAloneTopCm = 8.0;   // the table when no list is printed
inline constexpr double kUvalPageBelowTopCm = 18.0;  // the table below lists ending above it

class PrintUval1Form {
 public:
  // The table as last worked out.
  UValueSummaryTable Table;

  // Works the table out from the building's envelope as it stands and the bridges of
  // `cooldbrige` (recalculated with it): the mean-U rules, a negative net area marked. The
  // construction summary's pending values are left as they are.
  void Draw_VISNINGSDATA(UmClass& cooldbrige);
  // The summary page's body: the table at 1.6 cm, 5 cm (preview slot 1).
  void PrintPose(UmClass& cooldbrige);
  // The thermal-bridge page's body: the kinds that have groups stacked from 5 cm, 0.3 cm apart;
  // the table at 8 cm when no list printed, at 18 cm when the lists end above it, else left out.
  void PrinHole(UmClass& cooldbrige);
};

// The one instance of the form, made on first use.
PrintUval1Form& PrintUval1Page();

// The page bodies' parts, shared with the mean U-value dialogs' own pages. The lists of the kinds
// that have groups, stacked from 5 cm, each 0.3 cm below the one before and as high as all its
// groups; gives where the last one ends plus the gap (5 cm when none printed).
double PrintBridgeGroupLists(const UmClass& bridges);
// The table's top below lists ending there: 8 cm when none printed, 18 cm when they end above
// it, else 0 (the table is left out).
double SummaryTopBelowLists(double listsBottomCm);
// The table at 1.6 cm and `topCm`, shrunk to the page's width (preview slot 1).
void PrintSummaryTableAt(const UValueSummaryTable& table, double topCm);

}  // namespace qn7
