// The regulation check and the old-format regulation record that every project file carries.
#include "runtime/convert.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"

namespace qn7 {

namespace {

// Versions from this one on keep their building type in BBR_Text(0) and count zones from 4.
constexpr Integer kTypeCodedSince = 22;

// Only 16 and 19 to 22 have codes of their own. Every other version shares 7, which VersionOfCode
// reads as 24, so 28 goes out as 7 and comes back as 24.
Single VersionCode(Integer version) {
  switch (version) {
    case 16: return 1.0f;
    case 19: return 2.0f;
    case 20: return 3.0f;
    case 21: return 4.0f;
    case 22: return 5.0f;
    default: return 7.0f;
  }
}

// The codes are small whole numbers that a Single holds exactly, so comparing with == works. The 6
// that SetFromLegacy puts in place of 0 ends here as 24.
Integer VersionOfCode(Single code) {
  if (code == 1.0f) return 16;
  if (code == 2.0f) return 19;
  if (code == 3.0f) return 20;
  if (code == 4.0f) return 21;
  if (code == 5.0f) return 22;
  return 24;
}

// The record counts zones downwards: zone 1 of version 20 is stored as 3 - 1 = 2, and
// SetFromLegacy gets it back as 3 - 2 = 1.
Integer ZoneCode(const BBR_Class& c) {
  const bool threeZones = c.Version == 16 || c.Version == 19 || c.Version == 20 || c.Version == 21;
  return CInt(static_cast<double>(threeZones ? 3 : 4) - c.zon);
}

}  // namespace

// Fills copies of both arrays and stores them together at the end, so an error raised on the way
// leaves the project's record as it was.
void BBR_Class::PutToLegacy() const {
  ProjectInput& in = projectInput();
  auto minne = in.bv.BBRMinne;
  auto text = in.bv.BBR_Text;
  minne.at(1) = Fastighetsel_Belysning_Andel;
  minne.at(2) = Fastighetsel_Maskiner_Andel;
  minne.at(5) = VersionCode(Version);
  const Integer zone = ZoneCode(*this);
  text.at(1) = zone;
  minne.at(6) = zone;
  minne.at(4) = Effekt_ÄrVärde;
  minne.at(8) = ElUppvärmt;
  if (Version < kTypeCodedSince) {
    minne.at(3) = 1.0f;
  } else if (Byggnads_Index >= 0 && Byggnads_Index <= 2 && (NormalStorlek == 0 || NormalStorlek == 1)) {
    // Small buildings take the odd codes: 0/1 houses, 2/3 multi-dwelling, 4/5 premises.
    minne.at(3) = static_cast<Single>(2 * Byggnads_Index + (NormalStorlek == 0 ? 1 : 0));
  }
  text.at(0) = Byggnads_Index;
  in.bv.BBRMinne = minne;
  in.bv.BBR_Text = text;
}

void BBR_Class::SetFromLegacy() {
  ProjectInput& in = projectInput();
  auto minne = in.bv.BBRMinne;
  // Works on a copy, so a conversion that raises leaves this check unchanged, and fields without a
  // place in the record keep their values.
  BBR_Class c = *this;
  c.Fastighetsel_Belysning_Andel = minne.at(1);
  c.Fastighetsel_Extra_Andel = 100.0f;
  c.Fastighetsel_Maskiner_Andel = minne.at(2);
  c.Fastighetsel_Sort = 1;
  c.ElUppvärmt_Auto = 0;
  c.Luftflöde_DVUT_Auto = 0;
  c.ElUppvärmt_Effekt = minne.at(4);
  c.Luftflöde_DVUT_Eget = minne.at(7);
  c.Luftflöde_Eget = minne.at(12);
  c.Luftflöde_Typ = CInt(minne.at(11));
  c.Frikyla_ÄrVärde = minne.at(13);
  c.ElUppvärmt = CInt(minne.at(8));
  c.Effekt_MaxInstallerad = minne.at(4);
  if (minne.at(5) == 0.0f) minne.at(5) = 6.0f;
  c.Version = VersionOfCode(minne.at(5));
  if (c.Version < kTypeCodedSince) {
    c.zon = CInt(3.0 - minne.at(6));
    // A type code other than 0 or 1 leaves the building type as it was.
    if (minne.at(3) == 0.0f) c.Byggnads_Index = 0;
    if (minne.at(3) == 1.0f) c.Byggnads_Index = 1;
  } else {
    // A chosen climate site decides the zone; the stored zone counts only without one.
    const int site = in.SVEBY16;
    if (site > 0) {
      c.zon = CInt(MyClimate().D().BBR(site));
      minne.at(6) = c.zon;
    } else {
      c.zon = CInt(4.0 - minne.at(6));
    }
    struct TypeCode {
      Integer index;
      Integer sort;
    };
    static constexpr TypeCode kTypes[] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}};
    const Integer code = in.bv.BBR_Text.at(0);
    // Code 4 gives type 2 with sort 1. The range test keeps the index inside the table, and codes
    // beyond it become type 1 with sort 0.
    const TypeCode t = code >= 0 && code <= 5 ? kTypes[code] : TypeCode{1, 0};
    c.Byggnads_Index = t.index;
    c.Fastighetsel_Sort = t.sort;
  }
  *this = c;
  // Keeps the version code 6 given to a record that had 0.
  in.bv.BBRMinne = minne;
  // The object of the version the record names, so that limits and names are that version's.
  SetVersion(Version);
}

}  // namespace qn7
