// The loss-diagram printout on the recording printer: what the twin takes from the dialog, the
// chosen fan options black and the others silver, the position headings' places, and the page:
// the printer prepared, the frame titled by text 7335, the twin's picture 1.6 cm and 5 cm in.
#include "printing/cav_loss_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/hvac/fan_heat_distribution.h"
#include "model/hvac/ventilation_losses.h"
#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "printing/recording_printer_fixture.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

CavLossItem CavLossShown(bool visible, double left, double width, std::string caption = {}, bool chosen = false) {
  CavLossItem item;
  item.visible = visible;
  item.left = left;
  item.width = width;
  item.caption = std::move(caption);
  item.chosen = chosen;
  return item;
}

// A CAV system's diagram as the dialog holds it: supply fan after the exchanger with its motor in
// the duct, exhaust fan before it with its motor in a heated space, the exhaust frame shown.
CavLossDiagram CavLossDialogState() {
  CavLossDiagram d;
  d.Oline[1] = {true, 360, 900, 3360, 900};
  d.Oline[5] = {true, 5880, 900, 7455, 900};
  d.Duct[0] = CavLossShown(true, 360, 7095);
  d.Duct[1] = CavLossShown(true, 360, 7095);
  d.Fan[0] = CavLossShown(true, 5160, 720);
  d.Fan[1] = CavLossShown(true, 5160, 720);
  d.FanPart[0] = {true, 5280, 810, 5280, 1470};
  d.VVX.visible = true;
  d.LeesLa[0] = CavLossShown(true, 0, 0, "12,50");  // as typed, not reformatted
  d.DiffTemp[2] = CavLossShown(true, 4321, 0, "0.39°C");
  d.InAirFanFrame[0] = CavLossShown(true, 0, 0, "Tilluftsfläkt");
  d.InAirFanFrame[1] = CavLossShown(false, 0, 0, "Frånluftsfläkt");
  for (std::size_t i = 0; i < 12; ++i) d.InAirFanFramel[i] = CavLossShown(true, 0, 0, "l" + std::to_string(i));
  d.InAirFanFramet[0] = CavLossShown(true, 0, 0, "90");
  d.InAirFanFramet[2] = CavLossShown(true, 0, 0, "85");
  d.InFan_position[0] = CavLossShown(true, 0, 0, "före");
  d.InFan_position[1] = CavLossShown(true, 0, 0, "efter värmeväxlare", true);
  d.InFan_EngHeat[0] = CavLossShown(true, 0, 0, "i kanal", true);
  d.InFan_EngHeat[1] = CavLossShown(true, 0, 0, "i uppvärmt utrymme");
  d.InFan_EngHeat[2] = CavLossShown(true, 0, 0, "i ouppvärmt utrymme");
  d.ExhaustFan_position[0] = CavLossShown(true, 0, 0, "före", true);
  d.LowLimit = CavLossShown(true, 0, 0, "-99");
  return d;
}

class CavLossPrint : public test::RecordingPrinterTest {
 protected:
  void SetUp() override {
    test::RecordingPrinterTest::SetUp();
    popt().Language().SetStrings(7335, "Förluster i ventilationssystemet");
  }
  // The picture of the last document's page.
  const PictureOp* PrintedPicture() const {
    if (printer_->Documents().empty()) return nullptr;
    const PictureOp* picture = nullptr;
    for (const CanvasOp& op : printer_->Documents().back().pages.front().ops)
      if (const auto* p = std::get_if<PictureOp>(&op)) picture = p;
    return picture;
  }
  void TearDown() override {
    cavLossPrintLinks() = CavLossPrintLinks{};
    test::RecordingPrinterTest::TearDown();
  }
};

