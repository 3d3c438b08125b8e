#pragma once
// One facade of the simple-wall input: its name, whether it is described by the simple values,
// and those values (an XX_WallSimple_Class). It takes its values from the program-wide envelope
// variables and gives them back, and exchanges them with the simple-wall dialog, whose controls
// it reaches by name.
//
// The facades are numbered 1 south, 2 west, 3 east, 4 north; the envelope arrays are indexed by
// direction 0 south, 1 east, 2 west, 3 north. SimpleWallDirection converts.
#include <memory>
#include <string>

#include "runtime/types.h"
#include "model/envelope/xx_wall_simple_class.h"

namespace qn7 {

class FormAccess;
class XX_Walls_Class;

// The direction index of the envelope arrays for facade n (1 S, 2 W, 3 E, 4 N); error 9 for any
// other n.
Long SimpleWallDirection(Integer n);

class XX_Wall_Class {
 public:
  XX_Wall_Class() = default;
  XX_Wall_Class(const XX_Wall_Class&) = delete;
  XX_Wall_Class& operator=(const XX_Wall_Class&) = delete;

  // A copy of the facade and its values whose Mothers that referred to `from` refer to `to`.
  std::shared_ptr<XX_Wall_Class> CopyFor(const XX_Walls_Class* from, const std::shared_ptr<XX_Walls_Class>& to) const;

  std::string Name;
  std::weak_ptr<XX_Walls_Class> Mother;
  bool SimpleData = false;
  // The facade's values, made on first use.
  XX_WallSimple_Class& Wall_Simple();

  // Facade n from / to Bv_Wall, Bv_Window, Lv_InternalShade, Bl_Avskuggning, Bv_PortArea and
  // Bv_PortUVal. For an n outside 1..4 error 9 comes at the first table access, after the owner,
  // the simple flag and the list choices are set.
  void SetFromOldData(XX_Walls_Class& mother, Integer n);
  void PutThisToOldData(XX_Walls_Class& mother, Integer n);

  // Shows the facade in the simple-wall dialog when it is described simply; otherwise nothing.
  void SetDataToForm(FormAccess& form, Integer wallNr);
  void SetDataToForm_Simple(FormAccess& form);
  void SetDataToForm_Complex(FormAccess& form);
  // setList: also select the stored entry of the group's list (when the list has that entry).
  void SetDataToForm_SimpleF(FormAccess& form, bool setList);
  void SetDataToForm_SimpleW(FormAccess& form, bool setList);
  void SetDataToForm_SimpleP(FormAccess& form, bool setList);
  // Reads the dialog back (numbers through NumValue: comma or point, 0 for no number). setList
  // is not used.
  void GetDataFromForm_Simple(FormAccess& form, bool setList = false);
  void GetDataFromForm_SimpleF(FormAccess& form, bool setList = false);
  void GetDataFromForm_SimpleW(FormAccess& form, bool setList = false);
  void GetDataFromForm_SimpleP(FormAccess& form, bool setList = false);

 private:
  std::unique_ptr<XX_WallSimple_Class> wallSimple_;
};

}  // namespace qn7
