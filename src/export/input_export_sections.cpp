/*
 * Turns the chosen sections of the input data into one tab-separated text of labelled rows.
 * BuildInputExportText passes a single buffer through the section writers in a fixed order, and
 * rows reach that buffer through PutIndataLine. The writers read the current model through
 * accessors such as Bv(), Bl() and Lv(), with values kept per day looked up at IndataUserDay().
 * The internal-heat table carries state from row to row: its cells number the schedules, and the
 * listing after it uses those numbers. An error in the climate section is reported on the spot by
 * tKHcc, while errors in other sections go up to the caller.
 */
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
#include "model/climate/climate_loader.h"

namespace qn7 {

namespace {

using IndataPieces = std::initializer_list<std::string_view>;

// A line is formed whole before it is appended, so a failure while forming it appends nothing.
void PutIndataLine(InputExportText& text, IndataPieces pieces, bool lineEnd = true) {
  std::string line;
  for (std::string_view p : pieces) line.append(p);
  if (lineEnd) line += kExportLineEnd;
  text << line;
}

std::string IndataLabel(Integer n) { return ExportLabel(n); }

// A label with the unit of the values behind it, where the language text carries none.
std::string IndataLabel(Integer n, std::string_view unit) { return ExportLabel(n) + " [" + std::string(unit) + "]"; }

// Counts are given in pieces ("st", "pcs").
std::string IndataCountUnit() { return ExportLabel(962); }

constexpr char kIndataLoadUnit[] = "W/m²";
constexpr char kIndataFlowUnit[] = "l/s m²";
constexpr char kIndataTempUnit[] = "°C";
constexpr char kIndataTempCell[] = "[°C]";
// A pure number: a factor, a share, a heaviness or a switch.
constexpr char kIndataNoUnit[] = "-";
// The building's internal heat capacity, per m² of its heat-storing area: the run takes a tenth
// of it over 3600 s/h as the Wh/(m²K) that meets its W/(m²K) of exchange, its rate then per hour.
constexpr char kIndataHeatCapacityUnit[] = "J/(m²K)";

// The day whose values are exported. It is read from the run tables at each call and serves as the
// first index into per-day values such as Bv_Systemval, and in the schedule lookups.
Integer IndataUserDay() { return runTables().USERDAY_I; }

// "U-värde grund [W/°C m²]": the slab's U-value, which the ground's area label once stood over.
constexpr Integer kSlabUValueText = 9853;
// "Inre avskuggning": the drawn inside curtains, the value the construction section writes there.
constexpr Integer kInsideShadeText = 2505;
// The label of the area-weighted row of the internal loads.
constexpr Integer kWeightedRowText = 8866;
// The hot-water value's origin: computed by the program, or typed in.
constexpr Integer kComputedValueText = 8867;
constexpr Integer kTypedValueText = 8868;
// The airing table's head: what its values are, the temperature, the opening by day and by night.
constexpr Integer kOpeningDegreeText = 1152, kTemperatureText = 361, kOpeningDayText = 1154, kOpeningNightText = 1153;
constexpr Integer kHygienicFlowText = 2299;
// The extra electricity users' kinds and the meaning of their three data values by kind.
constexpr Integer kExtraElKindWords[3] = {1108, 1109, 1110};
constexpr Integer kExtraElUnitPowerText = 1100, kExtraElFactorText = 1101, kExtraElPressureText = 1102,
                  kExtraElFlowText = 1103, kExtraElEfficiencyText = 1104;

// Zero marks a value that was typed in; any other flag value reads as computed by the program.
std::string IndataOrigin(Integer flag) { return IndataLabel(flag == 0 ? kTypedValueText : kComputedValueText); }

// A four-column row of the facade directions south, east, west, north.
template <class Value>
void PutIndataFacadeRow(InputExportText& text, const std::string& label, Value value) {
  std::string line = label;
  // Index d runs from 0 to 3 in the column order of the direction headings, and value(d) must
  // return text already formatted for the cell.
  for (int d = 0; d <= 3; ++d) line += kExportTab + value(d);
  PutIndataLine(text, {line});
}

// Callers test ExistShema first, so a null pointer here means that the two lookups disagree; it is
// raised as ObjectNotSet instead of being dereferenced.
const Shema& IndataAssignedShema(int u, int t, int s, int i) {
  const Shema* schedule = popt().GS().LShema(u, t, s, i);
  if (schedule == nullptr) Raise(Err::ObjectNotSet);
  return *schedule;
}

// The internal-heat table's working state for one export.
class IndataInternalHeatWriter {
 public:
  IndataInternalHeatWriter(InputExportText& text, const InputExportChoices& choices)
      : text_(text), together_(choices.sammanlagring), byRoom_(choices.rumsfordelning) {}

