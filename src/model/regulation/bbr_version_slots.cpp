// The check's version objects: their slots, the choice of the active one and their copies.
#include <array>
#include <cstddef>

#include "runtime/convert.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/energy_carriers.h"
#include "model/regulation/pe_faktorer_class.h"
#include "platform/message_box.h"

namespace qn7 {

namespace {

// Used by VERSIONSDATA when no version has been chosen.
constexpr Integer kDefaultVersion = 28;

// The slot and the class version that serve regulation version `v` (v <= 33).
int SlotOf(Integer v) {
  if (v < 19) return 0;
  if (v <= 21) return 1;
  if (v <= 24) return 2;
  if (v <= 30) return v - 22;  // 25..30 -> 3..8
  return 9;
}

Integer ClassVersionOf(int slot) {
  // The order must match SlotOf: version 33 gives slot 9 and so class version 31.
  static constexpr Integer kClassVersion[BBRVersionSlots::kSlots] = {16, 19, 22, 25, 26, 27, 28, 29, 30, 31};
  return kClassVersion[slot];
}

}  // namespace

// Each owner gets its own clones, and empty slots stay empty until needed. Mother is not set here;
// the BBR_Class methods set it when they use an object.
BBRVersionSlots::BBRVersionSlots(const BBRVersionSlots& other) : active(other.active) {
  for (int i = 0; i < kSlots; ++i)
    if (other.objects[i]) objects[i] = other.objects[i]->Clone();
}

BBRVersionSlots& BBRVersionSlots::operator=(const BBRVersionSlots& other) {
  if (this != &other) {
    // Cloning into a local first means that a Clone that throws leaves the current slots
    // untouched.
    BBRVersionSlots copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Fills the weights only when all of them are zero; a single nonzero weight keeps the whole set.
// Returns true only when weights were written.
bool SeedOwnWeights(PE_Faktorer_Class& own, Integer version) {
  for (int n = 1; n <= kLastRegulationCarrier; ++n)
    if (own.Vikt(n) != 0.0f) return false;
  const auto create = regulationVersionLinks().Create;
  if (create == nullptr) return false;
  // A version outside the weighing range borrows the weights of the first weighing version.
  const Integer weighing =
      version >= kFirstWeighingVersion && version <= kLastRegulationVersion ? version : kFirstWeighingVersion;
  // Index 0 is unused. Collecting the weights here first means an error halfway leaves `own`
  // unchanged.
  std::array<Single, kLastRegulationCarrier + 1> weights{};
  try {
    const std::unique_ptr<BBRVersionData> standard = create(ClassVersionOf(SlotOf(weighing)));
    if (!standard) return false;
    for (int n = 1; n <= kLastRegulationCarrier; ++n)
      weights[static_cast<std::size_t>(n)] = standard->ViktningsfaktorNr(n, true);
  } catch (const RuntimeError&) {
    return false;
  }
  for (int n = 1; n <= kLastRegulationCarrier; ++n) own.Vikt(n) = weights[static_cast<std::size_t>(n)];
  return true;
}

// Creates the object on first use and keeps it in its slot, without making it the active one. Null
// means a version above the last, no factory or a factory that gave nothing; the slot then stays
// empty and the next call tries again.
BBRVersionData* BBR_Class::VersionObject(Integer version) {
  if (version > kLastRegulationVersion) return nullptr;
  const int slot = SlotOf(version);
  std::unique_ptr<BBRVersionData>& object = versions_.objects[slot];
  if (!object) {
    const auto create = regulationVersionLinks().Create;
    if (create == nullptr) return nullptr;
    object = create(ClassVersionOf(slot));
  }
  // Set on every call, since a cloned object may not point at this owner yet.
  if (object) object->Mother = this;
  return object.get();
}

// Chooses the active object but does not change the Version field. A version that is too high or
// has no object leaves the earlier choice in force.
void BBR_Class::SetVersion(Integer VersionsNummer) {
  if (VersionsNummer > kLastRegulationVersion) {
    MsgBox("Cant use version : " + CStr(VersionsNummer));
  } else if (VersionObject(VersionsNummer) != nullptr) {
    versions_.active = SlotOf(VersionsNummer);
  }
  // `active` is set only after VersionObject gave an object, so its slot is filled here.
  if (versions_.active >= 0) versions_.objects[versions_.active]->Mother = this;
}

// Selects the default version on first use if none was chosen, and returns null only when that
// object cannot be made.
BBRVersionData* BBR_Class::VERSIONSDATA() {
  if (versions_.active < 0) {
    if (VersionObject(kDefaultVersion) == nullptr) return nullptr;
    versions_.active = SlotOf(kDefaultVersion);
  }
  BBRVersionData* object = versions_.objects[versions_.active].get();
  object->Mother = this;
  return object;
}

std::string BBR_Class::ZonNamn(Integer zone) {
  BBRVersionData* v = VERSIONSDATA();
  if (v == nullptr) Raise(Err::ObjectNotSet);
  return v->ZonNamn(zone);
}

std::string BBR_Class::ZonNamnet() { return ZonNamn(zon); }

Integer BBR_Class::BuildNr() {
  BBRVersionData* v = VERSIONSDATA();
  if (v == nullptr) Raise(Err::ObjectNotSet);
  return v->BuildNr();
}

std::string BBR_Class::BuildNamn(Integer type) {
  BBRVersionData* v = VERSIONSDATA();
  if (v == nullptr) Raise(Err::ObjectNotSet);
  return v->BuildNamn(type);
}

// Byggnads_Index counts from 0 and the names from 1, so index 0 asks for name 1.
std::string BBR_Class::ByggnadsNamnet() { return BuildNamn(static_cast<Integer>(Byggnads_Index + 1)); }

// Goes by the Version field, not the active object, so it works before any object exists.
std::string BBR_Class::VersionsNamn() const {
  switch (Version) {
    case 15: return "";
    case 16: return "SVERIGE BBR 16(2010)";
    case 19: return "SVERIGE BBR 19(2011)";
    case 20: return "SVERIGE BBR 20(2013)";
    case 21: return "SVERIGE BBR 21(2014)";
    case 22: return "SVERIGE BBR 22(2015)";
    case 24: return "SVERIGE BBR 24(2016)";
    case 25: return "SVERIGE BBR 25(2017)";
    case 26: return "SVERIGE BBR 26(2018)";
    case 27: return "SVERIGE BBR 27(2019)";
    case 28: return "SVERIGE BBR 28(2019)";
    case 29: return "SVERIGE BBR 29(2020)";
    case 30: return "SVERIGE BBR 30(2021)";
    case 31: return "SVERIGE BBR 31(2022)";
    case 32: return "SVERIGE BBR 32(2023)";
    case 33: return "SVERIGE BBR 33(2024)";
    default: return "Okänd version";
  }
}

std::string BBR_Class::ByggnadsNamn(Integer code) {
  // The digits stand for type, size and electric heating: 201 is a block with small flats and
  // electric heating. Premises have the same name in both sizes.
  switch (code) {
    case 100: return "Hus mindre än 50m²";
    case 101: return "Hus mindre än 50m², Eluppvärmt";
    case 110: return "Småhus";
    case 111: return "Småhus, Eluppvärmt";
    case 200: return "Flerbostadshus med små lägenheter";
    case 201: return "Flerbostadshus med små lägenheter, Eluppvärmt";
    case 210: return "Flerbostadshus";
    case 211: return "Flerbostadshus, Eluppvärmt";
    case 300:
    case 310: return "Lokal";
    case 301:
    case 311: return "Lokal, Eluppvärmt";
    default: return "Byggnadstyp:" + CStr(code);
  }
}

// An area of 150 gives 20; 130 or less gives 0.
Single BBR_Class::Get_A_Temp_ÖverGräns(Single area) { return area > 130.0f ? area - 130.0f : 0.0f; }

Single BBR_Class::Get_ÖverLuftflöde(Single flow, Integer cap) {
  // A flow of 0.5 gives 0.15. A flow of 1.2 gives 0.85, or 0.65 with a nonzero `cap`, so flow
  // above 1.0 then adds nothing.
  const Single x = flow > 0.35f ? flow - 0.35f : 0.0f;
  return cap != 0 && x > 0.65f ? 0.65f : x;
}

}  // namespace qn7
