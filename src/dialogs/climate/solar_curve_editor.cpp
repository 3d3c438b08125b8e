/*
 * Edits the curves that give solar heat as a function of outdoor temperature, for five directions
 * and for diffuse and direct sun. The values live in the climate tables and are copied to text
 * boxes by editsun_Fill and back by editsun_Store, both through SolarCurveCell. The picture is
 * drawn from the boxes and not from the tables, so it shows typing that has not been stored.
 * Saving to a file stores the boxes first, writes the file, closes the window and then runs the
 * calculation again.
 */
#include "dialogs/climate/solar_curve_editor.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/climate/solar_curve_file.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Boxes 0 to 4 hold the polynomial's coefficients by power, 5 and 6 the upper level and break, 7
// and 8 the lower level and break.
constexpr int kElements = 9;
// The window's directions 0 H, 1 S, 2 W, 3 E, 4 N in the tables' order 0 H, 1 S, 2 E, 3 W, 4 N.
constexpr int kTableDirection[5] = {0, 1, 3, 2, 4};
constexpr Long kBlue = MakeColour(0, 0, 255);

// Built-in curves of the four facades (S, W, E, N), rows "Bryt Låg", "Nivå Låg", "Bryt Hög",
// "Nivå Hög", "Konstant", "Temp", "Temp^2", "Temp^3", "Temp^4" (table rows -4..4).
constexpr double kBuiltInDiffuse[4][9] = {
    {-13, 2308, 24, 3684, 943, -22.6, 2.98, -0.127, 0.01},
    {-5, 389, 24, 4047, 171, 24, 7.93, -0.942, 0.0354},
    {-4, 380, 24, 3880, 202.5, 10, 9.85, -0.8289, 0.0278},
    {5, 1, 24, 1172, 529.8, -236, 36.12, -2.17, 0.0465},
};
// Rows and columns are laid out as in the diffuse table above, which lets one pair of indexes read
// both.
constexpr double kBuiltInDirect[4][9] = {
    {-11, 745, 24, 1306, 514, -2.7, 3.53, 0.0893, -0.0073},
    {1, 309, 24, 1331, 331, -33.7, 12.04, -0.51, 0.0058},
    {1, 327, 24, 1352, 351, -35.4, 12.18, -0.4816, 0.0045},
    {0, 220, 24, 963, 224, -14.9, 7.5, -0.29, 0.0024},
};

// Gives 0 for diffuse, 1 for direct, 2 for their sum, and -1 when no option is set, for which aviy
// and avik return 0.
int SelectedKind(FormAccess& form) {
  for (int i = 0; i <= 2; ++i)
    if (form.HasControl(ControlId("typ", i)) && form.Value(ControlId("typ", i)) != 0) return i;
  return -1;
}

// The picture reads the boxes with the program's number reader, as the store does, so that a
// decimal comma draws what will be stored.
double BoxNumber(FormAccess& form, int direction, int kind, int element) {
  return CDbl(NumValue(form.Text(ControlId(SolarCurveBoxArray(direction, kind), element))));
}

double Polynomial(FormAccess& form, int direction, int kind, double t) {
  const auto c = [&](int e) { return BoxNumber(form, direction, kind, e); };
  return c(1) * t + c(0) + c(2) * std::pow(t, 2) + c(3) * std::pow(t, 3) + c(4) * std::pow(t, 4);
}

bool ValidDirection(int direction) { return direction >= 0 && direction <= 4; }

// Element order of the fill and the store: coefficients first, then levels and breaks; per
// element the diffuse boxes of the five directions, then the direct ones.
template <class F>
void ForEachBox(F&& f) {
  for (int element = 0; element < kElements; ++element)
    for (int kind = 0; kind <= 1; ++kind)
      for (int direction = 0; direction <= 4; ++direction) f(direction, kind, element);
}

}  // namespace

// Coefficients keep their number and the others are mirrored below zero: element 5 becomes row -1
// and element 8 row -4.
int SolarCurveRow(int element) { return element <= 4 ? element : 4 - element; }

// Hands out a reference, so the same function serves reading and writing. Direction and kind are
// checked here because they index the fixed array and choose the table part; the row is passed on
// as it is.
Single& SolarCurveCell(int direction, int kind, int row) {
  if (!ValidDirection(direction) || kind < 0 || kind > 1) Raise(Err::SubscriptOutOfRange);
  ClimateTables& t = climateTables();
  return t.Kv_SolarCoef.at(t.Kv_SolarCoefSet, kind == 0 ? 2 : 1, kTableDirection[direction], row);
}

