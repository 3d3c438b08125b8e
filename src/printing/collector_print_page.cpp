/*
 * Builds the collector page as a form of labels plus two drawn views, fills it from one unit and
 * prints the pieces as separate pictures. The static design list drives everything: the
 * constructor makes the form's controls from it, and the drawing calls read it again together with
 * the form's current captions. DrawData must therefore run before the panel or the views are taken
 * as pictures, and PrintData keeps that order. PrintCollectorPage wraps the whole in one printer
 * document.
 */
#include "printing/collector_print_page.h"

#include <array>
#include <exception>
#include <string>

#include "calc/collector_test_table.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_catalogue.h"
#include "model/shading/shading_factor_data.h"
#include "model/supply/collector_views.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/picture_print.h"
#include "printing/print_target.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kCollectorTitleText = 5440;
constexpr Integer kCollectorUnitText = 5378;
constexpr Integer kCollectorPrintFailedText = 9542;
constexpr Integer kCollectorPrintTitleText = 7042;
constexpr Integer kCollectorDegreesText = 9233;
constexpr char kCollectorFormName[] = "PrintPrimEnergySolar";
constexpr char kCollectorPlanBlock[] = "Picture2";
constexpr char kCollectorSideBlock[] = "Picture3";
// The catalogue's row of the collector parameters; the seventh is never shown.
constexpr Integer kCollectorCatalogueRow = 5;
constexpr int kCollectorParameters = 7;
// An inch is 1440 twips and 2.54 cm, so a centimetre is about 566.93 twips.
constexpr double kCollectorTwipsPerCm = 1440.0 / 2.54;
constexpr double kCollectorFrameClearanceCm = 0.1;

// One line of the output table: its top in panel twips, the Swedish design caption, the language
// text number kept as the control's tag, and the unit shown after the figure.
struct CollectorResultRow {
  double top;
  const char* caption;
  const char* tag;
  const char* unit;
};
// The computed figures in the order the year table gives them.
constexpr std::array<CollectorResultRow, 10> kCollectorResultRows = {{
    {5040, "Max dagsmedelinsttrålning mot enhet", "5411", "[W/m²]"},
    {5280, " lnstrålning för hela solfångarenytan", "5372", "[kW]"},
    {5520, "Max insamlad instrålning", "5412", "[W/m²]"},
    {5760, "Max instrålning minus värmeläckage", "5413", "[W/m²]"},
    {6120, "Möjlig total instrålning energi", "5423", "[kWh/m²]"},
    {6360, "Möjlig infångad energi för solfångaren", "5421", "[kWh/m²]"},
    {6600, "Möjlig infångad energi minus läckage", "5422", "[kWh/m²]"},
    {6840, "Som ovan för hela solfångaren", "2999", "[MWh]"},
    {7200, "Nettoenergi för aktuell byggnad", "5426", "[kWh/m²]"},
    {7440, "Infångad nettoenergi för aktuell byggnad", "5394", "[MWh]"},
}};
// The row titles stand right-aligned between the side view and the value column.
constexpr double kCollectorResultTitleLeft = 5580;
// Ends at 5580 + 2640 = 8220, which leaves 60 twips before the value column at 8280.
constexpr double kCollectorResultTitleWidth = 2640;
constexpr double kCollectorResultTitlePoints = 7;

std::string CollectorText(Integer n) { return popt().Language().Strings(n); }

