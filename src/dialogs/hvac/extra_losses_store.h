#pragma once
// The OK of the extra energy losses dialog (LossisForm).
#include <string>

namespace qn7 {

struct ExtraLosses;

// Stores the losses and switches, stamps the project when something changed, names the edit
// "Energiförluster" and runs the calculation twice. A value outside its range stores nothing and
// runs nothing: the answer is the message that names it, empty when stored.
std::string StoreExtraLossesAndRun(const ExtraLosses& losses);

}  // namespace qn7
