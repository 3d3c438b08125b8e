// The column layout of the internal-loads dialog user_2017.
#include "dialogs/loads/user_2017_layout.h"

#include <vector>

#include "settings/form_translation.h"

namespace qn7 {

namespace {

// Works out, from the two split flags and the simplified flag, where the dialog's columns stand,
// what their heads say and how wide the content is, without touching a control. LayOutUser2017
// runs one x position from left to right over the widths the dialog measured. The other functions
// tie a column to the case it shows; their column choices must stay in step with the layout's,
// since the dialog draws, highlights and edits through them.
constexpr Single kUser2017Gap = 10;
constexpr char kCr[] = "\r";

bool IsFlag(Integer v) { return v == 0 || v == 1; }

}  // namespace

std::optional<User2017Layout> LayOutUser2017(Integer seasonSplit, Integer dayTypeSplit, Integer simplified,
                                             const User2017Widths& widths) {
  // On an empty result DrawDiagram returns before it moves or redraws anything.
  if (!IsFlag(seasonSplit) || !IsFlag(dayTypeSplit) || !IsFlag(simplified)) return std::nullopt;
  User2017Layout l;
  const bool both = seasonSplit == 1 && dayTypeSplit == 1;
  const bool one = (seasonSplit == 1) != (dayTypeSplit == 1);
  std::vector<int> used;
  if (both) {
    used = {0, 1, 2, 3};
  } else if (one) {
    used = {2, 3};
  } else {
    used = {3};
  }

  // With the default widths and no split, x starts at 185 + 10 = 195 for value column 3; the Edit
  // buttons follow at 262, the schedule at 353, and the content ends at 452.
  Single x = widths.dagHeadRight + kUser2017Gap;
  for (int c : used) {
    l.Val_Place[static_cast<std::size_t>(c)] = x;
    x += widths.dayBox[static_cast<std::size_t>(c)] + kUser2017Gap;
  }
  // Without the buttons x does not advance, so the schedules close up to the value columns.
  if (simplified == 0) {
    l.Setting_Place = x;
    x += widths.edit + kUser2017Gap;
  }
  for (int c : used) {
    l.Gra_Place[static_cast<std::size_t>(c)] = x;
    x += widths.picture[static_cast<std::size_t>(c)] + kUser2017Gap;
  }
  if (seasonSplit == 1) {
    l.Year_Place = x;
    x += widths.year + kUser2017Gap;
  }
  l.Me_Width = x;

  for (int c : used) {
    l.Val_Show[static_cast<std::size_t>(c)] = true;
    l.Gra_Show[static_cast<std::size_t>(c)] = true;
  }
  l.Year_Show = seasonSplit == 1;
  l.ThisIs_Show = seasonSplit == 1 || dayTypeSplit == 1;
  // With both splits the simplified layout keeps the buttons "shown", parked out of view.
  l.Setting_Show = simplified == 0 || both;

  const std::string cr = kCr;
  if (both) {
    l.Val_Text = {"SOMMAR" + cr + "VARDAG", "SOMMAR" + cr + "HELG", "VINTER" + cr + "VARDAG", "VINTER" + cr + "HELG"};
    l.Gra_Text = l.Val_Text;
  } else if (dayTypeSplit == 1) {
    // The leading carriage return leaves the head's first line empty and puts the word on its
    // second.
    l.Val_Text[2] = cr + "VARD.";
    l.Val_Text[3] = cr + "HELG";
    l.Gra_Text[2] = cr + "VARDAGAR";
    l.Gra_Text[3] = cr + "HELGER";
  } else if (seasonSplit == 1) {
    l.Val_Text[2] = cr + "Sommar";
    l.Val_Text[3] = cr + "Vinter";
    l.Gra_Text[2] = cr + "SOMMAR";
    l.Gra_Text[3] = cr + "VINTER";
  } else {
    l.Val_Text[3] = "Medelvärde";
    l.Gra_Text[3] = cr + "Schema";
  }
  return l;
}

int User2017ShownColumn(Integer seasonSplit, Integer dayTypeSplit, Integer shownSeason, Integer shownDayType) {
  if (seasonSplit == 1 && dayTypeSplit == 1) {
    if (shownSeason == 1 && shownDayType == 1) return 0;
    if (shownSeason == 1 && shownDayType == 2) return 1;
    if (shownSeason == 2 && shownDayType == 1) return 2;
    if (shownSeason == 2 && shownDayType == 2) return 3;
    return -1;
  }
  // With one split the other shown part is ignored, and any value but 1 selects column 3.
  if (dayTypeSplit == 1) return shownDayType == 1 ? 2 : 3;
  if (seasonSplit == 1) return shownSeason == 1 ? 2 : 3;
  return -1;
}

std::string User2017SelectedText(Integer seasonSplit, Integer dayTypeSplit, int column) {
  if (seasonSplit != 1 || dayTypeSplit != 1) return {};
  static constexpr const char* kTexts[kUser2017Columns] = {"SOMMAR - VARDAG", "SOMMAR - HELG", "VINTER - VARDAG",
                                                          "VINTER - HELG"};
  static constexpr const char* kEnglish[kUser2017Columns] = {"SUMMER - WORKING DAY", "SUMMER - WEEKEND",
                                                            "WINTER - WORKING DAY", "WINTER - WEEKEND"};
  // Guards the table lookups below against the -1 of User2017ShownColumn.
  if (column < 0 || column >= kUser2017Columns) return {};
  // The case is shown in the heading of the source's editor.
  return CaptionByLanguage(kTexts[column], kEnglish[column]);
}

double User2017WindowWidthTwips(Single meWidth) {
  // At 15.5 twips a pixel, 452 pixels give 7006 twips, so the minimum applies; 1161 pixels give
  // 17995.5.
  const double width = static_cast<double>(meWidth) * 15.5;
  return width > kUser2017MinWidthTwips ? width : kUser2017MinWidthTwips;
}

User2017Case User2017ColumnCase(Integer seasonSplit, Integer dayTypeSplit, int column) {
  const bool second = column == 1 || column == 3;
  if (seasonSplit == 1 && dayTypeSplit == 1)
    return {static_cast<Integer>(column >= 2 ? 2 : 1), static_cast<Integer>(second ? 2 : 1)};
  if (dayTypeSplit == 1) return {1, static_cast<Integer>(column == 3 ? 2 : 1)};
  if (seasonSplit == 1) return {static_cast<Integer>(column == 3 ? 2 : 1), 1};
  // Without a split, column 3 thus draws the summer weekday data, not a case of its own.
  return {};
}

}  // namespace qn7
