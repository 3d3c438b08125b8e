#pragma once
// The regulation's energy carriers 0..22 by their upper-case names. The version objects' factor
// tables, the check's fuel list and groups and the factor window all number them so.
#include <string>

namespace qn7 {

inline constexpr int kLastRegulationCarrier = 22;

// Carrier n's name (0 "VÄRME", 1 "EL", ... 22 "VED"); n in 0..22, error 9 otherwise.
const char* RegulationCarrierName(int n);
// Its name as a window shows it: in English in the English program.
std::string RegulationCarrierNameShown(int n);
// The number of the carrier of an upper-case name; -1 when no carrier has it.
int RegulationCarrierNumber(const std::string& upperName);

}  // namespace qn7
