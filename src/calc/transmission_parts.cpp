#include "calc/transmission_parts.h"

#include <cmath>

#include "model/envelope/um_class.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"

namespace qn7 {

// Named apart: the folder's files are compiled together.
namespace transmission_parts {

constexpr int kYearSubPart = 1;
constexpr int kPeriods = 3;

// Direction parts and total of each group; the roof has two parts (the rest -1).
struct TransmissionGroup {
  int parts[4];
  int count;
  int total;
};
constexpr TransmissionGroup kTransmissionGroups[] = {
    {{2, 3, 4, 5}, 4, 6},
    {{7, 8, 9, 10}, 4, 11},
    {{12, 13, 14, 15}, 4, 16},
    {{17, 18, 19, 20}, 4, 21},
    {{22, 23, -1, -1}, 2, 24},
};
constexpr int kRoofGroup = 4;
constexpr int kElementGroups = 3;  // walls, windows, doors
constexpr int kDirectionSums = 17;
constexpr int kWalls = 2, kWindows = 7, kDoors = 12;
constexpr int kAllDirections = 21, kRoofTotal = 24, kGroundSlab = 1;

Single Part(ResultatClass& set, int subPart, int part, int p) { return set.Transmission(subPart, part).Ene(p); }
void SetPart(ResultatClass& set, int subPart, int part, int p, Single v) {
  set.Transmission(subPart, part).SetEne(p, v);
}

Single GroupSum(ResultatClass& set, const TransmissionGroup& g, int subPart, int p) {
  Single s = 0;
  for (int i = 0; i < g.count; ++i) s += Part(set, subPart, g.parts[i], p);
  return s;
}

}  // namespace transmission_parts

bool EnvelopeHasConductingFacades() {
  const UmClass& um = Um();
  for (Integer d = 1; d <= 4; ++d)
    if (um.All_Direction_NetArea_UA(d) != 0) return true;
  return false;
}

void ScaleYearTransmissionDirections() {
  using namespace transmission_parts;
  ResultatClass& year = YearResult();
  for (int p = 0; p < kPeriods; ++p) {
    for (const TransmissionGroup& g : kTransmissionGroups) {
      const Single s = GroupSum(year, g, kYearSubPart, p);
      // A finer bound than the group step below: only a sum that is really nothing is left.
      if (!(std::abs(s) > 0.0001f)) continue;
      const Single factor = Part(year, kYearSubPart, g.total, p) / s;
      for (int i = 0; i < g.count; ++i)
        SetPart(year, kYearSubPart, g.parts[i], p, Part(year, kYearSubPart, g.parts[i], p) * factor);
    }
  }
}

void SumTransmissionGroups(ResultatClass& set) {
  using namespace transmission_parts;
  // Every record of the three sub-parts, reached once: the steps below read and write each
  // several times per period.
  FysikalClass* t[3][ResultatClass::kTransmissionParts];
  for (int c = 0; c < 3; ++c)
    for (int part = 0; part < ResultatClass::kTransmissionParts; ++part) t[c][part] = &set.Transmission(c, part);
  // Asked at the first group that needs it, as the split would.
  int conducting = -1;
  const auto facadesConduct = [&conducting] {
    if (conducting < 0) conducting = EnvelopeHasConductingFacades() ? 1 : 0;
    return conducting == 1;
  };
  for (Integer p = 0; p < kPeriods; ++p) {
    for (Integer c = 1; c <= 2; ++c) {
      FysikalClass* const* r = t[c];
      for (int gi = 0; gi < kElementGroups; ++gi) {
        const TransmissionGroup& g = kTransmissionGroups[gi];
        Single s = 0;
        for (int i = 0; i < g.count; ++i) s += r[g.parts[i]]->Ene(p);
        const Single total = r[g.total]->Ene(p);
        if (std::abs(s) > 0.001f) {
          const Single factor = total / s;
          for (int i = 0; i < g.count; ++i) r[g.parts[i]]->SetEne(p, r[g.parts[i]]->Ene(p) * factor);
        } else {
          const Single each = !facadesConduct() ? 0.0f : total / 4;
          for (int i = 0; i < g.count; ++i) r[g.parts[i]]->SetEne(p, each);
        }
      }

      const TransmissionGroup& roof = kTransmissionGroups[kRoofGroup];
      FysikalClass& roof1 = *r[roof.parts[0]];
      FysikalClass& roof2 = *r[roof.parts[1]];
      const Single roofTotal = r[roof.total]->Ene(p);
      Single s = 0;
      s += roof1.Ene(p);
      s += roof2.Ene(p);
      if (std::abs(s) > 0.001f) {
        const Single first = roof1.Ene(p);
        const Single second = roof2.Ene(p);
        roof1.SetEne(p, roofTotal * first / s);
        roof2.SetEne(p, roofTotal * second / s);
      } else {
        roof1.SetEne(p, roofTotal / 2);
        roof2.SetEne(p, roofTotal / 2);
      }

      Single all = 0;
      for (int d = 0; d < 4; ++d) {
        const Single direction = r[kWalls + d]->Ene(p) + r[kWindows + d]->Ene(p) + r[kDoors + d]->Ene(p);
        r[kDirectionSums + d]->SetEne(p, direction);
        all += r[kDirectionSums + d]->Ene(p);
      }
      r[kAllDirections]->SetEne(p, all);
      r[0]->SetEne(p, r[kAllDirections]->Ene(p) + r[kRoofTotal]->Ene(p) + r[kGroundSlab]->Ene(p));
    }
    // Sub-part 0 is the sum of the other two wherever the set is read; the closing and the steps
    // above changed them, so it is formed again.
    for (int part = 0; part < ResultatClass::kTransmissionParts; ++part)
      t[0][part]->SetEne(p, t[1][part]->Ene(p) + t[2][part]->Ene(p));
  }
}

}  // namespace qn7
