#pragma once
// Whether a check's figures can be judged at all. A floor area outside what a building can have
// (0, negative, 1e30), a figure that is no finite number or no physical one (energy bought below
// zero or above 10 000 kWh/m², a negative Um or power), or a run that stopped on an error makes
// the figures nonsense: the regulation frame then shows no verdict, only the reason.
#include <optional>
#include <string>

namespace qn7 {

class BBR_Class;
class FormAccess;

// The reason the check's figures are no basis for a verdict; empty when they are.
std::optional<std::string> NoVerdictReason(const BBR_Class& check);

// The regulation frame without a verdict: no figure, no limit, no green and no red; the reason in
// the frame's help box, shown.
void ShowNoVerdict(FormAccess& res, const std::string& reason);

}  // namespace qn7
