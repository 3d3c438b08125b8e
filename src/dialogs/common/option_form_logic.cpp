#include "dialogs/common/option_form_logic.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>

#include "common/app_state.h"
#include "settings/settings_state.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "runtime/convert.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "storage/change_stamp.h"

namespace qn7 {

std::string EffskalaChecked(std::string_view text) {
  const std::optional<double> value = StrictNumber(text);
  // A text that is no number reads as 0, which lies below the range as well.
  if (!value || !std::isfinite(*value) || *value < 1.0 || *value > 20000.0) return "40";
  return std::string(text);
}

WeekDaySplit WeekDaysOf(double typed) {
  const double days = std::isfinite(typed) ? std::min(std::max(0.0, typed), 7.0) : 0.0;
  return {static_cast<Single>(days), static_cast<Single>(7.0 - days)};
}

namespace {

constexpr FieldRange kOptionRanges[] = {
    {0.0, 7.0, true, true, "", 0, false},         // WeekDays
    {-100.0, 100.0, true, true, "°C", 0, false},  // FreeGainLimit
    {1.0, 20000.0, true, true, "", 0, false},     // DiagramScale
    {0.0, 100.0, true, true, "%", 0, false},      // PowerAxisStart
    {-30.0, 30.0, true, true, "cm", 0, false},    // PageOffset
    {-30.0, 30.0, true, true, "cm", 0, false},    // PageScale
    {0.0, 100000.0, true, true, "", 0, false},    // FlatCount
    {0.0, 100.0, true, true, "%", 0, false},      // SharePercent
    {0.0, 10000.0, true, true, "", 0, false},     // PipeDimension
    {0.0, 1000.0, true, true, "W/(m K)", 0, false},  // Conductivity
};

// The input windows' own message texts.
constexpr Integer kOptionNotANumberText = 9370;
constexpr Integer kOptionOutsideText = 9372;
constexpr Integer kOptionFromToText = 9373;
constexpr Integer kOptionUnchangedText = 9377;

std::string OptionReplaced(std::string text, std::string_view mark, const std::string& with) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

bool OptionOn(Integer value) { return value != 0; }
Integer OptionFlag(bool value) { return value ? 1 : 0; }
Single OptionNumberOf(const std::string& text) { return static_cast<Single>(NumValue(std::string_view(text)).ToDouble()); }

}  // namespace

FieldCheck CheckOptionText(OptionField field, std::string_view text, const std::string& boxName) {
  const FieldRange& r = kOptionRanges[static_cast<int>(field)];
  const std::optional<double> value = StrictNumber(text);
  if (value && std::isfinite(*value) && *value >= r.min && *value <= r.max) return {true, *value, {}};
  const auto texts = [](Integer n) { return popt().Language().Strings(n); };
  std::string allowed = OptionReplaced(OptionReplaced(texts(kOptionFromToText), "%1", RangeBoundText(r.min)), "%2", RangeBoundText(r.max));
  if (r.unit[0] != '\0') allowed += std::string(" ") + r.unit;
  FieldCheck check;
  check.message = (boxName.empty() ? std::string() : boxName + ":\n") +
                  OptionReplaced(texts(value ? kOptionOutsideText : kOptionNotANumberText), "%1", std::string(text)) + "\n" + allowed +
                  ".\n" + texts(kOptionUnchangedText);
  return check;
}

std::vector<std::string> OptionLanguageNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string file = entry.path().filename().string();
    if (file.size() <= 4 || file.compare(file.size() - 4, 4, ".cod") != 0) continue;
    names.push_back(file.substr(0, file.find('.')));
  }
  std::sort(names.begin(), names.end());
  if (names.size() > kOptionLanguageSlots) names.resize(kOptionLanguageSlots);
  return names;
}

OptionFormValues LoadOptionFormValues() {
  ProgramSettings& s = popt();
  AppState& a = appState();
  OptionFormValues v;
  v.SteadyShow = OptionOn(a.Pl_HideCalcScreen);
  v.ExportVersion2 = s.ExcelExportVersion > 1;
  v.OnlyClipboard = OptionOn(s.ExcelExportToClipboard);
  v.HvacMeny = Pv().Pv_HvacViewVersion <= 2011;
  v.Vdag = CStr(Lv().Lv_DaysPerWeek[1]);
  v.FreeSolar = CStr(Bv().Bv_FreeSolarHeat);
  v.FreePerson = CStr(Bv().Bv_FreePersonalHeat);
  v.SellectionOfStart = s.WorkingMode == 1 ? 1 : 0;
  v.AdvanceUser = a.Pl_AdvancedInput;
  v.TagLine = a.Pl_CurvesAsBars;
  v.ShowNoClimateSystem = OptionOn(s.ShowNoClimateSystem);
  v.ShowBuildingNetNeed = OptionOn(s.ShowBuildingNetNeed);
  v.Start_m_n_p = OptionOn(s.NewStart);
  v.Memkurv = {OptionOn(a.Pl_MemBalance), OptionOn(a.Pl_MemRoomTemp), OptionOn(a.Pl_MemOutdoorTemp)};
  v.ManualScale = OptionOn(s.ManuelScale);
  v.effskala = EffskalaChecked(CStr(a.DiagramScale));
  v.lines = OptionOn(s.Partdesk(1));
  v.OP_Raster = OptionOn(s.Raster);
  v.Timskala = s.HourScale;
  v.Symetri = OptionOn(s.DiagOption_m2(10));
  v.showmeny = a.Pl_GraphInfoMenu;
  v.showmaxandmin = a.Pl_ShowIndoorMaxMin;
  for (int k = 0; k <= 9; ++k) v.Diag_m2[k] = OptionOn(s.DiagOption_m2(k));
  for (int i = 0; i <= 4; ++i) v.Colour[i] = s.LineColor(kIndoorDiagramColourLine, i);
  v.toolbar = OptionOn(s.toolbar);
  v.Auto_calc = OptionOn(s.AutoCalc);
  v.Auto_view = OptionOn(s.AutoView);
  v.Check_change = OptionOn(s.CheckChange);
  v.color = OptionOn(s.ColorMeny);
  if (s.HasAdress()) v.Klimat_dir = s.Adress().Climate().Dir;
  v.Axelstart = CStr(s.Pv_Enlarge);
  v.Region = s.ClimatInputMode == 1 ? 1 : 0;
  return v;
}

