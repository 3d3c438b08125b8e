// Version, zone and layout of the older sheet (placeholder bodies until the layout lands).
#include "dialogs/regulation/older_energy_sheet.h"

namespace qn7 {

void BBRText12_Sheet::Site_Click(FormAccess&) {}
void BBRText12_Sheet::Site_Scroll(FormAccess&) {}
void BBRText12_Sheet::ZonSel_MouseUp(FormAccess&, int) {}
void BBRText12_Sheet::SetMap(FormAccess&, Integer) {}
void BBRText12_Sheet::BuildingTypeAuto(FormAccess&) {}
void BBRText12_Sheet::BuildingType_(FormAccess&, Integer) {}
void BBRText12_Sheet::BuildType_Combo_Click(FormAccess&) {}
void BBRText12_Sheet::BuildingTypes_MouseUp(FormAccess&, int) {}
void BBRText12_Sheet::ElectricHeat_MouseUp(FormAccess&) {}
void BBRText12_Sheet::q_Change(FormAccess&) {}
void BBRText12_Sheet::qsame_Click(FormAccess&) {}
void BBRText12_Sheet::ApplyZonChoice(FormAccess&, int) {}

}  // namespace qn7