  // Writes the section title and three heading rows, then either one row per room type or a single
  // weighted row, and last the schedules. The headings must match the cell order of the data rows:
  // load type, then season, then part of the day, with a factor or reference cell after each load
  // when together_ is set.
  void Write() {
    const LvInput& lv = Lv();
    // Columns per load type: 2 seasons by 2 day parts give 4, or 8 when each load has a companion
    // cell. For the three types that makes 12 or 24 cells behind the label.
    const int g = together_ ? 8 : 4;
    PutIndataLine(text_, {IndataLabel(878)});
    // The first column holds the row's label: the room type, or the area-weighted row's name.
    std::string line = (byRoom_ ? IndataLabel(876) : std::string()) + kExportTab;
    // The groups in the order of the loads: lighting, machines ("Maskiner" 881), persons (880).
    line += IndataLabel(879, kIndataLoadUnit) + std::string(static_cast<std::size_t>(g), '\t') +
            IndataLabel(881, kIndataLoadUnit) + std::string(static_cast<std::size_t>(g), '\t') +
            IndataLabel(880, kIndataLoadUnit);
    PutIndataLine(text_, {line});
    line = kExportTab;
    const std::string half(static_cast<std::size_t>(g / 2), '\t');
    for (int t = 1; t <= 3; ++t) line += IndataLabel(797) + half + IndataLabel(796) + half;
    PutIndataLine(text_, {line});
    line = kExportTab;
    const std::string simultaneity = IndataLabel(877, kIndataNoUnit);
    for (int t = 1; t <= 3; ++t) {
      for (int s = 1; s <= 2; ++s) {
        line += IndataLabel(481) + kExportTab;
        if (together_) line += simultaneity + kExportTab;
        line += IndataLabel(480) + kExportTab;
        if (together_) line += simultaneity + kExportTab;
      }
    }
    PutIndataLine(text_, {line});
    if (byRoom_) {
      for (int i = 1; i <= lv.Ll_Max_rumstyper; ++i) {
        // The stored share is in percent while the percent pattern multiplies by a hundred, hence
        // the division: 25 becomes 0.25 and shows as 25.00%. The assignment also starts a new row,
        // which tvcc then extends type by type.
        row_ = Format(static_cast<Integer>(i), "00") + PatternForm(lv.Lv_diff_area.at(i) / 100.0f, "(.00%)") +
               kExportTab;
        for (int t = 1; t <= 3; ++t) tvcc(t, i);
        PutIndataLine(text_, {row_});
      }
    } else {
      WeightedRow();
    }
    // The listing comes last because it needs the numbers that the rows gave to their schedules.
    Listing();
  }

 private:
  // Appends the cells of one load type for a room type, season 1 before season 2. Where the input
  // has no separate second season, season 1 is written again, so the row keeps its number of
  // columns. That repeat does not raise shemaNr_, and the same schedule therefore shows the same
  // number in both halves. A load with a schedule shows the schedule's averages, one without shows
  // the typed values.
  void tvcc(int t, int i) {
    const Integer u = IndataUserDay();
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
    const Integer u = IndataUserDay();
    for (int d = 1; d <= 2; ++d) {
      const Single load = lv.Lv_Load.at(u, t, d, s, i), factor = lv.Lv_SamEne.at(u, t, d, s, i);
      // With separate factor cells a load of 10 and a factor of 0.5 stand as 10.00 and 0.50;
      // without them the one cell holds their product, 5.00.
      if (together_) {
        row_ += PatternForm(load, "0.00") + kExportTab + PatternForm(factor, "0.00") + kExportTab;
      } else {
        row_ += PatternForm(load * factor, "0.00") + kExportTab;
      }
    }
  }

  void VisaShemaData(int t, int s, int i) {
    const Shema& schedule = IndataAssignedShema(IndataUserDay(), t, s, i);
    if (together_) {
      references_[{i, t, s}] = shemaNr_;
      // The schedule's average load stands under the load's head, its reference where the
      // simultaneity would stand: a schedule counts with the factor 1, as in the weighted row.
      const std::string reference = IndataLabel(990) + LocaleForm(shemaNr_);
      for (int d = 1; d <= 2; ++d) row_ += PatternForm(schedule.Avg(d), "0.00") + kExportTab + reference + kExportTab;
    } else {
      for (int d = 1; d <= 2; ++d) row_ += PatternForm(schedule.Avg(d), "0.00") + kExportTab;
    }
  }