// Positions are relative to the block that owns the control: panel labels count from the panel's
// corner, the compass and side names from the corner of their own view.
std::vector<PageFormElement> BuildCollectorDesign() {
  std::vector<PageFormElement> d;
  const auto add = [&](const char* block, std::string name, int index, double l, double t, double w, double h,
                       std::string caption, std::string tag, int align = kPageAlignLeft) -> PageFormElement& {
    // The returned reference points into the growing vector and may dangle after the next add, so
    // callers use it within the same statement, as for the font size of NameX.
    return d.emplace_back(MakePageElement("Label", block, std::move(name), index, l, t, w, h, std::move(caption),
                                          std::move(tag), align));
  };
  const char* P = kCollectorPanelBlock;
  add(P, "Label1", kNoIndex, 360, 120, 1695, 255, "Enhetsidentitet:", "7337", kPageAlignRight);
  add(P, "Identitet", kNoIndex, 2280, 120, 7695, 255, "enhet", "");
  add(P, "NameX", kNoIndex, 360, 360, 9495, 735, "Solfångare", "").fontSize = 18;
  add(P, "Label8", kNoIndex, 360, 840, 4815, 255, "Solfångaryta", "5441", kPageAlignRight);
  add(P, "SolarArea", kNoIndex, 5280, 840, 1215, 255, "", "", kPageAlignCentre);
  add(P, "SolarareaSort", 1, 6600, 840, 3300, 255, "[m²]", "");
  add(P, "Label10", 0, 360, 1200, 4815, 255, "Riktning (vädersträck)", "5435", kPageAlignRight);
  add(P, "RiktningDegree", kNoIndex, 5280, 1200, 1215, 255, "", "", kPageAlignCentre);
  add(P, "Label10", 2, 6600, 1200, 3300, 255, "[grader]", std::to_string(kCollectorDegreesText));
  add(P, "Label10", 1, 360, 1560, 4815, 255, "Höjdvinkel", "5393", kPageAlignRight);
  add(P, "InclinationDegree", kNoIndex, 5280, 1560, 1215, 255, "", "", kPageAlignCentre);
  add(P, "Label10", 3, 6600, 1560, 3300, 255, "[grader]", std::to_string(kCollectorDegreesText));
  // Rows stand 360 twips apart: parameter 1 at 1920, parameter 7 at 4080. The last ends at 4365,
  // just above the Solartext heading at 4440.
  for (int i = 1; i <= kCollectorParameters; ++i) {
    const double top = 1920 + (i - 1) * 360.0;
    add(P, "DetailDataLabel", i, 360, top, 4815, 285, "", "", kPageAlignRight);
    add(P, "DetailDataText", i, 5280, top, 1215, 285, "", "", kPageAlignCentre);
    add(P, "DetailDataSort", i, 6600, top, 3300, 285, "", "");
  }
  add(P, "Label22", kNoIndex, 8280, 4560, 975, 495, "Beräknad utdata", "5354", kPageAlignCentre);
  // The index n ties title, figure and unit together, and DrawData writes figure n into TestRes n.
  // A reordered table would put figures beside the wrong titles.
  for (int n = 0; n < static_cast<int>(kCollectorResultRows.size()); ++n) {
    const CollectorResultRow& r = kCollectorResultRows[static_cast<std::size_t>(n)];
    add(P, "TestResLabel", n, kCollectorResultTitleLeft, r.top, kCollectorResultTitleWidth, 255, r.caption, r.tag,
        kPageAlignRight)
        .fontSize = kCollectorResultTitlePoints;
    add(P, "TestRes", n, 8280, r.top, 975, 255, "", "", kPageAlignCentre);
    add(P, "TestResSort", n, 9360, r.top, 975, 255, r.unit, "");
  }
  add(P, "Solartext", kNoIndex, 360, 4440, 3495, 375, "Solfångare", "5440", kPageAlignCentre).fontSize = 18;
  // The views end at 4920 + 2415 = 7335, so their titles at 7440 stand 105 twips below them.
  add(P, "Label23", kNoIndex, kCollectorPlanLeft, 7440, kCollectorPlanWidth, 255, "vy från ovan", "5483",
      kPageAlignCentre);
  add(P, "Label24", kNoIndex, kCollectorSideLeft, 7440, kCollectorSideWidth, 255, "vy från sidan", "5480",
      kPageAlignCentre);
  add(P, "Sheild", 0, 480, 8280, 4575, 375, "", "");
  add(P, "Sheild", 1, 480, 8640, 9495, 375, "", "");
  add(kCollectorPlanBlock, "Label25", kNoIndex, 120, 120, 975, 255, "Norr", "617");
  add(kCollectorPlanBlock, "Label26", kNoIndex, 120, 1680, 975, 255, "Söder", "620");
  add(kCollectorSideBlock, "FrontT", kNoIndex, 0, 1320, 975, 255, "", "", kPageAlignCentre);
  // The right-hand label ends at 1440 + 975 = 2415, flush with the side view's right edge.
  add(kCollectorSideBlock, "BackT", kNoIndex, 1440, 1320, 975, 255, "", "", kPageAlignCentre);
  return d;
}

