#include "storage/project_file_reader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "common/app_state.h"
#include "common/file_message.h"
#include "common/path_helpers.h"
#include "common/registry_helpers.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/refused_file_text.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/formatting.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/storage_state.h"
#include "settings/settings_part.h"
#include "model/loads/hot_water_design_power.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema_grupp.h"
#include "model/run/solar_load_rules.h"
#include "storage/economy_defaults.h"
#include "storage/field_io.h"
#include "storage/identity_labels.h"
#include "storage/project_copy.h"
#include "storage/project_file_extension.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_head.h"
#include "storage/user_day_copy.h"

namespace qn7 {

namespace project_file::reading {

bool Interactive() {
  return appState().RunMode == 0 && appState().AutoCalcActive != 1 && storageState().Ps_QuietLoad == 0;
}

void Notice(const std::string& text) {
  if (Interactive()) MsgBox(text);
}

std::string LanguageText(Integer n) {
  try {
    return popt().Language().Strings(n);
  } catch (const RuntimeError&) {
    return {};
  }
}

void SystemMenus() {
  if (appState().RunMode != 0 || storageState().ScratchRead) return;
  FormAccess* main = Forms().Find(kMainWindowFormName);
  if (main == nullptr) return;
  const Integer system = Bv().Bv_Systemval.at(1);
  if (main->HasControl("MNUDiagramtyp_Klimat_Temp")) {
    if (system >= 1 && system <= 3) main->SetEnabled("MNUDiagramtyp_Klimat_Temp", true);
    if (system == 0 || system == 4 || system == 5) main->SetEnabled("MNUDiagramtyp_Klimat_Temp", false);
  }
  if (main->HasControl("MNUHelp_ShowEnergy")) main->SetVisible("MNUHelp_ShowEnergy", false);
}

void CheckTestYearData() {
  Integer& generation = projectInput().SVEBY16_Generation;
  static constexpr const char* kFolders[] = {"sveby15", "sveby16", "sveby18", "sveby19"};
  static constexpr const char* kYears[] = {"2015", "2016", "2018", "2019"};
  if (generation < 1 || generation > 4) return;
  const std::string pattern = popt().Adress().DirName("Climate") + "/" + kFolders[generation - 1] + "/*.csv";
  if (!Dir(pattern).empty()) return;
  const std::string year = kYears[generation - 1];
  Notice("Sveby " + year + " som är inlagt i filen finns inte installerat här! Klimatet ändras till NORMALÅR " +
         "istället för det specifika året " + year + "!");
  generation = 0;
}

void TakeSiteNumber(Integer stored, Single V) {
  if (!(V > 201000.0f) || storageState().Pl_ScenarioMode >= 2) return;
  if (stored < 6) {
    projectInput().Kv_ProjectSiteNr = stored;
    return;
  }
  projectInput().Kv_ProjectSiteNr = CLng(CDbl(NumValue(projectInput().Kv_ProjectSiteText.at(0))));
}

// The value to two significant digits, as a Single in text.
std::string TwoDigits(Single value) {
  if (value == 0.0f || !std::isfinite(value)) return CStr(value);
  const double magnitude = std::floor(std::log10(std::fabs(static_cast<double>(value))));
  const double scale = std::pow(10.0, 1.0 - magnitude);
  return CStr(static_cast<Single>(std::nearbyint(value * scale) / scale));
}

void FlowTextsFromFlows() {
  auto& bv = Bv();
  for (int I = 0; I <= 12; ++I) bv.Bv_FlowExcSort(1, I) = 0;
  bv.Bv_FlowExcData(1, 0) = bv.Bv_FlowExcData(1, 1) = TwoDigits(bv.Bv_SupplyAirFlow_Max.at(1));
  bv.Bv_FlowExcData(1, 2) = TwoDigits(bv.Bv_MinFlow(1, 0));
  bv.Bv_FlowExcData(1, 3) = bv.Bv_FlowExcData(1, 5) = TwoDigits(bv.Bv_HygienFlow(1, 1));
  bv.Bv_FlowExcData(1, 4) = bv.Bv_FlowExcData(1, 6) = TwoDigits(bv.Bv_HygienFlow(1, 2));
  for (int I = 7; I <= 12; ++I) bv.Bv_FlowExcData(1, I) = "0";
}

void CheckLeakage() {
  auto& bv = Bv();
  if (!(bv.Bv_Leaking > bv.Bv_Leaking2) || !Interactive()) return;
  if (MsgBox(LanguageText(388) + "\r\nVill du ändå använda dessa?", vbYesNo, "Suspect värde!") == vbNo)
    bv.Bv_Leaking2 = bv.Bv_Leaking;
}

void TakeBuiltInSolarLoadTable() {
  SolarStorageFactorTable factors;
  FillWithDefaults(Pv().Pv_SolLastFlyttningFacLat, factors);
}

void DefaultsBefore199901() {
  auto& lv = Lv();
  for (int k = 1; k <= 2; ++k) {
    lv.Lv_BörTemp(1, k) = lv.Lv_MaxTillatenTemp(1, k);
    lv.Lv_CoolSetTemp(1, k) = -999.0f;
  }
  Bl().Bl_DetaljFan.at(1).IsSet = 0;
  Bl().Bl_ACnight.at(1) = 1;
  for (int i = 0; i <= 2; ++i) QVV().SetEff(i, 0.0f), QVV().SetEne(i, 0.0f);
  QVV().Utnytj = 0.0f;
  Bv().EffDim = EffDimRecord{};
}

void DefaultsBefore200201() {
  auto& bv = Bv();
  bv.Bv_FlowSort.at(4) = 0;
  bv.Bv_MaximeraCoolingPower.at(1) = 0;
  bv.Bv_MaxCoolingPower.at(1) = 0.0f;
  for (int k = 0; k <= 3; ++k) bv.Bv_PortArea.at(k) = 0.0f, bv.Bv_PortUVal.at(k) = 1.0f;
  bv.Bv_PortFlag.at(0) = 0;
  for (int k = 1; k <= 3; ++k) bv.Bv_PortFlag.at(k) = 1;
  SetEconomyDefaults(bv, LanguageText(1275));
  FönsteröppningarRecord& f = bv.Fönsteröppningar;
  f.typ = 0, f.TempHigh = 23.0f, f.TempLow = 21.0f;
  for (int i = 0; i <= 1; ++i)
    for (int j = 0; j <= 1; ++j) f.Öppningsgr(i, j) = 0.0f;
  AktivNattKylaRecord& n = bv.AktivNattKyla;
  n.IndoorTempMin = 20.0f, n.IndoorTempMinSet = 1, n.IndoorTempStart = 10.0f, n.IndoorTempStartSet = 3;
  n.MaxTempUte = 17.0f, n.MinInAirTemp = 16.0f, n.MinInAirTempSet = 1, n.MaxInAirTemp = 16.0f;
  n.MaxInAirTempSet = 1, n.MinTempUte = 10.0f, n.UseCoolingset = 0.0f, n.Lowtempaction = 0;
}

void DefaultsBefore200401() {
  auto& bv = Bv();
  const Single roof[] = {0.0f, 100.0f, 0.67f, 2.0f, 1.0f, 0.0f};
  for (int k = 3; k <= 8; ++k) bv.Bv_Roof.at(k) = roof[k - 3];
  bv.Bv_Leaking2 = (bv.Bv_Leakfakt * std::sqrt(20.0f) / 100.0f + 1.0f) * bv.Bv_Leaking;
  Bs().Bs_beskriv.at(10).clear();
  for (int I = 0; I <= 10; ++I) Bl().Bl_beskriv.at(I) = 0;
  bv.Bv_UseAdvancedSystem.at(1) = 0;
  bv.Bv_SFP_ZeroFlow.at(1) = 0.3f;
  const bool controlled = bv.Bv_FreqContr.at(1) == 1;
  bv.Bv_SFP_ExponentType.at(1) = controlled ? 2 : 1;
  bv.Bv_SFP_Exponent.at(1) = controlled ? 2.5f : 2.0f;
  bv.Bv_Sfp_HygDay.at(1) = bv.Bv_SFP_HygNight.at(1) = -999.0f;
  bv.Bv_InAirProtected.at(1) = -99.0f;
  bv.Bv_HeatingPart_In.at(1) = bv.Bv_HeatingPart_Exhaust.at(1) = 0.0f;
}

void DefaultsBefore200910() {
  auto& bv = Bv();
  Bl().Bl_TwoZone = 0;
  Bl().HVACDAY = 0;
  bv.Bv_NrFloor = 1;
  for (int j = 0; j <= 4; ++j) bv.Bv_ShadeStandard.at(j) = 0.0f;
  BuildingHorizon().reset();
  for (int j = 1; j <= 4; ++j) bv.Bv_SpecialInairI(1, j) = 0;
  for (int j = 0; j <= 12; ++j) bv.Bv_SpecialInairV(1, j) = 0.0f;
  Single counter = 0.0f;
  CopyUserDay1ToDay(2, counter);
  auto& days = Lv().Lv_DaysPerWeek;
  for (int f = 0; f <= 3; ++f) {
    days.at(f) = 0.0f;
    for (int j = 0; j <= 3; ++j) bv.BV_PartStatus(f, j) = 0;
  }
  days.at(1) = 5.0f, days.at(2) = 2.0f;
  bv.Bv_FreeSolarHeat = 99.0f, bv.Bv_FreePersonalHeat = 99.0f;
}

void OneZoneLoadsOf(int day) {
  if (Bl().Bl_TwoZone != 0) return;
  const int other = day == 1 ? 2 : 1;
  auto& lv = Lv();
  const int n = RoomTypeCount();
  for (int I = 1; I <= n; ++I)
    for (int j = 1; j <= 3; ++j)
      for (int b = 1; b <= 2; ++b)
        for (int a = 1; a <= 2; ++a) {
          lv.Lv_Load.at(other, j, a, b, I) = lv.Lv_Load.at(day, j, a, b, I);
          lv.Lv_SamEne.at(other, j, a, b, I) = lv.Lv_SamEne.at(day, j, a, b, I);
          lv.Lv_SamEff.at(other, j, a, b, I) = lv.Lv_SamEff.at(day, j, a, b, I);
        }
}

void KeepAWeek() {
  auto& days = Lv().Lv_DaysPerWeek;
  const Single work = days.at(1), rest = days.at(2);
  if (work >= 0.0f && work <= 7.0f && rest >= 0.0f && std::fabs(work + rest - 7.0f) < 1e-3f) return;
  days.at(1) = 5.0f, days.at(2) = 2.0f;
}

void NotesAfterReading() {
  std::string& temp = Ps().Ps_NotesTempFile;
  temp = GetTempFolder() + "QN7_Notes_Temp" + NowStamp() + ".rtf";
  const std::string& note = Bs().Bs_Note;
  // A project that is not opened never edits its notes: no working copy is left behind.
  if (storageState().ScratchRead) return;
  if (Bv().Bv_NoteMode != 1 || note.empty() || !FileExists(note)) return;
  try {
    FileCopy(note, temp);
  } catch (const RuntimeError&) {
    // Without the working copy the notes open from their own file.
  }
}

void ApplySiteFactors() {
  if (const auto& apply = storageLinks().ApplySvebySiteFactors) apply(Pv().Pv_BBRZoneSel);
}

}  // namespace project_file::reading

namespace {

using namespace project_file;

// A read that went past the end of the file: the file was cut short.
struct CutShort {};

constexpr Integer kExtensionDamagedText = 9120;
constexpr Integer kBroughtIntoRangeText = 9776;

struct FieldReader : FieldGets {
  Single& V;
  bool firstPass = false;
  // The last repeated version field that does not set the version, and the last marker of the
  // user-day-2 block, for the two version notices.
  Single scratch = 0.0f;
  Single dayMark = 0.0f;

