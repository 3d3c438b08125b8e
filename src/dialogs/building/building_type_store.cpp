#include "dialogs/building/building_type_store.h"

#include "dialogs/building/build_part_check.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "runtime/convert.h"
#include "storage/change_stamp.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace building_type_detail {

constexpr const char* kTypes[] = {"ospecifierad", "Kontor", "Bostad",     "Skola",        "Sjukhus",     "Sjukhem",
                                  "Daghem",       "Villa",  "Lagerlokal", "Fabrikslokal", "Idrottshall", "Simmhall"};
constexpr const char* kZones[] = {"ospecifierad", "1 - Norra delen av sverige", "2 - Mittersta delen av sverige",
                                  "3 - Södra delen av sverige"};
// The old-format zone code of zones 1..3.
constexpr Single kOldZoneCode[] = {0, 2, 1, 0};

int ShownIndex(Integer stored, std::size_t entries) {
  return stored >= 0 && static_cast<std::size_t>(stored) < entries ? stored : 0;
}

}  // namespace building_type_detail

std::span<const char* const> BuildingTypeEntries() { return building_type_detail::kTypes; }
std::span<const char* const> ClimateZoneEntries() { return building_type_detail::kZones; }

bool FlatsAsked(int type) { return type == kResidentialBuildingType; }

BuildingTypeShown LoadBuildingType() {
  BuildingTypeShown shown;
  shown.type = building_type_detail::ShownIndex(Bv().Bv_Byggnad_Typ.at(0), std::size(building_type_detail::kTypes));
  shown.zone = building_type_detail::ShownIndex(Pv().Pv_BBRZoneSel, std::size(building_type_detail::kZones));
  shown.flats = CStr(Bv().Bv_Byggnad_Typ.at(1));
  return shown;
}

bool StoreBuildingType(int type, int zone, std::string_view flats) {
  Integer flatCount = Bv().Bv_Byggnad_Typ.at(1);
  if (!ReadIntegerField(flats, flatCount)) return false;
  BvInput& bv = Bv();
  const Integer newType = static_cast<Integer>(type);
  const Integer newZone = static_cast<Integer>(zone);
  bool changed =
      bv.Bv_Byggnad_Typ.at(0) != newType || Pv().Pv_BBRZoneSel != newZone || bv.Bv_Byggnad_Typ.at(1) != flatCount;
  bv.Bv_Byggnad_Typ.at(0) = newType;
  Pv().Pv_BBRZoneSel = newZone;
  if (zone >= 1 && zone <= 3) {
    changed = changed || bv.BBRMinne.at(6) != building_type_detail::kOldZoneCode[zone];
    bv.BBRMinne.at(6) = building_type_detail::kOldZoneCode[zone];
  }
  bv.Bv_Byggnad_Typ.at(1) = flatCount;
  if (changed) MarkProjectChanged();
  return true;
}

}  // namespace qn7
