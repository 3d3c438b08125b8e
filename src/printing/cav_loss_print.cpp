/*
 * Turns the state of the ventilation-loss dialog into one printed page. Two CavLossDiagram objects
 * carry the data: one describes the dialog, filled by ReadCavLossControls for the controls and
 * CavLossDrawnFrom for the drawn shapes, the other is the twin laid out by CavLossTwinDesign.
 * CopyCavLossDiagram moves selected properties from the first to the second, so the twin keeps its
 * own layout for whatever is not copied. DrawCavLossTwin then paints the twin in twips, and
 * PrintCavLossPage sets that picture into the page frame. The design has to come before the copy,
 * and the copy before the drawing.
 */
#include "printing/cav_loss_print.h"

#include <cstddef>
#include <exception>
#include <string>

#include "model/hvac/ventilation_losses.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kCavLossTitleText = 7335;
constexpr double kCavLossLeftCm = 1.6;
constexpr double kCavLossTopCm = 5.0;
constexpr double kCavLossTwipsPerCm = 1440.0 / 2.54;
constexpr Long kCavLossDuctFill = 0xF0F0F0;
constexpr Long kCavLossExchangerFill = 0xC0C0C0;
// The twin's fan frames lie below the diagram; the position heading moves down when the
// before/after options do not show.
constexpr double kCavLossFrameTop = 7320;
constexpr double kCavLossPositionHeadingTop = 8160;
constexpr double kCavLossPositionHeadingLowTop = 8400;

// Leaves `visible` false, so a designed element prints only after CopyCavLossDiagram or
// CavLossDrawnFrom has switched it on.
CavLossItem CavLossPlace(double left, double top, double width, double height, std::string caption = {}) {
  CavLossItem item;
  item.left = left;
  item.top = top;
  item.width = width;
  item.height = height;
  item.caption = std::move(caption);
  return item;
}

// One fan frame of the twin: heading, frame, its six texts, two efficiencies and the options.
void CavLossFrameDesign(CavLossDiagram& d, int frame, double left) {
  // The heading stands outside the frame: 7320 - 270 = 7050, and with its height of 240 it ends at
  // 7290, 30 twips above the frame's upper edge.
  d.InAirFanFrame[static_cast<std::size_t>(frame)] =
      CavLossPlace(left + 120, kCavLossFrameTop - 270, 2400, 240,
                   frame == 0 ? CaptionByLanguage("Tilluftsfläkt", "Supply-air fan")
                              : CaptionByLanguage("Frånluftsfläkt", "Exhaust-air fan"));
  d.InAirFanFramed[static_cast<std::size_t>(frame)] = CavLossPlace(left, kCavLossFrameTop, 4680, 2400);
  // As the dialog's frame: motor efficiency and its unit, fan efficiency and its unit, then the
  // headings of the position and of the motor's place beside their options.
  const double tops[6] = {7560, 7560, 7860, 7860, kCavLossPositionHeadingTop, 8760};
  const double lefts[6] = {120, 4140, 120, 4140, 120, 120};
  // Texts 0 to 5 belong to the supply fan and 6 to 11 to the exhaust fan, so 4 and 10 are the
  // position headings that CopyCavLossDiagram moves. An offset above 1000 marks a unit beside a
  // value, which gets a width of 480 instead of 2160.
  for (int i = 0; i < 6; ++i)
    d.InAirFanFramel[static_cast<std::size_t>(frame * 6 + i)] =
        CavLossPlace(left + lefts[i], tops[i], lefts[i] > 1000 ? 480 : 2160, 240);
  // The motor's efficiency at 7560 and the fan's at 7860, level with their headings above.
  for (int i = 0; i < 2; ++i)
    d.InAirFanFramet[static_cast<std::size_t>(frame * 2 + i)] = CavLossPlace(left + 3360, 7560 + 300 * i, 720, 240);
  auto& position = frame == 0 ? d.InFan_position : d.ExhaustFan_position;
  for (int i = 0; i < 2; ++i)
    position[static_cast<std::size_t>(i)] = CavLossPlace(left + 2340, kCavLossPositionHeadingTop + 240 * i, 2280, 240);
  auto& heat = frame == 0 ? d.InFan_EngHeat : d.ExhaustFan_EngHeat;
  for (int i = 0; i < 3; ++i)
    heat[static_cast<std::size_t>(i)] = CavLossPlace(left + 2340, 8760 + 240 * i, 2280, 240);
}

