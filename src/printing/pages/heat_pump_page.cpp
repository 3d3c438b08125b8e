/*
 * Prints the page of one heat pump as three stacked pictures: its description, its operating
 * temperatures against outdoor temperature, and its heating factors at different brine and
 * heating-circuit temperatures. A fixed list of design elements says where each control lies, and
 * one shared form holds the captions, ticks and font sizes that change. Printing translates the
 * form, writes the unit's figures into it and then draws each block from list and form together.
 * Names and indexes must agree between the list and the code that fills the form, as they are what
 * ties a figure to its place.
 */
#include "printing/pages/heat_pump_page.h"

#include <cmath>
#include <string>

#include "model/supply/fuel_names_shown.h"
#include "model/supply/production_unit.h"
#include "printing/picture_print.h"
#include "printing/print_target.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Text numbers for HeatPumpText. The first two are lead-ins: the page prints the text, a space,
// and then the unit's number or its shown name.
constexpr Integer kHeatPumpIdentityText = 5378;
constexpr Integer kHeatPumpKindText = 5291;
constexpr Integer kHeatPumpEnergyText = 5375;
constexpr Integer kHeatPumpCompressorLimitText = 9788;
constexpr double kHeatPumpLeftCm = 1.6;
constexpr double kHeatPumpTopCm = 4.5;
constexpr double kHeatPumpGapCm = 0.1;
// Twips, unlike the centimetre constants above: at 1440 / 2.54, about 567 twips to the centimetre,
// a value box comes to about 1.5 by 0.45 cm.
constexpr double kHeatPumpValueBoxWidth = 855;
constexpr double kHeatPumpValueBoxHeight = 255;
// Colours hold red in the lowest byte, then green, then blue, so 0x000000FF is pure red and
// 0x00FF0000 pure blue.
constexpr Long kHeatPumpGrey = 0x00C0C0C0;
constexpr Long kHeatPumpRed = 0x000000FF;
constexpr Long kHeatPumpBlue = 0x00FF0000;
constexpr Long kHeatPumpDarkRed = 0x000000C0;
constexpr Long kHeatPumpDarkBlue = 0x00C00000;
constexpr Long kHeatPumpHatch = 0x00C0C0FF;  // light red (255, 192, 192)

std::string HeatPumpText(Integer n) { return popt().Language().Strings(n); }

// Gathers the page's elements in the order they are added. That order matters where elements
// overlap: each diagram begins with its hatching so that lines and boxes come on top.
class HeatPumpDesign {
 public:
  std::vector<PageFormElement> d;
  // The reference points into the vector and holds until the next Add, which may move the
  // elements. Extra properties such as font size, frame or colour are therefore set before
  // anything else is added.
  PageFormElement& Add(const char* kind, const char* block, std::string name, int index, double l, double t, double w,
                       double h, std::string caption = "", std::string tag = "", int align = kPageAlignLeft) {
    return d.emplace_back(MakePageElement(kind, block, std::move(name), index, l, t, w, h, std::move(caption),
                                          std::move(tag), align));
  }
  void Text(const char* block, std::string name, int index, double l, double t, double w, double h, std::string caption,
            const char* tag, int align = kPageAlignLeft) {
    Add("Label", block, std::move(name), index, l, t, w, h, std::move(caption), tag, align);
  }
  // Has no caption of its own: DrawData writes the figure through the same name and index, so a
  // box added here needs a matching set call there.
  void Value(const char* block, std::string name, int index, double l, double t) {
    Add("ValueBox", block, std::move(name), index, l, t, kHeatPumpValueBoxWidth, kHeatPumpValueBoxHeight);
  }
  void Line(const char* block, std::string name, int index, double x1, double y1, double x2, double y2, Long colour,
            int width) {
    PageFormElement& e = Add("Line", block, std::move(name), index, x1, y1, x2, y2);
    e.foreColour = colour;
    e.lineWidth = width;
  }
  void Hatch(const char* block, std::string name, int index, double l, double t, double w, double h) {
    Add("Hatch", block, std::move(name), index, l, t, w, h).foreColour = kHeatPumpHatch;
  }
};