// The unit's collector parameters 1..7 as the catalogue's collector row numbers them.
Single CollectorParameter(const PrimärEnergiUnits& unit, int i) {
  // The order has to follow the catalogue row, because names and units are fetched there by the
  // same number i. Numbers outside 1..6 fall to SolarOptimation.
  switch (i) {
    case 1: return unit.OutdoorTempMin;
    case 2: return unit.SolarEfficiencyDiffuse;
    case 3: return unit.SolarEfficiencyDirect;
    case 4: return unit.SolarMediaTemp;
    case 5: return unit.SolarUValue;
    case 6: return unit.SolarMediaMass;
    default: return unit.SolarOptimation;
  }
}

// The pointer refers to a shared horizon that the caller does not own; null stands for no horizon,
// which is also the answer to an unknown choice.
const ShadingFactor* CollectorShading(Integer useHorisont) {
  if (useHorisont == 1) return &BuildingHorizon();
  if (useHorisont == 2) return &CollectorHorizon();
  return nullptr;
}

}  // namespace

// Built once on the first call and then shared by reference, so the form and the later drawing
// work from the same list.
const std::vector<PageFormElement>& PrintPrimEnergySolarDesign() {
  static const std::vector<PageFormElement> design = BuildCollectorDesign();
  return design;
}

// Both canvases take their sizes from the constants that also size their boxes on the form, so a
// view's drawing and its place in the panel stay in step.
PrintPrimEnergySolar::PrintPrimEnergySolar()
    : form_(kCollectorFormName),
      plan_(kCollectorPlanWidth, kCollectorViewHeight),
      side_(kCollectorSideWidth, kCollectorViewHeight) {
  const struct {
    const char* name;
    double left, top, width, height;
  } boxes[] = {{kCollectorPanelBlock, 0, 0, kCollectorPanelWidth, kCollectorPanelHeight},
               {kCollectorPlanBlock, kCollectorPlanLeft, kCollectorViewTop, kCollectorPlanWidth, kCollectorViewHeight},
               {kCollectorSideBlock, kCollectorSideLeft, kCollectorViewTop, kCollectorSideWidth, kCollectorViewHeight}};
  // The three boxes are placed before the labels that name them as their block.
  for (const auto& b : boxes) {
    form_.Add(b.name, "PictureBox");
    MapFormLayout::Look& look = form_.LookOf(b.name);
    look.left = b.left;
    look.top = b.top;
    look.width = b.width;
    look.height = b.height;
  }
  AddPageFormControls(form_, PrintPrimEnergySolarDesign());
}

// Drawn afresh from the form at each call, so it shows the captions as they stand then and none
// from a later DrawData.
Picture PrintPrimEnergySolar::Solarcollector() const {
  return DrawPageBlock(form_, PrintPrimEnergySolarDesign(), kCollectorPanelBlock, kCollectorPanelWidth,
                       kCollectorPanelHeight);
}

// Codes other than 1 and 2 give the text for no shading, but DrawData asks for 0, 1 and 2 only and
// keeps the old lines for the rest.
std::string CollectorShadingText(Integer useHorisont) {
  if (useHorisont == 1) return "Samma horisontavskärmning som för byggnad";
  if (useHorisont == 2) return "Egen angiven horisontavskärmning";
  return "Ingen horisontavskärmning";
}

// Empty when no horizon applies. In working mode 1 the angle itself is given, so a top angle of 15
// reads "Horisontal avskärmning är 15 grader"; an absent part 0 counts as 0. In other modes the
// line refers to the printout of the building's or the collector's horizon.
std::string CollectorShadingDetail(Integer useHorisont) {
  const ShadingFactor* horizon = CollectorShading(useHorisont);
  if (horizon == nullptr) return {};
  if (horizon->WorkingMode == 1) {
    const auto& part = horizon->Part(0);
    return "Horisontal avskärmning är " + CStr(part ? part->TopAngleHigh : 0.0f) + " grader";
  }
  return useHorisont == 1 ? "Se data för avskärming under utskrift av Horisontavskärmning för byggnad"
                          : "Se data för avskärming under utskrift av Horisontavskärmning för solfångare";
}

