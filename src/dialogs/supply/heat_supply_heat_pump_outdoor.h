#pragma once
// The live test of a heat pump's data at one outdoor temperature: the text boxes Res(0..18)
// laid over the system-temperature page (boxes 0..4) and the heating-factor page (5..18). A
// typed outdoor temperature gives the heat-carrier and brine temperatures of the system
// temperatures, and these the heating factors of the heating-factor table; every box that
// changes recomputes the boxes that depend on it. It reads the data boxes HPtext only and
// stores nothing.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kHeatPumpTestOn[] = "Stop test";
inline constexpr char kHeatPumpTestOff[] = "Test";

class HeatPumpOutdoorTest {
 public:
  explicit HeatPumpOutdoorTest(FormAccess& form) : form_(form) {}

  // Switches the test on ("Test") or off ("Stop test"); "Avbryt" of either frame does the same.
  void VPTest_Click(int index);
  void StopTestX_Click(int index) { VPTest_Click(index); }
  void ShowTest(bool show);
  // The change of box `index` (also run directly after a target box is written).
  void Res_Change(int index);
  // A data box changed: the brine box again, and while the test runs both outdoor boxes.
  void DataChanged();
  // VPTest(0) reads "Stop test".
  bool Running() const;

 private:
  void SysTempForm(int target, int source, int x1, int x2, int upper, int lower, int y1, int y2);
  void COPHeatTempForm(int target, int source, int x1, int x2, int lower, int upper, int y1, int y2);
  void COPBrineTempForm(int target, int y1Box, int y2Box);
  void SetResult(int target, const std::string& text);
  bool HoldsNoValue(int box) const;
  Single Data(int index) const;
  std::string DataText(int index) const;
  Single Box(int box) const;
  bool PageVisible() const;

  FormAccess& form_;
};

}  // namespace qn7
