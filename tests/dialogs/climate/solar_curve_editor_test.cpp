// The solar-curve editor on a map-backed form: which table cell each box fills and stores (the
// window's west/east and diffuse/direct onto the tables' order), that only the set in use
// changes, the reset and the built-in curves, the picture's readings of the boxes, the drawing,
// and the save that writes the curve file and runs once.
#include "dialogs/climate/solar_curve_editor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SolarCurveEditorLogic : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    for (int kind = 0; kind <= 1; ++kind)
      for (int d = 0; d <= 4; ++d)
        for (int e = 0; e <= 8; ++e) form.Add(SolarCurveBoxArray(d, kind), "TextBox", e);
    for (int i = 0; i <= 2; ++i) form.Add("typ", "OptionButton", i);
    form.At(ControlId("typ", 0)).value = -1;
    form.Add("PictureX", "PictureBox");
    climateTables().Kv_SolarCoefSet = 1;
  }
  void Type(int d, int kind, int e, const std::string& text) {
    form.SetText(ControlId(SolarCurveBoxArray(d, kind), e), text);
  }
  void Kind(int k) {
    for (int i = 0; i <= 2; ++i) form.At(ControlId("typ", i)).value = i == k ? -1 : 0;
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  MapFormAccess form{kSolarCurveEditorFormName};
  SolarCurveEditorState state;
  SolarCurveEditorLinks links;
};

TEST_F(SolarCurveEditorLogic, BoxesMapOntoTheTablesOrder) {
  EXPECT_EQ(SolarCurveRow(0), 0);
  EXPECT_EQ(SolarCurveRow(5), -1);  // "Nivå Hög"
  EXPECT_EQ(SolarCurveRow(8), -4);  // "Bryt Låg"
  editsun_Fill(form);
  Type(2, 0, 0, "11");  // west, diffuse, "Konstant"
  Type(3, 1, 8, "-7");  // east, direct, "Bryt Låg"
  Type(1, 0, 5, "2,5");  // south, diffuse, "Nivå Hög", decimal comma
  ASSERT_TRUE(editsun_Store(form));
  const SolarCoefficients& k = climateTables().Kv_SolarCoef;
  // Tables: case 1 direct, 2 diffuse; directions 0 H, 1 S, 2 E, 3 W, 4 N.
  EXPECT_EQ(k.at(1, 2, 3, 0), 11.0f);
  EXPECT_EQ(k.at(1, 1, 2, -4), -7.0f);
  EXPECT_EQ(k.at(1, 2, 1, -1), 2.5f);
  EXPECT_EQ(k.at(2, 2, 3, 0), 0.0f);  // the other sets stay
  EXPECT_EQ(k.at(3, 1, 2, -4), 0.0f);
}

TEST_F(SolarCurveEditorLogic, ResetThenOkZeroesTheSetAndBuiltInCurvesSkipHorizontal) {
  SolarCoefficients& k = climateTables().Kv_SolarCoef;
  k.at(1, 2, 0, 2) = 4.0f;  // horizontal diffuse c2
  k.at(1, 1, 4, 0) = 9.0f;  // north direct c0
  editsun_Fill(form);
  editsun_Command3D1_Click(form, state, links, 4);  // "&Återställ"
  EXPECT_EQ(k.at(1, 2, 0, 2), 4.0f);
  EXPECT_EQ(k.at(1, 2, 1, -4), -13.0f);  // south diffuse "Bryt Låg"
  EXPECT_EQ(k.at(1, 2, 3, 0), 171.0f);   // west diffuse "Konstant"
  EXPECT_EQ(k.at(1, 1, 2, 1), -35.4f);   // east direct "Temp"
  EXPECT_EQ(k.at(1, 1, 4, 0), 224.0f);
  EXPECT_EQ(form.Text(ControlId("vd0", 2)), "4");
  editsun_Command3D1_Click(form, state, links, 0);  // "Nollställ"
  EXPECT_EQ(k.at(1, 2, 1, -4), -13.0f);  // boxes only
  bool closed = false;
  links.UnloadWindow = [&] { closed = true; };
  editsun_Command3D1_Click(form, state, links, 3);  // "&OK"
  EXPECT_TRUE(closed);
  for (int c = 1; c <= 2; ++c)
    for (int d = 0; d <= 4; ++d)
      for (int r = -4; r <= 4; ++r) EXPECT_EQ(k.at(1, c, d, r), 0.0f);
}

