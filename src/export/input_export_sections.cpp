#include "export/input_export_sections.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <string_view>
#include <tuple>

#include "model/climate/climate_class.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/qvv_class.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

using Pieces = std::initializer_list<std::string_view>;

// A line is formed whole before it is appended, so a failure while forming it appends nothing.
void PutLine(InputExportText& text, Pieces pieces, bool lineEnd = true) {
  std::string line;
  for (std::string_view p : pieces) line.append(p);
  if (lineEnd) line += kExportLineEnd;
  text << line;
}

std::string S(Integer n) { return ExportLabel(n); }

Integer CurrentUserDay() { return runTables().USERDAY_I; }

// A four-column row of the facade directions south, east, west, north.
template <class Value>
void PutFacadeRow(InputExportText& text, Integer label, Value value) {
  std::string line = S(label);
  for (int d = 0; d <= 3; ++d) line += kExportTab + value(d);
  PutLine(text, {line});
}

const Shema& AssignedShema(int u, int t, int s, int i) {
  const Shema* schedule = popt().GS().LShema(u, t, s, i);
  if (schedule == nullptr) Raise(Err::ObjectNotSet);
  return *schedule;
}

// The internal-heat table's working state for one export.
class InternalHeatWriter {
 public:
  InternalHeatWriter(InputExportText& text, const InputExportChoices& choices)
      : text_(text), together_(choices.sammanlagring), byRoom_(choices.rumsfordelning) {}

  void Write() {
    const LvInput& lv = Lv();
    const int g = together_ ? 8 : 4;
    PutLine(text_, {S(878)});
    std::string line = byRoom_ ? S(876) + kExportTab : std::string();
    line += S(879) + std::string(static_cast<std::size_t>(g), '\t') + S(880) +
            std::string(static_cast<std::size_t>(g), '\t') + S(881);
    PutLine(text_, {line});
    line = byRoom_ ? std::string(kExportTab) : std::string();
    const std::string half(static_cast<std::size_t>(g / 2), '\t');
    for (int t = 1; t <= 3; ++t) line += S(797) + half + S(796) + half;
    PutLine(text_, {line});
    line = byRoom_ ? std::string(kExportTab) : std::string();
    for (int t = 1; t <= 3; ++t) {
      for (int s = 1; s <= 2; ++s) {
        line += S(481) + kExportTab;
        if (together_) line += S(877) + kExportTab;
        line += S(480) + kExportTab;
        if (together_) line += S(877) + kExportTab;
      }
    }
    PutLine(text_, {line});
    if (byRoom_) {
      for (int i = 1; i <= lv.Ll_Max_rumstyper; ++i) {
        row_ = Format(static_cast<Integer>(i), "00") + PatternForm(lv.Lv_diff_area.at(i) / 100.0f, "(.00%)") +
               kExportTab;
        for (int t = 1; t <= 3; ++t) tvcc(t, i);
        PutLine(text_, {row_});
      }
    } else {
      WeightedRow();
    }
    Listing();
  }

 private:
  void tvcc(int t, int i) {
    const Integer u = CurrentUserDay();
    const ShemaGrupp& gs = popt().GS();
    if (gs.ExistShema(u, t, 1, i) != 0) {
      ++shemaNr_;
      VisaShemaData(t, 1, i);
    } else {
      VisaInData(t, 1, i);
    }
    if (Lv().LI_Different_in_Year.at(u, t, i) != 0) {
      if (gs.ExistShema(u, t, 2, i) != 0) {
        ++shemaNr_;
        VisaShemaData(t, 2, i);
      } else {
        VisaInData(t, 2, i);
      }
    } else if (gs.ExistShema(u, t, 1, i) != 0) {
      VisaShemaData(t, 1, i);
    } else {
      VisaInData(t, 1, i);
    }
  }

