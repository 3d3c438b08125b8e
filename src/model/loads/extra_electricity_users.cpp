/*
 * Works out an extra electricity user's power and yearly energy, builds a fresh user and compares
 * two. The power is returned, not stored, while the yearly energy reads Effekt, so the energy
 * follows a changed input only once Effekt is updated.
 */
#include "model/loads/extra_electricity_users.h"

#include <cmath>

#include "model/project.h"
#include "runtime/convert.h"
#include "settings/formatting.h"

namespace qn7 {

namespace {
constexpr Single kExtraElYearHours = 8760.0f;
constexpr Single kExtraElLeastEfficiency = 1e-6f;
}  // namespace

ExtraElRecord NewExtraElUser() {
  ExtraElRecord user;
  user.Antal = 1.0f;
  user.Drifttid = kExtraElYearHours;
  user.typ = extra_el_kind::kPower;
  return user;
}

std::optional<Single> ExtraElPower(const ExtraElRecord& u) {
  Single p = 0.0f;
  switch (u.typ) {
    case extra_el_kind::kPower:
      p = u.Data_1 * u.Antal;
      break;
    case extra_el_kind::kFactor:
      p = u.Data_2 * u.Data_1 * u.Antal;
      break;
    case extra_el_kind::kPressure:
      // The efficiency is in per cent and the pressure times flow in W: / 10 makes kW of %.
      if (std::fabs(u.Data_3) <= kExtraElLeastEfficiency) return 0.0f;
      // 500 Pa times 2 m3/s at 50 % gives 1000 / 50 / 10 = 2 kW for one unit.
      p = u.Data_2 * u.Data_1 / u.Data_3 / 10.0f * u.Antal;
      break;
    default:
      // An unknown kind yields no value, which a caller can tell from a true power of 0.
      return std::nullopt;
  }
  return CutDecimals(p, 3);
}

Single ExtraElYearEnergy(const ExtraElRecord& u) { return CSng(u.Effekt * u.Drifttid / 1000.0f); }

bool SameExtraElUser(const ExtraElRecord& a, const ExtraElRecord& b) {
  return a.Beskriv == b.Beskriv && a.Antal == b.Antal && a.Drifttid == b.Drifttid && a.typ == b.typ &&
         a.Data_1 == b.Data_1 && a.Data_2 == b.Data_2 && a.Data_3 == b.Data_3 && a.Effekt == b.Effekt;
}

ExtraElWorkList& ExtraElWork() { return CurrentProject().extraElWork.get(); }

}  // namespace qn7