TEST_F(CavLossPrint, TheTwinTakesTheDialogsStateAndNoMore) {
  CavLossDiagram twin = CavLossTwinDesign();
  const double designTop = twin.Duct[0].top;
  CopyCavLossDiagram(CavLossDialogState(), twin);
  // Lines whole; a duct its left and width, not its top.
  EXPECT_TRUE(twin.Oline[5].visible);
  EXPECT_EQ(twin.Oline[5].x1, 5880);
  EXPECT_EQ(twin.FanPart[0].y2, 1470);
  EXPECT_EQ(twin.Duct[0].width, 7095);
  EXPECT_EQ(twin.Duct[0].top, designTop);
  EXPECT_EQ(twin.DiffTemp[2].left, 4321);
  EXPECT_EQ(twin.DiffTemp[2].caption, "0.39°C");
  EXPECT_EQ(twin.LeesLa[0].caption, "12,50");
  // Everything of the hidden exhaust frame is hidden with it.
  EXPECT_FALSE(twin.InAirFanFramed[1].visible);
  for (std::size_t i = 6; i < 12; ++i) EXPECT_FALSE(twin.InAirFanFramel[i].visible) << i;
  EXPECT_FALSE(twin.InAirFanFramet[2].visible);
  EXPECT_FALSE(twin.ExhaustFan_position[0].visible);
  EXPECT_TRUE(twin.InAirFanFramel[0].visible);
  EXPECT_TRUE(twin.InAirFanFramet[1].visible);
  // The chosen options black, the others silver; the exhaust motor group chose nothing: its
  // colours stay.
  EXPECT_EQ(twin.InFan_position[1].foreColor, kColourBlack);
  EXPECT_EQ(twin.InFan_position[0].foreColor, kCavLossOptionOff);
  EXPECT_EQ(twin.InFan_EngHeat[0].foreColor, kColourBlack);
  EXPECT_EQ(twin.InFan_EngHeat[2].foreColor, kCavLossOptionOff);
  EXPECT_EQ(twin.ExhaustFan_EngHeat[1].foreColor, CavLossTwinDesign().ExhaustFan_EngHeat[1].foreColor);
  // The supply position heading at 8160 with its options shown, the exhaust one at 8400.
  EXPECT_EQ(twin.InAirFanFramel[4].top, 8160);
  EXPECT_EQ(twin.InAirFanFramel[10].top, 8400);
}

TEST_F(CavLossPrint, PrintingTwiceGivesTheSamePage) {
  CavLossDiagram twin = CavLossTwinDesign();
  CavLossDiagram dialog = CavLossDialogState();
  CopyCavLossDiagram(dialog, twin);
  PrintCavLossPage(twin);
  ASSERT_NE(PrintedPicture(), nullptr);
  const Picture first = *PrintedPicture()->picture;
  // A state between the two copies must not survive the second.
  CavLossDiagram other = dialog;
  other.InFan_position[0].chosen = true;
  other.InFan_position[1].chosen = false;
  other.Oline[5].visible = false;
  CopyCavLossDiagram(other, twin);
  CopyCavLossDiagram(dialog, twin);
  PrintCavLossPage(twin);
  ASSERT_NE(PrintedPicture(), nullptr);
  EXPECT_TRUE(first == *PrintedPicture()->picture);
}

TEST_F(CavLossPrint, ThePageIsPreparedFramedAndEnded) {
  CavLossDiagram twin = CavLossTwinDesign();
  CopyCavLossDiagram(CavLossDialogState(), twin);
  PrintCavLossPage(twin);
  ASSERT_EQ(printer_->Documents().size(), 1u);  // ended
  int titles = 0;
  for (const CanvasOp& op : printer_->Documents().back().pages.front().ops)
    if (const auto* t = std::get_if<TextOp>(&op)) titles += t->text == "Förluster i ventilationssystemet";
  EXPECT_EQ(titles, 1);
  const PictureOp* picture = PrintedPicture();
  ASSERT_NE(picture, nullptr);
  // 1.6 cm and 5 cm at 1440 / 2.54 twips a centimetre: 907.1 and 2834.6 twips, times the
  // prepared scale as the frame's cells.
  EXPECT_NEAR(picture->at.x, 907.09 * popt().prints().Scale_X1, 0.01);
  EXPECT_NEAR(picture->at.y, 2834.65 * popt().prints().Scale_Y1, 0.01);
  const Picture printed = *picture->picture;
  // The typed share, the copied rise and the chosen option are on the picture; the hidden
  // exhaust frame's efficiency is not.
  std::vector<std::string> texts;
  ASSERT_TRUE(printed.drawing);
  for (const CanvasOp& op : printed.drawing->ops)
    if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
  const auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
  EXPECT_TRUE(has("12,50"));
  EXPECT_TRUE(has("0.39°C"));
  EXPECT_TRUE(has("efter värmeväxlare"));
  EXPECT_TRUE(has("90"));
  EXPECT_FALSE(has("85"));
}

TEST_F(CavLossPrint, ThePrintoutIsAvailableOnlyWithEveryServiceLinked) {
  resultOutputLinks().PreparePrinter = [](Integer, Long, Integer, Long) {};
  resultOutputLinks().PrintBlankett = [](const std::string&, Integer, const std::string&, Integer) {};
  EXPECT_FALSE(CavLossPrintAvailable());  // the diagram's elements are not linked
  cavLossPrintLinks().DrawnElements = [](CavLossDiagram&) {};
  EXPECT_TRUE(CavLossPrintAvailable());
  resultOutputLinks().PrintBlankett = nullptr;
  EXPECT_FALSE(CavLossPrintAvailable());
}