// Fills captions first and draws the views' labels last. The page may be filled again for another
// unit, since each caption set here replaces the earlier one.
void PrintPrimEnergySolar::DrawData(const PrimärEnergiUnits& unit, Integer unitNr) {
  MapFormLayout& f = form_;
  std::array<std::string, 10> figures;
  // The array's ten places match the ten result rows; figure 0 belongs to the title at 5040 and
  // figure 9 to the one at 7440.
  FillCollectorYearTable(unit, figures);
  Single direction = static_cast<Single>(unit.SolarDirection);
  std::string front;
  std::string back;
  // The call also hands back the names for the side view's two ends, which go into FrontT and
  // BackT before that view's labels are drawn.
  DrawCollectorDirection(plan_, direction, front, back);
  f.SetCaption("FrontT", front);
  f.SetCaption("BackT", back);
  Single tilt = static_cast<Single>(unit.SolarInClin);
  DrawCollectorTilt(side_, tilt);
  f.SetCaption("Identitet", CollectorText(kCollectorUnitText) + " " + CStr(unitNr));
  f.SetCaption("NameX", CollectorText(kCollectorTitleText) + " " + ShownUnitName(unit));
  // Back to the design size before fitting, so a size chosen for an earlier, longer name is not
  // carried over to this one.
  f.SetFontSize("NameX", 18);
  FitPageCaptionFont(f, "NameX", 8);
  f.SetCaption("RiktningDegree", CStr(unit.SolarDirection));
  f.SetCaption("InclinationDegree", CStr(unit.SolarInClin));
  f.SetCaption("SolarArea", CStr(unit.SolarArea));
  for (int n = 0; n < static_cast<int>(figures.size()); ++n)
    f.SetCaption(ControlId("TestRes", n), figures[static_cast<std::size_t>(n)]);
  // A catalogue without the collector row leaves the parameters' names and units empty.
  const PrimEnergyDataUnitBlockUnit* row = nullptr;
  // A RuntimeError here is taken as "no such row" and the parameter values still print; an
  // exception of another type reaches the caller.
  try {
    row = &HeatCatalogue().COPs.Unit(kCollectorCatalogueRow);
  } catch (const RuntimeError&) {
    row = nullptr;
  }
  for (int i = 1; i <= kCollectorParameters; ++i) {
    f.SetCaption(ControlId("DetailDataLabel", i), row != nullptr ? row->PreText(i) : std::string());
    f.SetCaption(ControlId("DetailDataSort", i), row != nullptr ? row->Sort(i) : std::string());
    f.SetCaption(ControlId("DetailDataText", i), CStr(CollectorParameter(unit, i)));
    // Parameter 7 gets its captions like the others and is then hidden in all three cells, so i =
    // 6 is the last visible row.
    const bool shown = i < kCollectorParameters;
    for (const char* cell : {"DetailDataLabel", "DetailDataText", "DetailDataSort"})
      f.SetVisible(ControlId(cell, i), shown);
  }
  switch (unit.UseHorisont) {
    case 0:
    case 1:
    case 2:
      f.SetCaption(ControlId("Sheild", 0), CollectorShadingText(unit.UseHorisont));
      f.SetCaption(ControlId("Sheild", 1), CollectorShadingDetail(unit.UseHorisont));
      break;
    default: break;  // another choice leaves the lines as they were
  }
  // The labels go onto the canvases after the views are drawn, so they lie on top of the lines,
  // and after the captions are set, since the text comes from the form.
  DrawPageControls(plan_, f, PrintPrimEnergySolarDesign(), kCollectorPlanBlock);
  DrawPageControls(side_, f, PrintPrimEnergySolarDesign(), kCollectorSideBlock);
}

