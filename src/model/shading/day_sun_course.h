#pragma once
// The sun's course through one day for one facade orientation: a table of altitude and incidence
// values in 240 steps of six minutes, the day's declination and extraterrestrial radiation, and
// the day drawn as a diagram. The routines read and write the controls of the day-course window
// the caller passes:
//   OrientationList  list: 0 all day (north), 1 south, 2 east, 3 west, 4 north (morning and
//                    evening), 5 horizontal surface
//   TypicalDayList   list: 0 midsummer (day 190), 1 day 0, 2 spring (80), 3 autumn (290)
//   DayNumberText, LatitudeText (degrees)  inputs
//   DeclinationText (radians), DayRadiationText (MJ/m2), AzimuthText (radians)  outputs
// and draw on the canvas of its picture box DayPicture. pi is 3.14 throughout, as in the sun
// position.
#include <optional>

#include "runtime/bounded_array.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;

class DaySunCourse {
 public:
  // The facade azimuth that marks a horizontal surface.
  static constexpr Single kHorizontalSurface = -99.0f;
  static constexpr int kSteps = 240;

  // Fills the table and the two texts, then draws the diagram on dayPicture.
  void DrawDayCourse(FormAccess& window, Canvas& dayPicture);
  // Fills the table and the two texts without drawing; a failure comes back as the result.
  // It has no case of its own for a horizontal surface, and orientation 5 covers steps 0..3.
  std::optional<RuntimeError> calvados(FormAccess& window);
  // The chosen orientation: its azimuth into AzimuthText (empty for no orientation) and into
  // FacadeAzimuth, then the diagram.
  void SetDayCourseOrientation(FormAccess& window, Canvas& dayPicture);
  // The chosen typical day into DayNumberText, then the diagram.
  void SetTypicalDay(FormAccess& window, Canvas& dayPicture);

  // Rows 0..240 (step i is solar time i / 10 h; row 240 is never computed), columns 1..9:
  // 1 the state value, 2 the altitude (radians), 3 |cos(hour angle - facade azimuth)|,
  // 4 the curve value; 5..9 unused.
  FixedArray2<Single, 0, kSteps, 1, 9> DayCourseTable;
  // Radians from south; kHorizontalSurface for a horizontal surface.
  Single FacadeAzimuth = 0;

 private:
  void Compute(FormAccess& window, bool forDrawing);
  void Draw(Canvas& dayPicture) const;
};

}  // namespace qn7
