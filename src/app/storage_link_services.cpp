#include "app/storage_link_services.h"

#include "app/project_activation.h"
#include "calc/air_flow_units.h"
#include "calc/run_driver.h"
#include "calc/site_factors.h"
#include "common/runtime/variant.h"
#include "model/input/ps_input.h"
#include "model/supply/heat_supply.h"
#include "settings/number_input.h"
#include "storage/storage_links.h"

namespace qn7 {

void InstallStorageLinks(StorageLinks& links) {
  links.Recalculate = [] { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0); };
  // The reference flow is a typed flow text like the others, read the same way (an empty text
  // is 0, not a type error).
  links.FlowTextToInternal = [](const std::string& text, Integer sort, Single area, Single volume,
                                const std::string& baseText) {
    return FlowTextToInternal(text, sort, area, volume, CSng(NumValue(std::string_view(baseText))));
  };
  links.SaveNotesFile = [](const std::string& source, std::string& target) {
    AskRtfSaveFileName(source, target, "Anteckningsfil", "rtf");
  };
  links.NotesTempFile = [] { return Ps().Ps_NotesTempFile; };
  links.ApplySvebySiteFactors = &ApplySvebySiteFactors;
}

}  // namespace qn7
