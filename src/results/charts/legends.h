#pragma once
// The named legend styles of a user-defined chart: font, colours, box, place, text layout and
// the free rectangle of the legend. One style is the present one; the chart drawing applies it
// to the chart's legend. Styles are numbered 1..Count; style 0 is the working copy of the legend
// edit window.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class ChartControl;
class FileReader;
class FormAccess;
class ChartFileLines;

struct LegendStyle {
  std::string Name;
  std::string FontName;
  Single Fontsize = 0;
  Long FontEffekt = 0;  // 256 strikethrough, 512 underline
  Long FontColor = 0;
  Long FontStyle = 0;  // 1 bold, 2 italic
  Long BackgroundColor = 0;
  Long Background = 0;  // 0: the legend box is not filled
  Long HorzAlignment = 0;
  Long Orientation = 0;
  Long VertAlignment = 0;
  Long LocationType = 0;
  Long WordWrap = 0;
  std::array<Single, 5> Scales{};  // 1..4: minimum x, minimum y, maximum x, maximum y
  bool operator==(const LegendStyle&) const = default;
};

// The codes of the edit window's lists (the position in the list) and the chart's values.
struct LegendCode {
  std::string_view listText;
  int chartValue;
};
inline constexpr std::array<LegendCode, 9> kLegendLocationCodes{{
    {"Location Type Bottom", 6}, {"Location Type Bottom Left", 5}, {"Location Type Bottom Right", 7},
    {"Location Type Custom", 8}, {"Location Type Left", 3}, {"Location Type Right", 4},
    {"Location Type Top", 1}, {"Location Type Top Left", 0}, {"Location Type Top Right", 2}}};
inline constexpr std::array<LegendCode, 5> kLegendHorzAlignmentCodes{{
    {"Horizontal Alignment Center", 2}, {"Horizontal Alignment Fill", 3}, {"Horizontal Alignment Flush", 4},
    {"Horizontal Alignment Left", 0}, {"Horizontal Alignment Right", 1}}};
inline constexpr std::array<LegendCode, 4> kLegendOrientationCodes{{
    {"Orientation Down", 3}, {"Orientation Horizontal", 0}, {"Orientation Up", 2}, {"Orientation Vertical", 1}}};
inline constexpr std::array<LegendCode, 3> kLegendVertAlignmentCodes{{
    {"Vertical Alignment Bottom", 1}, {"Vertical Alignment Center", 2}, {"Vertical Alignment Top", 0}}};

class Legends {
 public:
  static constexpr int kMaxStyles = 64;
  static constexpr int kStorage = 66;  // styles 0..65

  Legends();

  Integer Count = 1;
  Integer Present = 1;
  Integer Change = 0;

  // The whole style (no normalisation; 9 outside 0..65).
  const LegendStyle& Style(int n) const;
  LegendStyle& Style(int n);

  void SetPresent(std::string_view LegendName);

  // ---- The edit window, reached by its controls' names.
  void SetSelectebly(FormAccess& Form) const;
  void ViewData(FormAccess& Form) const;
  void ListAll(FormAccess& Form, int Index) const;
  void ViewToEdit(FormAccess& Form, Integer StartObject);
  // Numbers are read with a comma or a point as decimal sign, so a value shown with the user's
  // sign comes back as it was.
  void GetDataFromEdit(FormAccess& Form, Integer StartObject);
  // "You cant delete the last legend!" for the only style.
  void SubItem(FormAccess& Form, Integer Index);
  void Copyitem(int FromL, int ToL);
  // A copy of the present style named "Legend nr <n>"; refused with a message at 64 styles.
  void Additem(FormAccess& Form);

  // ---- The chart's legend.
  static void SetLocationTypeToChart(ChartControl& Chart, Long code);
  static void SetHorzAlignmentToChart(ChartControl& Chart, Long code);
  static void SetOrientationToChart(ChartControl& Chart, Long code);
  static void SetVertAlignmentToChart(ChartControl& Chart, Long code);
  // Style i directly (9 outside 0..65); the present style by default.
  void SetToChart(ChartControl& Chart, int StartObject = -1) const;

  // ---- The style block of a chart-definition file.
  void Save(ChartFileLines& out, std::string_view Splitsign) const;
  // Reads into this object only when the whole block reads; raises 13 for an empty code field
  // and 9 for more than 64 styles, leaving everything as it was.
  void load(std::string_view Splitsign, FileReader& FR);

  bool operator==(const Legends&) const = default;

 private:
  std::array<LegendStyle, kStorage> styles_;
};

}  // namespace qn7
