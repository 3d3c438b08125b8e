#pragma once
// The logic of the window BerUnderlagForm ("Beräkningsunderlag"): for every heat sink and
// energy-carrier group that received energy in the last regulation calculation, one line with the
// energy per m², the group's share of the sink and the group's weighting factor in the active
// regulation version. It only reads; it starts no calculation.
#include <string>
#include <vector>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "model/regulation/bbr_version_data.h"

namespace qn7 {

class FormAccess;

inline constexpr char kCalculationBasisFormName[] = "BerUnderlagForm";

// The heat sink's name (0 all heat users .. 4 radiators and ventilation), the group's name
// (0 solar cells/collectors .. 6 gas); "Error:" and the number for any other number. Lower case
// when `LowCase` is not 0.
std::string GetSinkName(Integer Sinker, Integer LowCase);
std::string GetFuelName(Integer Fuel, Integer LowCase);

// The weighting factor of carrier `group` of the version object, as the list shows it: "-" when
// there is no version object or the version has no weighting factor per carrier (versions 25 to
// 28).
std::string CalculationBasisWeight(BBRVersionData* version, Integer group);

// One line for a sink and group: energy, share of the sink and the weighting factor.
std::string CalculationBasisLine(Integer sink, Integer group, Single energy, Single share, const std::string& weight);

// The list's lines from any check that offers `Andelar`(sink, group), `AndelarPart`(sink, group)
// and `VERSIONSDATA`: sinks 1 to 4 first, all heat users last, each sink's groups in ascending
// order, only entries whose energy is above 0. Error 438 for a check without the shares.
template <class Check>
std::vector<std::string> CalculationBasisLines(Check& check) {
  if constexpr (requires(Integer s, Integer g) {
                  {check.Andelar(s, g)};
                  {check.AndelarPart(s, g)};
                }) {
    std::vector<std::string> lines;
    BBRVersionData* version = check.VERSIONSDATA();
    for (Integer sink : {1, 2, 3, 4, 0}) {
      for (Integer group = 0; group <= 6; ++group) {
        const Single energy = check.Andelar(sink, group);
        if (energy > 0.0f)
          lines.push_back(CalculationBasisLine(sink, group, energy, check.AndelarPart(sink, group),
                                               CalculationBasisWeight(version, group)));
      }
    }
    return lines;
  } else {
    Raise(Err::ObjectDoesntSupport);
  }
}

// Fills `List1` of the window from the program's regulation check.
void BerUnderlagForm_Load(FormAccess& form);
// Fills `List1` with the given lines, replacing what it held.
void ShowCalculationBasis(FormAccess& form, const std::vector<std::string>& lines);

}  // namespace qn7
