/*
 * Plugs model classes and calculation calls into the link tables of the settings and storage
 * layers. InstallModelSettingsParts hands the program-wide tables to AddModelSettingsParts, which
 * fills whatever tables it is given, and then installs the storage links.
 */
#include "app/model_settings_parts.h"

#include "app/project_activation.h"
#include "app/storage_link_services.h"
#include "dialogs/supply/power_dim_dialog.h"
#include "model/input/bv_input.h"
#include "model/climate/climat_info_class.h"
#include "model/climate/climate_lib_class.h"
#include "model/envelope/envelope_settings_links.h"
#include "model/loads/loads_settings_links.h"
#include "model/run/run_tables.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"
#include "storage/storage_links.h"

namespace qn7 {

void AddModelSettingsParts(SettingsLinks& links, SettingsPartMakers& makers) {
  AddEnvelopeSettingsLinks(links, makers);
  AddLoadsSettingsLinks(links, makers);
  makers.climateLib = [] { return MakePart<ClimateLibClass>(); };
  makers.climatInfo = [] { return MakePart<ClimatInfoClass>(); };
  links.MarkProjectUnchanged = &MarkProjectUnchanged;
  // runTables() here and Bv() below are looked up when the link is called, not when it is
  // installed.
  links.StartFirstUserDay = [] { runTables().USERDAY_I = 1; };
  links.RunDefaults = [] { SetEffDimDefaults(Bv().EffDim); };
}

void InstallModelSettingsParts() {
  AddModelSettingsParts(settingsLinks(), settingsPartMakers());
  InstallStorageLinks(storageLinks());
}

}  // namespace qn7
