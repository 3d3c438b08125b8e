/*
 * Looks up what the sheet's regulation versions require in constant tables, and works out the
 * power additions that grow with floor area and air flow. Two separate sets of figures are kept:
 * rows by building type and zone, handed out as a span, and records by zone option, from which the
 * premises and dwelling lookups choose the electric or the other values. Their zone orders run
 * opposite ways: a row starts with the northernmost zone, a record table with the southernmost.
 * Nothing is stored between calls, so they may come in any order.
 */
#include "regulation/older_sheet_figures.h"

#include <cmath>

#include "common/numeric_helpers.h"
#include "common/value_functions.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"

namespace qn7 {

namespace older_figures {

using T = OlderTable;

// BBR 15, 16 and 19: type 1 dwellings, type 2 premises, zones 1..3.
constexpr OlderStandardRow kBbr15To19[] = {
    {T::SpecReq, 1, 3, {150, 130, 110}},      {T::SpecReq, 2, 3, {140, 120, 100}},
    {T::ElSpecReq, 1, 3, {95, 75, 55}},       {T::ElSpecReq, 2, 3, {95, 75, 55}},
    {T::UmReq, 1, 3, {0.5f, 0.5f, 0.5f}},     {T::UmReq, 2, 3, {0.7f, 0.7f, 0.7f}},
    {T::InstPowerReq, 1, 3, {5.5f, 5.0f, 4.5f}}, {T::InstPowerReq, 2, 3, {5.5f, 5.0f, 4.5f}},
    {T::AreaPowerAdd, 1, 3, {0.035f, 0.030f, 0.025f}}, {T::AreaPowerAdd, 2, 3, {0.035f, 0.030f, 0.025f}},
    {T::FlowPowerAdd, 2, 3, {0.030f, 0.026f, 0.022f}},
    {T::FlowAddReq, 1, 3, {0, 0, 0}},         {T::FlowAddReq, 2, 3, {110, 90, 70}},
    {T::ElFlowAddReq, 1, 3, {0, 0, 0}},       {T::ElFlowAddReq, 2, 3, {65, 55, 45}},
};

// BBR 20 and 21: lower energy and U-value limits.
constexpr OlderStandardRow kBbr20To21[] = {
    {T::SpecReq, 1, 3, {130, 110, 90}},       {T::SpecReq, 2, 3, {120, 100, 80}},
    {T::ElSpecReq, 1, 3, {95, 75, 55}},       {T::ElSpecReq, 2, 3, {95, 75, 55}},
    {T::UmReq, 1, 3, {0.4f, 0.4f, 0.4f}},     {T::UmReq, 2, 3, {0.6f, 0.6f, 0.6f}},
    {T::InstPowerReq, 1, 3, {5.5f, 5.0f, 4.5f}}, {T::InstPowerReq, 2, 3, {5.5f, 5.0f, 4.5f}},
    {T::AreaPowerAdd, 1, 3, {0.035f, 0.030f, 0.025f}}, {T::AreaPowerAdd, 2, 3, {0.035f, 0.030f, 0.025f}},
    {T::FlowPowerAdd, 2, 3, {0.030f, 0.026f, 0.022f}},
    {T::FlowAddReq, 1, 3, {0, 0, 0}},         {T::FlowAddReq, 2, 3, {110, 90, 70}},
    {T::ElFlowAddReq, 1, 3, {0, 0, 0}},       {T::ElFlowAddReq, 2, 3, {65, 55, 45}},
};

// The rows carry this marker as an ordinary number, so a reader of the cells has to test for it
// before calculating with it.
constexpr Single kNo = kOlderNoRequirement;

// BBR 22 and 24: the six building types of the type list, zones 1..4.
constexpr OlderStandardRow kBbr22To24[] = {
    {T::SpecReq, 0, 4, {130, 110, 90, 80}},   {T::SpecReq, 1, 4, {kNo, kNo, kNo, kNo}},
    {T::SpecReq, 2, 4, {115, 100, 80, 75}},   {T::SpecReq, 3, 4, {125, 110, 90, 80}},
    {T::SpecReq, 4, 4, {105, 90, 70, 65}},    {T::SpecReq, 5, 4, {kNo, kNo, kNo, kNo}},
    {T::ElSpecReq, 0, 4, {95, 75, 55, 50}},   {T::ElSpecReq, 1, 4, {kNo, kNo, kNo, kNo}},
    {T::ElSpecReq, 2, 4, {85, 65, 50, 45}},   {T::ElSpecReq, 3, 4, {90, 70, 55, 50}},
    {T::ElSpecReq, 4, 4, {85, 65, 50, 45}},   {T::ElSpecReq, 5, 4, {95, 75, 55, 55}},
    {T::UmReq, 0, 4, {0.40f, 0.40f, 0.40f, 0.40f}}, {T::UmReq, 1, 4, {0.33f, 0.33f, 0.33f, 0.33f}},
    {T::UmReq, 2, 4, {0.40f, 0.40f, 0.40f, 0.40f}}, {T::UmReq, 3, 4, {0.40f, 0.40f, 0.40f, 0.40f}},
    {T::UmReq, 4, 4, {0.60f, 0.60f, 0.60f, 0.60f}}, {T::UmReq, 5, 4, {0.33f, 0.33f, 0.33f, 0.33f}},
    {T::InstPowerReq, 0, 4, {5.5f, 5.0f, 4.5f, 4.5f}}, {T::InstPowerReq, 1, 4, {kNo, kNo, kNo, kNo}},
    {T::InstPowerReq, 2, 4, {5.5f, 5.0f, 4.5f, 4.5f}}, {T::InstPowerReq, 3, 4, {5.5f, 5.0f, 4.5f, 4.5f}},
    {T::InstPowerReq, 4, 4, {5.5f, 5.0f, 4.5f, 4.5f}}, {T::InstPowerReq, 5, 4, {kNo, kNo, kNo, kNo}},
    {T::AreaPowerAdd, 0, 4, {0.035f, 0.030f, 0.025f, 0.025f}}, {T::AreaPowerAdd, 1, 4, {0.035f, 0.030f, 0.025f, 0.025f}},
    {T::AreaPowerAdd, 2, 4, {0.035f, 0.030f, 0.025f, 0.025f}}, {T::AreaPowerAdd, 3, 4, {0.035f, 0.030f, 0.025f, 0.025f}},
    {T::AreaPowerAdd, 4, 4, {0.035f, 0.030f, 0.025f, 0.025f}}, {T::AreaPowerAdd, 5, 4, {0.035f, 0.030f, 0.025f, 0.025f}},
    {T::FlowPowerAdd, 4, 4, {0.030f, 0.026f, 0.022f, 0.022f}}, {T::FlowPowerAdd, 5, 4, {0.030f, 0.026f, 0.022f, 0.022f}},
    {T::FlowAddReq, 0, 4, {0, 0, 0, 0}},      {T::FlowAddReq, 1, 4, {0, 0, 0, 0}},
    {T::FlowAddReq, 2, 4, {0, 0, 0, 0}},      {T::FlowAddReq, 3, 4, {0, 0, 0, 0}},
    {T::FlowAddReq, 4, 4, {110, 90, 70, 70}}, {T::FlowAddReq, 5, 4, {110, 90, 70, 70}},
    {T::ElFlowAddReq, 0, 4, {0, 0, 0, 0}},    {T::ElFlowAddReq, 1, 4, {0, 0, 0, 0}},
    {T::ElFlowAddReq, 2, 4, {0, 0, 0, 0}},    {T::ElFlowAddReq, 3, 4, {0, 0, 0, 0}},
    {T::ElFlowAddReq, 4, 4, {65, 55, 45, 45}}, {T::ElFlowAddReq, 5, 4, {65, 55, 45, 45}},
};

// The three zones of BBR 16 to 21 by zone option (0 zone III .. 2 zone I).
struct PremisesZone {
  // This limit and its flow coefficient hold without electric heating; the electric pair below
  // replaces both together.
  Integer limit;
  Single coeff;
  Integer electricLimit;
  Single elCoeff;
  // Only the electric branch of the lookup reads these three, so other buildings get zeros for
  // them.
  Single p0, pa, pq;
};
constexpr PremisesZone kPremises16[3] = {
    {100, 70, 55, 45, 4.5f, 0.025f, 0.022f},
    {120, 90, 75, 55, 5.0f, 0.03f, 0.026f},
    {140, 110, 95, 65, 5.5f, 0.035f, 0.03f},
};
// Serves version indexes 2 to 4. Against the BBR 16 set only the non-electric limit differs, 20
// lower in each zone (140 becomes 120 in zone I).
constexpr PremisesZone kPremises19[3] = {
    {80, 70, 55, 45, 4.5f, 0.025f, 0.022f},
    {100, 90, 75, 55, 5.0f, 0.03f, 0.026f},
    {120, 110, 95, 65, 5.5f, 0.035f, 0.03f},
};
// BBR 15 by option (0 south, 1 north); it has no electric values.
constexpr PremisesZone kPremises15[2] = {
    {100, 70, 100, 70, 0, 0, 0},
    {120, 90, 120, 90, 0, 0, 0},
};

// Has no flow coefficient or flow addition, unlike the premises record, because the dwelling
// requirement has no field for them.
struct DwellingZone {
  Integer limit;
  Integer electricLimit;
  Single meanU;
  Single elMeanU;
  Single p0, pa;
};
// Here the electric limit does differ, by 35 in both zones. The zeros mean no U-value line and no
// allowed power.
constexpr DwellingZone kDwellings15[2] = {
    {110, 75, 0, 0, 0, 0},
    {130, 95, 0, 0, 0, 0},
};
constexpr DwellingZone kDwellings16[3] = {
    {110, 55, 0.5f, 0.4f, 4.5f, 0.025f},
    {130, 75, 0.5f, 0.4f, 5.0f, 0.03f},
    {150, 95, 0.5f, 0.4f, 5.5f, 0.035f},
};
// Serves version indexes 2 to 4. The non-electric limit is 20 lower than in BBR 16 and its mean
// U-value 0.4 instead of 0.5; the electric values are the same.
constexpr DwellingZone kDwellings19[3] = {
    {90, 55, 0.4f, 0.4f, 4.5f, 0.025f},
    {110, 75, 0.4f, 0.4f, 5.0f, 0.03f},
    {130, 95, 0.4f, 0.4f, 5.5f, 0.035f},
};

// Positions in the sheet's version list, not regulation numbers: the range 1 to 4 takes in BBR 16,
// 19, 20 and 21.
constexpr Integer kBbr15 = 0, kBbr16 = 1, kBbr21 = 4;

}  // namespace older_figures

// The span points at constant tables with static storage, so it stays valid after the call and the
// caller need not copy it.
std::span<const OlderStandardRow> OlderStandardRows(Integer versionIndex) {
  using namespace older_figures;
  if (versionIndex >= 0 && versionIndex <= 2) return kBbr15To19;
  if (versionIndex >= 3 && versionIndex <= 4) return kBbr20To21;
  if (versionIndex >= 5 && versionIndex <= 6) return kBbr22To24;
  return {};
}

// Finds the zone record first and writes to out only once there is one, so a false return leaves
// the caller's earlier values untouched.
bool OlderPremisesValues(Integer versionIndex, Integer zonIndex, bool electric, OlderPremisesRequirement& out) {
  using namespace older_figures;
  const PremisesZone* zone = nullptr;
  // BBR 15 has two options, not three, so it needs its own bound; option 2 would read past the end
  // of its table.
  if (versionIndex == kBbr15) {
    if (zonIndex == 0 || zonIndex == 1) zone = &kPremises15[zonIndex];
  } else if (versionIndex >= kBbr16 && versionIndex <= kBbr21) {
    const PremisesZone* table = versionIndex == kBbr16 ? kPremises16 : kPremises19;
    if (zonIndex >= 0 && zonIndex <= 2) zone = &table[zonIndex];
    // BBR 16 also takes a fourth option, electrically heated, as zone I.
    else if (zonIndex == 3 && electric && versionIndex == kBbr16) zone = &table[2];
  }
  if (zone == nullptr) return false;
  // The non-electric branch sets two fields only; without this reset the power values of an
  // earlier electric lookup would remain.
  out = {};
  if (electric && versionIndex != kBbr15) {
    out.maxSpecEnergy = zone->electricLimit;
    out.flowAddCoeff = zone->elCoeff;
    out.p0 = zone->p0;
    out.pa = zone->pa;
    out.pq = zone->pq;
  } else {
    out.maxSpecEnergy = zone->limit;
    out.flowAddCoeff = zone->coeff;
  }
  return true;
}

// Works as the premises lookup does, including the untouched out on false. Index 2, option 1 with
// electric heating gives 75 kWh/m², a U-value limit of 0.4, P0 5.0 and Pa 0.03.
bool OlderDwellingValues(Integer versionIndex, Integer zonIndex, bool electric, OlderDwellingRequirement& out) {
  using namespace older_figures;
  const DwellingZone* zone = nullptr;
  if (versionIndex == kBbr15) {
    if (zonIndex == 0 || zonIndex == 1) zone = &kDwellings15[zonIndex];
  } else if (versionIndex >= kBbr16 && versionIndex <= kBbr21) {
    if (zonIndex >= 0 && zonIndex <= 2) zone = &(versionIndex == kBbr16 ? kDwellings16 : kDwellings19)[zonIndex];
  }
  if (zone == nullptr) return false;
  out = {};
  // BBR 15 is no exception here, as it is for premises: its option 0 gives 75 with electric
  // heating and 110 without.
  out.maxSpecEnergy = electric ? zone->electricLimit : zone->limit;
  out.meanULimit = electric ? zone->elMeanU : zone->meanU;
  if (electric) {
    out.p0 = zone->p0;
    out.pa = zone->pa;
  }
  return true;
}

// An area of 230 m² with Pa 0.025 gives 100 x 0.025 = 2.5 kW; at 130 m² or less the addition is 0,
// not negative.
Single OlderAreaAddition(Single atemp, Single pa) {
  return MaxSingle(atemp - kOlderBaseArea, 0) * pa;
}

// A flow of 0.55 with Pq 0.022 over 1000 m² gives 0.2 x 0.022 x 1000 = 4.4 kW. The whole area
// counts here, not just the part above 130 m².
Single OlderFlowAddition(Single q, Single pq, Single atemp) {
  return MaxSingle(q - kOlderBaseFlow, 0) * pq * atemp;
}

// With P0 4.5 and Pa 0.025, 230 m² gives 7.0 kW. For 90 m² the sum would be 3.5, so P0 is returned
// instead.
Single OlderDwellingMaxPower(Single p0, Single pa, Single atemp) {
  return MaxValue(p0, p0 + pa * (atemp - kOlderBaseArea));
}

}  // namespace qn7
