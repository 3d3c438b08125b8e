#include "calc/climate_system_file.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/binary_primitives.h"

namespace qn7 {

namespace {

constexpr const char* kReadFailed = "Misslyckade att hämta klimathållningssystem";
// Markers above these carry the SFP break values and the further duct-loss switches.
constexpr Single kMarkerWithSfpBreak = 1.1f;
constexpr Single kMarkerWithDuctLoss = 1.2f;
// The fan schedule of week type d is the group's (d, 0, 1, 1).
constexpr int kFanType = 0;
constexpr int kFanPart = 1;
constexpr int kFanRoom = 1;

// The stored values the file writes directly.
struct StoredPart {
  FixedArray2<Single, 1, 2, 1, 2> Lv_MinTillatenTemp;
  FixedArray2<Single, 1, 2, 1, 2> Lv_MaxTillatenTemp;
  FixedArray2<Single, 1, 2, 1, 2> Lv_BörTemp;
  FixedArray<Integer, 1, 2> Bv_Systemval;
  FixedArray<Integer, 1, 2> Bl_UserFlowSel;
  FixedArray<Single, 1, 2> Bv_SupplyAirFlow_Dim;
  FixedArray2<Single, 1, 2, 1, 2> Bv_HygienFlow;

  static StoredPart Current() {
    return {Lv().Lv_MinTillatenTemp, Lv().Lv_MaxTillatenTemp, Lv().Lv_BörTemp, Bv().Bv_Systemval,
            Bl().Bl_UserFlowSel, Bv().Bv_SupplyAirFlow_Dim, Bv().Bv_HygienFlow};
  }
  void Apply() const {
    Lv().Lv_MinTillatenTemp = Lv_MinTillatenTemp;
    Lv().Lv_MaxTillatenTemp = Lv_MaxTillatenTemp;
    Lv().Lv_BörTemp = Lv_BörTemp;
    Bv().Bv_Systemval = Bv_Systemval;
    Bl().Bl_UserFlowSel = Bl_UserFlowSel;
    Bv().Bv_SupplyAirFlow_Dim = Bv_SupplyAirFlow_Dim;
    Bv().Bv_HygienFlow = Bv_HygienFlow;
  }
};

// Reads in file order and notes whether a read went past the end of the file (the runtime then
// gives zeros) or met a value no writer stores, so that the caller can refuse the whole file.
class RecordReader {
 public:
  explicit RecordReader(int fileNumber) : file_(fileNumber), length_(Lof(fileNumber)) {}