// The panel's schematic as the twin's lines, shapes and pictures, on the twin's centre lines y
// 1140 (supply) and 2520 (exhaust). A fan's triangle is 0.6 x 360 = 216 high on each side of the
// line; an arrow head runs 120 back and 80 aside.
void CavLossExpectLine(const CavLossLine& l, double x1, double y1, double x2, double y2, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_TRUE(l.visible);
  EXPECT_DOUBLE_EQ(l.x1, x1);
  EXPECT_DOUBLE_EQ(l.y1, y1);
  EXPECT_DOUBLE_EQ(l.x2, x2);
  EXPECT_DOUBLE_EQ(l.y2, y2);
}

FanHeatInputs CavLossSchematicInputs(Integer system, double efficiency) {
  FanHeatInputs in;
  in.system = system;
  in.supplyMotorEff = in.supplyFanEff = in.exhaustMotorEff = in.exhaustFanEff = efficiency;
  in.SFP = 2;
  return in;
}

TEST_F(CavLossPrint, TheDrawnElementsAreThePanelsSchematic) {
  // A CAV system with an exchanger: the supply fan after it with its motor in a heated space,
  // the exhaust fan before it with its motor in the duct.
  FanHeatInputs both = CavLossSchematicInputs(1, 90);
  both.supplyFanAfterHx = true;
  both.exhaustMotorInDuct = true;
  CavLossDiagram d;
  CavLossDrawnFrom(LayOutFanSchematic(both, UpdateFanDetails(both), true), d);
  // Both ducts from 360 to the room at 7455: 7095 wide.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(d.Duct[i].visible) << i;
    EXPECT_EQ(d.Duct[i].left, 360) << i;
    EXPECT_EQ(d.Duct[i].width, 7095) << i;
  }
  EXPECT_TRUE(d.VVX.visible);
  EXPECT_TRUE(d.VVXp[0].visible);
  for (const CavLossItem& column : d.FCol) EXPECT_FALSE(column.visible);
  // t1 and t3 at the outdoor end, t2 60 past the exchanger (5160 + 60), t4 240 before the room.
  const double tLefts[4] = {360, 5220, 360, 7215};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(d.Tv[i].visible) << i;
    EXPECT_EQ(d.Tv[i].left, tLefts[i]) << i;
  }
  // Supply fan after the exchanger at 5160, its upright side 5280, its point 5880; exhaust fan
  // before it at 5160, upright 5760, point 5160.
  EXPECT_TRUE(d.Fan[0].visible);
  EXPECT_EQ(d.Fan[0].left, 5160);
  EXPECT_TRUE(d.Fan[1].visible);
  EXPECT_EQ(d.Fan[1].left, 5160);
  for (std::size_t i = 2; i < 6; ++i) EXPECT_FALSE(d.Fan[i].visible) << i;
  CavLossExpectLine(d.FanPart[0], 5280, 924, 5280, 1356, "supply upright");
  CavLossExpectLine(d.FanPart[1], 5880, 1140, 5280, 924, "supply upper side");
  CavLossExpectLine(d.FanPart[2], 5880, 1140, 5280, 1356, "supply lower side");
  CavLossExpectLine(d.FanPart[3], 5760, 2304, 5760, 2736, "exhaust upright");
  CavLossExpectLine(d.FanPart[4], 5160, 2520, 5760, 2304, "exhaust upper side");
  CavLossExpectLine(d.FanPart[5], 5160, 2520, 5760, 2736, "exhaust lower side");
  // Outdoor air from 120 to the exchanger at 3360; supply air from the fan's point 5880 to the
  // room; extract air from the room to the exhaust fan's end 5880; exhaust air from the
  // exchanger at 3360 to 120 (240 beyond the duct's end at 360).
  CavLossExpectLine(d.Oline[1], 120, 1140, 3360, 1140, "outdoor air");
  CavLossExpectLine(d.Oline[0], 3360, 1140, 3240, 1060, "outdoor air head");
  CavLossExpectLine(d.Oline[2], 3360, 1140, 3240, 1220, "outdoor air head");
  CavLossExpectLine(d.Oline[13], 5880, 1140, 7455, 1140, "supply air");
  CavLossExpectLine(d.Oline[12], 7455, 1140, 7335, 1060, "supply air head");
  CavLossExpectLine(d.Oline[14], 7455, 1140, 7335, 1220, "supply air head");
  CavLossExpectLine(d.Oline[7], 7455, 2520, 5880, 2520, "extract air");
  CavLossExpectLine(d.Oline[6], 5880, 2520, 6000, 2440, "extract air head");
  CavLossExpectLine(d.Oline[8], 5880, 2520, 6000, 2600, "extract air head");
  CavLossExpectLine(d.Oline[10], 3360, 2520, 120, 2520, "exhaust air");
  CavLossExpectLine(d.Oline[9], 120, 2520, 240, 2440, "exhaust air head");
  CavLossExpectLine(d.Oline[11], 120, 2520, 240, 2600, "exhaust air head");
  for (std::size_t i : {3, 4, 5}) EXPECT_FALSE(d.Oline[i].visible) << i;
  // Only the supply motor is outside the duct, its efficiency 90 in range: its picture 120 right
  // of its fan.
  EXPECT_TRUE(d.Fange[0].visible);
  EXPECT_EQ(d.Fange[0].left, 5280);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(d.Fange[i].visible) << i;

  // The exhaust fan alone, on the same diagram: what the first schematic drew and this one does
  // not is hidden again. The short duct from 4440, 3015 wide; the fan at 4680, upright 5280.
  FanHeatInputs alone = CavLossSchematicInputs(4, 80);
  CavLossDrawnFrom(LayOutFanSchematic(alone, UpdateFanDetails(alone), true), d);
  EXPECT_FALSE(d.Duct[0].visible);
  EXPECT_TRUE(d.Duct[1].visible);
  EXPECT_EQ(d.Duct[1].left, 4440);
  EXPECT_EQ(d.Duct[1].width, 3015);
  EXPECT_FALSE(d.VVX.visible);
  EXPECT_FALSE(d.VVXp[0].visible);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(d.Tv[i].visible) << i;
  EXPECT_FALSE(d.Fan[0].visible);
  EXPECT_TRUE(d.Fan[1].visible);
  EXPECT_EQ(d.Fan[1].left, 4680);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(d.FanPart[i].visible) << i;
  CavLossExpectLine(d.FanPart[3], 5280, 2304, 5280, 2736, "fan upright");
  CavLossExpectLine(d.FanPart[4], 4680, 2520, 5280, 2304, "fan upper side");
  CavLossExpectLine(d.FanPart[5], 4680, 2520, 5280, 2736, "fan lower side");
  // Extract air from the room to 5520, exhaust air from the duct's end 4440 to 3360.
  CavLossExpectLine(d.Oline[7], 7455, 2520, 5520, 2520, "extract air");
  CavLossExpectLine(d.Oline[6], 5520, 2520, 5640, 2440, "extract air head");
  CavLossExpectLine(d.Oline[8], 5520, 2520, 5640, 2600, "extract air head");
  CavLossExpectLine(d.Oline[10], 4440, 2520, 3360, 2520, "exhaust air");
  CavLossExpectLine(d.Oline[9], 3360, 2520, 3480, 2440, "exhaust air head");
  CavLossExpectLine(d.Oline[11], 3360, 2520, 3480, 2600, "exhaust air head");
  for (std::size_t i : {0, 1, 2, 3, 4, 5, 12, 13, 14}) EXPECT_FALSE(d.Oline[i].visible) << i;
  for (const CavLossItem& motor : d.Fange) EXPECT_FALSE(motor.visible);

  // Copied onto the twin, the lines keep their ends and the fan its left.
  CavLossDiagram twin = CavLossTwinDesign();
  CopyCavLossDiagram(d, twin);
  CavLossExpectLine(twin.Oline[10], 4440, 2520, 3360, 2520, "twin's exhaust air");
  EXPECT_EQ(twin.Fan[1].left, 4680);
  EXPECT_FALSE(twin.Duct[0].visible);
}

