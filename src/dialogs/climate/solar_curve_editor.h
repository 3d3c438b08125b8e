#pragma once
// The logic of the solar-curve editor editsun ("Editera solkurvor"): the diffuse and the direct
// curve of five directions of the coefficient set in use, each a fourth-degree polynomial in the
// outdoor temperature between a low and a high break temperature with a constant level beyond
// each break. The window's directions are 0 horizontal, 1 south, 2 west, 3 east, 4 north and its
// kinds 0 diffuse, 1 direct; the climate tables keep case 1 direct, 2 diffuse and directions
// 0 horizontal, 1 south, 2 east, 3 west, 4 north, and the curve file is written in their order.
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;

inline constexpr char kSolarCurveEditorFormName[] = "editsun";
// Refusal of a typed number that no table cell can hold (own text).
inline constexpr Integer kSolarCurveTooLargeText = 9812;

// The table row of box element 0..8: 0..4 the coefficients, 5 "Nivå Hög" -1, 6 "Bryt Hög" -2,
// 7 "Nivå Låg" -3, 8 "Bryt Låg" -4.
int SolarCurveRow(int element);
// The cell of the set in use for a window direction 0..4 and kind 0..1 at a row -4..4.
Single& SolarCurveCell(int direction, int kind, int row);
// "vd0".."vd4" (diffuse) or "vb0".."vb4" (direct).
std::string SolarCurveBoxArray(int direction, int kind);

struct SolarCurveEditorState {
  int CurrentDirection = 0;
};

struct SolarCurveEditorLinks {
  Canvas* PictureX = nullptr;
  std::function<void()> UnloadWindow;
  // The main window's menus enabled again after the window has closed.
  std::function<void()> UnlockMainWindow;
};

// The boxes from the set in use.
void editsun_Fill(FormAccess& form);
// The boxes into the set in use; false (after a message, nothing stored) when a box holds a
// number no 4-byte cell can hold.
bool editsun_Store(FormAccess& form);
void editsun_Form_Load(FormAccess& form, SolarCurveEditorState& state, SolarCurveEditorLinks& links);
// Command3D1: 0 "Nollställ", 1 "Importera", 2 "Exportera", 3 "&OK", 4 "&Återställ".
void editsun_Command3D1_Click(FormAccess& form, SolarCurveEditorState& state, SolarCurveEditorLinks& links,
                              int Index);
// "Lagra ändringarna på en fil": stores, writes the curve file, closes and runs once.
void editsun_Command2_Click(FormAccess& form, SolarCurveEditorState& state, SolarCurveEditorLinks& links);

// The picture's values from the boxes, for the kind chosen in typ (0 diffuse, 1 direct, 2 both).
Single avix(FormAccess& form, int x, int direction);
Single aviy(FormAccess& form, int x, int direction);
Single avik(FormAccess& form, double t, int direction);

// Draws the curve of `direction` over the climate's temperature range.
void DrawSolarCurve(FormAccess& form, SolarCurveEditorState& state, Canvas& canvas, int direction);

}  // namespace qn7