// What the twin takes of an element beside its visibility.
constexpr int kCavLossLeft = 1, kCavLossWidth = 2, kCavLossCaption = 4;

// Visibility goes over whatever `what` says. Top, height, colour and `chosen` do not, so a twin's
// rows stay where the design put them.
void CavLossCopyItem(const CavLossItem& from, CavLossItem& to, int what) {
  to.visible = from.visible;
  if ((what & kCavLossLeft) != 0) to.left = from.left;
  if ((what & kCavLossWidth) != 0) to.width = from.width;
  if ((what & kCavLossCaption) != 0) to.caption = from.caption;
}

// Both arrays share N, so groups of different lengths do not compile and element i lands on
// element i.
template <std::size_t N>
void CavLossCopy(const std::array<CavLossItem, N>& from, std::array<CavLossItem, N>& to, int what) {
  for (std::size_t i = 0; i < N; ++i) CavLossCopyItem(from[i], to[i], what);
}

// Lines are taken whole, because CavLossTwinDesign gives them no place of their own.
template <std::size_t N>
void CavLossCopyLines(const std::array<CavLossLine, N>& from, std::array<CavLossLine, N>& to) {
  for (std::size_t i = 0; i < N; ++i) to[i] = from[i];
}

// The chosen option black, the others silver; a group without a choice keeps its colours.
template <std::size_t N>
void CavLossHighlight(const std::array<CavLossItem, N>& dialog, std::array<CavLossItem, N>& twin) {
  // The choice is looked up in the dialog's items, since `chosen` is not copied to the twin.
  bool any = false;
  for (const CavLossItem& option : dialog) any = any || option.chosen;
  if (!any) return;
  for (std::size_t i = 0; i < N; ++i) twin[i].foreColor = dialog[i].chosen ? kColourBlack : kCavLossOptionOff;
}

// A control of the dialog read into an item; what the form lacks or refuses leaves it hidden.
struct CavLossReader {
  FormAccess& f;
  FormLayout* place;