// Positions are twips from the top left corner of the element's block, with y growing downwards.
// The form is addressed by name and index without the block, so an index must be unique over the
// whole page: brineline has 2 to 4 in the temperature diagram and 7 to 11 in the heating-factor
// diagram.
std::vector<PageFormElement> BuildHeatPumpDesign() {
  HeatPumpDesign x;
  const char* M = kHeatPumpMajorBlock;
  x.Text(M, "Label1", 1, 120, 120, 1695, 255, "Enhetsidentitet:", "7337", kPageAlignRight);
  x.Text(M, "Identitet", kNoIndex, 2040, 120, 8295, 255, "", "");
  // Added directly because Text returns nothing to set a font size on. DrawData goes back to the
  // same 18 before it fits a new name, so the two must change together.
  x.Add("Label", M, "NameX", kNoIndex, 240, 360, 4335, 855).fontSize = 18;
  // The rows from here to the price are 240 twips apart at fixed tops, with captions ending at x
  // 5655 (120 + 5535) and most figures starting at 5760. A new row in between means moving the
  // ones below it by hand.
  x.Text(M, "LimetedPowerCap", 0, 120, 720, 5535, 255, "Max effekt", "1820", kPageAlignRight);
  x.Text(M, "LimetedPower", 0, 5760, 720, 1335, 255, "", "", kPageAlignCentre);
  x.Text(M, "LimetedPowerSort", kNoIndex, 7080, 720, 3135, 255, "", "");
  x.Text(M, "LimetedPowerCap", 1, 120, 960, 5535, 255, "", "", kPageAlignRight);
  x.Text(M, "LimetedPower", 1, 5760, 960, 1335, 255, "", "", kPageAlignCentre);
  x.Text(M, "HPtextLabel", 2, 120, 1200, 5535, 255, "Lägsta möjliga Difftemp för vp (t.ex. rumtemp - Utetemp) [°C]", "5408",
         kPageAlignRight);
  x.Text(M, "UMinDt", kNoIndex, 5760, 1200, 1335, 255, "", "", kPageAlignCentre);
  x.Text(M, "HPtextLabel", 0, 120, 1440, 5535, 255, "Kör vp om värmefaktor är under 1 [0 = ej 1 = ja]", "5403",
         kPageAlignRight);
  x.Text(M, "NoLoEff", kNoIndex, 5760, 1440, 1335, 255, "", "", kPageAlignCentre);
  x.Text(M, "FuelNameLabel1", 0, 120, 1680, 5535, 255, "Bränsle", "5355", kPageAlignRight);
  x.Text(M, "PropertySimple_FuelName", kNoIndex, 5880, 1680, 4455, 255, "", "");
  x.Text(M, "FuelSortLabel", kNoIndex, 120, 1920, 5535, 255, "sort", "5443", kPageAlignRight);
  x.Text(M, "PropertySimple_FuelSort", kNoIndex, 5760, 1920, 1335, 255, "", "", kPageAlignCentre);
  // Caption and tag are empty because the whole row depends on the fuel: DrawData fills it or
  // blanks it.
  x.Text(M, "FuelEnergyLabel", kNoIndex, 120, 2160, 5535, 255, "", "", kPageAlignRight);
  x.Text(M, "PropertySimple_FuelEnergy", kNoIndex, 5760, 2160, 1335, 255, "", "", kPageAlignCentre);
  x.Text(M, "FuelEnergySort", kNoIndex, 7080, 2160, 3135, 255, "", "");
  x.Text(M, "PropertySimple_FuelPriceLabel", kNoIndex, 120, 2400, 5535, 255, "Energi-Pris", "5377", kPageAlignRight);
  x.Text(M, "PropertySimple_FuelPrice", kNoIndex, 5760, 2400, 1335, 255, "", "", kPageAlignCentre);
  x.Text(M, "PropertySimple_FuelPriceSort", kNoIndex, 7080, 2400, 3135, 255, "", "");
  x.Add("CheckBox", M, "DayAcc", 0, 120, 3120, 6495, 255, "Dygnsackumulering på radiatorer", "5367");
  x.Add("CheckBox", M, "DayAcc", 1, 3360, 3120, 3135, 255, "Dygnsackumulering på ventilation", "5369");
  x.Add("CheckBox", M, "DayAcc", 2, 6600, 3120, 3375, 255, "Dygnsackumulering för varmvatten", "5493");
  x.Add("Frame", M, "ModeFrame", kNoIndex, 120, 3360, 9855, 615, "Arbetssätt", "5341");
  // Positions within ModeFrame, whose own top is 3360 in the block. The last button ends at 7680 +
  // 2145 = 9825, just inside the frame's width of 9855. The row number becomes the WorkMode index,
  // so the order of the rows carries meaning: row 2, radiators and ventilation together, is the
  // one the constructor marks.
  const struct {
    double l, t, w, h;
    const char* caption;
    const char* tag;
  } modes[] = {{120, 240, 2500, 200, "Enheten är avstängd", "5382"},
               {2640, 120, 2500, 400, "Enheten värmer varje typ separat ", "5381"},
               {5160, 120, 2500, 380, "Enheten värmer radiator och ventilation samtidigt", "5380"},
               {7680, 120, 2145, 380, "Enheten värmer alla       enheter samtidigt", "5379"}};
  for (int k = 0; k < 4; ++k)
    x.Add("OptionButton", M, "WorkMode", k, modes[k].l, modes[k].t, modes[k].w, modes[k].h, modes[k].caption, modes[k].tag)
        .frame = "ModeFrame";
  x.Text(M, "Priortext", kNoIndex, 120, 4080, 9855, 495, "", "");

  // The temperature diagram is a fixed sketch with outdoor temperature along x and medium
  // temperature up y. A fill changes the figures in the boxes but moves no line, so slopes and
  // distances are not to scale.
  const char* S = kHeatPumpSysTempBlock;
  // The bands outside the operating range lie behind everything else.
  x.Hatch(S, "Shape5", 0, -240, 120, 1815, 4095);
  // The clear band between the hatched areas, x about 1560 to 8400, stands for the outdoor range
  // the pump runs in. The boxes for the lowest and highest outdoor temperature straddle its two
  // edges.
  x.Hatch(S, "Shape5", 2, 8400, 120, 2055, 3975);
  x.Line(S, "Line13", kNoIndex, 1560, 120, 1560, 4320, kColourBlack, 1);
  x.Line(S, "Line9", kNoIndex, 8400, 120, 8400, 4320, kColourBlack, 1);
  x.Line(S, "Line7", kNoIndex, 3000, 4080, 3000, 120, kHeatPumpGrey, 3);
  x.Line(S, "Line8", kNoIndex, 6840, 3960, 6840, 240, kHeatPumpGrey, 3);
  x.Line(S, "Line5", kNoIndex, 1320, 3720, 8640, 3720, kColourBlack, 5);
  x.Line(S, "Line2", kNoIndex, 4920, 3720, 4920, 960, kColourBlack, 5);
  x.Line(S, "Line3", kNoIndex, 4900, 720, 4800, 960, kColourBlack, 5);
  x.Line(S, "Line4", 0, 4920, 720, 5020, 960, kColourBlack, 5);
  x.Line(S, "Line18", kNoIndex, 1560, 360, 8400, 360, kHeatPumpRed, 3);
  x.Line(S, "Line47", kNoIndex, 1560, 960, 3000, 960, kHeatPumpRed, 3);
  x.Line(S, "Line17", kNoIndex, 3120, 960, 6840, 1440, kHeatPumpRed, 3);
  x.Line(S, "Line46", kNoIndex, 6840, 1440, 8400, 1440, kHeatPumpRed, 3);
  x.Line(S, "Line48", kNoIndex, 1560, 1440, 3000, 1440, kHeatPumpRed, 3);
  x.Line(S, "Line1", kNoIndex, 3000, 1440, 6480, 2040, kHeatPumpRed, 3);
  x.Line(S, "Line45", kNoIndex, 6840, 2040, 8400, 2040, kHeatPumpRed, 3);
  x.Line(S, "brineline", 2, 3000, 2880, 1560, 2880, kHeatPumpBlue, 3);
  x.Line(S, "brineline", 3, 3000, 2880, 6840, 2640, kHeatPumpBlue, 3);
  x.Line(S, "brineline", 4, 8400, 2640, 6720, 2640, kHeatPumpBlue, 3);
  x.Text(S, "Label9", 0, 8040, 240, 1935, 495, "Värmebärar temp för varmvatten generering  [°C]", "5487");
  // The box's top lies 120 above the red line at 360, so its middle, 240 + 255 / 2 = 367.5, falls
  // about on the line. The index is the heat need: 1 radiators, 2 ventilation, 3 hot water.
  x.Value(S, "SysTempHeatCircLow", 3, 2640, 240);
  x.Value(S, "SysTempHeatCircHigh", 3, 6480, 240);
  x.Text(S, "Label9", 1, 3600, 480, 3135, 255, "MediaTemperatur  [°C]", "5417", kPageAlignCentre);
  x.Value(S, "SysTempHeatCircLow", 2, 2640, 840);
  x.Text(S, "Label9", 3, 8040, 1080, 2055, 495, "Värmebärar temp för radiator- värme generering  [°C]", "5486");
  x.Value(S, "SysTempHeatCircLow", 1, 2640, 1320);
  x.Value(S, "SysTempHeatCircHigh", 1, 6480, 1320);
  x.Text(S, "Label9", 4, 8040, 1800, 1935, 615, "Värmebärar temp för värm- ning av ventilationsluft  [°C]", "5488");
  x.Text(S, "Label15", kNoIndex, 120, 1920, 2535, 255, "Lägsta utetemp för drift  [°C]", "5409", kPageAlignCentre);
  x.Value(S, "SysTempHeatCircHigh", 2, 6480, 1920);
  x.Value(S, "OutdoorTempMin", kNoIndex, 1080, 2160);
  x.Value(S, "SysTempBrineHigh", kNoIndex, 6480, 2520);
  x.Text(S, "BrineLabel", 1, 8040, 2520, 2055, 255, "KöldbärarTemp  [°C]", "5401");
  x.Value(S, "SysTempBrineLow", kNoIndex, 2640, 2760);
  x.Text(S, "Label5", kNoIndex, 7620, 3000, 1935, 195, "Högst utetemp för drift  [°C]", "5392", kPageAlignCentre);
  x.Value(S, "OutdoorTempMax", kNoIndex, 7920, 3240);
  x.Text(S, "Label16", kNoIndex, 2400, 3360, 1455, 255, "låg utetemp  [°C]", "5465", kPageAlignCentre);
  x.Text(S, "Label17", kNoIndex, 6120, 3360, 1455, 255, "hög utetemp  [°C]", "5465", kPageAlignCentre);
  x.Value(S, "OutdoorTempLow", kNoIndex, 2640, 3600);
  x.Value(S, "OutdoorTempHigh", kNoIndex, 6480, 3600);
  x.Text(S, "Label14", kNoIndex, 3840, 3840, 2415, 375, "Utetemperatur  [°C]", "5466", kPageAlignCentre);

  // Here brine temperature runs along x and heating-circuit temperature up y, and the four COP
  // boxes stand where the low and high grey lines cross.
  const char* V = kHeatPumpCopBlock;
  // Four hatched bands leave a clear window of about x 2175 to 7800 and y 495 to 3480: the left
  // band ends at -600 + 2775 = 2175 and the top one at -120 + 615 = 495.
  x.Hatch(V, "BrineShape", 0, -600, 360, 2775, 3135);
  x.Hatch(V, "Shape5", 3, -600, -120, 11055, 615);
  x.Hatch(V, "BrineShape", 1, 7800, 360, 3615, 3495);
  x.Hatch(V, "Shape5", 1, 0, 3480, 11055, 1455);
  x.Line(V, "Line10", kNoIndex, 0, 480, 7800, 480, kColourBlack, 1);
  x.Line(V, "Line14", kNoIndex, 7800, 480, 7800, 3840, kColourBlack, 1);
  x.Line(V, "Line6", kNoIndex, 2160, 3480, 0, 3480, kColourBlack, 1);
  x.Line(V, "Line11", kNoIndex, 2280, 1080, 8160, 1080, kHeatPumpGrey, 3);
  x.Line(V, "Line27", kNoIndex, 2160, 2880, 8160, 2880, kHeatPumpGrey, 3);
  x.Line(V, "brineline", 10, 3840, 3840, 3840, 720, kHeatPumpGrey, 3);
  x.Line(V, "brineline", 11, 6720, 3960, 6720, 840, kHeatPumpGrey, 3);
  x.Line(V, "Line28", kNoIndex, 2160, 3600, 2160, 360, kHeatPumpDarkRed, 5);
  x.Line(V, "Line29", kNoIndex, 2140, 120, 2040, 360, kHeatPumpDarkRed, 5);
  x.Line(V, "Line4", 1, 2160, 120, 2260, 360, kHeatPumpDarkRed, 5);
  x.Line(V, "brineline", 7, 2160, 3480, 7920, 3480, kHeatPumpDarkBlue, 5);
  x.Line(V, "brineline", 9, 8160, 3480, 7920, 3360, kHeatPumpDarkBlue, 5);
  x.Line(V, "brineline", 8, 8160, 3480, 7920, 3600, kHeatPumpDarkBlue, 5);
  x.Text(V, "Label36", kNoIndex, 240, 120, 855, 255, "Max temp", "1058", kPageAlignCentre);
  x.Value(V, "HeatCircHighLimit", kNoIndex, 240, 360);
  x.Add("Label", V, "Label4", kNoIndex, 4440, 480, 1575, 495, "Värmefaktorer vid olika tillstånd", "5489", kPageAlignCentre)
      .fontSize = 9.75;
  x.Value(V, "HeatCircHigh", kNoIndex, 1800, 960);
  x.Value(V, "COPBrineLowHeatCircHigh", kNoIndex, 3480, 960);
  x.Value(V, "COPBrineHighHeatCircHigh", kNoIndex, 6360, 960);
  x.Text(V, "Label13", kNoIndex, 1320, 1800, 2175, 255, "Värmebära Temperatur  [°C]", "5485");
  x.Value(V, "HeatCircLow", kNoIndex, 1800, 2760);
  x.Value(V, "COPBrineLowHeatCircLow", kNoIndex, 3480, 2760);
  x.Value(V, "COPBrineHighHeatCircLow", kNoIndex, 6360, 2760);
  // Despite its name this label belongs to the heating circuit: it stands just above the
  // HeatCircLowLimit box, and DrawData captions it by mode together with the other heating-circuit
  // labels.
  x.Text(V, "BrineLabel", 5, 240, 3120, 855, 255, "Min temp", "1057", kPageAlignCentre);
  x.Value(V, "HeatCircLowLimit", kNoIndex, 240, 3360);
  x.Value(V, "BrineLow", kNoIndex, 3480, 3360);
  x.Value(V, "BrineHigh", kNoIndex, 6360, 3360);
  x.Text(V, "BrineLabel", 2, 1560, 3600, 1455, 255, "Min temp", "1057", kPageAlignCentre);
  x.Text(V, "BrineLabel", 4, 7320, 3600, 855, 255, "Max temp", "1058");
  x.Text(V, "BrineLabel", 3, 4335, 3720, 1905, 195, "Köldbärar Temperatur  [°C]", "5401", kPageAlignCentre);
  x.Value(V, "BrineLowLimit", kNoIndex, 1800, 3840);
  x.Value(V, "BrineHighLimit", kNoIndex, 7320, 3840);
  return x.d;
}

}  // namespace

