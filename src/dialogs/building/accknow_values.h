#pragma once
// The logic of the approval dialog Accknow: the values the shape editor computed from the drawn
// building (Calc) shown beside the values to be used (Reviderat), item by item, each with a tick
// that marks it as revised by the user. The dialog writes only Reviderat (values and revised
// flags) and two program-wide flags on OK; the editor hands Reviderat to the input afterwards.
//
// Every value has an item number; it is the index of the computed value's label Data(item), of
// the text box DataOut(item), of its tick box DataCC(item) and of Reviderat.RevideratData(item).
// Items 0..35 are facade rows (4·row + direction − 1, directions 1 south, 2 east, 3 west,
// 4 north), 36..44 the roof's rows, 45..53 single values, 100..129 the outside-shading factors
// (100 + 5·row + surface, surface 0 horizontal, 1..4 the directions).
#include <array>
#include <string>

#include "model/geometry/accknow_level_views.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class Canvas;
class FormAccess;
class GraphResultClass;
class PlanModel;
struct ControlId;

inline constexpr char kAccknowFormName[] = "Accknow";
inline constexpr Integer kAccknowFacadeRows = 9;
inline constexpr Integer kAccknowShadeRows = 6;
inline constexpr Integer kAccknowItemCount = 4 * kAccknowFacadeRows + 18 + 5 * kAccknowShadeRows;  // 84
inline constexpr Long kAccknowRevisedColour = 0x00FFFF;  // yellow
inline constexpr Long kAccknowComputedColour = 0xFFFFFF;

inline constexpr Integer AccknowFacadeItem(Integer direction, Integer row) { return 4 * row + direction - 1; }
inline constexpr Integer AccknowRoofItem(Integer row) { return 36 + row; }
inline constexpr Integer AccknowShadeItem(Integer row, Integer surface) { return 100 + 5 * row + surface; }
// The WindowOutshadeP factor index a shading table row shows: the warm period's direct and
// diffuse, the two break temperatures, then the cold period's direct and diffuse.
Integer AccknowShadeFactor(Integer row);

bool IsAccknowItem(Integer item);
// Every item, in the order the refresh and OK walk them: per direction its nine facade rows,
// then 36..53, then per surface its six shading rows.
const std::array<Integer, kAccknowItemCount>& AccknowItems();

// The record's value of an item (error 9 for a number that is no item).
Single& AccknowValue(GraphResultClass& record, Integer item);

// The controls of an item.
ControlId AccknowData(Integer item);
ControlId AccknowDataOut(Integer item);
ControlId AccknowDataCC(Integer item);

class AccknowDialog {
 public:
  // Both records belong to the shape editor; the dialog only refers to them. Set both before
  // the load.
  GraphResultClass* Calc = nullptr;
  GraphResultClass* Reviderat = nullptr;

  // Runs the refresh. The window starts its one-shot level timer after it.
  void Form_Load(FormAccess& form);
  // Translates the window and gives the four tabs of SNAP their language texts.
  void Form_Activate(FormAccess& form);
  // Shows every value again from the two records; typing and ticks since then are lost.
  void Refersh_Click(FormAccess& form);
  // A text box (DataOut) gets the value's text, yellow and ticked when Reviderat marks the item
  // revised, else the computed text on white; a label (Data) gets the value's text.
  void SetOutData(FormAccess& form, const ControlId& control, Single value);
  // A text of DataOut(item) that differs from the computed text marks the item revised.
  void DataOut_Change(FormAccess& form, Integer item);
  // A mouse release that leaves DataCC(item) clear puts the computed value back.
  void DataCC_MouseUp(FormAccess& form, Integer item);
  // Copies every value to be used into Reviderat with its revised flag, sets the flags of a new
  // input waiting for its result and of the drawn building in use, and StatusFlag 1. All values
  // are read before any is stored: a text beyond the Single range stops OK with error 6 and
  // leaves Reviderat and the flags as they were. The window unloads afterwards.
  void Acnolige_Click(FormAccess& form);
  // StatusFlag 2; Reviderat stays as it was. Closing the window in any other way is the same,
  // so that the editor's wait ends.
  void Cancel_Click();

  // The lower part. SetData takes the drawing the editor prepared in the plan: the heights into
  // Intervalllist (the top interval first), copies of its run table and plan lines, and the
  // overview drawn on WievAda.
  void SetData(FormAccess& form, Canvas& wievAda, const PlanModel& plan);
  // The one-shot timer after the load: chooses the lowest interval (the last entry).
  void MyTimer_Timer(FormAccess& form);
  // Draws the top and side views of the chosen interval; nothing while none is chosen.
  void Intervalllist_Click(FormAccess& form, Canvas& snitt, Canvas& side, const PlanModel& plan);
  // Draws the overview again (a picture given a new size).
  void RedrawOverview(Canvas& wievAda) const;
  const AccknowLevelViews& Views() const { return views_; }

 private:
  AccknowLevelViews views_;
  BoundedArray<Single> overview_{0, 999, 1, 4};
  Integer overviewNr_ = 0;
};

}  // namespace qn7
