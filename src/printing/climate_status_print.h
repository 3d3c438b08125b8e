#pragma once
// The printed climate-system status: the print form ShowData_Print, never shown, whose pictures
// (the diagram HOLDER, the unit Picture1 or the picture for systems without air treatment, and
// the duct panels that hold a figure) are drawn on canvases at their design twips and printed on
// one page under the standard page frame.
#include <array>
#include <map>
#include <string>

#include "platform/canvas.h"
#include "results/status/climate_status.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr double kStatusHolderWidth = 8775;
inline constexpr double kStatusHolderHeight = 12015;
// The page is headed by the name of the window it prints.
inline constexpr const char* kStatusPrintTitleKey = "show data";
inline constexpr Integer kStatusPrintFailedText = 9151;

class ShowData_Print {
 public:
  ShowData_Print();

  // Fills the form for a selection worked out by the caller: nothing is searched or clamped
  // here. A class outside -99..99 gives the no-data page.
  void SetData(Integer showWeek, Integer showDayPart, Integer showClass, Single interpWeight);

  const RecordingCanvas& HOLDER() const { return holder_; }
  const RecordingCanvas& NoAirTreatment() const { return noAir_; }
  const RecordingCanvas& Picture1() const { return unit_; }
  const RecordingCanvas& SeePart_Frame(int i) const { return frames_.at(static_cast<std::size_t>(i)); }
  // Whether duct panel i holds a figure of the run, as the window's panel over that duct does:
  // only the supply duct after the unit (1), with its exchange with what it faces switched on.
  bool SeePartShown(int i) const { return i == 1 && supplyLosses_.Any(); }
  // The texts as they were written, by control name and index, for what reads them back.
  const std::string& Caption(const std::string& name, int index = -1) const;
  // The bar's top and height in HOLDER twips.
  double BarTop(int bar) const { return barTop_.at(static_cast<std::size_t>(bar)); }
  double BarHeight(int bar) const { return barHeight_.at(static_cast<std::size_t>(bar)); }
  bool WeekInfoVisible() const { return weekInfoVisible_; }
  bool NoAirTreatmentVisible() const { return noAirVisible_; }
  Single ShowAirFlow() const { return showAirFlow_; }

 private:
  void Write(const std::string& name, int index, const std::string& text);
  void Draw();

  RecordingCanvas holder_;
  RecordingCanvas noAir_;
  RecordingCanvas unit_;
  std::array<RecordingCanvas, 4> frames_;
  std::map<std::string, std::string> captions_;
  std::array<double, 6> barTop_{};
  std::array<double, 6> barHeight_{};
  bool weekInfoVisible_ = false;
  bool noAirVisible_ = false;
  Single showAirFlow_ = 0.0f;
  SupplyDuctLosses supplyLosses_{};
};

// The print command of the status window: works out the selection anew from the window's
// choices and temperature text (written back into `sel`), fills the print form and prints its
// pictures after the page frame, as one document. Nothing without the printer preparation and
// the page frame; a failure abandons the document and is reported.
void PrintClimateStatus(bool weekVisible, bool weekendChosen, bool daytimeChosen, const std::string& tempText,
                        ClimateStatusSelection& sel);

}  // namespace qn7
