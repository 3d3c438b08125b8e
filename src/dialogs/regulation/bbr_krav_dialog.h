#pragma once
// The logic of the window "BBR krav för BBR25" (BBR_Krav): the requirements of the chosen
// regulation version per building type, from the version object's requirement text table, and
// the requirement value or formula with the limits of BBR 25 for four inputs the user may change
// (Atemp, Fgeo, qmedel, q). The window only reads: nothing is stored.
//
// Controls: lists Krav_List and Byggnadstyp_List; labels Label3 (text), Label4 (unit), Label5
// (heading), Label6(0..1) (carriers and their factors), Label8 (value or formula); text boxes
// Text1(0..3).
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kBBRKravFormName[] = "BBR_Krav";
inline constexpr char kBBRKravCaption[] = "BBR krav för BBR25";

// What Label8 shows for requirement r (0..3) and building type b (0..4); nothing for a pair
// outside the table. In the language in use, numbers in "0.00" with its decimal sign.
std::optional<std::string> BBRKravValueText(Integer r, Integer b, double atemp, double fgeo, double qmedel);

// A cell of the version's requirement table as the window shows it: in the English program each
// of its parts in English; figures with the decimal sign in use. The table itself stays Swedish.
std::string BBRKravShownCell(const std::string& cell);

class BBR_Krav_Dialog {
 public:
  // Fills the lists from the project check's version object, selects the first requirement and
  // presets the inputs: Atemp is the building's floor area and Fgeo the geographic factor the
  // check used.
  void Form_Load(FormAccess& form);
  // Click of either list: shows the chosen requirement's texts and value.
  void Krav_List_Click(FormAccess& form);
  void Byggnadstyp_List_Click(FormAccess& form);
  // Change of an input box.
  void Text1_Change(FormAccess& form, Integer index);

 private:
  void ShowTexts(FormAccess& form);
  void Calculate(FormAccess& form);

  bool textTable_ = false;
  bool busy_ = false;
};

}  // namespace qn7
