#include "model/envelope/um_summary_figures.h"

#include "model/envelope/um_class.h"

namespace qn7 {

UValueSummaryTable UmSummaryFigures(const UmClass& bridges) {
  UmClass working = bridges;
  // The dialog works on the envelope being edited: its per-m² bridges count on those areas too.
  working.Mode = 1;
  return UValueSummaryOf(working, UValueSummaryRules::MeanUDialog);
}

Integer BridgeGroupCount(const UmClass& bridges, BridgeGroupKind kind) {
  switch (kind) {
    case BridgeGroupKind::Point: return bridges.Point_Bridge_Nr();
    case BridgeGroupKind::Linear: return bridges.Length_Bridge_Nr();
    case BridgeGroupKind::Area: return bridges.Area_Bridge_Nr();
  }
  return 0;
}

std::vector<BridgeGroupRow> BridgeGroupRows(const UmClass& bridges, BridgeGroupKind kind) {
  // The point members may raise the count when read; a copy keeps the set as it is.
  UmClass set = bridges;
  const Integer n = BridgeGroupCount(set, kind);
  std::vector<BridgeGroupRow> rows;
  rows.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
  for (Integer i = 1; i <= n; ++i) {
    BridgeGroupRow row;
    for (Integer d = 0; d < 6; ++d) {
      Single& q = row.number[static_cast<std::size_t>(d)];
      switch (kind) {
        case BridgeGroupKind::Point: q = set.Point_Bridge_NumberPerDirection(d, i); break;
        case BridgeGroupKind::Linear: q = set.Length_Bridge_NumberPerDirection(d, i); break;
        case BridgeGroupKind::Area: q = set.Area_Bridge_NumberPerDirection(d, i); break;
      }
    }
    switch (kind) {
      case BridgeGroupKind::Point:
        row.name = set.Point_Bridge_Name(i);
        row.value = set.Point_Bridge_Uvalue(i);
        break;
      case BridgeGroupKind::Linear:
        row.name = set.Length_Bridge_Name(i);
        row.value = set.Length_Bridge_Uvalue(i);
        row.hasSize = true;
        row.size = set.Length_Bridge_Length(i);
        break;
      case BridgeGroupKind::Area:
        row.name = set.Area_Bridge_Name(i);
        row.value = set.Area_Bridge_Uvalue(i);
        row.hasSize = true;
        row.size = set.Area_Bridge_Area(i);
        break;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace qn7
