#include "printing/pages/heat_generation_pages.h"

#include <array>
#include <cmath>
#include <string>

#include "model/supply/production_unit.h"
#include "printing/picture_print.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kUnitIdentityText = 5378;
constexpr Integer kUnitMaxPowerText = 1820;
constexpr Integer kUnitUnlimitedText = 5429;
constexpr Integer kUnitEnergyText = 5375;
constexpr Integer kDayAccRadiatorsText = 5367;
constexpr Integer kDayAccVentilationText = 5369;
constexpr Integer kDayAccHotWaterText = 5366;
constexpr Integer kDayAccJointText = 5368;
constexpr Integer kDayAccAllText = 5502;
constexpr Integer kPriorRadiatorsText = 5431;
constexpr Integer kPriorJointText = 5432;

constexpr std::array<const char*, 3> kPriorBoxes = {"Prior1", "Prior2", "Prior3"};
constexpr char kUnitDayAcc[] = "DayAcc";
constexpr char kUnitPriorFrame[] = "PriorSimFrame";
constexpr char kUnitWorkMode[] = "WorkMode";

std::string UnitPageText(Integer n) { return popt().Language().Strings(n); }

PageFormElement UnitElement(const char* kind, std::string name, int index, double left, double top, double width,
                            double height, std::string caption, std::string tag, int align = kPageAlignLeft) {
  PageFormElement e;
  e.kind = kind;
  e.block = kUnitDiscripBlock;
  e.name = std::move(name);
  e.index = index;
  e.left = left;
  e.top = top;
  e.width = width;
  e.height = height;
  e.caption = std::move(caption);
  e.tag = std::move(tag);
  e.align = align;
  return e;
}