  Integer Int() {
    Integer v = 0;
    Get(file_, v);
    return Checked(v);
  }
  Single Sng() {
    Single v = 0.0f;
    Get(file_, v);
    return Checked(v);
  }
  bool Bool() { return Int() != 0; }
  // A Single the dialog keeps as an Integer; one outside the Integer range marks the file as
  // damaged.
  Integer IntFromSng() {
    const Single v = Sng();
    if (!(v > -32768.5f && v < 32767.5f)) {
      short_ = true;
      return 0;
    }
    return CInt(static_cast<double>(v));
  }
  Single Marker() { return lastMarker_ = Sng(); }
  Single LastMarker() const { return lastMarker_; }
  std::string Code() { return Checked(ReadFileString(file_)); }
  // As many bytes as the text has in the code page.
  std::string Plain(const std::string& sizedLike) {
    std::vector<std::uint8_t> bytes(Utf8ToCp1252(sizedLike).size());
    GetRawBytes(file_, bytes);
    Check();
    return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  std::optional<Shema> Schedule() {
    Shema schedule;
    try {
      schedule.ShemaGet(file_);
    } catch (const RuntimeError&) {
      short_ = true;
      return std::nullopt;
    }
    Check();
    return schedule;
  }
  // Whether n more bytes stand in the file.
  bool Holds(Long n) const { return Seek(file_) - 1 + n <= length_; }
  bool Short() const { return short_; }

 private:
  void Check() {
    if (Seek(file_) - 1 > length_) short_ = true;
  }
  template <class T>
  T Checked(T v) {
    Check();
    return v;
  }

  int file_;
  Long length_;
  Single lastMarker_ = 0.0f;
  bool short_ = false;
};

void ReadWeekTypeBlock(RecordReader& r, int e, ClimateControlCopies& w, StoredPart& m) {
  w.Bvt_SupplyAirTemp_low[e] = r.Sng();
  w.Bvt_MaximeraCoolingPower[e] = r.Int();
  w.Bvt_MaxCoolingPower[e] = r.Sng();
  w.iMemory_CoolOn[e] = r.Int();
  w.Bvt_CoolRegen[e] = r.Int();
  w.Bvt_SupplyAirTemp_low[e] = r.Sng();
  w.Blt_UserFlowSel[e] = r.Int();
  for (int k = 1; k <= 5; ++k) {
    w.Lvt_extrem(e, 0, k) = r.Sng();
    w.Lvt_extrem(e, 1, k) = r.Sng();
  }
  w.iMemory_CoolOn[e] = r.Int();
  w.Bvt_MaximeraCoolingPower[e] = r.Int();
  w.Bvt_MaxCoolingPower[e] = r.Sng();
  w.Bvt_FreeCoolTemp[e] = r.Sng();
  w.Pvt_BrytPunkt[e] = r.Int();
  w.Blt_AC[e] = r.Int();
  w.Blt_ACnight[e] = r.Int();
  w.Bvt_CoolFactor[e] = r.Sng();
  w.Blt_FreeCool[e] = r.Int();
  w.Bvt_FlowExcSort.at(e, 4) = r.Int();
  w.Blt_UserFlowSel[e] = r.Int();
  w.Bvt_Systemval[e] = r.Int();
  w.Bvt_Verkningsgrad[e] = r.Sng();
  w.Bvt_VerkningsgradLimit[e] = r.Sng();
  w.Bvt_VerkningsgradVariUse.at(e, 1) = r.Sng();
  w.Bvt_AirPathFactor[e] = r.Sng();
  // (value, item) pairs in the writer's order; the values are 0..1 here.
  constexpr int kDataOrder[8][2] = {{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 3}, {1, 3}, {0, 4}, {1, 4}};
  for (const auto& vi : kDataOrder) w.Bvt_VerkningsgradVariabel(e, vi[0], vi[1]) = r.Sng();
  w.Bvt_SupplyAirTemp_low[e] = r.Sng();
  w.Bvt_SupplyAirTemp_high[e] = r.Sng();
  w.Bvt_MinFlow.at(e, 0) = r.Sng();
  w.Bvt_MinFlow.at(e, 1) = r.Sng();
  w.Blt_TwoFlow[e] = r.Int();
  w.Bvt_DFlowBreak.at(e, 0) = r.Sng();
  w.Bvt_DFlowBreak.at(e, 1) = r.Sng();
  w.Bvt_FlowExcSort.at(e, 5) = r.Int();
  w.Bvt_NightOnlyLowFlow[e] = r.Int();
  w.Bvt_SupplyAirFlow_Max[e] = r.Sng();
  w.Bvt_SupplyAirFlow_Dim[e] = r.Sng();
  w.Bvt_Max_int_Belastning[e] = r.Sng();
  w.Bvt_UteTempMax_inblås[e] = r.Sng();
  w.Bvt_UteTempMin_inblås[e] = r.Sng();
  w.Bvt_HygienFlow.at(e, 1) = r.Sng();
  w.Bvt_HygienFlow.at(e, 2) = r.Sng();
  w.Bvt_FlowExcSort.at(e, 2) = r.Int();
  w.Bvt_FlowExcSort.at(e, 1) = r.Int();
  w.Bvt_CoolRegen[e] = r.Int();
  m.Bv_Systemval[e] = r.Int();
  w.Bvt_Fantal[e] = r.Sng();
  for (int k = 0; k <= 12; ++k) w.Bvt_SFP_Detail.at(e, k) = r.Sng();
  w.Bvt_FreqContr[e] = r.Int();
  w.Bvt_NightFan[e] = r.Int();
  w.Blt_ForcedNightCool[e] = r.Sng();
  w.Bvt_ForcedNightCool_OFF[e] = r.Sng();
  w.Bvt_HygExist[e] = r.Int();
  w.Bvt_UseAdvancedSystem[1] = r.Int();
  w.Bvt_UseAdvancedSystem[2] = r.Int();
  w.Bvt_Sfp_HygDay[e] = r.Sng();
  w.Bvt_SFP_HygNight[e] = r.Sng();
  w.Bvt_SFP_ZeroFlow[e] = r.Sng();
  // The dialog stores the curve kind as a Single and the exponent as an Integer.
  w.Bvt_SFP_ExponentType[e] = r.IntFromSng();
  w.Bvt_SFP_Exponent[e] = r.Int();
  w.Bvt_SFP_Aux[e] = r.Sng();
  w.Bvt_Sfp_HygDay[e] = r.Sng();
  w.Bvt_SFP_HygNight[e] = r.Sng();
  w.Bvt_InAirProtected[e] = r.Sng();
  w.Bvt_HeatingPart_In[e] = r.Sng();
  w.Bvt_HeatingPart_Exhaust[e] = r.Sng();
  m.Bl_UserFlowSel[e] = r.Int();
  m.Bv_Systemval[e] = r.Int();
  m.Bl_UserFlowSel[e] = r.Int();
  m.Bv_SupplyAirFlow_Dim[e] = r.Sng();
  m.Bv_HygienFlow.at(e, 1) = r.Sng();
  m.Bv_HygienFlow.at(e, 2) = r.Sng();
  for (int k = 1; k <= 3; ++k) w.Bvt_FlowExcData.at(e, k) = r.Plain(w.Bvt_FlowExcData.at(e, k));
  for (int k = 0; k <= 12; ++k) {
    w.Bvt_FlowExcData.at(e, k) = r.Code();
    w.Bvt_FlowExcSort.at(e, k) = r.Int();
  }
  w.Blt_ForcedNightCool[e] = r.Sng();
  w.Bvt_ForcedNightCool_OFF[e] = r.Sng();
  r.Marker();
}

// Puts a schedule read from the file at the fan address of week type d of the group, or takes
// the group's schedule there away when the file has none.
void PlaceFanSchedule(ShemaGrupp& group, int d, const std::optional<Shema>& read) {
  if (!read) {
    group.RemoveShema(d, kFanType, kFanPart, kFanRoom);
    return;
  }
  if (Shema* target = group.LShema(d, kFanType, kFanPart, kFanRoom)) {
    target->CopyOf(*read);
    return;
  }
  group.SetLShema(d, kFanType, kFanPart, kFanRoom, std::make_shared<Shema>(*read));
}

}  // namespace

bool FillClimateSystemSchedules(int fileNumber, bool takeWorkHoli) {
  RecordReader r(fileNumber);
  std::unique_ptr<ClimateControlWorkSet> copy = ClimateWork().Clone();
  ClimateControlCopies& w = *copy;
  StoredPart m = StoredPart::Current();

  r.Int();
  const Integer workholi = r.Int();
  const Integer s1 = r.Int();
  const Integer s2 = r.Int();
  std::optional<Shema> fan[3];
  if (s1 == 1) fan[1] = r.Schedule();
  if (s2 == 1) fan[2] = r.Schedule();
  r.Marker();
  for (int k = 1; k <= 4; ++k) {
    w.Bvt_SpecialInairI.at(1, k) = r.Int();
    w.Bvt_SpecialInairI.at(2, k) = r.Int();
  }
  r.Marker();
  for (int k = 0; k <= 12; ++k) {
    w.Bvt_SpecialInairV.at(1, k) = r.Sng();
    w.Bvt_SpecialInairV.at(2, k) = r.Sng();
  }
  r.Marker();
  w.Bvt_Systemval[1] = r.Int();
  w.Bvt_Systemval[2] = r.Int();
  w.Bvt_DiffrentInAirTemp.at(0, 1) = r.Bool();
  w.Bvt_DiffrentInAirTempValue[1] = r.Sng();
  w.Bvt_DiffrentInAirTemp.at(0, 2) = r.Bool();
  w.Bvt_DiffrentInAirTempValue[2] = r.Sng();
  r.Marker();
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) {
      w.Bvt_Details(1, i, j) = r.Sng();
      w.Bvt_Details(2, i, j) = r.Sng();
    }
  for (int k = 0; k <= 12; ++k) {
    w.Bvt_FlowExcData.at(1, k) = r.Code();
    w.Bvt_FlowExcData.at(2, k) = r.Code();
    w.Bvt_FlowExcSort.at(1, k) = r.Int();
    w.Bvt_FlowExcSort.at(2, k) = r.Int();
  }
  r.Marker();
  w.Bvt_Fantal[1] = r.Sng();
  w.Bvt_Fantal[2] = r.Sng();
  w.Bvt_Leaking = r.Sng();
  w.Bvt_Leakfakt = r.Sng();
  w.Blt_DetaljFan[1].IsSet = r.Int();
  w.Blt_DetaljFan[2].IsSet = r.Int();
  w.Blt_DetaljFan[1].nr = r.Int();
  w.Blt_DetaljFan[2].nr = r.Int();
  w.Blt_DetaljFan[1].text = r.Code();
  w.Blt_DetaljFan[2].text = r.Code();
  w.Blt_AC[1] = r.Int();
  w.Blt_AC[2] = r.Int();
  w.Blt_ACnight[1] = r.Int();
  w.Blt_ACnight[2] = r.Int();
  for (int k = 1; k <= 5; ++k) {
    w.Lvt_extrem(1, 0, k) = r.Sng();
    w.Lvt_extrem(1, 1, k) = r.Sng();
    w.Lvt_extrem(2, 0, k) = r.Sng();
    w.Lvt_extrem(2, 1, k) = r.Sng();
  }
  w.Bvt_HygExist[1] = r.Int();
  w.Bvt_HygExist[2] = r.Int();
  // The day limits of the file are read but replaced below by the project's.
  for (auto* limits : {&w.Lvt_MinTillatenTemp, &w.Lvt_MaxTillatenTemp, &w.Lvt_BörTemp}) {
    limits->at(1, 1) = r.Sng();
    limits->at(2, 1) = r.Sng();
  }
  for (auto* night : {&m.Lv_MinTillatenTemp, &m.Lv_BörTemp, &m.Lv_MaxTillatenTemp}) {
    night->at(1, 2) = r.Sng();
    night->at(2, 2) = r.Sng();
  }
  w.Lvt_MinTillatenTemp = m.Lv_MinTillatenTemp;
  w.Lvt_MaxTillatenTemp = m.Lv_MaxTillatenTemp;
  w.Lvt_BörTemp = m.Lv_BörTemp;

