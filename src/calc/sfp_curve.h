#pragma once
// The fan-power (SFP) curve of a user day as the constant-air-volume dialog's two SFP dialogs edit
// it: the stored settings, what the opener hands them, what they hand back, the older dialog's
// curve in percent of the design values, and both dialogs' pictures. SFPs in kW/(m³/s), flows in
// l/s m² unless a unit sort is named.
#include <array>
#include <string>

#include "platform/canvas.h"
#include "runtime/types.h"

namespace qn7 {

// One user day's row of the edit copies: mode 0 the curve kind, mode 1 the speed-control flag when
// stored (mode 2 unused here); value 0 and 2 the break-point SFP, value 1 the break flow.
struct SfpCurveSettings {
  std::array<Integer, 3> mode{};
  std::array<Single, 3> value{};
  bool operator==(const SfpCurveSettings&) const = default;
};

// What the constant-air-volume dialog hands an SFP dialog when it opens it.
struct SfpDialogOpening {
  std::string maxFlowText = "0";  // the maximum-flow box as typed
  Integer maxFlowSort = 0;        // the unit of that box
  std::string fanSfpText = "0";   // the SFP box at the design flow
  Integer speedControl = 0;       // its "Varvtalsstyrning fläkt" box, 1 when ticked
  Integer systemType = 0;         // of the user day: 2 variable air volume
  Single floorArea = 0;
  Single volume = 0;
  SfpCurveSettings curve;
};

// How a closing SFP dialog changes the constant-air-volume dialog.
struct SfpHandBack {
  SfpCurveSettings curve;
  Integer speedControl = 0;
  enum class Flow {
    Unchanged,
    BoxText,   // flowText into the maximum-flow box, then its unit list to flowSort
    FlowData,  // automatic flow off, the number of flowText and flowSort as the maximum flow
  };
  Flow flow = Flow::Unchanged;
  std::string flowText;
  Integer flowSort = 0;
  bool sfpGiven = false;
  std::string sfpText;  // for the SFP box
};

// The nice axis maximum of v (> 0): the first of 2..9 tenths of the power of ten above v that
// reaches v, with a major step of a tenth of that power, else the power itself as both.
struct SfpAxis {
  Single maximum = 0;
  Single major = 0;
  Single minor = 0;
};
SfpAxis SfpNiceAxis(Single v);

// The curve inputs both pictures read.
struct SfpCurveInputs {
  Integer kind = 0;  // the selected list entry; below 0 none
  Integer systemType = 0;
  Integer speedControl = 0;
  Single designSfp = 0;   // S_d
  Single designFlow = 0;  // q_d
  Single breakFlow = 0;   // q_b
  Single breakSfp = 0;    // S_b
  Single triedFlow = 0;   // q_t
};

// What a drawing leaves for its dialog: whether the picture shows, the SFP at the tried flow and
// the two description lines (unchanged ones given back as passed in).
struct SfpDrawing {
  bool shown = true;
  Single triedSfp = 0;
  std::string desc0;
  std::string desc1;
};

// The older dialog's curve y (percent of S_d) at X (percent of q_d), kinds 0 to 5.
Single SfpPercentCurve(const SfpCurveInputs& in, Single X);
// The older dialog's SFP at its tried flow, the percent curve in kW/(m³/s).
Single SfpPercentTriedSfp(const SfpCurveInputs& in);

// The newer dialog's picture in real units; `previous` is what the drawing gives back when it
// hides the picture (kind below 0, S_d or q_d 0).
SfpDrawing DrawSfpCurve(Canvas& canvas, const SfpCurveInputs& in, const SfpDrawing& previous);
// The older dialog's picture in percent of the design values. S_d 0 or a design flow that is no
// flow (the older dialog adds 1e-20 to it) hides it, S_t then being S_d.
SfpDrawing DrawSfpPercentCurve(Canvas& canvas, const SfpCurveInputs& in, const SfpDrawing& previous);

// The advice text of the newer dialog, lines joined by a carriage return alone.
std::string SfpAdviceText();

}  // namespace qn7
