#include "regulation/bbr_version_data.h"

#include "model/regulation/bbr_class.h"

namespace qn7 {

BBRVersionData* VERSIONSDATA(const BBR_Class&) { return nullptr; }

// The check itself is computed with the version objects.
void BBR_Class::Calc() {}

}  // namespace qn7
