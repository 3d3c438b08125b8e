#pragma once
// The logic of the manual tariff window Fjarrvarmetaxa_man over its controls: the rows shown for
// the two resolutions and the window's height, the "Obegränsad" buttons, files and favourites,
// OK to the owner (TaxeSystem 2), and the panel of extra energy costs (ExtraView) with its
// working copy of the committed list.
#include <array>
#include <string>

#include "economy/tariffs/seasonal_tariff_editor.h"
#include "economy/tariffs/tariff_forms.h"

namespace qn7 {

inline constexpr double kManualEditorWidth = 11805;
inline constexpr double kExtraViewWidth = 8490;
inline constexpr double kExtraViewHeight = 8535;

// The window's height in twips for the energy periods shown (1, 2, 3 or 12) and the power levels.
double ManualEditorHeight(Integer energyPeriods, Integer powerLevels);

class ManualTariffEditor {
 public:
  explicit ManualTariffEditor(TariffEditorOpening opening);

  Taxesystem_man_Class Taxa_man;
  Taxesystem_Class Taxa;
  ManualTariffEditorState State;
  double Me_Height = 0;
  // The window's size the layout asks for, twips.
  double Width = kManualEditorWidth;
  double Height = 0;
  bool ExtraViewShown = false;
  const TariffEditorOpening& Opening() const { return opening_; }

  void Form_Load(FormAccess& f);
  void ValAvupplösning_Click(FormAccess& f, int index);
  void Obegränsad_Click(FormAccess& f, int index);
  void ok_Click(FormAccess& f);
  void Mnu_Fav_Click(FormAccess& f, int index);
  void Mnu_AddToFav_Click(FormAccess& f);
  void Mnu_DelFromFav_Click(FormAccess& f);
  void mnuLoad_Click(FormAccess& f);
  void MnusaveAs_Click(FormAccess& f);
  void Mnusave_Click(FormAccess& f);
  TariffEditorOpening CH_Mode_Opening() const;

  // The extra energy costs panel.
  void MNU_Extra_Click(FormAccess& f);
  void List1_Click(FormAccess& f);
  // A control of the panel got the focus: its own marker ("Villkår_Combo_0", "Namn_TextBox", ...).
  void GotFocus(const std::string& marker) { State.Focustext = marker; }
  // A change or click of a panel control; stores only when the focus marker is its own.
  void PanelEdit(FormAccess& f, const std::string& control, int index);
  void AddButton_Click(FormAccess& f);
  void SUB_Button_Click(FormAccess& f);
  void ExtraView_OK_Click(FormAccess& f);
  void ExtraView_Cancel_Click(FormAccess& f);
  Integer WorkingCount() const { return workCount_; }
  const std::string& WorkingName(Integer n) const { return workNames_.at(static_cast<std::size_t>(n)); }
  Single WorkingValue(Integer field, Integer n) const { return workValues_.at(static_cast<std::size_t>(n)).at(static_cast<std::size_t>(field)); }

 private:
  void ShowEntry(FormAccess& f, Integer n);
  void Relayout();
  void DrawAll(FormAccess& f);

  TariffEditorOpening opening_;
  std::array<std::string, 13> unlimitedMemory_{};  // per row 1..12, the text an "Obegränsad" replaced
  // The panel's working copy.
  Integer workCount_ = 0;
  Integer current_ = 0;
  std::array<std::string, 256> workNames_{};
  std::array<std::array<Single, 13>, 256> workValues_{};
  std::array<Integer, 256> renumber_{};
  std::array<int, 13> rowChoice_{};
};

}  // namespace qn7
