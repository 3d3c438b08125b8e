#pragma once
// The site plan of the shape editor drawn on its picture: layout and scale, grid and support
// lines, every body, the points and the north arrow. Coordinates are metres of the plan: x to the
// east, y to the north, the origin at the south-west corner.
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class PlanModel;
class QN7ArchFile;

// The fill-screen view of a site-plan picture: the plan fills the picture along one axis and the
// scroll bar moves it along the other; the overview picture marks the part on view.
struct SitePlanView {
  bool FillScreen = false;
  double ScrollPos = 0;        // the scroll bar's value
  double ScrollMax = 0;        // its maximum
  Canvas* Overview = nullptr;  // the overview picture, when there is one
};

// The window that shows `lot` tells here how it views it, so that every redraw of that picture
// (also those of the mouse work and the building-part dialog) keeps the view; nullptr ends it.
void AttachSitePlanView(const Canvas& lot, const SitePlanView* view);

// Redraws the whole site plan on `lot`: the view attached to it, else the whole plan.
void DrawAll(PlanModel& plan, Canvas& lot);
void DrawAll(PlanModel& plan, Canvas& lot, const SitePlanView& view);

// The support lines over the given range of the plan, metres. A spacing that rounds to no whole
// metre, or a range beyond the 16-bit numbers the lines are counted in, draws none.
void DrawStödLinjer(const QN7ArchFile& document, Canvas& lot, double Xmin, double Xmax, double Ymin, double Ymax);

// The north arrow with its head's base at (X, Y), size S, lines in Color.
void DrawNorthArrow(Canvas& place, double X, double Y, double S, Long Color);

// ---- Layout of the site-plan picture in the editor window (all in twips) ---------------------

struct SitePlanWindow {
  double Width = 0, Height = 0;  // the editor window
  double NewSquarTop = 0, NewSquarHeight = 0;
  bool FillScreen = false;
  // The picture's top below the row of commands, and the height the window keeps for that row
  // and the scroll bar together.
  double LotTop = 315;
  double Reserved = 870;
};

struct SitePlanPlace {
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

struct SitePlanLayout {
  SitePlanPlace Lot;
  // Fill-screen only: the overview picture's size and top (its left stays) and the scroll bar's
  // maximum; both are shown then.
  bool PlaceOverview = false;
  double OverviewWidth = 0, OverviewHeight = 0, OverviewTop = 0;
  Long ScrollMax = 0;
};

// Places the picture keeping the plan's proportions, or filling the window in fill-screen mode;
// sets the plan's HBK, ScrollDirectionX and ScrollValue.
SitePlanLayout DrawSitePlan(PlanModel& plan, const SitePlanWindow& window);

}  // namespace qn7