// Direction 3 with direct sun gives "vb3". One digit is enough because directions end at 4.
std::string SolarCurveBoxArray(int direction, int kind) {
  return std::string(kind == 0 ? "vd" : "vb") + static_cast<char>('0' + direction);
}

void editsun_Fill(FormAccess& form) {
  ForEachBox([&](int direction, int kind, int element) {
    form.SetText(ControlId(SolarCurveBoxArray(direction, kind), element),
                 CStr(SolarCurveCell(direction, kind, SolarCurveRow(element))));
  });
}

// Works in two passes: all boxes are read and tested before any table cell is written, so a
// refused number leaves the tables untouched.
bool editsun_Store(FormAccess& form) {
  Single values[5][2][kElements];
  bool fits = true;
  ForEachBox([&](int direction, int kind, int element) {
    const double v = BoxNumber(form, direction, kind, element);
    // Written as a negated comparison so that a value that is not a number fails too. The test
    // also has to come before the cast, which is undefined for a double beyond the range of
    // Single.
    if (!(std::fabs(v) <= FLT_MAX)) fits = false;
    values[direction][kind][element] = fits ? static_cast<Single>(v) : 0.0f;
  });
  if (!fits) {
    MsgBox(popt().Language().Strings(kSolarCurveTooLargeText), vbOKOnly + vbExclamation);
    return false;
  }
  ForEachBox([&](int direction, int kind, int element) {
    SolarCurveCell(direction, kind, SolarCurveRow(element)) = values[direction][kind][element];
  });
  return true;
}

void editsun_Form_Load(FormAccess& form, SolarCurveEditorState& state, SolarCurveEditorLinks& links) {
  state.CurrentDirection = 0;
  // The boxes must be filled before the first drawing, which reads its numbers from them.
  editsun_Fill(form);
  if (links.PictureX) DrawSolarCurve(form, state, *links.PictureX, 0);
}

void editsun_Command3D1_Click(FormAccess& form, SolarCurveEditorState& state, SolarCurveEditorLinks& links,
                              int Index) {
  switch (Index) {
    case 0:
      // Zeroes the boxes only; the tables keep their values until a store.
      ForEachBox([&](int direction, int kind, int element) {
        form.SetText(ControlId(SolarCurveBoxArray(direction, kind), element), "0");
      });
      break;
    case 3:
      if (editsun_Store(form) && links.UnloadWindow) links.UnloadWindow();
      break;
    case 4:
      // Writes straight into the tables, without a store. Facade 0 to 3 becomes direction 1 to 4,
      // so the horizontal curve is not replaced, and column 0 to 8 becomes row -4 to 4.
      for (int facade = 0; facade < 4; ++facade)
        for (int i = 0; i < kElements; ++i) {
          const int row = i - 4;
          SolarCurveCell(facade + 1, 0, row) = static_cast<Single>(kBuiltInDiffuse[facade][i]);
          SolarCurveCell(facade + 1, 1, row) = static_cast<Single>(kBuiltInDirect[facade][i]);
        }
      editsun_Fill(form);
      break;
    default:
      break;
  }
  // Not done after button 3, which may have closed the window that owns the picture.
  if (links.PictureX && Index != 3) DrawSolarCurve(form, state, *links.PictureX, state.CurrentDirection);
}

void editsun_Command2_Click(FormAccess& form, SolarCurveEditorState& /*state*/, SolarCurveEditorLinks& links) {
  FileDialogRequest request;
  request.filter = "Klimatfil (*.klm)|*.klm|Alla filer (*.*)|*.*";
  request.defaultExt = "klm";
  const FileDialogResult chosen = ShowSave(request);
  // The file is chosen before anything is stored, so cancelling leaves the tables as they were.
  if (chosen.cancelled || chosen.fileName.empty()) return;
  const std::string path = chosen.fileName.string();
  if (!editsun_Store(form)) return;
  try {
    SaveSolarCurveFile(path);
  } catch (const RuntimeError& e) {
    // Nothing was written in the file's place; the window stays for another choice.
    MsgBox(e.Description() + "\n" + path, vbOKOnly + vbExclamation);
    return;
  }
  popt().Adress().Project().SetDir(path);
  if (links.UnloadWindow) links.UnloadWindow();
  if (links.UnlockMainWindow) links.UnlockMainWindow();
  // Lives to the end of the function, so it spans both the calculation and the drawing of the
  // diagrams.
  BusyPointer busy;
  appState().CurrentOperation = "editsun";
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  DrawResultDiagrams();
}