std::vector<PageFormElement> BuildPrintPrimEnergyDesign() {
  std::vector<PageFormElement> d;
  const auto label = [&](std::string name, int index, double l, double t, double w, double h, std::string caption,
                         std::string tag, int align = kPageAlignLeft) -> PageFormElement& {
    return d.emplace_back(UnitElement("Label", std::move(name), index, l, t, w, h, std::move(caption), std::move(tag), align));
  };
  label("Label1", 1, 120, 120, 1695, 255, "Enhetsidentitet:", "7337", kPageAlignRight);
  label("Identitet", kNoIndex, 1920, 120, 8295, 255, "", "");
  PageFormElement& name = label("NameX", kNoIndex, 240, 360, 10095, 615, "", "");
  name.transparent = true;
  name.fontSize = 18;
  label("LimetedPowerCap", kNoIndex, 0, 720, 5535, 255, "", "", kPageAlignRight);
  label("LimetedPower", kNoIndex, 5640, 720, 1335, 255, "", "", kPageAlignCentre);
  label("LimetedPowerSort", kNoIndex, 6960, 720, 3135, 255, "", "");
  label("FuelNameLabel1", 0, 0, 960, 5535, 255, "Bränsle", "5355", kPageAlignRight);
  label("PropertySimple_FuelName", kNoIndex, 5760, 960, 4455, 255, "", "");
  label("FuelSortLabel", kNoIndex, 0, 1200, 5535, 255, "sort", "5443", kPageAlignRight);
  label("PropertySimple_FuelSort", kNoIndex, 5640, 1200, 1335, 255, "", "", kPageAlignCentre);
  label("FuelEnergyLabel", kNoIndex, 0, 1440, 5535, 255, "", "", kPageAlignRight);
  label("PropertySimple_FuelEnergy", kNoIndex, 5640, 1440, 1335, 255, "", "", kPageAlignCentre);
  label("FuelEnergySort", kNoIndex, 6960, 1440, 3135, 255, "", "");
  label("PropertySimple_FuelPriceLabel", kNoIndex, 0, 1680, 5535, 255, "Energi-Pris", "5377", kPageAlignRight);
  label("PropertySimple_FuelPrice", kNoIndex, 5640, 1680, 1335, 255, "", "", kPageAlignCentre);
  label("PropertySimple_FuelPriceSort", kNoIndex, 6960, 1680, 3135, 255, "", "");
  d.push_back(UnitElement("CheckBox", kUnitDayAcc, 0, 120, 2400, 6495, 255, "Dygnsackumulering på radiatorer", "5367"));
  d.push_back(UnitElement("CheckBox", kUnitDayAcc, 1, 3360, 2400, 3135, 255, "Dygnsackumulering på ventilation", "5369"));
  d.push_back(UnitElement("CheckBox", kUnitDayAcc, 2, 6600, 2400, 3375, 255, "Dygnsackumulering för varmvatten", "5493"));
  d.push_back(UnitElement("Frame", "ModeFrame", kNoIndex, 120, 2640, 9855, 615, "Arbetssätt", "5341"));
  const struct {
    double left, top, width, height;
    const char* caption;
    const char* tag;
  } modes[] = {{120, 240, 2500, 200, "Enheten är avstängd", "5382"},
               {2640, 120, 2500, 400, "Enheten värmer varje typ separat ", "5381"},
               {5160, 120, 2500, 380, "Enheten värmer radiator och ventilation samtidigt", "5380"},
               {7680, 120, 2145, 380, "Enheten värmer alla       enheter samtidigt", "5379"}};
  for (int k = 0; k < 4; ++k) {
    PageFormElement& m = d.emplace_back(UnitElement("OptionButton", kUnitWorkMode, k, modes[k].left, modes[k].top,
                                                    modes[k].width, modes[k].height, modes[k].caption, modes[k].tag));
    m.frame = "ModeFrame";
  }
  const struct {
    double left, width;
    const char* caption;
    const char* tag;
  } frames[] = {{120, 3135, "Uppvärmning med 1'a prioritet", "5462"},
                {3360, 3255, "Uppvärmning med 2'a prioritet", "5463"},
                {6720, 3255, "Uppvärmning med 3'e prioritet", "5464"}};
  const struct {
    const char* caption;
    const char* tag;
  } needs[] = {{"Radiatorer", "5431"}, {"Ventilation", "5470"}, {"Tappvarmvatten", "5452"}};
  for (int k = 0; k < 3; ++k) {
    d.push_back(UnitElement("Frame", kUnitPriorFrame, k, frames[k].left, 3240, frames[k].width, 1095, frames[k].caption,
                            frames[k].tag));
    for (int n = 1; n <= 3; ++n) {
      PageFormElement& b = d.emplace_back(UnitElement("CheckBox", kPriorBoxes[k], n, 360, 240.0 * n, 2655, 255,
                                                      needs[n - 1].caption, needs[n - 1].tag));
      b.frame = kUnitPriorFrame;
      b.frameIndex = k;
    }
  }
  return d;
}

// A box of the unit page: the control's state as the page marks it.
bool UnitBoxTicked(const MapFormLayout& f, const ControlId& id) { return f.Value(id) != 0; }

}  // namespace

const std::vector<PageFormElement>& PrintPrimEnergyDesign() {
  static const std::vector<PageFormElement> design = BuildPrintPrimEnergyDesign();
  return design;
}

PrintPrimEnergy::PrintPrimEnergy() : form_(kPrintPrimEnergyFormName) {
  form_.Add(kUnitDiscripBlock, "PictureBox");
  form_.LookOf(kUnitDiscripBlock).width = kUnitDiscripWidth;
  form_.LookOf(kUnitDiscripBlock).height = kUnitDiscripHeight;
  AddPageFormControls(form_, PrintPrimEnergyDesign());
}

PrintPrimEnergy& PrintPrimEnergyForm() {
  static PrintPrimEnergy form;
  return form;
}

Picture PrintPrimEnergy::UnitDiscripPicture() const {
  return DrawPageBlock(form_, PrintPrimEnergyDesign(), kUnitDiscripBlock, kUnitDiscripWidth, kUnitDiscripHeight);
}

