// Energy per use of the older sheet (placeholder bodies until the sums land).
#include "dialogs/regulation/older_energy_sheet.h"

namespace qn7 {

void BBRText12_Sheet::PrintEne(FormAccess&) {}
void BBRText12_Sheet::PrintEneEstonia(FormAccess&) {}

}  // namespace qn7
