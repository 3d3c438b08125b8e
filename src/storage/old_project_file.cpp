#include "storage/old_project_file.h"

#include <array>
#include <cmath>
#include <string>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/storage_state.h"
#include "storage/project_file_extension.h"

namespace qn7 {

namespace {

constexpr Integer kTitle = 1260;

// Every field is checked as it arrives: a file cut short reads zeros past its end, and those
// must never reach the project or a check sum.
struct OldFieldReader {
  int fileNumber;

  template <class T>
  T Next() const {
    T v{};
    Get(fileNumber, v);
    if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
    return v;
  }
  Integer Int() const { return Next<Integer>(); }
  // A Single or Double field holds a measure, and one that is not finite fails the read.
  Single Sng() const { return Measure(Next<Single>()); }
  double Dbl() const { return Measure(Next<double>()); }
  template <class T>
  static T Measure(T v) {
    if (!std::isfinite(v)) throw NotFiniteRead();
    return v;
  }
  std::string Text() const {
    std::string t = ReadFileString(fileNumber);
    if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
    return t;
  }
  // A Variant field: its type code, then the value in that type's width.
  Single VariantAsSingle() const {
    switch (Int()) {
      case 0:
      case 1:
        return 0.0f;  // empty, null: no value follows
      case 2:
      case 11:
        return static_cast<Single>(Int());
      case 3:
        return static_cast<Single>(Next<Long>());
      case 4:
        return Sng();
      case 5:
      case 7:
        return static_cast<Single>(Dbl());
      case 8: {
        // A text: its length, then one byte per character.
        const Integer length = Int();
        if (length < 0) Raise(Err::TypeMismatch);
        std::string text(static_cast<std::size_t>(length), '\0');
        for (char& c : text) c = static_cast<char>(Next<Byte>());
        return CSng(text);
      }
      case 17:
        return static_cast<Single>(Next<Byte>());
      default:
        Raise(Err::TypeMismatch);
    }
  }
};

std::string OldFileText(Integer n) { return popt().Language().Strings(n); }

Integer OneForZero(Integer v) { return v == 0 ? 1 : v; }

Integer RecodedFlowSelection(Integer stored) {
  switch (stored) {
    case -1:
    case 1:
      return 0;
    case 0:
      return 1;
    default:
      return stored;
  }
}

Long TranslatedSiteCode(Integer code) {
  static constexpr Long kSites[] = {0, 1, 2, 3, 3, 4, 5, 6, 7, 8};
  return code >= 0 && code <= 9 ? kSites[code] : code;
}

// The diagram of climate temperatures is for the systems that have one; the energy help is
// never shown for a file of this generation.
void SetMenusForSystem(Integer system) {
  FormAccess* main = Forms().Find("Grunden");
  if (!main) return;
  if (main->HasControl("MNUDiagramtyp_Klimat_Temp")) {
    if (system >= 1 && system <= 3) main->SetEnabled("MNUDiagramtyp_Klimat_Temp", true);
    if (system == 0 || system == 4 || system == 5) main->SetEnabled("MNUDiagramtyp_Klimat_Temp", false);
  }
  if (main->HasControl("MNUHelp_ShowEnergy")) main->SetVisible("MNUHelp_ShowEnergy", false);
}

// One room type: loads and simultaneities stored for the summer part only are copied to the
// winter part, and the power simultaneity equals the energy one.
void ReadRoomType(const OldFieldReader& in, int U, int I) {
  auto& lv = Lv();
  lv.Lv_diff_area.at(I) = in.Sng();
  lv.LI_Different_in_Year.at(U, 1, I) = in.Int();
  lv.LI_Different_in_Year.at(U, 2, I) = 0;
  lv.LI_Different_in_Year.at(U, 3, I) = 0;
  const auto sixAndTwo = [&](auto& table) {
    table.at(U, 1, 1, 2, I) = in.Sng();
    table.at(U, 1, 2, 2, I) = in.Sng();
    table.at(U, 1, 1, 1, I) = in.Sng();
    table.at(U, 1, 2, 1, I) = in.Sng();
    table.at(U, 2, 1, 1, I) = in.Sng();
    table.at(U, 2, 2, 1, I) = in.Sng();
    table.at(U, 2, 1, 2, I) = table.at(U, 2, 1, 1, I);
    table.at(U, 2, 2, 2, I) = table.at(U, 2, 2, 1, I);
  };
  const auto lastTwo = [&](auto& table) {
    table.at(U, 3, 1, 1, I) = in.Sng();
    table.at(U, 3, 2, 1, I) = in.Sng();
    table.at(U, 3, 1, 2, I) = table.at(U, 3, 1, 1, I);
    table.at(U, 3, 2, 2, I) = table.at(U, 3, 2, 1, I);
  };
  sixAndTwo(lv.Lv_Load);
  lastTwo(lv.Lv_Load);
  Ps().Ps_Typename.at(I) = in.Text();
  sixAndTwo(lv.Lv_SamEne);
  lastTwo(lv.Lv_SamEne);
  for (int l = 1; l <= 3; ++l)
    for (int k = 1; k <= 2; ++k)
      for (int j = 1; j <= 2; ++j) lv.Lv_SamEff.at(U, l, k, j, I) = lv.Lv_SamEne.at(U, l, k, j, I);
}

// What the generation lacks, and the fields of its last release that are not taken.
void SetMissingDefaults(int U) {
  auto& bv = Bv();
  auto& lv = Lv();
  bv.Bv_NightOnlyLowFlow.at(U) = 0;
  bv.Bv_CoolingDimTemp.at(U) = lv.Lv_MaxTillatenTemp(U, 1);
  bv.Bv_ShadeOnTemp(0, 0) = -99.0f;
  bv.Bv_ShadeOnTemp(0, 1) = -98.0f;
  bv.Bv_ShadeFaktorDir(0, 0) = 1.0f;
  bv.Bv_ShadeFaktorDir(0, 1) = 0.0f;
  bv.Bv_ShadeFaktorDiff(0, 0) = 1.0f;
  bv.Bv_ShadeFaktorDiff(0, 1) = 1.0f;
  bv.Bv_Ene_Eff = 1.0f;
  bv.Bv_A_Sam = 1.0f;
  bv.Bv_Antal_ExtraEl = 6;
  for (int i = 0; i <= 5; ++i) {
    ExtraElRecord& e = bv.Bv_ExtraEl.at(i);
    e = ExtraElRecord{};
    e.Antal = 1.0f;
    e.Drifttid = 8760.0f;
  }
  lv.Lv_BörTemp(U, 1) = lv.Lv_MaxTillatenTemp(U, 1);
  lv.Lv_BörTemp(U, 2) = lv.Lv_MaxTillatenTemp(U, 2);
  lv.Lv_CoolSetTemp.at(U, 1) = -999.0f;
  lv.Lv_CoolSetTemp.at(U, 2) = -999.0f;
  for (int i = 0; i <= 2; ++i) {
    QVV().SetEff(i, 0.0f);
    QVV().SetEne(i, 0.0f);
  }
  bv.Bv_HotWaterSamman = 1.0f;
  bv.Bv_HeatHotWaterDrifttid = 8760.0f;
  // The generation has no extension section: its values take their defaults rather than
  // those of the project read before.
  for (const project_file::ExtensionRecord& record : project_file::ExtensionRecords()) record.absent();
}

Integer ReadFields(const OldFieldReader& in, Single version) {
  const int U = runTables().USERDAY_I;
  auto& bv = Bv();
  auto& bl = Bl();
  auto& lv = Lv();
  auto& pv = Pv();
  for (int k = 1; k <= 5; ++k) lv.Lv_extrem(U, 0, k) = 0.0f, lv.Lv_extrem(U, 1, k) = 0.0f;
  // Two check sums over groups that a damaged file leaves all zero.
  double s0 = 0.0;
  double s2 = 0.0;

  // Program values take what was read only once the whole file was read: the project's own are
  // read into a copy that is dropped on failure, these are not.
  const std::string savedPath = in.Text();
  std::array<Integer, 6> partdesk{};
  for (int d = 0; d <= 3; ++d) s0 += bv.Bv_Wall(d, 0) = in.Sng();
  bl.Bl_Wall.at(0) = OneForZero(in.Int());
  for (int d = 0; d <= 3; ++d) bv.Bv_Wall(d, 1) = in.Sng();
  bl.Bl_Wall.at(1) = OneForZero(in.Int());
  for (int k = 2; k <= 3; ++k)
    for (int d = 0; d <= 3; ++d) s2 += bv.Bv_Wall(d, k) = in.Sng();
  bl.Bl_Wall.at(2) = OneForZero(in.Int());
  for (int d = 0; d <= 3; ++d) s0 += bv.Bv_Window(d, 0) = in.Sng();
  bl.Bl_Window.at(0) = OneForZero(in.Int());
  for (int d = 0; d <= 3; ++d) bv.Bv_Window(d, 1) = in.Sng();
  bl.Bl_Window.at(1) = OneForZero(in.Int());
  for (int d = 0; d <= 3; ++d) s2 += bv.Bv_Window(d, 2) = in.Sng();
  bl.Bl_Window.at(2) = OneForZero(in.Int());
  for (int d = 0; d <= 3; ++d) bv.Bv_Window(d, 3) = in.Sng();
  for (int k = 0; k <= 3; ++k) bl.Bl_Avskuggning.at(k) = in.Int();
  s0 += bv.Bv_Roof.at(0) = in.Sng();
  bv.Bv_Roof.at(1) = in.Sng();
  s2 += bv.Bv_Roof.at(2) = in.Sng();
  in.Sng();  // the fourth roof value is not taken
  bv.Bv_Roof.at(3) = 0.0f;
  bv.Bv_Roof.at(4) = 100.0f;
  bv.Bv_Roof.at(5) = 0.67f;
  bv.Bv_Roof.at(6) = 2.0f;
  bv.Bv_Roof.at(7) = 1.0f;
  bv.Bv_Roof.at(8) = 0.0f;
  for (int k = 0; k <= 4; ++k) bv.Bv_Base.at(k) = in.Sng();
  for (int k = 0; k <= 4; ++k) bv.Bv_Floor.at(k) = in.Sng();
  lv.Lv_FlyttTemp = in.Sng();
  lv.Lv_MinTillatenTemp(U, 1) = in.Sng();
  lv.Lv_MinTillatenTemp(U, 2) = in.Sng();
  lv.Lv_MaxTillatenTemp(U, 1) = in.Sng();
  lv.Lv_MaxTillatenTemp(U, 2) = in.Sng();
  in.Text();
  bl.SOLBELASTNING = in.Int();
  bv.Bv_Totalyta = in.Sng();
  Omgivning().ByggnadsVinkel = in.VariantAsSingle();
  bl.Bl_Vind = CInt(static_cast<double>(in.Sng()));
  bv.Bv_TotalOmgivningsyta = in.Sng();
  bv.Bv_Totalyta = in.Sng();
  if (bv.Bv_Totalyta == 0.0f) {
    MsgBox(OldFileText(1259), vbInformation, OldFileText(kTitle));
    bv.Bv_Totalyta = 1.0f;
  }
  bl.Bl_BaseArea = in.Int();
  for (int k = 0; k <= 4; ++k) pv.Pl_stdkomp.at(k) = in.Int();
  bl.Bl_UserFlowSel.at(U) = RecodedFlowSelection(in.Int());
  bv.Bv_Systemval.at(U) = in.Int();
  bv.Bv_Verkningsgrad.at(U) = in.Sng();
  bv.Bv_SupplyAirTemp_low.at(U) = in.Sng();
  bv.Bv_SupplyAirTemp_high.at(U) = in.Sng();
  bv.Bv_MinFlow(U, 0) = in.Sng();
  bv.Bv_MinFlow(U, 1) = in.Sng();
  bv.Bv_SupplyAirFlow_Max.at(U) = in.Sng();
  lv.Lv_MaxStoreEffekt = in.Sng();
  pv.Pl_NoSimp = in.Int();
  pv.Pv_SimpVal = in.Int();
  bl.Bl_TwoFlow.at(U) = in.Int();
  bv.Bv_SupplyAirFlow_Dim.at(U) = in.Sng();
  bv.Bv_DFlowBreak(U, 0) = in.Sng();
  bv.Bv_DFlowBreak(U, 1) = in.Sng();
  bv.Bv_Max_int_Belastning.at(U) = in.Sng();
  projectInput().Kv_MarkReflektion = in.Sng();
  bv.Bv_UteTempMax_inblås.at(U) = in.Sng();
  bv.Bv_UteTempMin_inblås.at(U) = in.Sng();
  bv.Bv_HygienFlow(U, 1) = in.Sng();
  bv.Bv_HygienFlow(U, 2) = in.Sng();
  in.Int(), in.Int();  // two flow units that the whole table below replaces
  for (int k = 0; k <= 5; ++k) bv.Bv_FlowSort.at(k) = in.Int();
  bv.Bv_CoolRegen.at(U) = in.Int();
  bv.Bv_Fantal.at(U) = in.Sng();
  bv.Bv_FreqContr.at(U) = in.Int();
  bv.Bv_Wallalfa = in.Sng();
  bv.Bv_Flooralfa = in.Sng();
  bv.Bv_Roofalfa = in.Sng();
  bv.Bv_Basealfa = in.Sng();
  bl.Bl_AC.at(U) = in.Int();
  bl.Bl_ACnight.at(U) = 1;
  bl.Bl_DetaljFan.at(U).IsSet = 0;
  bv.Bv_Leaking = in.Sng();
  bv.Bv_Leakfakt = in.Sng();
  bv.Bv_Walldeep = in.Sng();
  bv.Bv_Wallsunheat = in.Sng();
  bv.Bv_Roofdeep = in.Sng();
  bv.Bv_Roofsunheat = in.Sng();
  bl.Bl_CoolLimit = in.Sng();
  bl.Bl_ForcedNightCool.at(U) = in.Sng();
  bv.Bv_ForcedNightCool_ON.at(U) = in.Sng();
  bv.Bv_ForcedNightCool_OFF.at(U) = in.Sng();
  for (Integer& p : partdesk) p = in.Int();
  bv.Bv_CoolFactor.at(U) = in.Sng();
  bv.Bv_FreeCoolTemp.at(U) = in.Sng();
  bv.Bv_VOLYM = in.Sng();
  bl.Bl_VolChange = in.Int();
  lv.Ll_OldInteger = in.Int();
  lv.Ll_diff_area_m2 = in.Int();
  lv.Ll_Max_rumstyper = 5.0f;
  for (int I = 1; I <= 5; ++I) ReadRoomType(in, U, I);
  lv.Lv_InternalShade = in.Sng();
  pv.Pv_BrytPunkt.at(U) = in.Int();
  bv.Bv_NUTEK = in.Int();
  for (int i = 0; i <= 9; ++i) Bs().Bs_beskriv.at(i) = in.Text();
  bv.Bv_NightFan.at(U) = in.Int();
  bl.Bl_FreeCool.at(U) = in.Int();
  MyClimate().SiteNr = TranslatedSiteCode(in.Int());
  in.VariantAsSingle();
  in.Sng(), in.Sng();
  pv.Pv_ChangeTime = in.Dbl();
  if (version > 199602.0f) {
    // Read only to reach the trailer: the defaults below replace them.
    in.Int();
    for (int k = 0; k < 7; ++k) in.Sng();
  }
  SetMissingDefaults(U);
  const Single trailer = in.Sng();

  if (s2 == 0.0) {
    MsgBox(OldFileText(1261), vbInformation, OldFileText(kTitle));
    bv.Bv_Roof.at(2) = 1.0f;
  }
  if (s0 == 0.0) {
    MsgBox(OldFileText(1262), vbInformation, OldFileText(kTitle));
    bv.Bv_Roof.at(0) = 1.0f;
  }
  if (trailer != version) {
    MsgBox(OldFileText(1263) + CStr(version) + " - " + CStr(trailer) + "\n", vbInformation, OldFileText(kTitle));
    return kOldReadBadTrailer;
  }
  storageState().Ps_LoadedFilePath = savedPath;
  appState().Pv_SavedChangeTime = pv.Pv_ChangeTime;
  appState().Pl_InputChanged = false;
  for (int k = 0; k <= 5; ++k) popt().Partdesk(k) = partdesk[static_cast<std::size_t>(k)];
  SetMenusForSystem(bv.Bv_Systemval.at(U));
  return kOldReadOk;
}

}  // namespace

Integer ReadOldProjectFile(int fileNumber, Single& Version) {
  try {
    return ReadFields(OldFieldReader{fileNumber}, Version);
  } catch (const RuntimeError&) {
    return kOldReadFailed;
  }
}

}  // namespace qn7
