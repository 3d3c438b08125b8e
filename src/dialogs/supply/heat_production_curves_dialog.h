#pragma once
// The logic of the window EnergyCurves ("Heat production"): one curve per production unit of the
// last run's heat supply, a day-power quantity against the outdoor-temperature class, as lines or
// bars, with help lines that follow the pointer and read out the temperature and value under it,
// and the diagram's printout. It works on the window through its controls by name and draws on
// the diagram's canvas; the window hands every event of a control to OnEvent.
#include <string>

#include "calc/heat_production_curve_values.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;
class Primärenergi;

inline constexpr char kEnergyCurvesFormName[] = "EnergyCurves";
// The printed diagram's size, twips, whatever the window's size.
inline constexpr double kEnergyCurvesPrintWidth = 11000;
inline constexpr double kEnergyCurvesPrintHeight = 7000;

class EnergyCurvesDialog {
 public:
  // The window's controls `f` and its diagram `curveHolder`; the curves are those of `supply`,
  // or without one those of the heat supply the last run worked with, read at every drawing.
  EnergyCurvesDialog(FormAccess& f, Canvas& curveHolder, const Primärenergi* supply = nullptr);

  Integer Loaded = 0;
  Integer Frozen = 0;  // -1 while the print panel holds the help lines
  Single MarkX = 0, MarkY = 0;
  Single TempRatio = 1;
  Single DimSupplyTemp = 0;
  Single MaxPowerForTemp = 0;
  // The axes of the last drawing.
  const HeatCurveFrame& Frame() const { return frame_; }

  // Translates the window, fills the lists, takes the temperature range of the run and draws.
  void Form_Load();
  void DrawCurve();

  // The window's events: a control's name and index (-1 when it is no array) and "Click",
  // "Change", "MouseMove" or "MouseDown" with the pointer's button and place in the diagram's
  // scale. True when the window is to open the form-translation window (the right button).
  bool OnEvent(const std::string& name, int index, const std::string& event, int button = 0, double x = 0,
               double y = 0);
  void Resized();

  // The printout of PrintOk; false (nothing printed) while the printing services are missing.
  bool PrintOk_Click();
  // Whether the printing services are there (the print buttons are disabled otherwise).
  static bool CanPrint();

 private:
  void Choice_Click();
  void AutoTemp_Click();
  void Sort_Click();
  void DimTemp_Change();
  void CurveHolder_MouseMove(double x, double y);
  bool CurveHolder_MouseDown(int button, double x, double y);
  void FillTemperatureLimits();
  HeatCurveChoice Choice() const;
  HeatCurveFrame DrawOn(Canvas& g);
  void ShowHelpLines(Canvas& g, double x, double y);
  std::string ListText(const char* list) const;
  Integer Position(const char* list) const;
  bool Checked(const char* box) const;

  FormAccess& f_;
  Canvas& curveHolder_;
  const Primärenergi& Supply() const;

  const Primärenergi* supply_;
  HeatCurveFrame frame_;
  bool drawing_ = false;
};

}  // namespace qn7
