#pragma once
// A building composed of several projects, one per time zone and area zone, as its batch list
// lays them out. A case of such a building is one calculation per part; its figures are the
// parts' figures, each scaled to the part's area in the building, added over the area zones and
// weighted by the time zones' shares of the year.
#include <optional>
#include <string>
#include <vector>

#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "runtime/types.h"

namespace qn7 {

class SideRunCopy;

struct ComposedLayout {
  Integer times = 0;     // time zones 1..times
  Integer areas = 0;     // area zones 1..areas
  bool oneArea = true;   // one area zone: each part counts with its own floor area
  decltype(BvInput::Bv_BatchFiler) table{};

  // The layout held by the current context's batch list.
  static ComposedLayout FromCurrentProject();
  // The layout of zone counts `areas` and `times` over `table`.
  static ComposedLayout FromTable(Single areas, Single times, const decltype(BvInput::Bv_BatchFiler)& table);
  // The layout an analysis of the composed building works on: the composition file the analysis
  // names, read with the batch-list reader (the co-run set-up in memory is left alone); without
  // such a file, the co-run set-up in memory while the co-run dialog is open. Nothing after the
  // reader's message when the named file cannot be read; an empty (invalid) layout when there is
  // neither a file nor an open co-run dialog.
  static std::optional<ComposedLayout> ForAnalysis(const TotalAnalysClass& analys);
  // Time zones 1..7 and area zones 1..8, each part naming a file.
  bool Valid() const;
  const std::string& File(Integer t, Integer a) const { return table.at(t, a).Filname; }
  // The area of area zone a in the building; `ownArea` is the part's own floor area.
  Single PartArea(Integer a, Single ownArea) const;
  // Time zone t's share of the year.
  Single TimeWeight(Integer t) const;
};

// One calculated part of a case.
struct ComposedPartRun {
  Integer t = 0;
  Integer a = 0;
  const SideRunCopy* copy = nullptr;
};

// Enters the case's parts (calculated) into the analysis' batch tables and entry i's energies
// and powers, each part read with its own context current. m is the case's measure (0 none).
void SetComposedEnergiResultat(TotalAnalysClass& analys, const ComposedLayout& layout,
                               const std::vector<ComposedPartRun>& parts, Integer i, Integer m);

}  // namespace qn7
