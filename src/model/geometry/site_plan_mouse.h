#pragma once
// Mouse work on the shape editor's site plan: selecting and picking bodies, resizing, moving
// and turning a picked body, snapping on release; and turning all bodies about the plan's
// centre. Positions are site-plan metres (x east, y north, origin at the south-west corner).
//
// The window forwards the site-plan picture's events and acts on the reply: the controls it
// names (the body menu, the part list, the result window, the resize timer) are the window's.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"
#include "settings/main_window_services.h"  // kPointerDefault

namespace qn7 {

class Canvas;
class PlanModel;

struct SitePlanMouse {
  Integer Button = 0;  // 1 left, 2 right, 4 middle
  Integer Shift = 0;   // 1 shift, 2 control, 4 alt
  Single X = 0, Y = 0;
};

// Standard pointer numbers.
inline constexpr Integer kPointerNorthSouth = 7;
inline constexpr Integer kPointerWestEast = 9;
inline constexpr Integer kPointerNoDrop = 12;  // circle with a bar: the rotation zone
inline constexpr Integer kPointerMove = 15;

struct SitePlanReply {
  Integer MousePointer = -1;  // the pointer to show, -1 unchanged
  bool ShowPartMenu = false;  // the body menu for ValdFigur at (MenuX, MenuY), sent to the back
  Single MenuX = 0, MenuY = 0;
  bool Changed = false;             // mark the project changed
  bool HideResults = false;         // hide the result window
  bool ShowPartSelection = false;   // fill the part list (PartSelectionItems), show it, send it back
  bool HidePartSelection = false;   // hide the part list
  bool HidePartMenu = false;        // hide the body menu
  bool StartGraphTimer = false;     // start the 300 ms resize timer; when it fires, WaitFlag = 0
};

// Where the body menu panel stands on the site plan (site-plan units): Top is its upper edge.
struct PartMenuPlace {
  Single Left = 0, Top = 0, Width = 0, Height = 0;
};

SitePlanReply Lot_MouseDown(PlanModel& plan, Canvas& lot, const SitePlanMouse& m);
// `menu`: the body menu panel while it is visible, else nullptr.
SitePlanReply Lot_MouseMove(PlanModel& plan, Canvas& lot, const SitePlanMouse& m,
                            const PartMenuPlace* menu = nullptr);
SitePlanReply Lot_MouseUp(PlanModel& plan, Canvas& lot, const SitePlanMouse& m);
// Picks the body ValdFigur at (x, y) and draws it marked; `nr` is not read. Nothing when no body
// is selected.
void SelectCube(PlanModel& plan, Canvas& lot, Integer nr, Single x, Single y);
// The lowest-numbered body whose widened box holds (x, y), or 0.
Integer GetPointedObject(PlanModel& plan, Integer shift, Single x, Single y);

// The part list: one item per body ("number name"), and the text it shows until one is chosen.
std::vector<std::string> PartSelectionItems(const PlanModel& plan);
std::string PartSelectionText();

// One drag step of the picked body by its current handle code; redraws.
SitePlanReply ModCube(PlanModel& plan, Canvas& lot, Single x, Single y);
// The pointer over handle `controlNr` of the picked body, -1 to leave it unchanged.
Integer SelectCubeControl(const PlanModel& plan, Integer controlNr);
// Redraws the plan without the picked body and draws its working outline. Returns 0.
Integer DrawCubeLight(PlanModel& plan, Canvas& lot);

// The turning buttons: index 0 "<" turns counter-clockwise, any other clockwise, by the angle
// typed in the angle box; redraws and marks the centre used with a cross. A text that is not an
// angle gets a message and changes nothing. True when bodies were turned.
bool Turnx_Click(PlanModel& plan, Canvas& lot, Integer index, std::string_view degrees);
// Turns body `index` about (xmitt, ymitt) by `angle` degrees counter-clockwise.
void Turn_MyCube(PlanModel& plan, Integer index, Single xmitt, Single ymitt, Single angle);
// Degrees to radians with pi as 3.1416.
double RadOf(double degrees);
// The arc cosine in radians; beyond +-0.9999 the ends 0 and 3.1416.
double ArcCos(double x);

}  // namespace qn7