void PrintPrimEnergy::PrintDataEnhet(const PrimärEnergiUnits& unit, Integer nr, Single xPlace, Integer) {
  MapFormLayout& f = form_;
  // Each unit starts from the design's marks: the boxes, frames and captions the priority
  // marking changes for one unit would otherwise print with the next.
  for (const PageFormElement& e : PrintPrimEnergyDesign()) {
    const std::string_view kind(e.kind);
    if (kind != "CheckBox" && kind != "Frame") continue;
    const ControlId id(e.name, e.index);
    f.SetVisible(id, e.visible);
    f.SetEnabled(id, true);
    if (kind == "CheckBox") f.SetCaption(id, UnitPageText(static_cast<Integer>(std::stoi(e.tag))));
  }
  f.SetCaption("Identitet", UnitPageText(kUnitIdentityText) + CStr(nr));
  f.SetCaption("NameX", unit.Name);
  if (unit.Limited == 1) {
    f.SetCaption("LimetedPowerCap", UnitPageText(kUnitMaxPowerText));
    f.SetCaption("LimetedPower", CStr(unit.LimitedPower));
    f.SetCaption("LimetedPowerSort", "[kW]");
  } else {
    f.SetCaption("LimetedPowerCap", UnitPageText(kUnitUnlimitedText));
    f.SetCaption("LimetedPower", "");
    f.SetCaption("LimetedPowerSort", "");
  }
  f.SetCaption("PropertySimple_FuelName", unit.Fuel.Name);
  f.SetCaption("PropertySimple_FuelSort", unit.Sort);
  if (unit.FuelNr >= 1 && unit.FuelNr <= 3) {
    f.SetCaption("FuelEnergyLabel", "");
    f.SetCaption("PropertySimple_FuelEnergy", "");
    f.SetCaption("FuelEnergySort", "");
  } else {
    f.SetCaption("FuelEnergyLabel", UnitPageText(kUnitEnergyText));
    f.SetCaption("PropertySimple_FuelEnergy", CStr(unit.Energy));
    f.SetCaption("FuelEnergySort", "[kWh/" + unit.Sort + " " + unit.Fuel.NameShort + "]");
  }
  f.SetCaption("PropertySimple_FuelPrice", CStr(unit.Fuel.Price()));
  f.SetCaption("PropertySimple_FuelPriceSort", "[kr/" + unit.Sort + " " + unit.Fuel.NameShort + "]");
  for (int k = 0; k < 3; ++k)
    f.SetValue(ControlId(kUnitDayAcc, k), std::nearbyint(static_cast<double>(unit.DayAcc(static_cast<Integer>(k + 1)))));
  WorkModeIndex = unit.Connect == 0 ? 0 : unit.Connect == 12 ? 2 : unit.Connect == 123 ? 3 : 1;
  for (int k = 0; k < 4; ++k) f.SetValue(ControlId(kUnitWorkMode, k), k == WorkModeIndex ? -1 : 0);
  for (Integer n = 1; n <= 3; ++n)
    for (Integer level = 1; level <= 3; ++level)
      f.SetValue(ControlId(kPriorBoxes[static_cast<std::size_t>(level - 1)], n), unit.Prior(level, n));
  PriorSet(unit);
  // The preview has image slots 0..10: a unit numbered above them shows in the last.
  const Integer slot = nr >= 0 && nr < kPictureSlotCount ? nr : static_cast<Integer>(kPictureSlotCount - 1);
  // Paper and preview both take the height the block's proportions give (on paper a height of 0
  // kept the block's own and stretched it against the preview).
  double width = kUnitPageWidthCm;
  double height = kUnitPageWidthCm * kUnitDiscripHeight / kUnitDiscripWidth;
  PrintPictureBox(UnitDiscripPicture(), kUnitPageLeftCm, xPlace, slot, width, height);
}