const std::vector<PageFormElement>& PrintPrimEnergyHeatPumpDesign() {
  // Built on the first call and kept until the program ends, so the constructor and BlockPicture
  // work from the same list and references to it stay valid.
  static const std::vector<PageFormElement> design = BuildHeatPumpDesign();
  return design;
}

// Adds the three blocks with their sizes before the controls that lie on them. BlockPicture reads
// the sizes back from the form, while PrintData computes positions from the same height constants,
// so a height must be changed in the constant and not here.
PrintPrimEnergyHeatPump::PrintPrimEnergyHeatPump() : form_("PrintPrimEnergyHeatPump") {
  const struct {
    const char* name;
    double width, height;
  } blocks[] = {{kHeatPumpMajorBlock, kHeatPumpMajorWidth, kHeatPumpMajorHeight},
                {kHeatPumpSysTempBlock, kHeatPumpDiagramWidth, kHeatPumpDiagramHeight},
                {kHeatPumpCopBlock, kHeatPumpDiagramWidth, kHeatPumpDiagramHeight}};
  for (const auto& b : blocks) {
    form_.Add(b.name, "PictureBox");
    form_.LookOf(b.name).width = b.width;
    form_.LookOf(b.name).height = b.height;
  }
  AddPageFormControls(form_, PrintPrimEnergyHeatPumpDesign());
  // The design marks radiators with ventilation; the page marks no work mode of its own.
  form_.SetValue(ControlId("WorkMode", 2), -1);
}

