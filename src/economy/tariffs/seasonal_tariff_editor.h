#pragma once
// The logic of the seasonal tariff window Fjarrvarmetaxa over its controls. The window always
// edits a copy: files, favourites and the standard tariff load into the copy, and only OK hands
// it on, to the owning price (values and TaxeSystem 1) or to the tariff it was given (the result
// window's, which then runs the calculation twice, or the analysis's).
#include <memory>
#include <string>

#include "model/economy/district_heating_tariff.h"
#include "model/economy/manual_tariff.h"

namespace qn7 {

class FormAccess;
class PriceAdvanced;

// Who opens a tariff window, and on what.
struct TariffEditorOpening {
  PriceAdvanced* Mother = nullptr;
  // The tariff the window works on for the result window and the analysis; OK writes it.
  Taxesystem_Class* Taxa = nullptr;
  // Carried to the other editor on a change of mode; the window starts from their values.
  const Taxesystem_Class* TaxaCopy = nullptr;
  const Taxesystem_man_Class* Taxa_manCopy = nullptr;
  std::string Master;
};

inline constexpr const char* kResultWindowMaster = "Res";
inline constexpr const char* kTariffFileFilter = "Taxefil (*.xml)|*.xml|Alla filer (*.*)|*.*";
inline constexpr const char* kTariffChangeOperation = "Taxeändring";

class SeasonalTariffEditor {
 public:
  explicit SeasonalTariffEditor(TariffEditorOpening opening);

  Taxesystem_Class Taxa;
  Taxesystem_man_Class Taxa_man;
  std::string FileName;
  const TariffEditorOpening& Opening() const { return opening_; }

  void Form_Load(FormAccess& f);
  // Reads the window and hands the tariff on; the window then closes.
  void ok_Click(FormAccess& f);
  void Mnu_Fav_Click(FormAccess& f, int index);
  void Mnu_AddToFav_Click(FormAccess& f);
  void Mnu_DelFromFav_Click(FormAccess& f);
  void mnuLoad_Click(FormAccess& f);
  void MnusaveAs_Click(FormAccess& f);
  void Mnusave_Click(FormAccess& f);
  // What the manual editor is opened with: the same owner and master, copies of both tariffs.
  TariffEditorOpening CH_Mode_Opening() const;

 private:
  TariffEditorOpening opening_;
};

// The result window's and a tariff window's OK: names the change and runs the whole calculation
// twice with the current heat supply, after marking the project changed.
void RecalculateAfterTariffChange();

}  // namespace qn7
