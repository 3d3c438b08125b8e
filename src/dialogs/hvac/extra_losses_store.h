#pragma once
// The OK of the extra energy losses dialog (LossisForm).
namespace qn7 {

struct ExtraLosses;

// Stores the losses and switches, stamps the project when something changed, names the edit
// "Energiförluster" and runs the calculation twice.
void StoreExtraLossesAndRun(const ExtraLosses& losses);

}  // namespace qn7