// Made on first use and shared by all callers, who find in it whatever the last fill wrote.
PrintPrimEnergyHeatPump& PrintPrimEnergyHeatPumpForm() {
  static PrintPrimEnergyHeatPump form;
  return form;
}

// Gives each need the priority level at which it is marked, or 0 when it is marked at none. With
// Prior(2, 1) and Prior(1, 3) equal to 1 and nothing else marked, radiators show 2, ventilation 0
// and hot water 1.
std::string HeatPumpPriorityText(const PrimärEnergiUnits& unit) {
  const auto level = [&unit](Integer need) -> Integer {
    // Counting upwards makes the lowest marked level win: a need marked at both 1 and 3 shows 1.
    for (Integer l = 1; l <= 3; ++l)
      if (unit.Prior(l, need) == 1) return l;
    return 0;
  };
  return "Prioritet Radiatorer = " + CStr(level(1)) + ", Ventilationsvärme = " + CStr(level(2)) +
         " och Varmvatten  = " + CStr(level(3));
}

// Takes positions from the design list and contents from the form as it stands, so DrawData has to
// run first for the picture to show a unit's figures.
Picture PrintPrimEnergyHeatPump::BlockPicture(const char* block) const {
  return DrawPageBlock(form_, PrintPrimEnergyHeatPumpDesign(), block, form_.Width(block), form_.Height(block));
}