TEST_F(SolarCurveEditorLogic, PictureValuesPerKind) {
  Type(1, 0, 0, "3");    // diffuse c0
  Type(1, 1, 0, "4");    // direct c0
  Type(1, 0, 1, "1");    // diffuse c1
  Type(1, 0, 8, "-10");  // diffuse "Bryt Låg"
  Type(1, 1, 8, "-20");
  Type(1, 0, 7, "100");  // "Nivå Låg"
  Type(1, 1, 7, "50");
  Kind(2);  // total
  EXPECT_EQ(avix(form, 8, 1), -10.0f);  // the diffuse break
  EXPECT_EQ(aviy(form, 7, 1), 150.0f);  // both levels
  EXPECT_EQ(avik(form, 0.0, 1), 7.0f);  // both c0
  EXPECT_EQ(avik(form, 2.0, 1), 9.0f);  // 3 + 1 * 2 + 4
  Kind(1);
  EXPECT_EQ(avix(form, 8, 1), -20.0f);
  EXPECT_EQ(avik(form, 2.0, 1), 4.0f);
  EXPECT_EQ(avik(form, 2.0, 7), 0.0f);  // no such direction
  Type(1, 1, 0, "2,98");  // read as the store reads it
  EXPECT_NEAR(avik(form, 0.0, 1), 2.98f, 1e-6);
}

int StrokeCount(const RecordingCanvas& canvas) {
  int n = 0;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* line = std::get_if<LineOp>(&op))
      // A stroke is a quarter of a degree wide and flat.
      if (line->from.y == line->to.y && std::abs(std::abs(line->to.x - line->from.x) - canvas.ToTwipsX(0.25)) < 1)
        ++n;
  return n;
}

TEST_F(SolarCurveEditorLogic, PictureStrokesBetweenTheBreaks) {
  Type(1, 0, 8, "0");  // low break 0
  Type(1, 0, 6, "2");  // high break 2: strokes at 0, 0.5, 1, 1.5, 2
  Type(1, 0, 0, "5000");
  RecordingCanvas canvas(5820, 4740);
  DrawSolarCurve(form, state, canvas, 1);
  EXPECT_EQ(state.CurrentDirection, 1);
  EXPECT_EQ(StrokeCount(canvas), 5);
  Type(1, 0, 8, "3");  // low break above the high break: no stroke
  RecordingCanvas other(5820, 4740);
  DrawSolarCurve(form, state, other, 1);
  EXPECT_EQ(StrokeCount(other), 0);
  Type(1, 0, 8, "-100000");  // far outside: only the strokes inside the picture
  RecordingCanvas wide(5820, 4740);
  DrawSolarCurve(form, state, wide, 1);
  EXPECT_LE(StrokeCount(wide), 2 * 53 + 1);
}

TEST_F(SolarCurveEditorLogic, SaveWritesTheCurveFileAndRunsOnce) {
  test::ScratchFolder scratch;
  const std::filesystem::path file = scratch.path() / "egna kurvor.klm";
  ScriptedDialogs dialogs;
  ScopedCommonDialogs useDialogs(dialogs);
  int runs = 0;
  runDriverHook() = [&](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
  editsun_Fill(form);
  Type(4, 1, 0, "12.5");
  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  editsun_Command2_Click(form, state, links);  // cancelled: nothing at all
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(climateTables().Kv_SolarCoef.at(1, 1, 4, 0), 0.0f);
  dialogs.QueueSave(file);
  bool closed = false;
  links.UnloadWindow = [&] { closed = true; };
  editsun_Command2_Click(form, state, links);
  runDriverHook() = nullptr;
  EXPECT_TRUE(closed);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(appState().CurrentOperation, "editsun");
  EXPECT_EQ(climateTables().Kv_SolarCoef.at(1, 1, 4, 0), 12.5f);
  // 2 header Singles, 201 classes * 10 Integers, 41 rows * 4 Integers, two markers, 90 Singles.
  EXPECT_EQ(std::filesystem::file_size(file), 8u + 4020u + 328u + 4u + 360u);
}

}  // namespace
}  // namespace qn7
