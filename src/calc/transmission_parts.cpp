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

void ScaleTransmissionParts(ResultatClass& set, Single factor, Integer subPart, Integer period, Integer part1,
                            Integer part2, Integer part3, Integer part4) {
  using namespace transmission_parts;
  for (const Integer part : {part1, part2, part3, part4})
    SetPart(set, subPart, part, period, Part(set, subPart, part, period) * factor);
}

bool EnvelopeHasConductingFacades() {
  const UmClass& um = Um();
  for (Integer d = 1; d <= 4; ++d)
    if (um.All_Direction_NetArea_UA(d) != 0) return true;
  return false;
}

void SplitTransmissionTotal(ResultatClass& set, Single total, Integer subPart, Integer period, std::string_view kind,
                            Integer part1, Integer part2, Integer part3, Integer part4) {
  const Single each = kind == "Facade" && !EnvelopeHasConductingFacades() ? 0.0f : total / 4;
  using namespace transmission_parts;
  for (const Integer part : {part1, part2, part3, part4}) SetPart(set, subPart, part, period, each);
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
  for (Integer p = 0; p < kPeriods; ++p) {
    for (Integer c = 1; c <= 2; ++c) {
      for (int gi = 0; gi < kElementGroups; ++gi) {
        const TransmissionGroup& g = kTransmissionGroups[gi];
        const Single s = GroupSum(set, g, c, p);
        const Single total = Part(set, c, g.total, p);
        if (std::abs(s) > 0.001f)
          ScaleTransmissionParts(set, total / s, c, p, g.parts[0], g.parts[1], g.parts[2], g.parts[3]);
        else
          SplitTransmissionTotal(set, total, c, p, "Facade", g.parts[0], g.parts[1], g.parts[2], g.parts[3]);
      }

      const TransmissionGroup& roof = kTransmissionGroups[kRoofGroup];
      const Single roofTotal = Part(set, c, roof.total, p);
      const Single s = GroupSum(set, roof, c, p);
      if (std::abs(s) > 0.001f) {
        const Single first = Part(set, c, roof.parts[0], p);
        const Single second = Part(set, c, roof.parts[1], p);
        SetPart(set, c, roof.parts[0], p, roofTotal * first / s);
        SetPart(set, c, roof.parts[1], p, roofTotal * second / s);
      } else {
        SetPart(set, c, roof.parts[0], p, roofTotal / 2);
        SetPart(set, c, roof.parts[1], p, roofTotal / 2);
      }

      Single all = 0;
      for (int d = 0; d < 4; ++d) {
        const Single direction =
            Part(set, c, kWalls + d, p) + Part(set, c, kWindows + d, p) + Part(set, c, kDoors + d, p);
        SetPart(set, c, kDirectionSums + d, p, direction);
        all += Part(set, c, kDirectionSums + d, p);
      }
      SetPart(set, c, kAllDirections, p, all);
      SetPart(set, c, 0, p,
              Part(set, c, kAllDirections, p) + Part(set, c, kRoofTotal, p) + Part(set, c, kGroundSlab, p));
    }
    // Sub-part 0 is the sum of the other two wherever the set is read; the closing and the steps
    // above changed them, so it is formed again.
    for (int part = 0; part < ResultatClass::kTransmissionParts; ++part)
      SetPart(set, 0, part, p, Part(set, 1, part, p) + Part(set, 2, part, p));
  }
}

}  // namespace qn7
