#pragma once
// The drawings of the approval dialog's lower part: an oblique overview of the drawn building,
// a top view of one height interval over the outline of the lowest, and a side view of all
// intervals with the chosen one over them. The dialog keeps its own copy of the editor's
// per-level plan lines; level heights and the site size are read from the plan and its document
// when drawing.
//
// Run table (level 0..256, slot 0..256): slot 1 the number of runs n; run i (1..n) from line
// slot 2·i + 2 to line slot 2·i + 3. Plan lines (level 0..256, line 0..999, 1..4): x1, y1, x2,
// y2 on the site plan in metres. Every picture's y grows upwards.
#include <string>
#include <vector>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class PlanModel;

inline constexpr Long kAccknowPictureBack = 0xE0E0E0;
inline constexpr Long kAccknowReferenceGrey = 0xC0C0C0;

// The interval list's entries, the top interval first: text 4007, the lower height, text 4008,
// the upper height and " m".
std::vector<std::string> AccknowIntervalEntries(const PlanModel& plan);
// The level of list entry `index` (0 the first) of `entryCount`: the last entry is level 1.
Integer AccknowChosenLevel(Integer entryCount, Integer index);

// The overview: lines 1..streckNr of `streck` (x1, y1, x2, y2 already projected), scaled so that
// the extents held in line 0 (minimum x, minimum y, maximum x, maximum y) fill the middle with a
// fifth of each extent free on every side.
void DrawAccknowOverview(Canvas& wievAda, Integer streckNr, const BoundedArray<Single>& streck);

class AccknowLevelViews {
 public:
  AccknowLevelViews();

  // Copies every element of the editor's run table and plan lines.
  void CopyTables(const BoundedArray<Integer>& runs, const BoundedArray<Single>& lines);
  const BoundedArray<Integer>& Runs() const { return runs_; }
  const BoundedArray<Single>& Lines() const { return lines_; }

  // The top view of `level` over level 1 in grey, on the site at a common scale of both axes,
  // and the side view of every level with `level` drawn last.
  void DrawChosenLevel(Canvas& snitt, Canvas& side, const PlanModel& plan, Integer level) const;
  void DrawLevelPlan(Canvas& snitt, Integer level, Long colour) const;
  // Each plan line of the level as its extent along x between the level's two heights: the
  // outline, then the filled box over it.
  void DrawLevelElevation(Canvas& side, const PlanModel& plan, Integer level, Long outline, Long fill,
                          Integer width) const;

 private:
  BoundedArray<Integer> runs_;
  BoundedArray<Single> lines_;
};

}  // namespace qn7
