#pragma once
// The constant-air-volume dialog's sketch of the supply-air flow over one day (FanPic): the full
// flow, the low-speed flow of a two-speed fan, the hygienic flows by day and night, night
// operation, active night cooling and the band a variable flow moves in. Day is 08:00 to 18:00.
// x is the time in tenths of an hour (0..240), y a level in per cent of the case's largest flow.
#include "runtime/types.h"

namespace qn7 {

class Canvas;

struct CavFlowDiagramInputs {
  // The internal flows l/(s m2) as the boxes show them: full, low-speed, hygienic day and night.
  double full = 0;
  double low = 0;
  double hygDay = 0;
  double hygNight = 0;
  // The user day's kind of system (1 CAV, 2 VAV, 3 water-borne cooling).
  Integer kind = 0;
  // The dialog's reference flow; 0 leaves the picture as it stands.
  double percentBase = 0;
  // The check boxes' values 0..2: nightfan(0), TwoFS, FFnatt, ANK.
  Integer night = 0;
  Integer twoSpeed = 0;
  Integer minAtNight = 0;
  Integer nightCool = 0;
};

inline constexpr Long kCavFlowNightGrey = 0xC0C0C0;
inline constexpr Long kCavFlowDayGrey = 0xE0E0E0;
inline constexpr Long kCavFlowBlue = 0xFF0000;
inline constexpr Long kCavFlowRed = 0x0000FF;
inline constexpr Long kCavFlowBand = 0xC0FFC0;

// Redraws the whole picture; with a reference flow of 0 nothing is touched.
void DrawCavFlowDiagram(Canvas& picture, const CavFlowDiagramInputs& in);

}  // namespace qn7
