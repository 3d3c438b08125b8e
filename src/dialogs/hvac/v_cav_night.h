#pragma once
// The constant-air-volume dialog's night-operation options and its small handlers: the fan
// schedule's name, the remembered cooling power and what "Visa temperaturer" hands to the
// temperature-rise panel.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
struct VCavFormState;
struct VCavHandlers;

// nightfan(0) or (1) clicked: the rows and options that follow night operation for the kind of
// user day ud, the night hygienic flow in l/(s m2) and the flow diagram.
void CavNightFanClick(FormAccess& f, Integer ud, const VCavFormState& state, const VCavHandlers& h);

// The dialog's flows and SFP as the temperature-rise panel takes them.
struct CavViewTempTexts {
  std::string maxFlow;
  std::string dayHygienicFlow;
  std::string nightHygienicFlow;
  std::string sfp;
};
CavViewTempTexts CavLookTexts(const FormAccess& f);

// maxcoolmp changed: its number is remembered; a text that is no number keeps the old one.
void CavMaxCoolChange(const FormAccess& f);

// The fan schedule of user day ud in the dialog's schedule group takes the name; a day without
// one gets a new schedule.
void CavRenameFanSchedule(Integer ud, const std::string& name);

}  // namespace qn7