  void VisaInData(int t, int s, int i) {
    const LvInput& lv = Lv();
    const Integer u = CurrentUserDay();
    for (int d = 1; d <= 2; ++d) {
      const Single load = lv.Lv_Load.at(u, t, d, s, i), factor = lv.Lv_SamEne.at(u, t, d, s, i);
      if (together_) {
        row_ += PatternForm(load, "00.00") + kExportTab + PatternForm(factor, "00.00") + kExportTab;
      } else {
        row_ += PatternForm(load * factor, "00.00") + kExportTab;
      }
    }
  }

  void VisaShemaData(int t, int s, int i) {
    const Shema& schedule = AssignedShema(CurrentUserDay(), t, s, i);
    if (together_) {
      references_[{i, t, s}] = shemaNr_;
      const std::string reference = S(990) + LocaleForm(shemaNr_);
      for (int d = 1; d <= 2; ++d) row_ += reference + kExportTab + PatternForm(schedule.Avg(d), "00.00") + kExportTab;
    } else {
      for (int d = 1; d <= 2; ++d) row_ += PatternForm(schedule.Avg(d), "00.00") + kExportTab;
    }
  }

  void WeightedRow() {
    const LvInput& lv = Lv();
    const Integer u = CurrentUserDay();
    const ShemaGrupp& gs = popt().GS();
    // (type 1..3, day part 1..2, season 1..2) at [t - 1][d - 1][s - 1].
    Single L[3][2][2] = {}, F[3][2][2] = {};
    Single W = 0.0f;
    for (int i = 1; i <= lv.Ll_Max_rumstyper; ++i) W += lv.Lv_diff_area.at(i);
    for (int i = 1; i <= lv.Ll_Max_rumstyper; ++i) {
      const Single w = lv.Lv_diff_area.at(i);
      for (int s = 1; s <= 2; ++s) {
        for (int t = 1; t <= 3; ++t) {
          if (gs.ExistShema(u, t, s, i) != 0) {
            const Shema& schedule = AssignedShema(u, t, s, i);
            for (int d = 1; d <= 2; ++d) {
              L[t - 1][d - 1][s - 1] += schedule.Avg(d) * w;
              F[t - 1][d - 1][s - 1] += w;
            }
          } else {
            for (int d = 1; d <= 2; ++d) {
              L[t - 1][d - 1][s - 1] += lv.Lv_Load.at(u, t, d, s, i) * w;
              F[t - 1][d - 1][s - 1] += lv.Lv_SamEne.at(u, t, d, s, i) * w;
            }
          }
        }
      }
    }
    std::string line;
    for (int t = 0; t < 3; ++t) {
      for (int s = 0; s < 2; ++s) {
        for (int d = 0; d < 2; ++d) {
          const Single load = W != 0.0f ? L[t][d][s] / W : 0.0f, factor = W != 0.0f ? F[t][d][s] / W : 0.0f;
          line += PatternForm(load, "00.00") + kExportTab;
          if (together_) line += PatternForm(factor, "00.00") + kExportTab;
        }
      }
    }
    PutLine(text_, {line});
  }

  void Listing() {
    const LvInput& lv = Lv();
    const Integer u = CurrentUserDay();
    const ShemaGrupp& gs = popt().GS();
    for (int i = 1; i <= lv.Ll_Max_rumstyper; ++i) {
      for (int s = 1; s <= 2; ++s) {
        for (int t = 1; t <= 3; ++t) {
          if (gs.ExistShema(u, t, s, i) == 0) continue;
          const Shema& schedule = AssignedShema(u, t, s, i);
          const auto reference = references_.find({i, t, s});
          const std::string name = reference != references_.end() ? LocaleForm(reference->second) : schedule.Namn;
          const std::string room = lv.Ll_Max_rumstyper > 1 ? S(885) + LocaleForm(static_cast<Integer>(i)) : "";
          PutLine(text_, {S(886), name, S(887), S(881 + t), room, S(888),
                          LocaleForm(static_cast<Integer>(schedule.Ntal + 1)), S(889)});
          for (int k = 0; k <= schedule.Ntal; ++k) {
            PutLine(text_, {S(890), KlSl(schedule.Mat(k, 0)), S(891), KlSl(schedule.Mat(k + 1, 0)), kExportTab,
                            LocaleForm(schedule.Mat(k, 1))});
          }
        }
      }
    }
  }