void StoreOptionFormValues(const OptionFormValues& v, Integer menuLanguageAtOpening) {
  ProgramSettings& s = popt();
  AppState& a = appState();
  a.Pl_GraphInfoMenu = v.showmeny;
  a.Pl_ShowIndoorMaxMin = v.showmaxandmin;
  Pv().Pv_HvacViewVersion = v.HvacMeny ? 2010 : 2012;
  s.WorkingMode = v.SellectionOfStart;
  a.Pl_AdvancedInput = v.AdvanceUser;
  a.Pl_CurvesAsBars = v.TagLine;
  if (s.MenyLanguageNr != menuLanguageAtOpening) {
    s.MenyLanguageNr = 1;
    a.Ps_PreviousMenuLanguageNr = menuLanguageAtOpening;
  }
  s.ExcelExportVersion = v.ExportVersion2 ? 2 : 1;
  s.ExcelExportToClipboard = OptionFlag(v.OnlyClipboard);
  a.Pl_HideCalcScreen = OptionFlag(v.SteadyShow);

  // The project's own values: the week days of each user day and the free-gain limits.
  const WeekDaySplit week = WeekDaysOf(NumValue(std::string_view(v.Vdag)).ToDouble());
  const Single solar = OptionNumberOf(v.FreeSolar);
  const Single person = OptionNumberOf(v.FreePerson);
  auto& days = Lv().Lv_DaysPerWeek;
  const bool projectChanged = days[1] != week.workDays || days[2] != week.holidays ||
                              Bv().Bv_FreeSolarHeat != solar || Bv().Bv_FreePersonalHeat != person;
  days[1] = week.workDays;
  days[2] = week.holidays;
  Bv().Bv_FreeSolarHeat = solar;
  Bv().Bv_FreePersonalHeat = person;
  if (projectChanged) MarkProjectChanged();

  s.toolbar = OptionFlag(v.toolbar);
  s.AutoCalc = OptionFlag(v.Auto_calc);
  s.AutoView = OptionFlag(v.Auto_view);
  s.CheckChange = OptionFlag(v.Check_change);
  s.ColorMeny = OptionFlag(v.color);
  s.HourScale = v.Timskala;
  const Integer scale = CInt(NumValue(std::string_view(EffskalaChecked(v.effskala))).ToDouble());
  a.DiagramScale = scale;
  s.SKALA = scale;
  s.ManuelScale = OptionFlag(v.ManualScale);
  s.NewStart = OptionFlag(v.Start_m_n_p);
  s.Raster = OptionFlag(v.OP_Raster);
  if (s.HasAdress()) s.Adress().Climate().Dir = v.Klimat_dir;
  a.Pl_MemBalance = OptionFlag(v.Memkurv[0]);
  a.Pl_MemRoomTemp = OptionFlag(v.Memkurv[1]);
  a.Pl_MemOutdoorTemp = OptionFlag(v.Memkurv[2]);
  s.Pl_BalMem = a.Pl_MemBalance;
  s.Pl_RetMem = a.Pl_MemRoomTemp;
  s.Pl_OutMem = a.Pl_MemOutdoorTemp;
  a.Pv_PowerAxisStart = CInt(NumValue(std::string_view(v.Axelstart)).ToDouble());
  s.Pv_Enlarge = a.Pv_PowerAxisStart;
  s.Partdesk(1) = OptionFlag(v.lines);
  for (int k = 0; k <= 9; ++k) s.DiagOption_m2(k) = OptionFlag(v.Diag_m2[k]);
  s.DiagOption_m2(10) = OptionFlag(v.Symetri);
  s.Symetri = OptionFlag(v.Symetri);
  for (int i = 0; i <= 4; ++i) s.SetLineColor(kIndoorDiagramColourLine, i, v.Colour[i]);
  s.ClimatInputMode = v.Region;
  s.ShowBuildingNetNeed = OptionFlag(v.ShowBuildingNetNeed);
  s.ShowNoClimateSystem = OptionFlag(v.ShowNoClimateSystem);
  a.CurrentOperation = "Inställningar";
}

void WriteOptionFormSettings() {
  ProgramSettings& s = popt();
  if (s.DontUseReg == 0) s.Transfer_FromTo_Reg("Save");
  s.SaveIniFile();
}

}  // namespace qn7