  static constexpr bool Writing() { return false; }
  Single Version() const { return V; }
  using FieldGets::operator();
  void operator()(std::string& v) const { v = V > 0.0f ? ReadFileString(fileNumber) : ReadFileStringLong(fileNumber); }
  void PlainText(std::string& v) const { v = ReadFileString(fileNumber); }
  void Text(std::string& v) const { v = ReadFileTextMultiline(fileNumber); }
  // Every writer stores 1 or 0: any other value is a file damaged there.
  void Flag10(bool& v) const {
    Integer i = 0;
    Get(fileNumber, i);
    if (i != 0 && i != 1) throw MarkerMismatch{};
    v = i == 1;
  }
  // A value no variable takes: a measure there fails nothing when it is not finite.
  template <class T>
  void Const(const T&) const {
    T scratchValue{};
    if constexpr (std::is_floating_point_v<T>)
      Get(fileNumber, scratchValue);
    else
      (*this)(scratchValue);
  }
  template <class Fn>
  void Record(const Fn& fn) const {
    fn(fileNumber, false);
  }

  Single GetSingle() const {
    Single m = 0.0f;
    Get(fileNumber, m);
    return m;
  }
  // Before a notice or a question: a file cut short fails without them.
  void EnsureNotCut() const {
    if (Eof(fileNumber)) throw CutShort{};
  }
  void Notice(const std::string& text) const {
    EnsureNotCut();
    reading::Notice(text);
  }