  InputExportText& text_;
  const bool together_;
  const bool byRoom_;
  Integer shemaNr_ = 0;
  std::string row_;
  std::map<std::tuple<int, int, int>, Integer> references_;
};

void WriteClimateSystem(InputExportText& text) {
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  const LvInput& lv = Lv();
  PutLine(text, {S(892)});
  const Integer u = CurrentUserDay();
  const Integer type = bv.Bv_Systemval.at(u);
  if (type >= 0 && type <= 4) {
    PutLine(text, {S(893), kExportTab, S(static_cast<Integer>(894 + type))});
  } else if (type == 5) {
    PutLine(text, {S(893), kExportTab, LCase(S(3990))});
  }
  const Single minTemp = lv.Lv_MinTillatenTemp.at(u, 1), maxTemp = lv.Lv_MaxTillatenTemp.at(u, 1),
               setTemp = lv.Lv_BörTemp.at(u, 1);
  PutLine(text, {S(899), kExportTab, LocaleForm(minTemp)});
  if (maxTemp < 100.0f) {
    if (setTemp > -900.0f) {
      PutLine(text, {S(901), kExportTab, LocaleForm(setTemp)});
    } else {
      PutLine(text, {S(900)});
    }
    PutLine(text, {S(902), kExportTab, LocaleForm(maxTemp)});
  }

  // Öppningsgr(part, level): part 0 day, 1 night; level 0 the high, 1 the low temperature.
  const FönsteröppningarRecord& airing = bv.Fönsteröppningar;
  PutLine(text, {S(903), kExportTab, S(481), kExportTab, S(480)});
  PutLine(text, {S(904), kExportTab, LocaleForm(airing.TempHigh), kExportTab, LocaleForm(airing.Öppningsgr.at(0, 0)),
                 kExportTab, LocaleForm(airing.Öppningsgr.at(1, 0))});
  PutLine(text, {S(905), kExportTab, LocaleForm(airing.TempLow), kExportTab, LocaleForm(airing.Öppningsgr.at(0, 1)),
                 kExportTab, LocaleForm(airing.Öppningsgr.at(1, 1))});
  PutLine(text, {S(906), kExportTab, LocaleForm(airing.typ == 0 ? minTemp : airing.TempLow)});

  if (bl.Bl_UserFlowSel.at(u) != 0) {
    PutLine(text, {S(907), kExportTab, LocaleForm(bv.Bv_SupplyAirFlow_Dim.at(u))});
  } else {
    PutLine(text, {S(908), kExportTab, LocaleForm(bv.Bv_SupplyAirFlow_Max.at(u))});
  }
  PutLine(text, {kExportTab, S(481), kExportTab, S(480)});
  PutLine(text, {S(909), kExportTab, LocaleForm(bv.Bv_HygienFlow.at(u, 1)), kExportTab,
                 LocaleForm(bv.Bv_HygienFlow.at(u, 2))});
  PutLine(text, {S(910), kExportTab, LocaleForm(bv.Bv_UteTempMax_inblås.at(u)), kExportTab, S(911), kExportTab,
                 LocaleForm(bv.Bv_SupplyAirTemp_low.at(u))});
  PutLine(text, {S(912), kExportTab, LocaleForm(bv.Bv_UteTempMin_inblås.at(u)), kExportTab, S(911), kExportTab,
                 LocaleForm(bv.Bv_SupplyAirTemp_high.at(u))});
  if (bv.Bv_FlowSort.at(4) == 0) {
    PutLine(text, {S(913), kExportTab, LocaleForm(bv.Bv_MinFlow.at(u, 0)), kExportTab, S(914)});
  } else if (bv.Bv_FlowSort.at(4) == 1) {
    PutLine(text, {S(913), kExportTab, LocaleForm(bv.Bv_MinFlow.at(u, 1)), kExportTab, "[l/s m²]"});
  }
  if (bv.Bv_FlowSort.at(5) == 0) {
    PutLine(text, {S(916), kExportTab, LocaleForm(bv.Bv_DFlowBreak.at(u, 0)), kExportTab, S(917)});
  } else if (bv.Bv_FlowSort.at(5) == 1) {
    PutLine(text, {S(916), kExportTab, LocaleForm(bv.Bv_DFlowBreak.at(u, 1)), kExportTab, S(918)});
  }
  if (bl.Bl_TwoFlow.at(u) != 0) PutLine(text, {S(919)});
  if (bv.Bv_NightOnlyLowFlow.at(u) != 0) PutLine(text, {S(920)});
  PutLine(text, {S(bv.Bv_NightFan.at(u) != 0 ? 921 : 922)});
  PutLine(text, {S(bv.Bv_CoolRegen.at(u) != 0 ? 923 : 924)});
  PutLine(text, {S(bv.Bv_FreqContr.at(u) != 0 ? 925 : 926)});
  PutLine(text, {S(927), kExportTab, LocaleForm(bv.Bv_Fantal.at(u))});
  PutLine(text, {S(3258), " [%]", kExportTab, LocaleForm(bv.Bv_Verkningsgrad.at(u))});

  if (bl.Bl_AC.at(u) != 0) {
    const Single factor = bv.Bv_CoolFactor.at(u);
    PutLine(text, {S(factor == 1.0f ? 929 : 930), kExportTab, LocaleForm(factor)});
  }
  if (bl.Bl_FreeCool.at(u) != 0) PutLine(text, {S(931), kExportTab, LocaleForm(bv.Bv_FreeCoolTemp.at(u))});

  if (bl.Bl_ForcedNightCool.at(u) != 0.0f) {
    const AktivNattKylaRecord& night = bv.AktivNattKyla;
    switch (night.IndoorTempStartSet) {
      case 0: PutLine(text, {S(932)}); break;
      case 1: PutLine(text, {S(933)}); break;
      case 2: PutLine(text, {S(934)}); break;
      case 3: PutLine(text, {S(935), kExportTab, PatternForm(minTemp, "00.0")}); break;
      case 4: PutLine(text, {S(935), kExportTab, PatternForm(setTemp, "00.0")}); break;
      case 5: PutLine(text, {S(935), kExportTab, PatternForm(night.IndoorTempStart, "00.0")}); break;
      default:
        PutLine(text, {S(936), PatternForm(static_cast<Single>(night.IndoorTempStartSet), "0.0"), ")"});
        break;
    }
    PutLine(text, {S(937), kExportTab, PatternForm(night.MinTempUte, "0.0"), kExportTab, "[°C]"}, false);
    PutLine(text, {S(938), kExportTab, PatternForm(night.MaxTempUte, "0.0"), kExportTab, "[°C]"});
    PutLine(text, {S(night.Lowtempaction == 0 ? 939 : 940)});
    const Single lowest = night.MinInAirTempSet == 1 ? bv.Bv_SupplyAirTemp_low.at(u) : night.MinInAirTemp;
    PutLine(text, {S(941), kExportTab, PatternForm(lowest, "0.0"), kExportTab, "[°C]"});
    if (night.UseCoolingset == 1.0f) {
      const Single highest = night.MaxInAirTempSet == 1 ? bv.Bv_SupplyAirTemp_high.at(u) : night.MaxInAirTemp;
      PutLine(text, {S(942), S(943), kExportTab, PatternForm(highest, "0.0"), kExportTab, "[°C]"});
    } else {
      PutLine(text, {S(944)}, false);
    }
    if (airing.typ == 0) {
      PutLine(text, {" ", kExportTab, kExportTab, kExportTab, S(945), kExportTab, S(946)});
      PutLine(text, {S(947), kExportTab, PatternForm(airing.TempLow, "0.0"), kExportTab, S(948), kExportTab,
                     PatternForm(airing.Öppningsgr.at(0, 1), "0.0"), kExportTab,
                     PatternForm(airing.Öppningsgr.at(1, 1), "0.0"), kExportTab, "[°C]"});
      PutLine(text, {S(949), kExportTab, PatternForm(airing.TempHigh, "0.0"), kExportTab, S(948), kExportTab,
                     PatternForm(airing.Öppningsgr.at(0, 0), "0.0"), kExportTab,
                     PatternForm(airing.Öppningsgr.at(1, 0), "0.0"), kExportTab, "[°C]"});
      PutLine(text, {S(950), kExportTab, LocaleForm(minTemp)});
    }
  }

  const ShemaGrupp& gs = popt().GS();
  if (gs.ExistShema(u, 0, 1, 1) > 0) {
    const Shema& schedule = AssignedShema(u, 0, 1, 1);
    const Integer n = schedule.Ntal;
    if (n == 32767) Raise(Err::Overflow);
    PutLine(text, {S(951), LocaleForm(static_cast<Integer>(n + 1)), S(889)});
    for (int k = 0; k <= n; ++k) {
      const Single level = schedule.Mat(k, 1);
      PutLine(text, {S(890), KlSl(schedule.Mat(k, 0)), S(891), KlSl(schedule.Mat(k + 1, 0)),
                     S(level == 0.0f ? 952 : level == 1.0f ? 953 : 954)});
    }
  }
}

