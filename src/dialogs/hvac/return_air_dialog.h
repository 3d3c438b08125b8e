#pragma once
// The return-air calculator Calc_ReturnAir ("Återluft"): the user types the flows and temperatures
// of an air-handling unit that returns some of its extract air, ticks the heat exchangers on the
// room side and the outdoor side of the return-air junction, and reads the efficiency a single heat
// exchanger would need for the same supply air. Every value lives in ReturnAirCalc(); the dialog
// keeps only the widths of its five stream lines. The window binds its controls by name and sends
// their events here; a change of a text or a check box made from here fires its event again, as
// the user's typing does.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class Variant;

inline constexpr char kReturnAirFormName[] = "Calc_ReturnAir";

// The streams in the order of ReturnAirDialog::LineWidths.
enum ReturnAirStream { kRetAirExtract, kRetAirExhaust, kRetAirReturn, kRetAirInlet, kRetAirSupply };
inline constexpr int kRetAirStreams = 5;
// The line of each stream and its arrows for a positive and a negative flow.
inline constexpr std::array<const char*, kRetAirStreams> kRetAirLineNames = {"ExtLine", "ExtRestLine", "ReLine",
                                                                             "InletLine", "SupLine"};

// The width of a stream's line for the absolute flow, where the lowest flow of the unit draws 20:
// 0 (hidden) below 0.01, else flow × 20 / lowest within 5..40, halves to even.
Integer ReturnAirLineWidth(Single flow, Single lowest);

// The result sentence for an efficiency as the calculator gives it (a Single or the Integer 100);
// the sentence of a refresh says "total", the one of a change of flow unit does not.
std::string ReturnAirResultText(const Variant& efficiency, bool total);

// The older climate-control dialog (V_VAL_I) as the calculator reads it: the user day it shows and
// its weekday/holiday box (0 clear, 1 ticked).
struct ClimateDialogDay {
  Integer WeekType = 1;
  Integer workholi = 0;
};

// Where OK hands the efficiency to, chosen by the name of the climate-control dialog in front
// (CavCopies().Ps_VentDialogName). An entry not installed receives nothing.
struct ReturnAirReceivers {
  // "V_CAV": its heat-recovery efficiency box takes the text.
  std::function<void(const std::string& text)> cavEfficiencyBox;
  // "V_VAL": the day that dialog shows; nothing while it is not open.
  std::function<std::optional<ClimateDialogDay>()> olderDialogDay;
};

// The older climate-control dialog installs its day here when it is built.
std::function<std::optional<ClimateDialogDay>()>& returnAirOlderDialogDay();

// Hands the efficiency over: into V_CAV's box, into the working set's heat-recovery efficiency of
// the day(s) the older dialog shows, or, with no climate-control dialog in front, into the
// project's heat-recovery efficiency of both user days: where that differs, after the user has
// agreed to the change the question names; the project is then marked changed and calculated.
// False when the user kept the project's value (nothing changed).
bool ReturnAirHandOver(const Variant& efficiency, const ReturnAirReceivers& receivers);

class ReturnAirDialog {
 public:
  explicit ReturnAirDialog(FormAccess& form) : form_(form) {}

  // Fills the unit list and the boxes from ReturnAirCalc(); the boxes' change events refresh.
  void Form_Load();
  // The events of the controls: name as the control is named, event "Change" or "Click".
  void OnEvent(const std::string& control, const std::string& event);
  // The efficiency, asked of the calculation once more, handed over; false while the user kept
  // the project's value.
  bool Ok_Click(const ReturnAirReceivers& receivers);

  // Derived inlet flow, mixed temperature, result sentence, leakage, arrows and lines.
  void Recalculate();

  // By ReturnAirStream; 0 for a hidden line.
  const std::array<Integer, kRetAirStreams>& LineWidths() const { return lineWidths_; }

 private:
  Single Number(const char* box) const;
  void ExtFlow_Text_Change();
  void ReFlow_Text_Change();
  void Exchanger_Change(int exchanger);
  void FlowSort_Combo_Click();
  Variant Efficiency();
  void SetLine(ReturnAirStream stream, Single flow, Single lowest);

  FormAccess& form_;
  std::array<Integer, kRetAirStreams> lineWidths_{};
};

}  // namespace qn7
