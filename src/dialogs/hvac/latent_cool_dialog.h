#pragma once
// The logic of the window LatentCool ("Latent kylbehov"): the latent cooling factor of the
// project climate (MyClimate().Fuktkompensering), chosen as "Standard (0,3)", "Fuktigt (0,7)" or
// "Eget värde" (OptionD 0..2, the own value in OptionDvalue). OK stores without a run; the next
// run reads the factor.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kLatentCoolFormName[] = "LatentCool";

// What the load shows for a stored factor: the option, and the own value's text (empty: the box
// keeps its design text "0").
struct LatentCoolChoice {
  Integer option = 0;
  std::string ownValue;
};
LatentCoolChoice LatentCoolChoiceFor(Single factor);

// Selects the option of the stored factor.
void LatentCool_Form_Load(FormAccess& form);
// Stores the chosen factor; true when the window closes. An own value that is no number gets a
// message and stores nothing (false: the window stays open). An empty box stores 0.
bool LatentCool_ok_Click(FormAccess& form);

}  // namespace qn7