// One line of the residential chain: label, TAB, value, TAB, unit.
void PutChainLine(InputExportText& text, Integer label, Single value, std::string_view unit) {
  PutLine(text, {S(label), kExportTab, LocaleForm(value), kExportTab, unit});
}

}  // namespace

std::string KlSl(Single minutes) {
  const Single hours = Int(minutes / 60.0f);
  return PatternForm(hours, "00") + ":" + PatternForm(minutes - 60.0f * hours, "00");
}

void tIDcc(InputExportText& text) {
  const BsInput& bs = Bs();
  for (int k = 0; k <= 6; ++k) PutLine(text, {S(static_cast<Integer>(832 + k)), bs.Bs_beskriv.at(k)});
}

void tKONcc(InputExportText& text) {
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  const LvInput& lv = Lv();
  PutLine(text, {S(839)});
  PutLine(text, {S(1467), ":", kExportTab, MyClimate().Name});
  const Single height = bv.Bv_Totalyta != 0.0f ? bv.Bv_VOLYM / bv.Bv_Totalyta : 0.0f;
  PutLine(text, {S(374), kExportTab, LocaleForm(height)});
  PutLine(text, {S(841), kExportTab, PointForm(bv.Bv_Leaking), kExportTab}, false);
  PutLine(text, {S(842), kExportTab, PointForm(bv.Bv_Leakfakt)});
  PutLine(text, {S(843), kExportTab, PointForm(bv.Bv_VOLYM)});
  PutLine(text, {S(844), kExportTab, PointForm(lv.Lv_MaxStoreEffekt)});
  PutLine(text, {S(845), kExportTab, PointForm(Omgivning().ByggnadsVinkel)});
  const std::string directions = kExportTab + S(846) + kExportTab + S(847) + kExportTab + S(848) + kExportTab + S(849);
  PutLine(text, {directions});
  PutFacadeRow(text, 850, [&](int d) { return PointForm(bv.Bv_Wall.at(d, 0)); });
  PutFacadeRow(text, 851, [&](int d) { return ChoiceForm(bv.Bv_Wall.at(d, 1)); });
  PutFacadeRow(text, 852, [&](int d) { return PointForm(bv.Bv_Wall.at(d, 2)); });
  PutFacadeRow(text, 853, [&](int d) { return PointForm(bv.Bv_Window.at(d, 0)); });
  PutFacadeRow(text, 1863, [&](int d) { return PointForm(bv.Bv_Window.at(d, 3)); });
  PutFacadeRow(text, 855, [&](int d) { return PointForm(bv.Bv_Window.at(d, 1)); });
  PutFacadeRow(text, 856, [&](int d) { return PointForm(bl.Bl_Avskuggning.at(d)); });
  PutFacadeRow(text, 857, [&](int d) { return PointForm(bv.Bv_Window.at(d, 2)); });
  PutLine(text, {S(858), kExportTab, PointForm(lv.Lv_InternalShade)});
  PutLine(text, {S(859)});
  PutLine(text, {kExportTab, S(860), kExportTab, PointForm(bv.Bv_ShadeOnTemp.at(0, 0))});
  PutLine(text, {kExportTab, S(861), kExportTab, PointForm(bv.Bv_ShadeOnTemp.at(0, 1))});
  PutLine(text, {kExportTab, S(862), kExportTab, PointForm(bv.Bv_ShadeFaktorDiff.at(0, 0))});
  PutLine(text, {kExportTab, S(863), kExportTab, PointForm(bv.Bv_ShadeFaktorDir.at(0, 0))});
  PutLine(text, {kExportTab, S(864), kExportTab, PointForm(bv.Bv_ShadeFaktorDiff.at(0, 1))});
  PutLine(text, {kExportTab, S(865), kExportTab, PointForm(bv.Bv_ShadeFaktorDir.at(0, 1))});
  PutLine(text, {S(866), kExportTab, PointForm(bv.Bv_Floor.at(0))});
  PutLine(text, {S(867), kExportTab, PointForm(bv.Bv_Floor.at(3))});
  PutLine(text, {S(868), kExportTab, PointForm(bv.Bv_Roof.at(0))});
  PutLine(text, {S(869), kExportTab, PointForm(bv.Bv_Roof.at(1))});
  PutLine(text, {S(870), kExportTab, PointForm(bv.Bv_Roof.at(2))});
  PutLine(text, {S(871), kExportTab, PointForm(bv.Bv_Base.at(0))});
  PutLine(text, {S(872), kExportTab, PointForm(bv.Bv_Base.at(1))});
  PutLine(text, {S(873), kExportTab, PointForm(bv.Bv_Base.at(3))});
  PutLine(text, {directions});
  PutFacadeRow(text, 874, [&](int d) { return PointForm(bv.Bv_PortArea.at(d)); });
  PutFacadeRow(text, 875, [&](int d) { return PointForm(bv.Bv_PortUVal.at(d)); });
}