// Fills the form for one unit and prints nothing. Figures that do not apply are written as empty
// text, since the shared form would otherwise keep the last unit's. The second power figure is
// such a case: it is filled for LimitedPowerType 1, where the limit divided by the factor gives
// the compressor's power, so 12 at factor 3 prints 4 kW. A factor of 0 or below prints 0 kW
// instead of dividing.
void PrintPrimEnergyHeatPump::DrawData(const PrimärEnergiUnits& unit, Integer nr) {
  MapFormLayout& f = form_;
  const auto set = [&f](const char* name, const std::string& text, int index = kNoIndex) {
    f.SetCaption(ControlId(name, index), text);
  };
  set("Identitet", HeatPumpText(kHeatPumpIdentityText) + " " + CStr(nr));
  set("NameX", HeatPumpText(kHeatPumpKindText) + " " + ShownUnitName(unit));
  // Back to the design size before fitting, since the shared form may still hold a size fitted to
  // an earlier unit's name.
  f.SetFontSize("NameX", 18);
  FitPageCaptionFont(f, "NameX", 8);
  // The limit named as the power it limits; given as heat at a heating factor, the compressor's
  // power it comes to beneath it, the power the pump is held to (at a better factor it gives more
  // heat than typed).
  const bool heatAtFactor = unit.LimitedPowerType == 1;
  set("LimetedPowerCap", HeatPumpPowerLimitCaption(heatAtFactor, unit.LimitedPowerTypeData), 0);
  set("LimetedPower", CStr(unit.LimitedPower), 0);
  set("LimetedPowerSort", HeatPumpText(7352));
  set("LimetedPowerCap", HeatPumpText(heatAtFactor ? kHeatPumpCompressorLimitText : 7350), 1);
  set("LimetedPower",
      heatAtFactor ? CStr(unit.LimitedPowerTypeData > 0.0f ? unit.LimitedPower / unit.LimitedPowerTypeData : 0.0f) + " kW"
                   : std::string(),
      1);
  set("UMinDt", CStr(unit.UMinDt));
  set("NoLoEff", CStr(unit.NoLoEff));
  set("OutdoorTempMin", CStr(unit.OutdoorTempMin));
  set("PropertySimple_FuelName", ShownFuelName(unit));
  set("PropertySimple_FuelSort", ShownFuelSort(unit));
  // FuelNr 1, 2 or 3 blanks the label, figure and unit of this row together, while 0 or 4, for
  // example, shows all three.
  const bool energyRow = unit.FuelNr < 1 || unit.FuelNr > 3;
  set("FuelEnergyLabel", energyRow ? HeatPumpText(kHeatPumpEnergyText) : std::string());
  set("PropertySimple_FuelEnergy", energyRow ? CStr(unit.Energy) : std::string());
  set("FuelEnergySort", energyRow ? "[kWh/" + ShownFuelUnit(unit) + "]" : std::string());
  // The price the run costs the unit's bought energy at, not the fuel record's own copy.
  set("PropertySimple_FuelPrice", CStr(unit.Price.Value()));
  set("PropertySimple_FuelPriceSort", "[kr/" + ShownFuelUnit(unit) + "]");
  // The boxes count from 0 and the needs from 1, so box 2 shows DayAcc(3), hot water.
  for (int k = 0; k < 3; ++k)
    f.SetValue(ControlId("DayAcc", k), std::nearbyint(static_cast<double>(unit.DayAcc(static_cast<Integer>(k + 1)))));
  set("Priortext", HeatPumpPriorityText(unit));
  set("SysTempBrineLow", CStr(unit.SysTempBrineLow));
  set("SysTempBrineHigh", CStr(unit.SysTempBrineHigh));
  // These boxes are indexed by the need itself, without the shift the day-accumulation boxes have.
  for (Integer need = 1; need <= 3; ++need) {
    set("SysTempHeatCircLow", CStr(unit.SysTempHeatCircLow(need)), need);
    set("SysTempHeatCircHigh", CStr(unit.SysTempHeatCircHigh(need)), need);
  }
  set("OutdoorTempLow", CStr(unit.OutdoorTempLow));
  set("OutdoorTempHigh", CStr(unit.OutdoorTempHigh));
  set("BrineLow", CStr(unit.BrineLow));
  set("BrineHigh", CStr(unit.BrineHigh));
  set("HeatCircHigh", CStr(unit.HeatCircHigh));
  set("HeatCircLow", CStr(unit.HeatCircLow));
  set("COPBrineLowHeatCircHigh", CStr(unit.COPBrineLowHeatCircHigh));
  set("COPBrineHighHeatCircHigh", CStr(unit.COPBrineHighHeatCircHigh));
  set("COPBrineLowHeatCircLow", CStr(unit.COPBrineLowHeatCircLow));
  set("COPBrineHighHeatCircLow", CStr(unit.COPBrineHighHeatCircLow));
  set("HeatCircHighLimit", CStr(unit.HeatCircHighLimit));
  set("BrineLowLimit", CStr(unit.BrineLowLimit));
  set("BrineHighLimit", CStr(unit.BrineHighLimit));
  set("HeatCircLowLimit", CStr(unit.HeatCircLowLimit));
  set("OutdoorTempMax", CStr(unit.OutdoorTempMax));
  // With a COP that follows the load the heating circuit's rows and window are powers, kW, as the
  // window names them in that mode.
  // A text the language lacks leaves the caption the page was drawn with.
  const auto byMode = [&](const char* name, int index, Integer powerText, Integer temperatureText) {
    const std::string text = HeatPumpText(unit.EfficencyMode != 0 ? powerText : temperatureText);
    if (!text.empty()) set(name, text, index);
  };
  // The temperature texts repeat the tags these labels have in the design (5485, 1058 and 1057),
  // so the two places must change together. The brine axis labels that share 1057 and 1058 are
  // left alone, as the mode concerns the heating circuit.
  byMode("Label13", kNoIndex, 8000, 5485);
  byMode("Label36", kNoIndex, 8001, 1058);
  byMode("BrineLabel", 5, 8002, 1057);
}

