#pragma once
// The column layout of the internal-loads dialog user_2017, worked out without its controls.
//
// Columns c = 0..3 are summer weekday, summer holiday, winter weekday and winter holiday; each
// has a value column (a head and a day and a night box per row) and a schedule column (a head
// and a picture per row). A layout uses all four with both splits on, columns 2 and 3 with one
// split and column 3 alone with none; the Edit buttons stand between the value and the schedule
// columns (not in the simplified layout), and the year column closes the row with the season
// split. Every place is in the dialog's pixels; a column a layout does not use stands at 2000,
// outside the window.
#include <array>
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr int kUser2017Columns = 4;
inline constexpr int kUser2017Rows = 6;
// Where an unused column is parked.
inline constexpr Single kUser2017Away = 2000;
// The smallest window width, twips.
inline constexpr double kUser2017MinWidthTwips = 8970;

// The widths the layout steps over, pixels.
struct User2017Widths {
  Single dagHeadRight = 185;               // left edge + width of the first "Dag" head
  std::array<Single, 4> dayBox{57, 57, 57, 57};    // each column's day box of row 0
  Single edit = 81;                        // the first Edit button
  std::array<Single, 4> picture{89, 89, 89, 89};   // each column's schedule picture of row 0
  Single year = 201;                       // the first year picture
};

struct User2017Layout {
  std::array<Single, 4> Val_Place{kUser2017Away, kUser2017Away, kUser2017Away, kUser2017Away};
  Single Setting_Place = kUser2017Away;
  std::array<Single, 4> Gra_Place{kUser2017Away, kUser2017Away, kUser2017Away, kUser2017Away};
  Single Year_Place = kUser2017Away;
  std::array<bool, 4> Val_Show{};
  bool Setting_Show = false;
  std::array<bool, 4> Gra_Show{};
  bool Year_Show = false;
  std::array<std::string, 4> Val_Text;
  std::array<std::string, 4> Gra_Text;
  bool ThisIs_Show = false;
  std::string ModeText;
  Single Me_Width = 0;
};

// The layout for the two splits (0 or 1) and the simplified flag (0 or 1); nothing when any of
// the three is another value.
std::optional<User2017Layout> LayOutUser2017(Integer seasonSplit, Integer dayTypeSplit, Integer simplified,
                                             const User2017Widths& widths = {});

// The column of the shown case: 0..3, or -1 when no split is on or the pair is no case.
int User2017ShownColumn(Integer seasonSplit, Integer dayTypeSplit, Integer shownSeason, Integer shownDayType);

// "SOMMAR - VARDAG" ... "VINTER - HELG" for columns 0..3 with both splits on; empty otherwise.
std::string User2017SelectedText(Integer seasonSplit, Integer dayTypeSplit, int column);

// The window's width for the content's width: 15.5 twips a pixel, never below the minimum.
double User2017WindowWidthTwips(Single meWidth);

// The year part (1 summer, 2 winter) and week part (1 weekday, 2 holiday) a column stands for in
// the layout of the two splits: its own case with both, the split's two halves in columns 2 and 3
// with one (the other part 1), summer weekday with none.
struct User2017Case {
  Integer year = 1;
  Integer week = 1;
};
User2017Case User2017ColumnCase(Integer seasonSplit, Integer dayTypeSplit, int column);

}  // namespace qn7
