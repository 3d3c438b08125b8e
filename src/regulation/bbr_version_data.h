#pragma once
// The object of a regulation version (one class per version): it fills the result window's
// regulation frame from the check of the last run and explains a row's computed value or
// requirement in the frame's help box. The versions answer by the names of the frame's labels.
#include "common/runtime/types.h"

namespace qn7 {

class BBR_Class;
class FormAccess;

class BBRVersionData {
 public:
  virtual ~BBRVersionData() = default;
  virtual void FillForm(FormAccess& window) = 0;
  virtual void MoveInForm_Actual(FormAccess& window, Integer Index) = 0;
  virtual void MoveInForm_Demand(FormAccess& window, Integer Index) = 0;
};

// The object of the check's chosen version; nullptr while no version object exists (none is
// built yet, so the frame keeps "-" and shows no verdict).
BBRVersionData* VERSIONSDATA(const BBR_Class& check);

}  // namespace qn7
