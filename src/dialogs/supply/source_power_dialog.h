#pragma once
// The logic of the window CalculateMaxPower_fromFluid ("Calculate power from fluid and gases"):
// the power a heat source can take from air or water that passes it and is cooled from a high to
// a low temperature, or a power typed by hand, as one value for the year (mode 0), a winter and a
// summer value (mode 1) or values at break points of the outdoor temperature (mode 2). It edits a
// copy of SourcePowerTable() (EditTable); OK hands the copy back and builds its power table,
// Cancel drops it.
//
// The value controls come in pairs: index 0 the left column ("Winter"), index 1 the right one
// ("Summer"); in modes 0 and 2 only the right column shows, standing for point 0 or for the
// break points chosen in the list.
//
// The window passes on only what the user does. A value written here into a control runs that
// control's handler here when the value changes, as the classic controls did: the program's own
// writes have the same follow-on steps as the user's typing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/types.h"
#include "model/hvac/draw_line_of_max_power_class.h"

namespace qn7 {

class Canvas;
class CalculateMaxPFF_Class;
class FormAccess;

inline constexpr char kSourcePowerFormName[] = "CalculateMaxPower_fromFluid";

// What the window gives the logic beyond its named controls.
class SourcePowerHost {
 public:
  virtual ~SourcePowerHost() = default;
  // The diagram's picture TempCurv; nullptr while there is none to draw on.
  virtual Canvas* TempCurv() = 0;
  // The selection marks of the break-point list Brytpunktlista, where several may be set.
  virtual bool ListSelected(int entry) const = 0;
  virtual void SetListSelected(int entry, bool on) = 0;
  // OK has replaced SourcePowerTable(): the opener shows what it shows of the table anew.
  virtual void TableStored() {}
};

class SourcePowerDialog {
 public:
  // The working copy every control edits; there while the window is open.
  std::unique_ptr<CalculateMaxPFF_Class> EditTable;
  Integer Ready = 0;       // the window reacts to edits
  Integer CountReady = 0;  // the break-point count box reacts; kept between openings
  Integer ListReady = 0;   // the outdoor-temperature box reacts; kept between openings
  // The diagram, with its legend data (CurveColor, CurveName, CurveUnit and CurveMax are its
  // ExplColor, ExplText, ExplUnit, ExplMax), text positions and axis ends (AxisMinTemp and
  // AxisMaxTemp are its GridStartTemp and GridEndTemp).
  DrawLIneOfMaxPower_Class Diagram;

  // ---- Opening, modes, visibility, lists, OK and Cancel.
  void Form_Load(FormAccess& f, SourcePowerHost& host);
  // The table goes back into SourcePowerTable(), which builds its power table; the project is
  // marked changed and the opener told. The window closes after.
  void ok_Click();
  // Drops the working copy; SourcePowerTable() stays as it was. The window closes after.
  void Cancel_Click();
  void Option1_Click(int index);
  void SetMode(Integer NewMode);
  void SetPointOnForm(int IndexForm, Integer IndexData);
  void HidePair(bool Pair);
  void Media_Click();
  void Flowsort_Click();
  void DefrostingSort_Click();
  void ResultSort_Click();

  // ---- The diagram.
  void Redraw();
  void KurvVal_Check_Click(int index);

  // ---- Editing and break points.
  // The user changed a text box: Flow, High_temp, High_temp_moister, Low_temp,
  // Low_temp_moister, Defrosting, Effichency, ResultIn, AntalBrytPunkt_Text or DefUteTEmpText.
  void Text_Change(const std::string& name, int index);
  void Parameter_Change(const std::string& name, int index);
  void ResultIn_Change(int index);
  void Result_Change(int index);
  void High_temp_moister_Check_Click();
  void Low_temp_moister_Check_Click();
  void AntalBrytPunkt_Text_Change();
  void Brytpunktlista_Click();
  void DefUteTEmpText_Change();
  void Sort_Command_Click();
  void ChckOrder();
  void SetPointOnForm_Advanced();

  // The entries of the break-point list that carry its selection mark, in list order.
  std::vector<int> SelectedEntries() const;
  // The point a value control of the column stands for: mode 0 point 0, mode 1 the column's
  // point, mode 2 the current break point in the right column (point 0 while there is none).
  Integer ColumnPoint(int column) const;

 private:
  FormAccess& F() const;
  CalculateMaxPFF_Class& Table() const;
  Integer Medium() const;
  // The current entry of the list when it names a point of the table, else −1.
  int CurrentPoint() const;
  // Writes a control and, when the value changed, runs its handler.
  void SetBoxText(const std::string& name, int index, const std::string& text);
  void SetBoxText(const std::string& name, const std::string& text) { SetBoxText(name, -1, text); }
  void SetCheck(const std::string& name, int index, double value);
  void SetResultText(int index, const std::string& text);
  void SelectList(const std::string& list, int index);
  // Makes the entry the list's current one, alone selected as a click leaves it, and runs the
  // list's click.
  void MakeCurrent(int entry);
  // In mode 2 a list with entries and a current one; false when none can be had.
  bool EnsureCurrentEntry();
  // Result(0) and Result(1) show the powers of the points their columns stand for.
  void ShowResults();
  void UnitList_Click();
  std::string SelectionValueText(const std::string& FieldName) const;
  std::string SelectionResultText() const;

  FormAccess* form_ = nullptr;
  SourcePowerHost* host_ = nullptr;
};

// The window's state, kept for the program's run.
SourcePowerDialog& CalculateMaxPower_fromFluid();
// A fresh state, as at the program's start.
void resetCalculateMaxPower_fromFluid();

}  // namespace qn7