  bool Read(const ControlId& id, CavLossItem& item, bool text = false) {
    try {
      // Leaves before the item is touched, so a control that the form lacks keeps the values its
      // item came in with.
      if (!f.HasControl(id)) return false;
      item.visible = f.Visible(id);
      const std::string kind = f.Kind(id);
      // A TextBox yields its text and other kinds their caption, unless the caller asks for the
      // text. The efficiencies and the low limit do ask, so their content is read whatever kind
      // the form reports.
      item.caption = text || kind == "TextBox" ? f.Text(id) : f.Caption(id);
      if (kind == "OptionButton") item.chosen = f.Value(id) != 0;
      if (place != nullptr) {
        item.left = place->Left(id);
        item.top = place->Top(id);
        item.width = place->Width(id);
        item.height = place->Height(id);
      }
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  template <std::size_t N>
  void Group(const char* name, std::array<CavLossItem, N>& items) {
    // The result of Read is dropped on purpose of the loop: one absent element of a control array
    // does not stop the elements after it.
    for (std::size_t i = 0; i < N; ++i) Read(ControlId(name, static_cast<int>(i)), items[i]);
  }
};

// Sets the colour for each text, because the canvas keeps the last one and the options alternate
// between black and silver. The item's width is not used: nothing is aligned, wrapped or cut.
void CavLossText(Canvas& c, const CavLossItem& item) {
  if (!item.visible || item.caption.empty()) return;
  c.SetForeColor(item.foreColor);
  c.SetCurrentX(item.left);
  c.SetCurrentY(item.top);
  c.Print(item.caption);
}

// The fill goes back to transparent afterwards, because DrawCavLossTwin later draws the fan frames
// as bare boxes, and these would otherwise be filled with the last colour used here.
void CavLossBox(Canvas& c, const CavLossItem& item, Long fill) {
  if (!item.visible) return;
  c.SetFillStyle(fill_style::Solid);
  c.SetFillColor(fill);
  c.Line(item.left, item.top, item.left + item.width, item.top + item.height, kColourBlack, LineForm::Box);
  c.SetFillStyle(fill_style::Transparent);
}

void CavLossLines(Canvas& c, const CavLossLine& line) {
  if (line.visible) c.Line(line.x1, line.y1, line.x2, line.y2, kColourBlack);
}

}  // namespace

// One shared object, built at the first call, so its installer does not depend on the order in
// which static objects are constructed.
CavLossPrintLinks& cavLossPrintLinks() {
  static CavLossPrintLinks links;
  return links;
}

// Tests only that each of the three is installed; none of them is called.
bool CavLossPrintAvailable() {
  const ResultOutputLinks& printing = resultOutputLinks();
  return printing.PreparePrinter && printing.PrintBlankett && cavLossPrintLinks().DrawnElements;
}

CavLossDiagram CavLossTwinDesign() {
  CavLossDiagram d;
  // Supply duct above, exhaust duct below; outdoors on the left, the room on the right.
  d.Duct[0] = CavLossPlace(360, kCavLossSupplyY - 240, 7095, 480);
  // Each duct is 480 high around its centre line: 1140 - 240 gives 900 to 1380 for supply, 2520 -
  // 240 gives 2280 to 2760 for exhaust. A change of a centre line moves its duct, but not the
  // places written as plain numbers below.
  d.Duct[1] = CavLossPlace(360, kCavLossExhaustY - 240, 7095, 480);
  const double columnLefts[4] = {3360, 3600, 4200, 4440};
  // The columns run from 900 to 2760, from the upper edge of the supply duct to the lower edge of
  // the exhaust duct.
  for (std::size_t i = 0; i < 4; ++i) d.FCol[i] = CavLossPlace(columnLefts[i], 900, 90, 1860);
  // The exchanger spans both ducts over the dialog's schematic's width, its cross over the whole.
  d.VVX = CavLossPlace(kSchematicHxLeft, 750, kSchematicHxRight - kSchematicHxLeft, 2160);
  // Must follow the assignment of VVX, whose rectangle it takes over. From 750 to 2910, it stands
  // out 150 twips beyond the ducts above and below.
  d.VVXp[0] = d.VVX;
  d.Fan[0] = CavLossPlace(5160, kCavLossSupplyY - 330, 720, 660);
  d.Fan[1] = CavLossPlace(2520, kCavLossExhaustY - 330, 720, 660);
  // These four are 300 high and centred on the ducts too: 990 + 150 = 1140 and 2370 + 150 = 2520.
  d.Fan[2] = CavLossPlace(0, 990, 300, 300);
  d.Fan[3] = CavLossPlace(7560, 990, 300, 300);
  d.Fan[4] = CavLossPlace(7560, 2370, 300, 300);
  d.Fan[5] = CavLossPlace(0, 2370, 300, 300);
  const double fangeTops[4] = {1500, 2880, 1500, 2880};
  // Even motors lie below the supply duct and odd ones below the exhaust duct, the same split by
  // which CavLossDrawnFrom places them.
  for (std::size_t i = 0; i < 4; ++i) d.Fange[i] = CavLossPlace(5280, fangeTops[i], 480, 360, "M");
  // t1 outdoor air, t2 after the exchanger, t3 exhaust air out of it, t4 extract air into it (as
  // the dialog's schematic numbers them), t5 supply air at the room, t6 exhaust air outdoors;
  // element 4 the exchanger's efficiency.
  const char* tv[7] = {"t1", "t2", "t3", "t4", "(t2-t1)/(t4-t1)", "t5", "t6"};
  const auto& x = kSchematicTemperatureX;
  const double tvLefts[7] = {x[0], x[1], x[2], x[3], 3360, 7080, 960};
  const double tvTops[7] = {600, 600, 2880, 2880, 3120, 600, 2880};
  for (std::size_t i = 0; i < 7; ++i) d.Tv[i] = CavLossPlace(tvLefts[i], tvTops[i], 1200, 240, tv[i]);
  // The loss shares with their rises: supply sections between the ducts, exhaust sections below.
  const double sectionLefts[6] = {960, 3420, 6120, 6120, 3420, 960};
  for (std::size_t i = 0; i < 6; ++i) {
    const double top = i < 3 ? 1500 : 3420;
    d.LeesLa[i] = CavLossPlace(sectionLefts[i], top, 600, 240);
    // The unit begins where the 600 wide value ends, and the rise stands 270 lower, for example at
    // 1770 under a share at 1500.
    d.LeesL[i] = CavLossPlace(sectionLefts[i] + 600, top, 360, 240, "[%]");
    d.DiffTemp[i] = CavLossPlace(sectionLefts[i], top + 270, 1080, 240);
  }
  d.LeesLa[6] = CavLossPlace(6120, 4200, 600, 240);
  d.LeesL[6] = CavLossPlace(6720, 4200, 360, 240, "[%]");
  d.LeesLa[7] = CavLossPlace(3480, 4560, 600, 240);
  d.LeesL[7] = CavLossPlace(4080, 4560, 360, 240, "[%]");
  // Above t2, which stands over the supply fan after the exchanger.
  d.DiffTemp[6] = CavLossPlace(5160, 330, 1080, 240);
  d.DiffTemp[7] = CavLossPlace(2520, 1860, 1080, 240);
  d.DiffTemp[8] = CavLossPlace(5160, 1860, 2000, 240);
  d.DiffTemp[9] = CavLossPlace(2520, 3240, 2000, 240);
  d.DiffTemp[10] = CavLossPlace(4560, 4560, 1200, 240);
  d.DiffTemp[11] = CavLossPlace(6120, 4920, 2400, 240);
  d.Lees07Label = CavLossPlace(360, 4560, 3000, 240);
  d.LowLimitL[0] = CavLossPlace(360, 5280, 4200, 240);
  d.LowLimit = CavLossPlace(4680, 5280, 600, 240);
  d.LowLimitL[1] = CavLossPlace(5340, 5280, 600, 240, "[°C]");
  CavLossFrameDesign(d, 0, 0);
  // The first frame ends at 4680 and this one reaches from 5160 to 9840, inside the picture's
  // width of 10200.
  CavLossFrameDesign(d, 1, 5160);
  return d;
}

// Needs a diagram that already has its tops and heights, such as one from CavLossTwinDesign. Parts
// the schematic knows nothing of, like the loss shares and the fan frames, are left as they came.
void CavLossDrawnFrom(const FanSchematic& s, CavLossDiagram& d) {
  const auto line = [](const SchematicStroke& k) { return CavLossLine{true, k.x1, k.y1, k.x2, k.y2}; };
  // The schematic places its parts along the ducts; each keeps its own top and height (and its
  // width where the schematic gives none), or the ducts, the exchanger and the fans are drawn
  // flat at the top and the shares stand under nothing.
  const auto shape = [](CavLossItem item, bool visible, double left, double width = 0) {
    item.visible = visible;
    item.left = left;
    // Zero means that the schematic gives no width: the temperature labels, the fans and the
    // motors then keep theirs.
    if (width > 0) item.width = width;
    return item;
  };
  // Clears the arrows of an earlier call, as a flow that is not drawn now is skipped below and
  // would otherwise stay on show.
  d.Oline.fill(CavLossLine{});
  // The shaft's index for each flow in the order of SchematicFlows, with the arrow heads on both
  // sides of it. The fourth flow, for example, puts its shaft in 10 and its heads in 9 and 11.
  // Indexes 3 to 5 belong to no flow and stay hidden.
  constexpr std::size_t kShaft[4] = {1, 13, 7, 10};
  const std::array<SchematicFlow, 4> flows = SchematicFlows(s);
  for (std::size_t k = 0; k < 4; ++k) {
    if (!flows[k].drawn) continue;
    const auto strokes = FlowStrokes(flows[k].from, flows[k].to, flows[k].supplySide ? kCavLossSupplyY : kCavLossExhaustY);
    d.Oline[kShaft[k]] = line(strokes[0]);
    d.Oline[kShaft[k] - 1] = line(strokes[1]);
    d.Oline[kShaft[k] + 1] = line(strokes[2]);
  }
  d.Duct[0] = shape(d.Duct[0], s.supplyDuct, kSchematicSupplyDuctLeft, kSchematicRoomLeft - kSchematicSupplyDuctLeft);
  // The exhaust duct, like the exhaust fan below, is shown without a condition; on the supply side
  // both depend on flags of the schematic.
  d.Duct[1] = shape(d.Duct[1], true, s.exhaustDuctLeft, s.exhaustDuctWidth);
  // The schematic draws the exchanger as one box with its cross, without columns.
  for (CavLossItem& column : d.FCol) column = CavLossItem{};
  d.VVX = shape(d.VVX, s.heatRecovery, kSchematicHxLeft, kSchematicHxRight - kSchematicHxLeft);
  d.VVXp[0] = shape(d.VVXp[0], s.heatRecovery, kSchematicHxLeft, kSchematicHxRight - kSchematicHxLeft);
  for (std::size_t i = 0; i < 4; ++i) d.Tv[i] = shape(d.Tv[i], s.heatRecovery, kSchematicTemperatureX[i]);
  // Kept aside because the next line clears all six fans. Without these copies the two real fans
  // would lose their tops and sizes, and DrawCavLossTwin would divide a height of 0 by a width of
  // 0.
  const std::array<CavLossItem, 2> fans = {d.Fan[0], d.Fan[1]};
  for (CavLossItem& fan : d.Fan) fan = CavLossItem{};
  d.Fan[0] = shape(fans[0], s.supplyFan, s.supplyFanX);
  d.Fan[1] = shape(fans[1], true, s.exhaustFanX);
  const auto supply = FanBladeStrokes(s.supplyBladeX1, s.supplyBladeX2, kCavLossSupplyY);
  const auto exhaust = FanBladeStrokes(s.exhaustBladeX1, s.exhaustBladeX2, kCavLossExhaustY);
  for (std::size_t i = 0; i < 3; ++i) {
    d.FanPart[i] = line(supply[i]);
    // `line` returns a visible stroke, so the supply fan's strokes have to be hidden again when
    // that fan is not drawn. Strokes 0 to 2 are the supply fan's, 3 to 5 the exhaust fan's.
    d.FanPart[i].visible = s.supplyFan;
    d.FanPart[i + 3] = line(exhaust[i]);
  }
  const std::array<bool, 4> motors = SchematicMotorsDrawn(s);
  // Motors 0 and 2 share the supply fan's column, 1 and 3 the exhaust fan's, so the flags in
  // `motors` decide which of each pair shows.
  for (std::size_t i = 0; i < 4; ++i)
    d.Fange[i] = shape(d.Fange[i], motors[i], (i % 2 == 0 ? s.supplyFanX : s.exhaustFanX) + kSchematicMotorInset);
}

void ReadCavLossControls(FormAccess& dialog, CavLossDiagram& out) {
  FormLayout* place = nullptr;
  // If the layout cannot be had, the pointer stays null and the reader still takes texts, choices
  // and visibility; only the places are left as they were.
  try {
    place = &LayoutOf(dialog);
  } catch (const std::exception&) {
  }
  CavLossReader r{dialog, place};
  r.Group("Duct", out.Duct);
  r.Group("FCol", out.FCol);
  r.Read("VVX", out.VVX);
  r.Group("VVXp", out.VVXp);
  r.Group("Tv", out.Tv);
  r.Group("LeesL", out.LeesL);
  r.Group("Lees", out.LeesLa);
  r.Group("DiffTemp", out.DiffTemp);
  r.Group("Fan", out.Fan);
  r.Group("Fange", out.Fange);
  r.Group("InAirFanFrame", out.InAirFanFrame);
  r.Group("InAirFanFramel", out.InAirFanFramel);
  // The order is fixed by CopyCavLossDiagram, which counts indexes 0 and 1 to the supply frame and
  // those from 2 on to the exhaust frame.
  const char* efficiencies[4] = {"InFan_EngEff", "InFan_FanEff", "ExhaustFan_EngEff", "ExhaustFan_FanEff"};
  for (std::size_t i = 0; i < 4; ++i) r.Read(efficiencies[i], out.InAirFanFramet[i], true);
  r.Group("InFan_position", out.InFan_position);
  r.Group("ExhaustFan_position", out.ExhaustFan_position);
  r.Group("InFan_EngHeat", out.InFan_EngHeat);
  r.Group("ExhaustFan_EngHeat", out.ExhaustFan_EngHeat);
  r.Read("LowLimit", out.LowLimit, true);
  r.Read("Lees07Label", out.Lees07Label);
  r.Group("LowLimitL", out.LowLimitL);
}

// Expects a twin that already has its design, since most tops and sizes are not touched here. On a
// twin used again, a group without a choice still shows the colours of the earlier copy.
void CopyCavLossDiagram(const CavLossDiagram& dialog, CavLossDiagram& twin) {
  CavLossCopyLines(dialog.Oline, twin.Oline);
  CavLossCopy(dialog.Duct, twin.Duct, kCavLossLeft | kCavLossWidth);
  CavLossCopy(dialog.FCol, twin.FCol, kCavLossLeft);
  // Only visibility is taken for the exchanger's box and its cross, so both keep the designed
  // rectangle even when the dialog's differs.
  twin.VVX.visible = dialog.VVX.visible;
  CavLossCopy(dialog.VVXp, twin.VVXp, 0);
  // No captions for these labels or the percent signs after them: the twin prints the designed
  // "t1", "(t2-t1)/(t4-t1)" and "[%]".
  CavLossCopy(dialog.Tv, twin.Tv, kCavLossLeft);
  CavLossCopy(dialog.LeesL, twin.LeesL, 0);
  CavLossCopy(dialog.LeesLa, twin.LeesLa, kCavLossCaption);
  CavLossCopy(dialog.DiffTemp, twin.DiffTemp, kCavLossLeft | kCavLossCaption);
  CavLossCopy(dialog.Fan, twin.Fan, kCavLossLeft);
  CavLossCopyLines(dialog.FanPart, twin.FanPart);
  CavLossCopy(dialog.Fange, twin.Fange, kCavLossLeft);
  CavLossCopy(dialog.InAirFanFrame, twin.InAirFanFrame, kCavLossCaption);
  // The dialog's one frame control is two elements on the twin, a heading and an outline, and both
  // follow the visibility of that control.
  for (std::size_t i = 0; i < 2; ++i) twin.InAirFanFramed[i].visible = dialog.InAirFanFrame[i].visible;
  // What belongs to a fan frame shows with it: elements from `exhaustFrom` on with the exhaust
  // fan's frame, those before with the supply fan's.
  const auto withFrame = [&](const auto& from, auto& to, std::size_t exhaustFrom) {
    // The element's own visibility is not consulted, only that of its frame. With `exhaustFrom` 6,
    // text 5 follows the supply frame and text 6 the exhaust frame.
    for (std::size_t i = 0; i < from.size(); ++i) {
      to[i].caption = from[i].caption;
      to[i].visible = dialog.InAirFanFrame[i < exhaustFrom ? 0 : 1].visible;
    }
  };
  // Limits for groups that belong wholly to one fan: these have 2 or 3 elements, so each index is
  // below 99 and takes frame 0, while none is below 0 and all take frame 1.
  constexpr std::size_t kSupplyOnly = 99, kExhaustOnly = 0;
  withFrame(dialog.InAirFanFramel, twin.InAirFanFramel, 6);
  withFrame(dialog.InAirFanFramet, twin.InAirFanFramet, 2);
  withFrame(dialog.InFan_position, twin.InFan_position, kSupplyOnly);
  withFrame(dialog.ExhaustFan_position, twin.ExhaustFan_position, kExhaustOnly);
  withFrame(dialog.InFan_EngHeat, twin.InFan_EngHeat, kSupplyOnly);
  withFrame(dialog.ExhaustFan_EngHeat, twin.ExhaustFan_EngHeat, kExhaustOnly);
  CavLossCopyItem(dialog.LowLimit, twin.LowLimit, kCavLossCaption);
  CavLossCopyItem(dialog.Lees07Label, twin.Lees07Label, kCavLossCaption);
  CavLossCopy(dialog.LowLimitL, twin.LowLimitL, kCavLossCaption);

  CavLossHighlight(dialog.InFan_position, twin.InFan_position);
  CavLossHighlight(dialog.InFan_EngHeat, twin.InFan_EngHeat);
  CavLossHighlight(dialog.ExhaustFan_position, twin.ExhaustFan_position);
  CavLossHighlight(dialog.ExhaustFan_EngHeat, twin.ExhaustFan_EngHeat);

  // Has to come after the withFrame calls, because it reads the visibility they set on the twin.
  twin.InAirFanFramel[4].top = twin.InFan_position[0].visible ? kCavLossPositionHeadingTop : kCavLossPositionHeadingLowTop;
  twin.InAirFanFramel[10].top =
      twin.ExhaustFan_position[0].visible ? kCavLossPositionHeadingTop : kCavLossPositionHeadingLowTop;
}

// The order of drawing is the order of the layers: a later shape covers an earlier one, and the
// texts come last so that no filled shape hides them.
void DrawCavLossTwin(Canvas& picture, const CavLossDiagram& twin) {
  picture.Cls();
  picture.Scale();
  for (const CavLossItem& duct : twin.Duct) CavLossBox(picture, duct, kCavLossDuctFill);
  // Filled white over the ducts just drawn, so that they do not run through the exchanger behind
  // its cross.
  CavLossBox(picture, twin.VVX, kColourWhite);
  for (const CavLossItem& column : twin.FCol) CavLossBox(picture, column, kCavLossExchangerFill);
  // The exchanger: its plates drawn as a cross.
  if (const CavLossItem& p = twin.VVXp[0]; p.visible) {
    picture.Line(p.left, p.top, p.left + p.width, p.top + p.height, kColourBlack);
    picture.Line(p.left, p.top + p.height, p.left + p.width, p.top, kColourBlack);
  }
  for (const CavLossLine& line : twin.Oline) CavLossLines(picture, line);
  for (const CavLossItem& fan : twin.Fan)
    if (fan.visible) {
      // The white fill hides the duct and the flow lines behind the fan; the blades follow in the
      // next loop, or the fill would cover them.
      picture.SetFillStyle(fill_style::Solid);
      picture.SetFillColor(kColourWhite);
      // The radius is half the width, and the last argument flattens the circle to the item's
      // height: 660 / 720 is about 0.92, so a radius of 360 across becomes 330 upwards. A visible
      // fan must therefore have a width other than 0.
      picture.Circle(fan.left + fan.width / 2, fan.top + fan.height / 2, fan.width / 2, kColourBlack, {}, {},
                     fan.height / fan.width);
      picture.SetFillStyle(fill_style::Transparent);
    }
  for (const CavLossLine& stroke : twin.FanPart) CavLossLines(picture, stroke);
  // A motor: a box with its letter.
  for (const CavLossItem& motor : twin.Fange)
    if (motor.visible) {
      CavLossBox(picture, motor, kColourWhite);
      // Works on a copy, as the twin is constant here. In a motor of 480 by 360 the letter starts
      // 160 to the right and 60 down.
      CavLossItem letter = motor;
      letter.left += motor.width / 3;
      letter.top += motor.height / 6;
      CavLossText(picture, letter);
    }
  for (const CavLossItem& frame : twin.InAirFanFramed)
    if (frame.visible)
      picture.Line(frame.left, frame.top, frame.left + frame.width, frame.top + frame.height, kColourBlack, LineForm::Box);
  for (const CavLossItem& item : twin.Tv) CavLossText(picture, item);
  for (const CavLossItem& item : twin.LeesL) CavLossText(picture, item);
  for (const CavLossItem& item : twin.LeesLa) CavLossText(picture, item);
  for (const CavLossItem& item : twin.DiffTemp) CavLossText(picture, item);
  for (const CavLossItem& item : twin.InAirFanFrame) CavLossText(picture, item);
  for (const CavLossItem& item : twin.InAirFanFramel) CavLossText(picture, item);
  for (const CavLossItem& item : twin.InAirFanFramet) CavLossText(picture, item);
  for (const auto* options : {&twin.InFan_position, &twin.ExhaustFan_position})
    for (const CavLossItem& item : *options) CavLossText(picture, item);
  for (const auto* options : {&twin.InFan_EngHeat, &twin.ExhaustFan_EngHeat})
    for (const CavLossItem& item : *options) CavLossText(picture, item);
  CavLossText(picture, twin.Lees07Label);
  for (const CavLossItem& item : twin.LowLimitL) CavLossText(picture, item);
  CavLossText(picture, twin.LowLimit);
  // When the labels after the options are hidden, the last text drawn can be a silver one, so
  // black is set again before the canvas is handed back.
  picture.SetForeColor(kColourBlack);
}

void PrintCavLossPage(const CavLossDiagram& twin) {
  const bool preview = popt().prints().preview;
  // A false result ends the call before anything is drawn. In preview the printer is neither
  // prepared here nor is the document ended below, so the two conditions on `preview` must stay in
  // step.
  if (!preview && !PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return;
  PrintBlankett(popt().Language().Strings(kCavLossTitleText), 1, std::string(), false);
  // The diagram is recorded on a canvas of its own first, which lets it be drawn from 0,0 in twips
  // and then placed on the page as one picture.
  RecordingCanvas picture(kCavLossTwinWidth, kCavLossTwinHeight);
  DrawCavLossTwin(picture, twin);
  double width = 0, height = 0;
  PrintPictureBox(picture.Snapshot(), kCavLossLeftCm, kCavLossTopCm, 1, width, height);
  if (!preview) CurrentPrinter().EndDoc();
}

}  // namespace qn7
