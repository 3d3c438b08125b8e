/*
 * Fills the settings object's tables of callables: the makers create the two envelope sub-objects
 * through MakePart, and the links reset them or write a layer row's four values. The lambdas
 * capture nothing, so the tables may outlive this call.
 */
#include "model/envelope/envelope_settings_links.h"

#include "model/envelope/lager_material_typ.h"
#include "model/envelope/uval_base_type.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"
#include "settings/settings_part.h"

namespace qn7 {

void AddEnvelopeSettingsLinks(SettingsLinks& links, SettingsPartMakers& makers) {
  makers.uvalBase = [] { return MakePart<UvalBaseType>(); };
  makers.layerList = [] { return MakePart<LagerMaterialTyp>(); };
  links.UvalBaseInitialize = [](UvalBaseType& u) { u.Initialize(); };
  links.LayerListInitialize = [](LagerMaterialTyp& l) { l.Initialize(); };
  links.LayerListSet = [](LagerMaterialTyp& l, Integer nr, Single thickness, bool exist, bool edited) {
    l.nr = nr;
    l.Tjocklek = thickness;
    l.Exist = exist;
    l.Editerad = edited;
  };
}

}  // namespace qn7