void PrintPrimEnergy::PriorSet(const PrimärEnergiUnits& unit) {
  MapFormLayout& f = form_;
  const auto box = [](int level, int n) { return ControlId(kPriorBoxes[static_cast<std::size_t>(level - 1)], n); };
  const auto dayAcc = [](int k) { return ControlId(kUnitDayAcc, k); };
  const auto frame = [](int k) { return ControlId(kUnitPriorFrame, k); };
  const auto state = [&](int level, int n) { return UnitBoxTicked(f, box(level, n)) ? 1 : 0; };
  // Separately (ventilation apart) or radiators with ventilation: the day-accumulation boxes and
  // the first-priority frame under their captions.
  const auto markSeparateOrJoint = [&](Integer firstDayAccText, bool ventilationApart, Integer firstBoxText) {
    f.SetVisible(dayAcc(0), true);
    f.SetCaption(dayAcc(0), UnitPageText(firstDayAccText));
    f.SetVisible(dayAcc(1), ventilationApart);
    if (ventilationApart) f.SetCaption(dayAcc(1), UnitPageText(kDayAccVentilationText));
    f.SetVisible(dayAcc(2), true);
    f.SetCaption(dayAcc(2), UnitPageText(kDayAccHotWaterText));
    f.SetVisible(frame(0), true);
    f.SetVisible(frame(1), false);
    f.SetVisible(frame(2), false);
    for (int level = 1; level <= 3; ++level) {
      f.SetCaption(box(level, 1), UnitPageText(firstBoxText));
      f.SetVisible(box(level, 2), ventilationApart);
    }
  };
  for (int k = 0; k < 3; ++k) f.SetEnabled(frame(k), true);
  switch (WorkModeIndex) {
    case 0:
      for (int k = 0; k < 3; ++k) {
        f.SetVisible(dayAcc(k), false);
        f.SetVisible(frame(k), false);
      }
      for (int n = 1; n <= 3; ++n) f.SetValue(box(1, n), 0);
      return;
    case 3:
      f.SetVisible(dayAcc(0), true);
      f.SetCaption(dayAcc(0), UnitPageText(kDayAccAllText));
      f.SetVisible(dayAcc(1), false);
      f.SetVisible(dayAcc(2), false);
      for (int k = 0; k < 3; ++k) f.SetVisible(frame(k), false);
      for (int n = 1; n <= 3; ++n) f.SetValue(box(1, n), 1);
      return;
    case 1:
      markSeparateOrJoint(kDayAccRadiatorsText, true, kPriorRadiatorsText);
      break;
    case 2:
      if (state(1, 1) != state(1, 2)) f.SetValue(box(1, 2), state(1, 1));
      markSeparateOrJoint(kDayAccJointText, false, kPriorJointText);
      break;
    default:
      return;
  }
  const bool storage = unit.Heater_TypeNr == 3;
  for (int k = 0; k < 3; ++k) {
    if (storage) f.SetValue(dayAcc(k), 1);
    f.SetEnabled(dayAcc(k), !storage);
  }
  for (int level = 1; level <= 3; ++level)
    for (int n = 1; n <= 3; ++n) f.SetEnabled(box(level, n), true);
  f.SetVisible(frame(1), false);
  f.SetVisible(frame(2), false);
  if (WorkModeIndex == 2) return;

  // The priority chain: the first-priority need is greyed in the first two frames; the third
  // frame offers only the needs neither of them covers. Without exactly one first-priority need
  // no box names it, and nothing is greyed.
  const int firstCount = state(1, 1) + state(1, 2) + state(1, 3);
  const int firstPriorityUse = state(1, 1) + 2 * state(1, 2) + 3 * state(1, 3);
  if (firstCount == 1) {
    f.SetEnabled(box(1, firstPriorityUse), false);
    f.SetEnabled(box(2, firstPriorityUse), false);
  }
  f.SetVisible(frame(1), true);
  bool covered = true;
  for (int n = 1; n <= 3; ++n) covered = covered && (state(2, n) == 1 || !f.Enabled(box(2, n)));
  if (covered) {
    f.SetVisible(frame(2), false);
    return;
  }
  for (int n = 1; n <= 3; ++n)
    if (state(1, n) + state(2, n) == 1) f.SetValue(box(3, n), 0);
  for (int n = 1; n <= 3; ++n) f.SetEnabled(box(3, n), state(1, n) + state(2, n) == 0);
  f.SetVisible(frame(2), true);
}

}  // namespace qn7
