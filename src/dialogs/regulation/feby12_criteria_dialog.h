#pragma once
// The logic of the two FEBY12 criteria windows, "FEBY12 Minienergihus" (FEBY12_MiniEnergihus)
// and "FEBY12_Passivhus" (FEBY12_Passivhus): the inputs of one criteria object, each figure taken
// from the project and its last run ("Auto") or typed, the two requirements beside the building's
// figures with a two-bar chart, and a one-page printout of the window.
//
// The window edits a working copy of the project's criteria (Feby12Data()) and hands it back on
// Ok only. Every refresh rewrites the automatic rows from the values the sum and the requirements
// were computed from, so rows and sum never disagree after a new run.
//
// The controls' places are held here (twips, as the window shows them) so that the window and
// the printout place every control the same way.
#include <string>
#include <vector>

#include "runtime/types.h"
#include "model/regulation/feby12_pam_class.h"

namespace qn7 {

class Canvas;
class FormAccess;

inline constexpr char kFeby12MiniFormName[] = "FEBY12_MiniEnergihus";
inline constexpr char kFeby12PassivFormName[] = "FEBY12_Passivhus";
// Value rows ET/AT/Sort 0..12; row 4 is the sum.
inline constexpr Integer kFeby12Rows = 13;
inline constexpr Integer kFeby12SumRow = 4;

// One control of a window with its place, in the window's order.
struct Feby12Control {
  std::string name;
  int index = -1;  // kNoIndex
  std::string kind;  // "Label", "TextBox", "CheckBox", "OptionButton", "ComboBox", "CommandButton", "PictureBox"
  std::string caption;
  int left = 0, top = 0, width = 0, height = 0;
  // Lies on the wind-shielding panel (placed over the window while it is shown).
  bool onPanel = false;
};

enum class Feby12Style { MiniEnergihus, Passivhus };

// The controls of a criteria window in its order, with their design captions.
std::vector<Feby12Control> Feby12CriteriaControls(Feby12Style style);
// Window inner size, twips.
int Feby12CriteriaWidth(Feby12Style style);
int Feby12CriteriaHeight(Feby12Style style);

class Feby12CriteriaDialog {
 public:
  explicit Feby12CriteriaDialog(Feby12Style style) : style_(style) {}

  Feby12Style Style() const { return style_; }
  std::string FormName() const;
  std::string WindowCaption() const;
  std::string PrintTitle() const;

  // Takes the working copy from the project's criteria and fills the window; the chart is drawn
  // on `chart` (the picture ResPic).
  void Form_Load(FormAccess& form, Canvas& chart);
  // The requirement lines, visible energy rows, sum and chart; automatic rows first take the
  // values the requirement and the sum are computed from.
  void SkrivKrav(FormAccess& form, Canvas& chart);

  // The user's edits. Each ends with the refresh the window needs.
  void ET_Change(FormAccess& form, Canvas& chart, Integer n);
  void AT_Click(FormAccess& form, Canvas& chart, Integer n);
  void DVUT_12_Lista_Click(FormAccess& form, Canvas& chart);
  // Returns whether the typed design temperature was stored (the passive-house window beeps).
  bool DVUT_12_Change(FormAccess& form, Canvas& chart);
  void Klimatzon_Click(FormAccess& form, Canvas& chart);
  void CalcMethod_I_Click(FormAccess& form, Canvas& chart);
  void Verksamhetstid_Change(FormAccess& form, Canvas& chart);
  void Verksamhetstid_Referensvärde_Click(FormAccess& form);
  void Verksamhetstid_Avbryt_Click(FormAccess& form);
  void Verksamhetstid_RefLista_Click(FormAccess& form, Canvas& chart);
  void El_värmd_Click(FormAccess& form, Canvas& chart);
  void Blandade_Click(FormAccess& form, Canvas& chart);

  // The wind-shielding panel.
  void Select_E_and_F_Click(FormAccess& form);
  void CheckKoeff_1_MouseUp(FormAccess& form, Integer index);
  void CheckKoeff_2_MouseUp(FormAccess& form, Integer index);
  void MarkKoeffs(FormAccess& form);
  void Ok_1_Click(FormAccess& form, Canvas& chart);
  void Cancel_1_Click(FormAccess& form);

  // Hands the copy to the project's criteria and marks the project changed when that changed
  // them; returns whether it did. The caller closes the window.
  bool Ok_Click(FormAccess& form);

  // Prints the window as one page; false when the printer dialog was cancelled.
  bool Print_Click(FormAccess& form);

  FEBY12_PAM_Class& Copy() { return copy_; }
  bool FormLoaded() const { return loaded_; }

 private:
  FEBY12_PAM_Class& Project() const;
  // The row's field as the copy reads it now (automatic values evaluated).
  Single RowValue(Integer n);
  void StoreRow(Integer n, Single value);
  Integer* RowFlag(Integer n);
  void WriteRow(FormAccess& form, Integer n);
  void Refresh(FormAccess& form, Canvas& chart);

  Feby12Style style_;
  FEBY12_PAM_Class copy_;
  bool loaded_ = false;
};

// The chart of the two requirements (heat-loss factor and weighted bought energy) on `chart`.
// A requirement that is a marker, a figure that cannot be given, or an axis that rounds to 0
// draws "-" and no bar. The passive-house window leaves out a heat-loss bar of 1,000,000 or more.
void DrawFeby12Chart(Canvas& chart, Single R1, Single V1, Single R2, Single V2, bool passiveHouse);

// The number text of a requirement or figure for the requirement lines: "-" for a marker,
// "Inget krav" for no requirement.
std::string Feby12FigureText(Single value, const char* pattern);

}  // namespace qn7