// For the sum of both kinds the breaks come from the diffuse boxes, since temperatures cannot be
// added the way levels are.
Single avix(FormAccess& form, int x, int direction) {
  if (!ValidDirection(direction) || x < 0 || x >= kElements) return 0.0f;
  const int kind = SelectedKind(form);
  return static_cast<Single>(BoxNumber(form, direction, kind == 1 ? 1 : 0, x));
}

// Levels do add up: with the built-in south curves the lower level of the sum is 2308 + 745 =
// 3053.
Single aviy(FormAccess& form, int x, int direction) {
  if (!ValidDirection(direction) || x < 0 || x >= kElements) return 0.0f;
  switch (SelectedKind(form)) {
    case 0:
      return static_cast<Single>(BoxNumber(form, direction, 0, x));
    case 1:
      return static_cast<Single>(BoxNumber(form, direction, 1, x));
    case 2:
      return static_cast<Single>(BoxNumber(form, direction, 1, x) + BoxNumber(form, direction, 0, x));
    default:
      return 0.0f;
  }
}

// Evaluates the polynomial at t without regard to the breaks; the caller keeps t between them. At
// 0 degrees the built-in south sum is 943 + 514 = 1457.
Single avik(FormAccess& form, double t, int direction) {
  if (!ValidDirection(direction)) return 0.0f;
  switch (SelectedKind(form)) {
    case 0:
      return static_cast<Single>(Polynomial(form, direction, 0, t));
    case 1:
      return static_cast<Single>(Polynomial(form, direction, 1, t));
    case 2:
      return static_cast<Single>(Polynomial(form, direction, 0, t) + Polynomial(form, direction, 1, t));
    default:
      return 0.0f;
  }
}

void DrawSolarCurve(FormAccess& form, SolarCurveEditorState& state, Canvas& canvas, int direction) {
  // Remembered so that the buttons redraw the direction last shown.
  state.CurrentDirection = direction;
  const double bl = avix(form, 8, direction);
  const double bh = avix(form, 6, direction);
  const double nl = aviy(form, 7, direction);
  const double nh = aviy(form, 5, direction);
  const RunTables& run = runTables();
  canvas.Scale(0.0, 10500.0, 105.0, 0.0);
  if (form.HasControl("PictureX")) form.SetVisible("PictureX", true);
  canvas.Line(0.0, 10500.0, 100.0, 0.0, kBlue, LineForm::FilledBox);
  // Painted over the blue so that only the temperatures of the climate in use stay white. Here, as
  // in the rest of the picture, x is the temperature plus 50.
  canvas.Line(run.Kv_LowestTemp.at(0) + 50.0, 10500.0, run.Kv_HighestTemp.at(0) + 50.0, 0.0, kColourWhite,
              LineForm::FilledBox);
  canvas.Line(0.0, 0.0, 100.0, 0.0, kColourBlack);
  canvas.Line(bl + 50.0, 0.0, bl + 50.0, 10000.0, kColourBlack);
  canvas.Line(0.0, nl, bl + 50.0, nl, kColourBlack);
  // Only the strokes inside the picture (-50 .. 55 degC) are drawn; the boxes take any number.
  double t = bl;
  // Skips whole half-degree steps, which keeps the strokes on the grid that starts at the break. A
  // break at -60.2 needs ceil(19.4) = 20 steps and starts at -50.2.
  if (t < -50.5) t = bl + 0.5 * std::ceil((-50.5 - bl) / 0.5);
  const double end = std::min(bh, 55.0);
  for (; t <= end; t += 0.5) {
    const double p = avik(form, t, direction);
    // Each stroke covers half of its half-degree step, so the curve appears dashed between the
    // solid level lines.
    canvas.Line(t + 50.0, p, t + 50.25, p, kColourBlack);
  }
  canvas.Line(bh + 50.0, 0.0, bh + 50.0, 10000.0, kColourBlack);
  canvas.Line(bh + 50.0, nh, 100.0, nh, kColourBlack);
}

}  // namespace qn7