// The controls of the dialog by their names: a text box gives its text, an option its value, a
// missing control leaves its element hidden.
TEST_F(CavLossPrint, TheControlsAreReadByName) {
  MapFormLayout form("V_CAV");
  form.Add("Lees", "TextBox", 3).text = "25";
  form.Add("DiffTemp", "Label", 6).caption = "0.16°C";
  form.LookOf(ControlId("DiffTemp", 6)).left = 5160;
  form.Add("InFan_position", "OptionButton", 1).value = -1;
  form.Add("InFan_position", "OptionButton", 0).value = 0;
  form.Add("InAirFanFrame", "Frame", 1).visible = false;
  form.Add("InFan_EngEff", "TextBox").text = "88";
  CavLossDiagram d;
  ReadCavLossControls(form, d);
  EXPECT_TRUE(d.LeesLa[3].visible);
  EXPECT_EQ(d.LeesLa[3].caption, "25");
  EXPECT_EQ(d.DiffTemp[6].caption, "0.16°C");
  EXPECT_EQ(d.DiffTemp[6].left, 5160);
  EXPECT_TRUE(d.InFan_position[1].chosen);
  EXPECT_FALSE(d.InFan_position[0].chosen);
  EXPECT_FALSE(d.InAirFanFrame[1].visible);
  EXPECT_EQ(d.InAirFanFramet[0].caption, "88");
  EXPECT_FALSE(d.LeesLa[0].visible);
}

}  // namespace
}  // namespace qn7
