// Requirement values of the older sheet (placeholder bodies until the tables land).
#include "dialogs/regulation/older_energy_sheet.h"

namespace qn7 {

void BBRText12_Sheet::SetStandard(FormAccess&, Integer) {}
void BBRText12_Sheet::BBR22(FormAccess&) {}
Single BBRText12_Sheet::InstalledElecticalPower() const { return 0; }
void BBRText12_Sheet::SetFormForLokal(FormAccess&) {}
void BBRText12_Sheet::SetFormForBostad(FormAccess&) {}
void BBRText12_Sheet::SetFormForEstonia(FormAccess&) {}
void BBRText12_Sheet::CalcMeanU(FormAccess&) {}

}  // namespace qn7