  w.Bvt_Komcool[1] = r.Sng();
  w.Bvt_Komcool[2] = r.Sng();
  w.Bvt_SupplyAirFlow_Dim[1] = r.Sng();
  w.Bvt_SupplyAirFlow_Dim[2] = r.Sng();
  w.Bvt_SupplyAirTemp_low[1] = r.Sng();
  w.Bvt_SupplyAirTemp_low[2] = r.Sng();
  for (int e = 1; e <= 2; ++e) ReadWeekTypeBlock(r, e, w, m);

  const Single marker = r.LastMarker();
  for (int k = 0; k <= 2; ++k) w.Bvt_SFP_SV.at(2, k) = marker > kMarkerWithSfpBreak ? r.Sng() : 0.0f;
  const bool ductLoss = marker > kMarkerWithDuctLoss;
  for (int item = 2; item <= 4; ++item)
    for (int u = 1; u <= 2; ++u) w.Bvt_VerkningsgradVariUse.at(u, item) = ductLoss ? r.Sng() : 0.0f;
  for (int u = 1; u <= 2; ++u) w.Bvt_VerkningsgradFull[u] = ductLoss ? r.Int() : Integer{0};

  if (r.Short()) {
    MsgBox(kReadFailed, vbOKOnly);
    return false;
  }
  // The writers end the file here; a file that goes on holds the second rules.
  if (r.Holds(4)) {
    w.Bvt_DiffrentInAirTemp.at(1, 1) = r.Bool();
    w.Bvt_DiffrentInAirTemp.at(1, 2) = r.Bool();
  }

  for (int d = 1; d <= 2; ++d) PlaceFanSchedule(*copy->GSt, d, fan[d]);
  ClimateWork() = std::move(*copy);
  m.Apply();
  if (takeWorkHoli)
    if (FormAccess* form = Forms().Find("V_VAL_I")) form->SetValue("workholi", workholi);
  return true;
}

}  // namespace qn7
