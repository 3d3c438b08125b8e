// The value texts of the report variables with their units and special texts, the status texts
// that pack the six options, and the short description of the chosen options.
#include <string>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/results/report_free_texts.h"
#include "model/results/result_bar_store.h"
#include "results/data_container.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The option at 1-based position `pos` of a status text: the digit there, 0 for any other
// character and beyond the end.
Integer StatusOption(std::string_view status, Long pos) {
  const std::string c = Mid(status, pos, 1);
  return c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? static_cast<Integer>(c[0] - '0') : Integer{0};
}

// The single character at `pos` when it is one of the digits '0'..'0'+last, else -1.
int StatusDigit(std::string_view status, Long pos, int last) {
  const std::string c = Mid(status, pos, 1);
  if (c.size() != 1 || c[0] < '0' || c[0] > '0' + last) return -1;
  return c[0] - '0';
}

constexpr const char* kPrefixes[4] = {"", "k", "M", "G"};

// The limits of the heaviness texts: the halves of 0.0275 and 0.07.
constexpr double kLightBelow = 0.01375;
constexpr double kHeavyAbove = 0.035;

}  // namespace

std::string DataContainer::FormatedValueStatus(Integer Index, std::string_view StatusString) {
  if (StatusString.empty()) return FormatedValue(Index, 1, 1, 1, 0, 1, 1);
  return FormatedValue(Index, StatusOption(StatusString, 1), StatusOption(StatusString, 2),
                       StatusOption(StatusString, 3), StatusOption(StatusString, 4), StatusOption(StatusString, 5),
                       StatusOption(StatusString, 6));
}

std::string DataContainer::FormatedValue(Integer Index, Integer TimePart, Integer PerSqM, Integer PE,
                                         Integer SortIndex, Integer NrOfDec, Integer SortSubmitted) {
  std::string value;
  if (Index >= 1 && Index <= 11) {
    value = Values(Index, TimePart, PerSqM, PE, SortIndex, NrOfDec);
  } else if (Index >= 201 && Index <= 212) {
    value = CStr(ResultBars().GetStaplename(static_cast<Integer>(Index - 200)));
  } else if (Index >= 1501) {
    value = ReportFreeTextStore().FreeText(static_cast<Integer>(Index - 1500));
  } else {
    value = Values(Index, TimePart, PerSqM, PE, SortIndex, NrOfDec);
  }
  if (SortSubmitted != 1) return value;

  switch (At(Index).unitCode) {
    case 101:
      return CBool(value) ? "True" : "False";
    case 102:
      return CBool(value) ? "Exist" : "Dont exist";
    case 103:
      return CBool(value) ? "Used" : "dont used";
    case 105: {
      // Compared as texts, the limits written in the current number format.
      const Language& lang = popt().Language();
      if (StrComp(value, CStr(kLightBelow)) < 0) return lang.Strings(371);
      if (StrComp(value, CStr(kHeavyAbove)) > 0) return lang.Strings(369);
      return lang.Strings(370);
    }
    default:
      return value + " " + FSort(Index, TimePart, PerSqM, PE, SortIndex, NrOfDec, SortSubmitted);
  }
}

std::string DataContainer::FSort(Integer Index, Integer, Integer PerSqM, Integer PE, Integer SortIndex, Integer,
                                 Integer) const {
  const bool perSqM = PerSqM == 0;
  switch (At(Index).unitCode) {
    case 2:
      return "%";
    case 3:
      return "m";
    case 4:
      return "m²";
    case 5:
      return "m³";
    case 6:
      return "°C";
    case 7:
      return "W/°C,m²";
    case 8:
      return perSqM ? "kr/m²" : "kr";
    case 9:
      return perSqM ? "l/s,m²" : "l/s";
    case 10:
      return perSqM ? "m³/h,m²" : "m³/h";
    case 11: {
      if (SortIndex < 0 || SortIndex > 3) return {};
      const std::string prefix = kPrefixes[SortIndex];
      if (PE == 0) return prefix + (perSqM ? "W/m²" : "W");
      return prefix + (perSqM ? "Wh/m²," : "Wh/") + YearWord();
    }
    case 13:
      return "Year";
    case 14:
      return "kr/kWh";
    case 15:
      return "oms/hr";
    case 16:
      return "kr";
    default:
      return {};
  }
}

std::string DataContainer::Statusdescription(Integer Index, std::string_view Status, std::string_view) const {
  static constexpr const char* kPerSqM[] = {" /m2", " building"};
  static constexpr const char* kTimes[] = {" Daytime", " Nighttime", " Max", " Sum"};
  static constexpr const char* kKinds[] = {" Power", " Energy", " Flow", " Price"};
  static constexpr const char* kFacades[] = {" South", " East", " West", " North", " Sum", " Average"};
  std::string out;
  int d = -1;
  switch (At(Index).kind) {
    case 2:
      if ((d = StatusDigit(Status, 2, 1)) >= 0) out += kPerSqM[d];
      break;
    case 3:
      if ((d = StatusDigit(Status, 1, 3)) >= 0) out += kTimes[d];
      if ((d = StatusDigit(Status, 2, 1)) >= 0) out += kPerSqM[d];
      if ((d = StatusDigit(Status, 3, 3)) >= 0) out += kKinds[d];
      break;
    case 4:
      if ((d = StatusDigit(Status, 1, 5)) >= 0) out += kFacades[d];
      break;
    default:
      break;
  }
  return out;
}

}  // namespace qn7
