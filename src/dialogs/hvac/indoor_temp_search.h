#pragma once
// The logic of the window Indoortempcalc ("inomhustemperaturer"): given the cooling power that is
// really available, it finds the highest indoor temperature that results, by stepping the highest
// allowed indoor temperature of the user day (day part 1) and running the whole calculation after
// every step until the chiller power of the results meets the typed power: whole degrees first,
// then tenths.
//
// The window only shows View() and passes its events on. Between runs the search lets the
// window's events run (ProcessPendingEvents); a Cancel pressed then stops the search after the
// run in progress and cancels the window. Bestäm and OK are disabled while a search runs.
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr char kIndoortempcalcFormName[] = "Indoortempcalc";
// The one message of the search.
inline constexpr Integer kIndoorTempSearchStopText = 1798;
inline constexpr Integer kNothingChangedText = 9377;

// What the window shows; each member is named after its control.
struct IndoortempcalcView {
  std::string indoortemp;     // the highest indoor temperature reached
  std::string aktuell_coolm;  // the chiller power of the latest run, kW
  std::string kylmask;        // the available cooling power as the load fills it in
  bool okEnabled = false;
  bool opt1Enabled = true;
  // The progress bar Step inside its frame StepG: shown while searching, with Step's width as a
  // share of StepG's (|Pt / P|; above 1 when more power is available than needed, 0 while P is 0).
  bool stepVisible = false;
  double stepShare = 0;
  bool searching = false;
};

// The chiller power of the current results in kW: the larger of the day and the night sum of
// the cooling delivered by the coil and the water circuit, CoolBatt and CoolMachWater (W per m2
// of floor area), times Bv_Totalyta / 1000.
Single MaxKylaskin();

class Indoortempcalc_Dialog {
 public:
  enum class SearchEnd {
    Completed,  // the power found; OK keeps it
    Stopped,    // stopped at a limit with message 1798, the values put back; Bestäm tries again
    Refused,    // nothing stepped, nothing changed (no-limit temperature or no number typed)
    Cancelled,  // Cancel was pressed during the search: the values are put back; unload
  };

  // Keeps the temperatures and flow selections of the current user day to put back on Cancel,
  // and fills the captions; the available power starts as the present chiller power.
  void Form_Load();
  // Bestäm with the text of kylmask.
  SearchEnd opt1_Click(const std::string& kylmask);
  // Keeps the temperatures found, marks the project changed and runs. The window unloads.
  void ok_Click();
  // Puts back what the load kept and runs; true when the window unloads now. During a search it
  // only asks the search to stop (false): the search cancels after the run in progress and
  // returns Cancelled.
  bool cancel_Click();

  const IndoortempcalcView& View() const { return view_; }
  // Called whenever View() changed, before the window's events run.
  std::function<void()> OnViewChanged;

 private:
  enum class Step { Go, Limit };
  void Changed();
  void Run(const char* operation);
  void RunStep(const char* operation, double target);
  void ShowMaxTemp();
  Single& MaxTemp();
  // The temperature the search steps: the highest allowed one, or the set point where the
  // cooling holds that.
  Single& Searched();
  // While the set point is searched, the highest and lowest allowed temperatures make room for it.
  void KeepOrder();
  void LowerSetPoints();
  // The supply-air test of the downward steps; Limit after its message.
  Step SupplyAirTest(const char* operation);
  // Message 1798, then the values as the window found them.
  Step Stop();
  // Whether the project's values are those the window opened on.
  bool AsLoaded() const;
  bool InRange() const;
  void Cancel();
  SearchEnd Search(double target);

  Integer userDay_ = 1;
  Single savedMax_ = 0, savedSetPoint_ = 0, savedMin_ = 0;
  Integer savedFlowSel_ = 0, savedWorkFlowSel_ = 0;
  Single power_ = 0;  // P
  bool stopRequested_ = false;
  bool setPointSearch_ = false;
  IndoortempcalcView view_;
};

}  // namespace qn7