  // Averages the room types into one row, weighted by Lv_diff_area. Loads and factors are averaged
  // separately: shares 60 and 40 with loads 10 and 5 give (600 + 200) / 100 = 8. Dividing by the
  // summed shares means that they need not add up to 100.
  void WeightedRow() {
    const LvInput& lv = Lv();
    const Integer u = IndataUserDay();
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
            const Shema& schedule = IndataAssignedShema(u, t, s, i);
            for (int d = 1; d <= 2; ++d) {
              L[t - 1][d - 1][s - 1] += schedule.Avg(d) * w;
              // Adding the bare weight amounts to a factor of 1: a schedule on a share of 50
              // beside a typed factor of 0.5 on the other 50 gives (50 + 25) / 100 = 0.75.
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
    std::string line = IndataLabel(kWeightedRowText) + kExportTab;
    for (int t = 0; t < 3; ++t) {
      for (int s = 0; s < 2; ++s) {
        for (int d = 0; d < 2; ++d) {
          // With no room types, or shares that sum to zero, the row shows zeros instead of
          // dividing by zero.
          const Single load = W != 0.0f ? L[t][d][s] / W : 0.0f, factor = W != 0.0f ? F[t][d][s] / W : 0.0f;
          line += PatternForm(load, "0.00") + kExportTab;
          if (together_) line += PatternForm(factor, "0.00") + kExportTab;
        }
      }
    }
    PutIndataLine(text_, {line});
  }

  // Lists the intervals of the day's schedules by room type, then season, then load type. The
  // table numbers them by load type before season, so the numbers here need not rise: if type 1
  // has its own schedule in each season and type 2 has one in season 1, they are numbered 1, 2 and
  // 3 but listed as 1, 3, 2.
  void Listing() {
    const LvInput& lv = Lv();
    const Integer u = IndataUserDay();
    const ShemaGrupp& gs = popt().GS();
    for (int i = 1; i <= lv.Ll_Max_rumstyper; ++i) {
      for (int s = 1; s <= 2; ++s) {
        for (int t = 1; t <= 3; ++t) {
          if (gs.ExistShema(u, t, s, i) == 0) continue;
          const Shema& schedule = IndataAssignedShema(u, t, s, i);
          const auto reference = references_.find({i, t, s});
          // A schedule without a recorded number goes by its own name; that is the case for all of
          // them when the table has no reference cells or is one weighted row.
          const std::string name = reference != references_.end() ? LocaleForm(reference->second) : schedule.Namn;
          const std::string room = lv.Ll_Max_rumstyper > 1 ? IndataLabel(885) + LocaleForm(static_cast<Integer>(i)) : "";
          // Labels 882 to 884 name load types 1 to 3. Ntal is the index of the last interval, so
          // the count shown is one more: 3 means four intervals.
          PutIndataLine(text_, {IndataLabel(886), name, IndataLabel(887), IndataLabel(881 + t), room, IndataLabel(888),
                          LocaleForm(static_cast<Integer>(schedule.Ntal + 1)), IndataLabel(889)});
          // An interval begins at its own row's time and ends at the next row's, so Mat must hold
          // a row Ntal + 1 that closes the last interval.
          for (int k = 0; k <= schedule.Ntal; ++k) {
            PutIndataLine(text_, {IndataLabel(890), KlSl(schedule.Mat(k, 0)), IndataLabel(891), KlSl(schedule.Mat(k + 1, 0)), kExportTab,
                            LocaleForm(schedule.Mat(k, 1)), kExportTab, "[", kIndataLoadUnit, "]"});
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
  // Key: room type, load type, season. Filled only by VisaShemaData, and only when reference cells
  // are written.
  std::map<std::tuple<int, int, int>, Integer> references_;
};

// Writes the climate system for the exported day, from system type and temperatures through flows,
// fans and cooling to its schedule. Blocks that do not apply are left out, so the number of rows
// varies with the input. An error can leave it halfway; tKHcc catches it.
void WriteIndataClimateSystem(InputExportText& text) {
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  const LvInput& lv = Lv();
  PutIndataLine(text, {IndataLabel(892)});
  const Integer u = IndataUserDay();
  const Integer type = bv.Bv_Systemval.at(u);
  // Types 0 to 4 map to labels 894 to 898, type 2 to 896 for example; type 5 has its label
  // elsewhere, and another value writes no line.
  if (type >= 0 && type <= 4) {
    PutIndataLine(text, {IndataLabel(893), kExportTab, IndataLabel(static_cast<Integer>(894 + type))});
  } else if (type == 5) {
    PutIndataLine(text, {IndataLabel(893), kExportTab, LCase(IndataLabel(3990))});
  }
  const Single minTemp = lv.Lv_MinTillatenTemp.at(u, 1), maxTemp = lv.Lv_MaxTillatenTemp.at(u, 1),
               setTemp = lv.Lv_BörTemp.at(u, 1);
  PutIndataLine(text, {IndataLabel(899), kExportTab, LocaleForm(minTemp)});
  // A highest temperature of 100 or more leaves out both the set and the highest temperature.
  // Within the branch a set temperature of -900 or lower counts as not given, and label 900 stands
  // without a value.
  if (maxTemp < 100.0f) {
    if (setTemp > -900.0f) {
      PutIndataLine(text, {IndataLabel(901), kExportTab, LocaleForm(setTemp)});
    } else {
      PutIndataLine(text, {IndataLabel(900)});
    }
    PutIndataLine(text, {IndataLabel(902), kExportTab, LocaleForm(maxTemp)});
  }

  // Öppningsgr(part, level): part 0 day, 1 night; level 0 the high, 1 the low temperature.
  const FönsteröppningarRecord& airing = bv.Fönsteröppningar;
  // A column over each value: the rows' temperature, then the opening degrees by day and by night.
  PutIndataLine(text, {IndataLabel(kOpeningDegreeText), kExportTab, IndataLabel(kTemperatureText), kExportTab,
                       IndataLabel(kOpeningDayText, kIndataNoUnit), kExportTab, IndataLabel(kOpeningNightText, kIndataNoUnit)});
  PutIndataLine(text, {IndataLabel(904), kExportTab, LocaleForm(airing.TempHigh), kExportTab, LocaleForm(airing.Öppningsgr.at(0, 0)),
                 kExportTab, LocaleForm(airing.Öppningsgr.at(1, 0))});
  PutIndataLine(text, {IndataLabel(905), kExportTab, LocaleForm(airing.TempLow), kExportTab, LocaleForm(airing.Öppningsgr.at(0, 1)),
                 kExportTab, LocaleForm(airing.Öppningsgr.at(1, 1))});
  PutIndataLine(text, {IndataLabel(906), kExportTab, LocaleForm(airing.typ == 0 ? minTemp : airing.TempLow)});

  // An exhaust-air system and natural draught supply no air: a supply-air flow the system never
  // runs (the window shows only their hygienic flows) is not theirs to list.
  const bool suppliesAir = type != 4 && type != 5;
  if (suppliesAir && bl.Bl_UserFlowSel.at(u) != 0) {
    PutIndataLine(text, {IndataLabel(907, kIndataFlowUnit), kExportTab, LocaleForm(bv.Bv_SupplyAirFlow_Dim.at(u))});
  } else if (suppliesAir) {
    PutIndataLine(text, {IndataLabel(908, kIndataFlowUnit), kExportTab, LocaleForm(bv.Bv_SupplyAirFlow_Max.at(u))});
  }
  PutIndataLine(text, {kExportTab, IndataLabel(481), kExportTab, IndataLabel(480)});
  PutIndataLine(text, {IndataLabel(kHygienicFlowText, kIndataFlowUnit), kExportTab, LocaleForm(bv.Bv_HygienFlow.at(u, 1)), kExportTab,
                 LocaleForm(bv.Bv_HygienFlow.at(u, 2))});
  const std::string supplyTemp = IndataLabel(911, kIndataTempUnit);
  PutIndataLine(text, {IndataLabel(910, kIndataTempUnit), kExportTab, LocaleForm(bv.Bv_UteTempMax_inblås.at(u)), kExportTab, supplyTemp,
                 kExportTab, LocaleForm(bv.Bv_SupplyAirTemp_low.at(u))});
  PutIndataLine(text, {IndataLabel(912, kIndataTempUnit), kExportTab, LocaleForm(bv.Bv_UteTempMin_inblås.at(u)), kExportTab, supplyTemp,
                 kExportTab, LocaleForm(bv.Bv_SupplyAirTemp_high.at(u))});
  // Bv_FlowSort(4) selects both the stored value and its unit: 0 takes Bv_MinFlow at index 0 with
  // label 914, 1 takes index 1 in l/s m². With another value the line is left out. Bv_FlowSort(5)
  // does the same for Bv_DFlowBreak.
  if (bv.Bv_FlowSort.at(4) == 0) {
    PutIndataLine(text, {IndataLabel(913), kExportTab, LocaleForm(bv.Bv_MinFlow.at(u, 0)), kExportTab, IndataLabel(914)});
  } else if (bv.Bv_FlowSort.at(4) == 1) {
    PutIndataLine(text, {IndataLabel(913), kExportTab, LocaleForm(bv.Bv_MinFlow.at(u, 1)), kExportTab, "[l/s m²]"});
  }
  if (bv.Bv_FlowSort.at(5) == 0) {
    PutIndataLine(text, {IndataLabel(916), kExportTab, LocaleForm(bv.Bv_DFlowBreak.at(u, 0)), kExportTab, IndataLabel(917)});
  } else if (bv.Bv_FlowSort.at(5) == 1) {
    PutIndataLine(text, {IndataLabel(916), kExportTab, LocaleForm(bv.Bv_DFlowBreak.at(u, 1)), kExportTab, IndataLabel(918)});
  }
  if (bl.Bl_TwoFlow.at(u) != 0) PutIndataLine(text, {IndataLabel(919)});
  if (bv.Bv_NightOnlyLowFlow.at(u) != 0) PutIndataLine(text, {IndataLabel(920)});
  PutIndataLine(text, {IndataLabel(bv.Bv_NightFan.at(u) != 0 ? 921 : 922)});
  PutIndataLine(text, {IndataLabel(bv.Bv_CoolRegen.at(u) != 0 ? 923 : 924)});
  PutIndataLine(text, {IndataLabel(bv.Bv_FreqContr.at(u) != 0 ? 925 : 926)});
  PutIndataLine(text, {IndataLabel(927), kExportTab, LocaleForm(bv.Bv_Fantal.at(u))});
  PutIndataLine(text, {IndataLabel(3258), " [%]", kExportTab, LocaleForm(bv.Bv_Verkningsgrad.at(u))});

  if (bl.Bl_AC.at(u) != 0) {
    const Single factor = bv.Bv_CoolFactor.at(u);
    PutIndataLine(text, {IndataLabel(factor == 1.0f ? 929 : 930, kIndataNoUnit), kExportTab, LocaleForm(factor)});
  }
  if (bl.Bl_FreeCool.at(u) != 0) PutIndataLine(text, {IndataLabel(931), kExportTab, LocaleForm(bv.Bv_FreeCoolTemp.at(u))});

  if (bl.Bl_ForcedNightCool.at(u) != 0.0f) {
    const AktivNattKylaRecord& night = bv.AktivNattKyla;
    // Cases 3 and 4 borrow the minimum or set temperature read above, and case 5 uses the record's
    // own start temperature. An unlisted value is written out as a number, 7 as 7.0, so the
    // setting still appears in the export.
    switch (night.IndoorTempStartSet) {
      case 0: PutIndataLine(text, {IndataLabel(932)}); break;
      case 1: PutIndataLine(text, {IndataLabel(933)}); break;
      case 2: PutIndataLine(text, {IndataLabel(934)}); break;
      case 3: PutIndataLine(text, {IndataLabel(935), kExportTab, PatternForm(minTemp, "00.0"), kExportTab, kIndataTempCell}); break;
      case 4: PutIndataLine(text, {IndataLabel(935), kExportTab, PatternForm(setTemp, "00.0"), kExportTab, kIndataTempCell}); break;
      case 5:
        PutIndataLine(text, {IndataLabel(935), kExportTab, PatternForm(night.IndoorTempStart, "00.0"), kExportTab, kIndataTempCell});
        break;
      default:
        PutIndataLine(text, {IndataLabel(936), PatternForm(static_cast<Single>(night.IndoorTempStartSet), "0.0"), ")"});
        break;
    }
    // The row stays open, so the outdoor maximum below continues on the same line.
    PutIndataLine(text, {IndataLabel(937), kExportTab, PatternForm(night.MinTempUte, "0.0"), kExportTab, kIndataTempCell}, false);
    PutIndataLine(text, {IndataLabel(938), kExportTab, PatternForm(night.MaxTempUte, "0.0"), kExportTab, kIndataTempCell});
    PutIndataLine(text, {IndataLabel(night.Lowtempaction == 0 ? 939 : 940)});
    // When MinInAirTempSet is 1 the limit follows the system's low supply temperature; otherwise
    // night cooling has its own. The upper limit below is chosen the same way.
    const Single lowest = night.MinInAirTempSet == 1 ? bv.Bv_SupplyAirTemp_low.at(u) : night.MinInAirTemp;
    PutIndataLine(text, {IndataLabel(941), kExportTab, PatternForm(lowest, "0.0"), kExportTab, kIndataTempCell});
    if (night.UseCoolingset == 1.0f) {
      const Single highest = night.MaxInAirTempSet == 1 ? bv.Bv_SupplyAirTemp_high.at(u) : night.MaxInAirTemp;
      PutIndataLine(text, {IndataLabel(942), IndataLabel(943), kExportTab, PatternForm(highest, "0.0"), kExportTab, kIndataTempCell});
    } else {
      PutIndataLine(text, {IndataLabel(944)});
    }
    if (airing.typ == 0) {
      PutIndataLine(text, {" ", kExportTab, kExportTab, kExportTab, IndataLabel(945), kExportTab, IndataLabel(946)});
      // The temperature's unit stands in the row's label: the opening degrees behind it are pure numbers.
      const std::string opening = IndataLabel(948, kIndataNoUnit);
      PutIndataLine(text, {IndataLabel(947, kIndataTempUnit), kExportTab, PatternForm(airing.TempLow, "0.0"), kExportTab, opening,
                     kExportTab, PatternForm(airing.Öppningsgr.at(0, 1), "0.0"), kExportTab,
                     PatternForm(airing.Öppningsgr.at(1, 1), "0.0")});
      PutIndataLine(text, {IndataLabel(949, kIndataTempUnit), kExportTab, PatternForm(airing.TempHigh, "0.0"), kExportTab, opening,
                     kExportTab, PatternForm(airing.Öppningsgr.at(0, 0), "0.0"), kExportTab,
                     PatternForm(airing.Öppningsgr.at(1, 0), "0.0")});
      PutIndataLine(text, {IndataLabel(950), kExportTab, LocaleForm(minTemp)});
    }
  }

  const ShemaGrupp& gs = popt().GS();
  if (gs.ExistShema(u, 0, 1, 1) > 0) {
    const Shema& schedule = IndataAssignedShema(u, 0, 1, 1);
    const Integer n = schedule.Ntal;
    // The count below is n + 1, and 32768 does not fit in an Integer, so the overflow is raised
    // before the cast.
    if (n == 32767) Raise(Err::Overflow);
    PutIndataLine(text, {IndataLabel(951), LocaleForm(static_cast<Integer>(n + 1)), IndataLabel(889)});
    for (int k = 0; k <= n; ++k) {
      // Exactly 0 and exactly 1 have labels of their own, 952 and 953; any other level, such as
      // 0.5, gets 954.
      const Single level = schedule.Mat(k, 1);
      PutIndataLine(text, {IndataLabel(890), KlSl(schedule.Mat(k, 0)), IndataLabel(891), KlSl(schedule.Mat(k + 1, 0)),
                     IndataLabel(level == 0.0f ? 952 : level == 1.0f ? 953 : 954)});
    }
  }
}

// One line of the residential chain: label, TAB, value, TAB, unit.
void PutHotWaterChainLine(InputExportText& text, Integer label, Single value, std::string_view unit) {
  PutIndataLine(text, {IndataLabel(label), kExportTab, LocaleForm(value), kExportTab, unit});
}

}  // namespace

// Turns a time in minutes into clock form: 510 / 60 is 8.5, Int gives 8, and 510 - 480 leaves 30,
// so the result is 08:30. The hours do not wrap, so an interval that ends at 1440 shows 24:00.
std::string KlSl(Single minutes) {
  const Single hours = Int(minutes / 60.0f);
  return PatternForm(hours, "00") + ":" + PatternForm(minutes - 60.0f * hours, "00");
}

// Labels 832 to 838 go with description fields 0 to 6 by position, so the order of Bs_beskriv
// matters.
void tIDcc(InputExportText& text) {
  const BsInput& bs = Bs();
  for (int k = 0; k <= 6; ++k) PutIndataLine(text, {IndataLabel(static_cast<Integer>(832 + k)), kExportTab, bs.Bs_beskriv.at(k)});
}

void tKONcc(InputExportText& text) {
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  const LvInput& lv = Lv();
  PutIndataLine(text, {IndataLabel(839)});
  PutIndataLine(text, {IndataLabel(1467), ":", kExportTab, ShownClimateName(MyClimate().Name)});
  // The height is derived, not stored: a volume of 750 over a total area of 300 gives 2.5. A zero
  // area gives 0 instead of a division by zero.
  const Single height = bv.Bv_Totalyta != 0.0f ? bv.Bv_VOLYM / bv.Bv_Totalyta : 0.0f;
  PutIndataLine(text, {IndataLabel(374), kExportTab, LocaleForm(height)});
  // Ends in a tab and no line end: the factor below takes the next cells of this row.
  PutIndataLine(text, {IndataLabel(841), kExportTab, LocaleForm(bv.Bv_Leaking), kExportTab}, false);
  PutIndataLine(text, {IndataLabel(842, kIndataNoUnit), kExportTab, LocaleForm(bv.Bv_Leakfakt)});
  PutIndataLine(text, {IndataLabel(843), kExportTab, LocaleForm(bv.Bv_VOLYM)});
  PutIndataLine(text, {IndataLabel(844, kIndataHeatCapacityUnit), kExportTab, LocaleForm(lv.Lv_MaxStoreEffekt)});
  PutIndataLine(text, {IndataLabel(845, "°"), kExportTab, LocaleForm(Omgivning().ByggnadsVinkel)});
  // Built once and written twice, above the wall and window rows and again above the port rows.
  // The leading tab leaves the label column empty.
  const std::string directions = kExportTab + IndataLabel(846) + kExportTab + IndataLabel(847) + kExportTab + IndataLabel(848) + kExportTab + IndataLabel(849);
  PutIndataLine(text, {directions});
  PutIndataFacadeRow(text, IndataLabel(850), [&](int d) { return LocaleForm(bv.Bv_Wall.at(d, 0)); });
  PutIndataFacadeRow(text, IndataLabel(851, kIndataNoUnit), [&](int d) { return ChoiceForm(bv.Bv_Wall.at(d, 1)); });
  PutIndataFacadeRow(text, IndataLabel(852), [&](int d) { return LocaleForm(bv.Bv_Wall.at(d, 2)); });
  PutIndataFacadeRow(text, IndataLabel(853), [&](int d) { return LocaleForm(bv.Bv_Window.at(d, 0)); });
  PutIndataFacadeRow(text, IndataLabel(1863), [&](int d) { return LocaleForm(bv.Bv_Window.at(d, 3)); });
  PutIndataFacadeRow(text, IndataLabel(855, kIndataNoUnit), [&](int d) { return LocaleForm(bv.Bv_Window.at(d, 1)); });
  PutIndataFacadeRow(text, IndataLabel(856, kIndataNoUnit), [&](int d) { return LocaleForm(bl.Bl_Avskuggning.at(d)); });
  PutIndataFacadeRow(text, IndataLabel(857), [&](int d) { return LocaleForm(bv.Bv_Window.at(d, 2)); });
  PutIndataLine(text, {IndataLabel(kInsideShadeText, kIndataNoUnit), kExportTab, LocaleForm(lv.Lv_InternalShade)});
  PutIndataLine(text, {IndataLabel(859)});
  PutIndataLine(text, {kExportTab, IndataLabel(860), kExportTab, LocaleForm(bv.Bv_ShadeOnTemp.at(0, 0))});
  PutIndataLine(text, {kExportTab, IndataLabel(861), kExportTab, LocaleForm(bv.Bv_ShadeOnTemp.at(0, 1))});
  PutIndataLine(text, {kExportTab, IndataLabel(862, kIndataNoUnit), kExportTab, LocaleForm(bv.Bv_ShadeFaktorDiff.at(0, 0))});
  PutIndataLine(text, {kExportTab, IndataLabel(863, kIndataNoUnit), kExportTab, LocaleForm(bv.Bv_ShadeFaktorDir.at(0, 0))});
  PutIndataLine(text, {kExportTab, IndataLabel(864, kIndataNoUnit), kExportTab, LocaleForm(bv.Bv_ShadeFaktorDiff.at(0, 1))});
  PutIndataLine(text, {kExportTab, IndataLabel(865, kIndataNoUnit), kExportTab, LocaleForm(bv.Bv_ShadeFaktorDir.at(0, 1))});
  PutIndataLine(text, {IndataLabel(866), kExportTab, LocaleForm(bv.Bv_Floor.at(0))});
  PutIndataLine(text, {IndataLabel(867, IndataCountUnit()), kExportTab, LocaleForm(bv.Bv_Floor.at(3))});
  PutIndataLine(text, {IndataLabel(868), kExportTab, LocaleForm(bv.Bv_Roof.at(0))});
  PutIndataLine(text, {IndataLabel(869, kIndataNoUnit), kExportTab, LocaleForm(bv.Bv_Roof.at(1))});
  PutIndataLine(text, {IndataLabel(870), kExportTab, LocaleForm(bv.Bv_Roof.at(2))});
  PutIndataLine(text, {IndataLabel(871), kExportTab, LocaleForm(bv.Bv_Base.at(0))});
  PutIndataLine(text, {IndataLabel(kSlabUValueText), kExportTab, LocaleForm(bv.Bv_Base.at(2))});
  PutIndataLine(text, {IndataLabel(873), kExportTab, LocaleForm(bv.Bv_Base.at(3))});
  PutIndataLine(text, {directions});
  PutIndataFacadeRow(text, IndataLabel(874), [&](int d) { return LocaleForm(bv.Bv_PortArea.at(d)); });
  PutIndataFacadeRow(text, IndataLabel(875), [&](int d) { return LocaleForm(bv.Bv_PortUVal.at(d)); });
}

void tWcc(InputExportText& text, const InputExportChoices& choices) { IndataInternalHeatWriter(text, choices).Write(); }

// Keeps an error in the climate section from ending the export. Rows written before the error stay
// in the text, BuildInputExportText goes on with the next section, and the export can still be
// delivered after the message.
void tKHcc(InputExportText& text) {
  try {
    WriteIndataClimateSystem(text);
  } catch (const std::exception&) {
    MsgBox("Error in tKHcc EXPORT INDATA", vbOKOnly);
  }
}

void tEDcc(InputExportText& text) { PutIndataLine(text, {IndataLabel(955)}); }

// Writes the hot-water demand with rows that depend on QVV_Type. Types 1 and 2 list the
// calculation with the origin of each value; type 0 lists only the part that leads from its
// starting value to the power. These three types share the energy and ford rows at the end, while
// another type gets just the heading.
void tTVVcc(InputExportText& text) {
  const QVV_Class& q = QVV();
  PutIndataLine(text, {IndataLabel(818)});
  const std::string flats = LocaleForm(q.Lägenh) + kExportTab + IndataLabel(962);
  switch (q.QVV_Type) {
    case 2:
    case 1:
      PutIndataLine(text, {IndataLabel(975), kExportTab, IndataOrigin(q.AreaC), kExportTab, LocaleForm(q.Area), kExportTab, "m²"});
      if (q.QVV_Type == 2) {
        PutIndataLine(text, {IndataLabel(966), kExportTab, IndataOrigin(q.Lägenhc), kExportTab, flats});
      } else {
        PutIndataLine(text, {IndataLabel(976), kExportTab, IndataOrigin(q.Lägenhc), kExportTab, flats});
        PutIndataLine(text, {IndataLabel(977), kExportTab, IndataOrigin(q.Lägenhc), kExportTab, flats});
      }
      PutIndataLine(text, {IndataLabel(978), kExportTab, IndataOrigin(q.NormflperC), kExportTab, LocaleForm(q.Normflper), kExportTab, "l/s"});
      PutIndataLine(text, {IndataLabel(979), kExportTab, IndataOrigin(q.Normflc), kExportTab, LocaleForm(q.Normfl), kExportTab, "l/s"});
      PutIndataLine(text, {IndataLabel(980), kExportTab, IndataOrigin(q.sannoflc), kExportTab, LocaleForm(q.sannofl), kExportTab, "l/s"});
      PutIndataLine(text, {IndataLabel(981), kExportTab, IndataOrigin(q.QtvvPowc), kExportTab, LocaleForm(q.Eff(0)), kExportTab, "W/m²"});
      break;
    case 0: {
      // From the first typed-in link of the chain up to the power.
      int first = 0;
      // The test runs from the power backwards, so the typed value nearest the power wins and
      // earlier links are ignored. With computed power and sannofl but a typed Normfl, first is 4,
      // and the rows are Normfl, sannofl and power. With all of these links computed the chain
      // begins at the area.
      if (q.QtvvPowc == 0) first = 6;
      else if (q.sannoflc == 0) first = 5;
      else if (q.Normflc == 0) first = 4;
      else if (q.NormflperC == 0) first = 3;
      else if (q.Lägenhc == 0) first = 2;
      else first = 1;
      if (first == 1) {
        PutHotWaterChainLine(text, q.AreaC == 0 ? 964 : 965, q.Area, "m²");
        PutIndataLine(text, {IndataLabel(966), kExportTab, IndataOrigin(q.Lägenhc), kExportTab, LocaleForm(q.Lägenh), kExportTab, IndataLabel(962)});
        PutHotWaterChainLine(text, 967, q.Lägenh, IndataLabel(962));
      }
      if (first == 2) PutHotWaterChainLine(text, 961, q.Lägenh, IndataLabel(962));
      // From here on a link has two labels, one for when it starts the chain and one for when it
      // follows from the link before.
      if (first <= 3) PutHotWaterChainLine(text, first == 3 ? 960 : 968, q.Normflper, "l/s");
      if (first <= 4) PutHotWaterChainLine(text, first == 4 ? 959 : 969, q.Normfl, "l/s");
      if (first <= 5) PutHotWaterChainLine(text, first == 5 ? 958 : 970, q.sannofl, "l/s");
      PutHotWaterChainLine(text, first == 6 ? 957 : 971, q.Eff(0), "W/m²");
      break;
    }
    default:
      return;
  }
  PutIndataLine(text, {IndataLabel(972), kExportTab, IndataOrigin(q.Tvvenergic), kExportTab, LocaleForm(q.Ene(0)), kExportTab, "kWh/m²,", YearWord()});
  // The two percentages are complements: a ford of 40 also writes 60.
  PutIndataLine(text, {IndataLabel(973), kExportTab, LocaleForm(q.ford), kExportTab, IndataLabel(974), kExportTab,
                 LocaleForm(static_cast<Single>(100.0f - q.ford)), kExportTab, "%"});
}

void tEELFcc(InputExportText& text) {
  const BvInput& bv = Bv();
  // The stored count is limited to 101, so that indexes stay within 0 to 100, and a negative count
  // is treated as no users.
  const int count = std::clamp<int>(bv.Bv_Antal_ExtraEl, 0, 101);
  int n = 0;
  for (int i = 0; i < count; ++i) n += bv.Bv_ExtraEl.at(i).Effekt != 0.0f ? 1 : 0;
  if (n == 0) {
    PutIndataLine(text, {IndataLabel(982)});
    return;
  }
  PutIndataLine(text, {IndataLabel(817)});
  // The data values mean what the user's kind says: power per unit (and a factor), or pressure,
  // flow and efficiency.
  PutIndataLine(text, {IndataLabel(837), kExportTab, IndataLabel(984, IndataCountUnit()), kExportTab, IndataLabel(985, "h"), kExportTab,
                       IndataLabel(684), kExportTab, IndataLabel(kExtraElUnitPowerText), " / ", IndataLabel(kExtraElPressureText),
                       kExportTab, IndataLabel(kExtraElFactorText), " / ", IndataLabel(kExtraElFlowText), kExportTab,
                       IndataLabel(kExtraElEfficiencyText), kExportTab, IndataLabel(989, "kW")});
  for (int i = 0; i < count; ++i) {
    const ExtraElRecord& e = bv.Bv_ExtraEl.at(i);
    if (e.Effekt == 0.0f) continue;
    // The range test guards the array of three labels; an unknown kind such as 3 is written as its
    // number.
    const std::string kind = e.typ >= 0 && e.typ <= 2 ? IndataLabel(kExtraElKindWords[e.typ]) : LocaleForm(e.typ);
    // The eight cells follow the order of the heading. Data_1 and Data_2 stand under double
    // headings, and the kind cell tells which half applies.
    PutIndataLine(text, {e.Beskriv, kExportTab, LocaleForm(e.Antal), kExportTab, LocaleForm(e.Drifttid), kExportTab,
                   kind, kExportTab, LocaleForm(e.Data_1), kExportTab, LocaleForm(e.Data_2), kExportTab,
                   LocaleForm(e.Data_3), kExportTab, LocaleForm(e.Effekt)});
  }
}

// The order of these calls is the order of the sections in the export. With no section chosen
// nothing is appended. An error that leaves a writer passes through here, so the caller gets no
// partial text.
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