  void HeaderText() {
    if (!(V > 0.0f)) {
      // The oldest files hold a fixed block here instead.
      std::uint8_t skipped[248];
      GetRawBytes(fileNumber, skipped);
      return;
    }
    popt().FileVersion = CLng(static_cast<double>(V));
    std::string header;
    PlainText(header);
  }
  void Mark(Single expected) const {
    if (GetSingle() != expected) throw MarkerMismatch{};
  }
  void DayMark(Single expected) {
    dayMark = GetSingle();
    if (dayMark != expected) throw DayBlockEnded{};
  }
  void SoftMark(Single expected) const {
    if (GetSingle() != expected) Notice(reading::LanguageText(1272));
  }
  // A reader out of step takes what stands there for the version, and would read the rest of
  // the file as one of another age (a regulation of its defaults, another building).
  void VersionField() {
    const Single v = GetSingle();
    if (!IsProjectFileVersion(v)) throw MarkerMismatch{};
    V = v;
  }
  void VersionScratch() { scratch = GetSingle(); }
  void CheckVersion() const {
    if (V < 200700.0f) Notice("Error in reasinf file");
  }
  // The version field after the flow units: a file out of step there is read once more from its
  // header.
  void AlignMark() const {
    const Single m = GetSingle();
    if (m == V) return;
    if (firstPass) throw ReadAgain{};
    if (V <= 199900.0f)
      Notice(reading::LanguageText(1273) + CStr(static_cast<Long>(std::floor(m / 100.0f))) + ") ->" + CStr(m));
    else
      Notice(reading::LanguageText(1274) + CStr(m));
  }
  void Separator() const {
    Integer s = 0;
    Get(fileNumber, s);
    if (s != 99) Beep();
  }
  // The heat supply record, with the version its file's generation gave it.
  void SupplyRecord() const {
    Primärenergi* supply = MyPrimEnergy();
    if (supply == nullptr) Raise(Err::ObjectNotSet);
    if (V != 201010.0f) {
      Long version = V > 201605.0f ? CLng(static_cast<double>(V)) : popt().FileVersion;
      supply->FileIt(fileNumber, "Read", V > 201605.0f ? V : static_cast<Single>(version), version);
      return;
    }
    // Version 201010 came in two variants: one with the Long 201010 in front of the record.
    std::uint8_t first = 0;
    Get(fileNumber, first);
    std::uint8_t rest[3] = {};
    if (first == 0x32) {
      GetRawBytes(fileNumber, rest);
      Long version = popt().FileVersion;
      supply->FileIt(fileNumber, "Read", static_cast<Single>(version), version);
      return;
    }
    popt().FileVersion = 200999;
    Get(fileNumber, rest[0]);
    Long version = first;
    supply->FileIt(fileNumber, "Read", static_cast<Single>(first), version);
  }
  // The version field before the mean U-value record, read as the halves of a Single (with one
  // more Integer after a zero half).
  void HalvesField() {
    Integer x = 0, y = 0;
    Get(fileNumber, x);
    Get(fileNumber, y);
    if (x == 0) Get(fileNumber, y);
    if (popt().FileVersion == 200999) {
      popt().FileVersion = 201010;
      V = 200999.0f;
    }
  }
  // After user day 1: roofs of nothing get a unit area, and a file whose versions disagree
  // stops with the version notice.
  void EndOfUserDay1() {
    auto& bv = Bv();
    Single s0 = bv.Bv_Roof.at(0), s2 = bv.Bv_Roof.at(2);
    for (int d = 0; d <= 3; ++d) {
      s0 += bv.Bv_Wall(d, 0) + bv.Bv_Window(d, 0);
      s2 += bv.Bv_Wall(d, 2) + bv.Bv_Wall(d, 3) + bv.Bv_Window(d, 2);
    }
    if (s2 == 0.0f) bv.Bv_Roof.at(2) = 1.0f;
    if (s0 == 0.0f) bv.Bv_Roof.at(0) = 1.0f;
    if (scratch != V) VersionStop(scratch);
  }
  // The constant 2010 after the user-day-2 block: a block that ended early leaves the reader
  // elsewhere.
  void DayBlockCheck() {
    Integer check = 0;
    Get(fileNumber, check);
    if (check < 2010) VersionStop(dayMark);
  }
  void VersionStop(Single found) const {
    EnsureNotCut();
    ShowFileMessage(reading::LanguageText(1263) + CStr(V) + " - " + CStr(found) + "\n");
    throw VersionNotice{};
  }
  bool Remains(std::size_t bytes) const {
    return Lof(fileNumber) - (Seek(fileNumber) - 1) >= static_cast<Long>(bytes);
  }
  static void RederiveUserDay2Flows() {}
  static void StoreNotesAsFile() {}
  // A damaged section fails the whole read: its records would be half of what the file holds.
  void ExtensionSection() const {
    if (ReadExtensionSection(fileNumber, V)) {
      const std::vector<std::string> lines = TakeBroughtIntoRange();
      if (lines.empty()) return;
      storageState().Pl_ReadBroughtIntoRange = true;
      std::string text = reading::LanguageText(kBroughtIntoRangeText);
      for (const std::string& line : lines) text += "\n" + line;
      ShowFileMessage(text);
      return;
    }
    ShowFileMessage(reading::LanguageText(kExtensionDamagedText));
    throw MarkerMismatch{};
  }
};

}  // namespace

namespace {

Integer ReadFieldsOnce(int fileNumber, Single& V);

}  // namespace

ProjectFileHead*& projectFileHeadNote() {
  static thread_local ProjectFileHead* head = nullptr;
  return head;
}

Integer ReadProjectFields(int fileNumber, Single& V) {
  // A failed read leaves even the program's parts the file carries as they were.
  ProgramPartsInFile kept;
  // No writer stores a Single or Double that is no number, in a field or inside a record: a file
  // that holds one is damaged, and opened it would price and check on NaN without a word.
  const FiniteReadsOnly finite(fileNumber);
  const Integer result = ReadFieldsOnce(fileNumber, V);
  if (result != 0) kept.Restore();
  // Files of that age came before the distribution view's choices and bring back their defaults.
  if (result == 0 && V <= 201610.0f) ResetHeatDistChoices(appState());
  if (result == 0) ClearLabelsReadAsTexts();
  if (result == 0) SizeUntouchedHotWaterPower(QVV());
  return result;
}

namespace {

Integer ReadFieldsOnce(int fileNumber, Single& V) {
  StorageState& st = storageState();
  st.Pl_ResultsOutdated = 1;
  try {
    if (st.Pv_ForcedFileVersion > 0) {
      V = static_cast<Single>(st.Pv_ForcedFileVersion);
      st.Pv_ForcedFileVersion = 0;
    }
    if (st.Pl_ReaderReadsVersion != 0) Get(fileNumber, V);
    FieldReader io{{fileNumber}, V};
    io.firstPass = V > 0.0f;
    for (;;) {
      try {
        AllFields(io);
        break;
      } catch (const ReadAgain&) {
        // The file itself, not a path: a copy read by the measures analysis is read again too.
        io.firstPass = false;
        Seek(fileNumber, 1);
        io.GetSingle();
      }
    }
    // A file cut short reads zeros at its end; the last field then could not be read whole.
    if (Eof(fileNumber)) return 1;
  } catch (const MarkerMismatch&) {
    return 1;
  } catch (const CutShort&) {
    return 1;
  } catch (const VersionNotice&) {
    return 2;
  } catch (const FuelOutsideCatalogue& e) {
    st.Ps_ReadRefusal = RefusedFileText(e, st.Ps_ReadFilePath, {});
    return 1;
  } catch (const RuntimeError&) {
    return 1;
  }
  return 0;
}

}  // namespace

Integer ReadProjectFileBody(Single& V) { return ReadProjectFields(kProjectFileNumber, V); }

}  // namespace qn7