void tWcc(InputExportText& text, const InputExportChoices& choices) { InternalHeatWriter(text, choices).Write(); }

void tKHcc(InputExportText& text) {
  try {
    WriteClimateSystem(text);
  } catch (const std::exception&) {
    MsgBox("Error in tKHcc EXPORT INDATA", vbOKOnly);
  }
}

void tEDcc(InputExportText& text) { PutLine(text, {S(955)}); }

void tTVVcc(InputExportText& text) {
  const QVV_Class& q = QVV();
  PutLine(text, {S(818)});
  const std::string flats = LocaleForm(q.Lägenh) + S(962);
  switch (q.QVV_Type) {
    case 2:
    case 1:
      PutLine(text, {S(975), LocaleForm(q.AreaC), kExportTab, LocaleForm(q.Area), "m²"});
      if (q.QVV_Type == 2) {
        PutLine(text, {S(966), LocaleForm(q.Lägenhc), kExportTab, flats});
      } else {
        PutLine(text, {S(976), LocaleForm(q.Lägenhc), kExportTab, flats});
        PutLine(text, {S(977), LocaleForm(q.Lägenhc), kExportTab, flats});
      }
      PutLine(text, {S(978), LocaleForm(q.NormflperC), kExportTab, LocaleForm(q.Normflper), "l/s"});
      PutLine(text, {S(979), LocaleForm(q.Normflc), kExportTab, LocaleForm(q.Normfl), "l/s"});
      PutLine(text, {S(980), LocaleForm(q.sannoflc), kExportTab, LocaleForm(q.sannofl), "l/s"});
      PutLine(text, {S(981), LocaleForm(q.QtvvPowc), kExportTab, LocaleForm(q.Eff(0)), "W/m²"});
      break;
    case 0: {
      // From the first typed-in link of the chain up to the power.
      int first = 0;
      if (q.QtvvPowc == 0) first = 6;
      else if (q.sannoflc == 0) first = 5;
      else if (q.Normflc == 0) first = 4;
      else if (q.NormflperC == 0) first = 3;
      else if (q.Lägenhc == 0) first = 2;
      else first = 1;
      if (first == 1) {
        PutChainLine(text, q.AreaC == 0 ? 964 : 965, q.Area, "m²");
        PutLine(text, {S(966), LocaleForm(q.Lägenhc), kExportTab, LocaleForm(q.Lägenh), kExportTab, S(962)});
        PutChainLine(text, 967, q.Lägenh, S(962));
      }
      if (first == 2) PutChainLine(text, 961, q.Lägenh, S(962));
      if (first <= 3) PutChainLine(text, first == 3 ? 960 : 968, q.Normflper, "l/s");
      if (first <= 4) PutChainLine(text, first == 4 ? 959 : 969, q.Normfl, "l/s");
      if (first <= 5) PutChainLine(text, first == 5 ? 958 : 970, q.sannofl, "l/s");
      PutChainLine(text, first == 6 ? 957 : 971, q.Eff(0), "W/m²");
      break;
    }
    default:
      return;
  }
  PutLine(text, {S(972), LocaleForm(q.Tvvenergic), kExportTab, LocaleForm(q.Ene(0)), "kWh/m²,", YearWord()});
  PutLine(text, {S(973), kExportTab, LocaleForm(q.ford), kExportTab, S(974), kExportTab,
                 LocaleForm(static_cast<Single>(100.0f - q.ford)), kExportTab, "%"});
}