void PrintPrimEnergySolar::PrintData(const PrimärEnergiUnits& unit, Integer unitNr, Single xPlace) {
  // Translation comes before the data, so the captions DrawData writes are the last ones set.
  TranslateForm(form_, "en");
  DrawData(unit, unitNr);
  const double top = xPlace;
  // Through the result printing service when one is installed, else straight onto the target.
  const auto print = [](const Picture& picture, double x, double y) {
    // With a link installed the picture goes to it alone. The fallback hands back the printed size
    // in w and h, which is not needed here.
    if (const auto& link = resultOutputLinks().PrintPictureBox) {
      link(picture, x, y, 1, 0, 0);
      return;
    }
    double w = 0;
    double h = 0;
    PrintPictureBox(picture, x, y, 1, w, h);
  };
  // The panel is wider than the room right of 1.6 cm: its empty right strip is left off 1 mm
  // short of the printable area's edge, so that its white ground leaves the page frame's line
  // there whole.
  Picture panel = Solarcollector();
  // With Max_X 19.5 the room is (19.5 - 0.1 - 1.6) * 566.93, about 10091 twips, less than the
  // panel's 10335, so the panel is cut. With Max_X 20 it is about 10375 and the panel stays whole.
  // A room of zero or less also leaves it uncut.
  const double room = (popt().prints().Max_X - kCollectorFrameClearanceCm - kCollectorPageLeftCm) * kCollectorTwipsPerCm;
  if (panel.drawing && room > 0 && room < panel.widthTwips) {
    // The page is copied and only its width changed, so the picture is cropped rather than scaled
    // and its labels keep their places under the views.
    CanvasPage page = *panel.drawing;
    page.widthTwips = room;
    panel = Picture::FromDrawing(std::move(page));
  }
  // The panel has to be printed before the views, because its ground would cover them if it came
  // later.
  print(panel, kCollectorPageLeftCm, top);
  // The views' places within the panel turn into page centimetres by the surface's own ratio.
  Printer& target = PrintTarget();
  // Twips per scale unit of the target. On a surface scaled in centimetres perX is about 566.93,
  // so the plan view lands at 1.6 + 360 / 566.93, about 2.24 cm, and its top at 5 + 4920 / 566.93,
  // about 13.68 cm.
  const double perX = target.WidthTwips() / target.ScaleWidth();
  const double perY = target.HeightTwips() / target.ScaleHeight();
  print(plan_.Snapshot(), kCollectorPageLeftCm + kCollectorPlanLeft / perX, top + kCollectorViewTop / perY);
  print(side_.Snapshot(), kCollectorPageLeftCm + kCollectorSideLeft / perX, top + kCollectorViewTop / perY);
}

// An empty picture prints nothing. When the printing service is installed it takes the picture and
// `printer` is not used.
void PrintPictureBoxAt(Printer& printer, const Picture& picture, double xCm, double yCm) {
  if (picture.IsEmpty()) return;
  if (const auto& print = resultOutputLinks().PrintPictureBox) {
    print(picture, xCm, yCm, 1, 0, 0);
    return;
  }
  // The centimetres are turned into the printer's user units and added to the scale's origin,
  // which need not be 0: with millimetre units and ScaleLeft 10, 1.6 cm becomes 10 + 16 = 26.
  printer.PaintPicture(picture, printer.ScaleLeft() + printer.ScaleX(xCm, scale_mode::Centimetres, scale_mode::User),
                       printer.ScaleTop() + printer.ScaleY(yCm, scale_mode::Centimetres, scale_mode::User));
}

void PrintCollectorPage(const PrimärEnergiUnits& unit, Integer unitNr) {
  const ResultOutputLinks& links = resultOutputLinks();
  // Both services are checked before the printer is touched, so no document is begun that would
  // lack its frame.
  if (!links.PreparePrinter || !links.PrintBlankett) return;
  Printer& printer = CurrentPrinter();
  // The printer is fetched outside the try block because the handler needs it to abandon the
  // document. EndDoc stands inside, so a failure while ending the job is reported as well.
  try {
    PrintPrimEnergySolar page;
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    links.PrintBlankett(CollectorText(kCollectorTitleText), 1, "", 0);
    page.PrintData(unit, unitNr, static_cast<Single>(kCollectorPageTopCm));
    printer.EndDoc();
  } catch (const std::exception& e) {
    // The unfinished document is dropped before the message box, which would otherwise hold it
    // open until the user answers.
    printer.KillDoc();
    MsgBox(CollectorText(kCollectorPrintFailedText) + e.what(), vbExclamation, CollectorText(kCollectorPrintTitleText));
  }
}

}  // namespace qn7
