#pragma once
// Two small helpers of the window dialog, free of widgets: the key figures that relate the typed
// window areas to the facades and the floor area, and the window list that writes a library
// window type's U-value and solar factor into the building's windows.
#include <array>
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

// What the key-figures window shows, as the texts of its boxes.
struct WindowKeyFigureTexts {
  std::string TotWinArea;
  std::string TotWallArea;
  std::string TotWinPart;           // "-1" when the facades have no area
  std::array<std::string, 5> Text1;  // 0 south, 1 east, 2 west, 3 north, 4 all windows
};

// windowAreaTexts: the typed window areas 0 south, 1 east, 2 west, 3 north; wallAreas: the
// pending set's Bvtt_Wall(f, 0) in the same order; floorAreaText: the summary's totyta.
WindowKeyFigureTexts WindowKeyFigures(const std::array<std::string, 4>& windowAreaTexts,
                                      const std::array<Single, 4>& wallAreas, const std::string& floorAreaText);

// A U-value or solar-factor text of the window library as a number: a range "1,2-1,4" gives its
// mean; a leading minus sign belongs to the number.
Single WindowListValue(std::string text);

// Where the window list writes, by Ps_EditDialogs: the open window dialog's boxes, else the
// construction summary's pending set, else the project.
enum class WinListTarget { WindowDialog, PendingSet, Project };
WinListTarget WinListWriteTarget();

struct WinListChoice {
  bool rowSelected = false;
  std::string uText;    // the chosen row's U-value text
  std::string gText;    // its solar-factor text
  std::array<bool, 4> ticked{};  // facades 0 south, 1 east, 2 west, 3 north
};

// Writes into the open window dialog: u and g for the ticked facades; mixed when the ticks differ.
using WinListWindowDialogWriter =
    std::function<void(Single u, Single g, bool mixed, const std::array<bool, 4>& ticked)>;

// The window list's OK without a supervisor. With no row chosen it writes nothing and returns
// false. Into the pending set it sets Ps_InputTouched; into the project it marks the project
// changed and runs the calculation. intoWindowDialog may be empty: nothing is then written there.
bool WinList_StoreValues(const WinListChoice& choice, const WinListWindowDialogWriter& intoWindowDialog);

}  // namespace qn7