void tEELFcc(InputExportText& text) {
  const BvInput& bv = Bv();
  const int count = std::clamp<int>(bv.Bv_Antal_ExtraEl, 0, 101);
  int n = 0;
  for (int i = 0; i < count; ++i) n += bv.Bv_ExtraEl.at(i).Effekt != 0.0f ? 1 : 0;
  if (n == 0) {
    PutLine(text, {S(982)});
    return;
  }
  PutLine(text, {S(817)});
  PutLine(text, {S(837), kExportTab, S(984), kExportTab, S(985), kExportTab, S(684), kExportTab, "Data_1", kExportTab,
                 "Data_2", kExportTab, "Data_3", kExportTab, S(989)});
  for (int i = 0; i < count; ++i) {
    const ExtraElRecord& e = bv.Bv_ExtraEl.at(i);
    if (e.Effekt == 0.0f) continue;
    PutLine(text, {e.Beskriv, kExportTab, LocaleForm(e.Antal), kExportTab, LocaleForm(e.Drifttid), kExportTab,
                   LocaleForm(e.typ), kExportTab, LocaleForm(e.Data_1), kExportTab, LocaleForm(e.Data_2), kExportTab,
                   LocaleForm(e.Data_3), kExportTab, LocaleForm(e.Effekt)});
  }
}

std::string BuildInputExportText(const InputExportChoices& choices) {
  InputExportText text;
  if (choices.identity) tIDcc(text);
  if (choices.construction) tKONcc(text);
  if (choices.internalHeat) tWcc(text, choices);
  if (choices.climateSystem) tKHcc(text);
  if (choices.powerDim) tEDcc(text);
  if (choices.hotWater) tTVVcc(text);
  if (choices.extraUsers) tEELFcc(text);
  return text.Text();
}

}  // namespace qn7
