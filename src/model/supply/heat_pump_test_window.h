#pragma once
// The heat-pump test window ("Test av värmepumpsdrift", HeatPumpTest) as the cycle simulation of
// a production unit sees it: the result text boxes Energyneed(0..53) through the window's form
// access, the public running flag that the stop button clears, and one pass over pending window
// events. The curve goes on the canvas the window hands the unit (its picture Graf).
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kHeatPumpTestForm[] = "HeatPumpTest";

class HeatPumpTestWindow {
 public:
  explicit HeatPumpTestWindow(FormAccess& form) : form_(&form) {}
  virtual ~HeatPumpTestWindow() = default;
  HeatPumpTestWindow(const HeatPumpTestWindow&) = delete;
  HeatPumpTestWindow& operator=(const HeatPumpTestWindow&) = delete;

  FormAccess& Form() const { return *form_; }

  // 1 while a test run goes on; the stop button ("Stoppa beräkning") sets it to 0.
  Integer RUNNING = 0;

  // One pass over the program's pending window events (repaint, the stop button).
  virtual void DoEvents() {}

 private:
  FormAccess* form_;
};

// The open test window, installed by the window while it is loaded; returns the previous one.
HeatPumpTestWindow* SetHeatPumpTestWindow(HeatPumpTestWindow* window);
// Error 91 while no test window is open.
HeatPumpTestWindow& HeatPumpTest();

}  // namespace qn7