void PrintPrimEnergyHeatPump::PrintData(const PrimärEnergiUnits& unit, Integer nr) {
  // Translation comes before the fill so that DrawData has the last word on labels that also carry
  // a tag, such as Label13 and the first LimetedPowerCap.
  TranslateForm(form_, "en");
  DrawData(unit, nr);
  // PrintPictureBox gets these as variables it can write to, so they are set back to 0 before each
  // later call to give all three blocks the same start.
  double w = 0;
  double h = 0;
  PrintPictureBox(BlockPicture(kHeatPumpMajorBlock), kHeatPumpLeftCm, kHeatPumpTopCm, 1, w, h);
  Printer& target = PrintTarget();
  // Twips per centimetre of page height, taken from the print target itself. A page of 16838 twips
  // and 29.7 cm gives about 567, so a block 5670 twips high would take 10 cm and the next would
  // start at 4.5 + 10 + 0.1 = 14.6 cm.
  const double r = std::nearbyint(target.HeightTwips()) / target.ScaleHeight();
  const double second = kHeatPumpTopCm + kHeatPumpMajorHeight / r + kHeatPumpGapCm;
  // Builds on the second position, so a change in the first block's height or in the gap moves
  // both diagrams. There is no page break in between: the three heights and two gaps must fit
  // below 4.5 cm on one page.
  const double third = second + kHeatPumpDiagramHeight / r + kHeatPumpGapCm;
  w = h = 0;
  PrintPictureBox(BlockPicture(kHeatPumpSysTempBlock), kHeatPumpLeftCm, second, 1, w, h);
  w = h = 0;
  PrintPictureBox(BlockPicture(kHeatPumpCopBlock), kHeatPumpLeftCm, third, 1, w, h);
}

}  // namespace qn7
