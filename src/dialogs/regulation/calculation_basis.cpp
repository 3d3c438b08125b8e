/*
 * Builds the text lines that tell how much energy a heat sink got from a carrier group, with share
 * and weighting factor, and puts them in the window's list. Loading the window empties the list,
 * collects the lines from the program's regulation check and adds them in the order received. The
 * names come from tables indexed by number, so the order of the table entries must not change.
 */
#include "dialogs/regulation/calculation_basis.h"

#include <array>

#include "model/regulation/bbr_class.h"
#include "platform/form_access.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace calculation_basis {

constexpr std::array<const char*, 5> kSinkNames = {"Alla värmeanvändare", "Värme", "Ventilation", "Varmvatten",
                                                   "Värme och Ventilation"};
constexpr std::array<const char*, 7> kFuelNames = {"Solceller/Solfångare", "El",   "Fjärrvärme", "Fjärrkyla",
                                                   "Biobränslen",          "Olja", "Gas"};
// The same names as the English program shows them.
constexpr std::array<const char*, 5> kSinkNamesEnglish = {"All heat users", "Heating", "Ventilation", "Hot water",
                                                          "Heating and ventilation"};
constexpr std::array<const char*, 7> kFuelNamesEnglish = {
    "Solar cells/solar collectors", "Electricity", "District heating", "District cooling", "Biofuels", "Oil", "Gas"};

// Numbers outside the table give a text with the number instead of an invalid access; the test for
// negative values comes before the cast to an unsigned type. Lower case is applied last, so 7 in a
// seven-entry table gives error:7 when lowCase is not 0.
template <std::size_t N>
std::string NameOf(const std::array<const char*, N>& names, Integer n, Integer lowCase) {
  const std::string name = n >= 0 && static_cast<std::size_t>(n) < N ? std::string(names[static_cast<std::size_t>(n)])
                                                                     : "Error:" + std::to_string(n);
  return lowCase != 0 ? LCase(name) : name;
}

}  // namespace calculation_basis

std::string GetSinkName(Integer Sinker, Integer LowCase) {
  return calculation_basis::NameOf(calculation_basis::kSinkNames, Sinker, LowCase);
}

std::string GetFuelName(Integer Fuel, Integer LowCase) {
  return calculation_basis::NameOf(calculation_basis::kFuelNames, Fuel, LowCase);
}

std::string CalculationBasisWeight(BBRVersionData* version, Integer group) {
  if (version == nullptr) return "-";
  try {
    return Format(version->ViktningsfaktorNr(group), "0.00");
  } catch (const RuntimeError& e) {
    // Only the error for an unsupported member means that the version has no factor per carrier;
    // other runtime errors go on to the caller.
    if (e.Number() != static_cast<int>(Err::ObjectDoesntSupport)) throw;
    return "-";
  }
}

std::string CalculationBasisLine(Integer sink, Integer group, Single energy, Single share, const std::string& weight) {
  if (IsEnglishLanguage())
    return "Shares for " + calculation_basis::NameOf(calculation_basis::kSinkNamesEnglish, sink, -1) + " and " +
           calculation_basis::NameOf(calculation_basis::kFuelNamesEnglish, group, -1) + " = " + Format(energy, "0.00") +
           " kWh/m2 or " + Format(share, "0.00%") + " weighting factor = " + weight;
  return "Andelar för " + GetSinkName(sink, -1) + " och " + GetFuelName(group, -1) + " = " + Format(energy, "0.00") +
         "kWh/m2 eller " + Format(share, "0.00%") + " viktningsfaktor = " + weight;
}

void ShowCalculationBasis(FormAccess& form, const std::vector<std::string>& lines) {
  form.Clear("List1");
  for (const std::string& line : lines) form.AddItem("List1", line);
}

void BerUnderlagForm_Load(FormAccess& form) {
  // Empties the list before the lines are collected, so an error raised on the way does not leave
  // lines from an earlier load.
  form.Clear("List1");
  ShowCalculationBasis(form, CalculationBasisLines(RegulationCheck()));
}

}  // namespace qn7
