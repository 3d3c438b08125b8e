#pragma once
// The logic of the window "Välj tillhörande zon för BBR beräkning" (BBRASK): the regulation
// climate zone of the project's climate in the 2008 zoning (three zones) and the 2006 zoning
// (two zones), and the setting whether to ask when a climate file without zone is loaded
// (popt().GetBBRZone). The climate loader asks it through its zone question.
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kBbrAskFormName[] = "BBRASK";

class BBRASK_Dialog {
 public:
  // The zones the window writes: 0 none given, else the zone.
  BBRASK_Dialog(Integer& zone2006, Integer& zone2008) : zone2006_(zone2006), zone2008_(zone2008) {}

  // Ticks BBRZon by the setting; no zone option is preset.
  void Form_Load(FormAccess& form);
  // A chosen option sets its zone at once: option i is zone i + 1.
  void BBR2008_Option_Click(Integer index);
  void BBR2006_Option_Click(Integer index);
  // "Ok": keeps the zones and stores the check box in the setting. The caller closes.
  void Command2_Click(FormAccess& form);
  // "Hoppa över": no zone in either zoning; the setting stays. The caller closes.
  void Command3_Click();

 private:
  Integer& zone2006_;
  Integer& zone2008_;
};

}  // namespace qn7
