/*
 * Fills the function slots through which the settings object makes, resets and files its schedule
 * group. The functions capture nothing and work on the settings passed in at each call.
 */
#include "model/loads/loads_settings_links.h"

#include "model/loads/shema_grupp.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"
#include "settings/settings_part.h"

namespace qn7 {

void AddLoadsSettingsLinks(SettingsLinks& links, SettingsPartMakers& makers) {
  makers.schedules = [] { return MakePart<ShemaGrupp>(); };
  links.ScheduleInitializeI = [](ProgramSettings& settings) { settings.GS().InitializeI(); };
  // The standard archive, its two places unnamed.
  links.ScheduleInitializeStandard = [](ProgramSettings& settings) {
    ShemaGrupp& group = settings.GS();
    group.Initialize();
    // Cleared after Initialize, so both names end up empty whatever that call puts there.
    group.GShema(1).Namn.clear();
    group.GShema(2).Namn.clear();
  };
  links.ScheduleFiling = [](ProgramSettings& settings, int fileNumber, Integer direction, std::string& description) {
    return settings.GS().filing(fileNumber, direction, description);
  };
}

}  // namespace qn7
