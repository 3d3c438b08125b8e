/*
 * Supplies the texts of the requirement table and shows the outcome of the check in the result
 * window. The three rows, primary energy, electric power and mean U-value, are read from the owner
 * through RowOf and judged there, so the frame and both help displays work from the same figures.
 * FillForm25_28 writes captions and colours; the MoveInForm functions place a help box at a cell,
 * write its text and colour it by the verdict. Actual values and limits must already be in the
 * owner, since none are calculated here.
 */
#include "regulation/versions/bbr25_28_frame.h"

#include "common/app_state.h"
#include "runtime/format.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/regulation/bbr_class.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "regulation/regulation_texts.h"
#include "regulation/verdict.h"
#include "regulation/versions/bbr25_28.h"
#include "settings/form_translation.h"

namespace qn7 {

// Named rather than anonymous: the folder's sources are compiled as one unit.
namespace bbr25_28_frame_detail {

using namespace bbr25_28_colours;

// Line break inside a caption; the doubled form below leaves an empty line between the paragraphs
// of a table cell.
constexpr const char* kCR = "\r";
constexpr const char* kCRCR = "\r\r";

const std::string kFormulaText =
    "EPpet = ( Energi-uppvärmning * Energibärare-Primärenergifaktor / Geografiska justeringsfaktorer + "
    "Energi_övrigt * Energibärare-Primärenergifaktor ) / A-temp";
// Shared by three table cells. It puts the formula of Get_TillLägg_Area_Effekt into words, so a
// coefficient or limit changed there has to be changed here as well.
const std::string kAreaText =
    "Tillägg får göras med (0,025 + 0,02(Fgeo -1)) * (Atemp - 130) då Atemp är större än 130 m². Om den "
    "geografiska justeringsfaktorn Fgeo är mindre än 1,0 sätts den till 1,0 vid beräkning av installerad "
    "eleffekt.";
const std::string kSmallFlatsEnergyText =
    "Tillägg får göras med 70(qmedel - 0,35) i flerbostadshus där Atemp är 50 m² eller större och som till "
    "övervägande delen (>50 % Atemp) innehåller lägenheter med en boarea om högst 35 m² vardera och qmedel är "
    "uteluftsflödet i temperaturreglerade utrymmen överstiger 0,35 l/s per m². Tillägget kan enbart användas "
    "på grund av krav på ventilation i särskilda utrymmen som badrum, toalett och kök.";
const std::string kSmallFlatsPowerText =
    "Tillägg får göras med (0,022 + 0,02(Fgeo -1)) * (q - 0,35)Atemp i flerbostadshus där Atemp är 50 m² eller "
    "större och som till övervägande delen (>50 % Atemp) innehåller lägenheter med en boarea om högst 35 m² "
    "vardera. Tillägget kan enbart användas då det maximala uteluftsflödet vid DVUT i temperaturreglerade "
    "utrymmen q överstiger 0,35 l/s per m² på grund av krav på ventilation i särskilda utrymmen som badrum, "
    "toalett och kök. Om den geografiska justeringsfaktorn Fgeo är mindre än 1,0 sätts den till 1,0 vid "
    "beräkning av installerad eleffekt.";
const std::string kVersion26FlowCap = " Max 0.6l/s.m2 kan tillgodoräknas";
// Describes the premises branch of Get_TillLägg_Flöde_Energi. With the flow counted up to 1.00 the
// addition is at most 70 * 0.65 = 45.5 kWh/m².
const std::string kPremisesEnergyText =
    "Tillägg får göras med 70 * (qmedel - 0,35) då uteluftsflödet i temperaturreglerade utrymmen av utökade "
    "hygieniska skäl är större än 0,35 l/s per m², där qmedel är det genomsnittliga specifika uteluftsflödet "
    "under uppvärmningssäsongen och får högst tillgodoräknas upp till 1,00 l/s per m²";
const std::string kPremisesPowerText =
    "Tillägg får göras med (0,022 + 0,02(Fgeo -1)) * (q - 0,35)Atemp då uteluftsflödet av utökade "
    "kontinuerliga hygieniska skäl är större än 0,35 l/s per m² i temperaturreglerade utrymmen. Där q är det "
    "maximala specifika uteluftsflödet vid DVUT. Om den geografiska justeringsfaktorn Fgeo är mindre än 1,0 "
    "sätts den till 1,0 vid beräkning av installerad eleffekt.";
const std::string kTightnessText =
    "Byggnadens klimatskärm ska vara så tät att kraven på byggnadens primärenergital och installerad eleffekt "
    "för uppvärmning uppfylls.";
// The same numbers stand in GetMaxInstalleradEffekt; neither is derived from the other.
const std::string kPowerBase = "4,5 + 1,7 * (Fgeo - 1)";
const std::string kNone = "Inget krav";

const char* const kHelpBox = "BBRShowHelp";
const char* const kHelpLabel = "BBR_ShowHelp_Text";

// What a row shows and how it is judged: the same figures in the frame and in both help boxes.
struct Row {
  Single value;
  Single limit;
  Verdict verdict;
};

Row RowOf(const BBR_Class& c, Integer index) {
  Row r{};
  // Met is only a placeholder in each case, as Judge sets the verdict after the switch. An index
  // other than 0 or 1 lands on the mean U-value, so callers check the range themselves.
  switch (index) {
    case 0: r = {c.SpecifikEnergi_ÄrVärde, c.SpecifikEnergi_Max, Verdict::Met}; break;
    // The judged power is the check's (the heat supply's power, or the user's own figure).
    case 1: r = {c.Effekt_ÄrVärde, c.Effekt_MaxInstallerad, Verdict::Met}; break;
    default: r = {c.UM_Ärvärde, c.UM_Max, Verdict::Met}; break;
  }
  // Judged afresh from value and limit; the verdict flags that Calc stores in the owner are not
  // read. A change in how figures are compared has to be made in both places.
  r.verdict = Judge(r.value, r.limit);
  return r;
}

// Mean U-values lie well below 1 and need three decimals to be told apart; energy and power are
// shown with one.
const char* PatternOf(Integer index) { return index == 2 ? "0.000" : "0.0"; }

std::string LimitCaption(const Row& r, Integer index) {
  // Tested before the verdict, so that 9999 reads "Inget krav" whatever Judge made of it.
  // Otherwise a limit of 99 in row 0 is written with one decimal and 0.4 in row 2 with three.
  if (r.limit == kNoRequirement) return kNone;
  if (r.verdict == Verdict::NoVerdict) return "-";
  return Format(r.limit, PatternOf(index));
}

// Steps every help display starts with: the box at the row, green, shown when help boxes are on.
void OpenHelp(FormAccess& w, const ControlId& anchor) {
  FormLayout& layout = LayoutOf(w);
  layout.SetLeft(kHelpBox, 0);
  // Only the vertical place follows the cell; the left edge is fixed at 0.
  layout.SetTop(kHelpBox, layout.Top(anchor));
  // Clears the red that an earlier help display may have left. ShowHelp only changes the colour to
  // red, never back, so OpenHelp has to run before it.
  w.SetBackColor(kHelpBox, kRowMet);
  w.SetBackColor(kHelpLabel, kRowMet);
  layout.SetForeColor(kHelpLabel, kHelpText);
  layout.SetAlignment(kHelpLabel, kAlignLeft);
  w.SetVisible(kHelpBox, appState().HelpBoxSwitches[1]);
}

// Writes the help text; a judged row gets its verdict line, and red when it is not met.
void ShowHelp(FormAccess& w, std::string text, Verdict verdict) {
  // NoVerdict matches neither branch: the text gets no verdict line and the box keeps the colour
  // from OpenHelp.
  if (verdict == Verdict::Met) {
    text += "\rUPPFYLLER BBR KRAV!";
  } else if (verdict == Verdict::NotMet) {
    text += "\rUPPFYLLER EJ BBR KRAV!";
    w.SetBackColor(kHelpBox, kRowNotMet);
    w.SetBackColor(kHelpLabel, kRowNotMet);
  }
  w.SetCaption(kHelpLabel, text);
}

// No verdict line where the frame shows no limit: no requirement, or a marker.
Verdict HelpVerdict(const Row& r) {
  // Applies to the help text only. The frame colours its cells by the row's own verdict, also
  // where there is no requirement.
  return r.limit == kNoRequirement ? Verdict::NoVerdict : r.verdict;
}

}  // namespace bbr25_28_frame_detail

using namespace bbr25_28_frame_detail;

// Row 1 holds the headings, row 2 the units and rows 3 to 7 the building categories. Column 0
// names the category; columns 1 to 4 are energy, power, mean U-value and air leakage.
std::string BBR25_28TableCell(Integer version, int row, int column) {
  if (row < 1 || row > 7 || column < 0 || column > 4) Raise(Err::SubscriptOutOfRange);
  // Built once, at the first call, from the strings above, which must have been constructed by
  // then. The empty first row lets the row number serve as the index. Wrapping kCRCR in
  // std::string is what makes + join the texts, since two character pointers cannot be added.
  static const std::string kCells[8][5] = {
      {},
      {"", "Energiprestanda uttryckt som primärenergital (EPpet)", "Installerad eleffekt för uppvärmning    ",
       "Genomsnittlig värmegenomgångskoefficient (Um)   ",
       "Klimatskärmens genomsnittliga luftläckage vid 50 Pa tryckskillnad"},
      {"", "[kWh/m² Atemp och år]", "[kW]", "[W/m² K]", "[l/s m²]"},
      {"Småhus", "90" + std::string(kCRCR) + kFormulaText, kPowerBase + kCRCR + kAreaText, "0,4", kTightnessText},
      {"Småhus där Atemp är mindre än 50 m²", kNone, kNone, "0,33", "0,6"},
      {"Flerbostadshus", "85" + std::string(kCRCR) + kSmallFlatsEnergyText + kCRCR + kFormulaText,
       kPowerBase + kCRCR + kAreaText + kCRCR + kSmallFlatsPowerText, "0,4", kTightnessText},
      {"Lokaler", "80" + std::string(kCRCR) + kPremisesEnergyText + kCRCR + kFormulaText,
       kPowerBase + kCRCR + kAreaText + " (3)" + kCRCR + kPremisesPowerText, "0,6", kTightnessText},
      // The mean U-value the check applies to small premises.
      {"Lokal där Atemp är mindre än 50 m²", kNone, kNone, "0,4", "0,6"},
  };
  // A copy, because the table is shared by all versions while text may be appended for one of
  // them.
  std::string cell = kCells[row][column];
  if (version == 26 && row == 5 && column == 2) cell += kVersion26FlowCap;
  return cell;
}

void BBR25_28::SetBBRTable() {
  // Each object holds its own 35 texts, so BBRTEXT needs no further look at the version. Row 0 of
  // table_ stays empty.
  for (int row = 1; row <= 7; ++row)
    for (int column = 0; column <= 4; ++column)
      table_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = BBR25_28TableCell(Version, row, column);
}

void FillForm25_28(BBR_Class& c, FormAccess& w) {
  // The fixed captions are written at each fill too, since the same window may last have been
  // filled by another version with other headings.
  w.SetCaption(ControlId("BBR_Variable", 0), CaptionByLanguage("PE tal [kWh/m²]", "Primary energy [kWh/m²]"));
  w.SetCaption(ControlId("BBR_Variable", 1), CaptionByLanguage("Eleffekt [kW]", "Electrical power [kW]"));
  w.SetCaption(ControlId("BBR_Variable", 2), "Um [W/m²·°C]");
  w.SetCaption("BBR_ZON_Head", CaptionByLanguage("Geo.faktor:", "Geo. factor:"));
  w.SetCaption("BBR_StorCheck", "normal");
  w.SetVisible("BBR_ElCheck", false);

  w.SetCaption("BBR_Version", c.VersionsNamn());
  // The size mark is shown or hidden, not ticked: normal size shows it, small size hides it.
  w.SetVisible("BBR_StorCheck", c.NormalStorlek == 1);
  w.SetCaption("BBR_Byggnad", RegulationText(c.ByggnadsNamnet()));
  w.SetCaption("BBR_ZON", c.GeographicFactorText());

  // Set only by a judged row that is not met. A row without a verdict gets its own cell colour but
  // does not turn the frame.
  bool someNotMet = false;
  for (Integer i = 0; i <= 2; ++i) {
    const Row r = RowOf(c, i);
    w.SetCaption(ControlId("BBR_Simulated", i), Format(r.value, PatternOf(i)));
    w.SetCaption(ControlId("BBR_Demand", i), LimitCaption(r, i));
    std::int32_t colour = kRowMet;
    if (r.verdict == Verdict::NotMet) {
      colour = kRowNotMet;
      someNotMet = true;
    } else if (r.verdict == Verdict::NoVerdict) {
      colour = kRowNoVerdict;
    }
    w.SetBackColor(ControlId("BBR_Simulated", i), colour);
    // The verdict is the cell's colour here; a text colour that another version's fill left behind
    // could be that very colour and hide the value.
    const std::int32_t text = r.verdict == Verdict::NoVerdict ? kValueOnMarker : kValueOnVerdict;
    LayoutOf(w).SetForeColor(ControlId("BBR_Simulated", i), text);
  }

  // One row not met is enough to give the whole frame and the limit cells their not-met colours.
  const std::int32_t frame = someNotMet ? kFrameNotMet : kFrameMet;
  const std::int32_t light = someNotMet ? kFrameLightNotMet : kFrameLightMet;
  for (const char* name : {"BBR_Frame", "BBR_StorCheck", "BBR_ElCheck"}) w.SetBackColor(name, frame);
  // Holds only until a help display is opened, as OpenHelp paints the box anew.
  w.SetBackColor(kHelpBox, light);
  for (int i = 0; i <= 2; ++i) w.SetBackColor(ControlId("BBR_Demand", i), light);
}

void MoveInForm_Actual25_28(BBR_Class& c, FormAccess& w, Integer Index) {
  OpenHelp(w, ControlId("BBR_Simulated", Index));
  // RowOf would answer any other index with the mean U-value, so the work stops here. The box has
  // been placed by then but keeps its earlier text.
  if (Index < 0 || Index > 2) return;
  const Row r = RowOf(c, Index);
  std::string text;
  switch (Index) {
    case 0:
      text = "PE tal är = ";
      text += Format(r.value, "0.00");
      text += " kWh / m²";
      break;
    case 1:
      // Only an exact 0 takes this text; a small power such as 0.04 is written out as a figure.
      // ShowHelp still adds the verdict line when the row has one.
      if (r.value == 0.0f) {
        text = "Ingen installerad eleffekt\rför uppvärmning!";
      } else {
        text = "Max effektbehov är ";
        text += Format(r.value, "0.00");
        text += "kW";
      }
      break;
    default:
      text = "Byggnadens\rmedel uvärde = ";
      text += Format(r.value, "0.000");
      text += " W/m²,°C";
      break;
  }
  ShowHelp(w, text, HelpVerdict(r));
}

void MoveInForm_Demand25_28(BBR_Class& c, FormAccess& w, Integer Index) {
  OpenHelp(w, ControlId("BBR_Demand", Index));
  // Besides keeping RowOf to its three rows, this guards kHeads, which has just three entries.
  if (Index < 0 || Index > 2) return;
  const Row r = RowOf(c, Index);
  static const char* const kHeads[3] = {"Max Primärenergital", "Max installerad effekt", "Byggnadens medel uvärde"};
  std::string text = kHeads[Index];
  text += kCR;
  // Without a usable limit the caption of the frame is repeated, "Inget krav" or "-", so that
  // neither 9999 nor an unjudged limit appears as a permitted figure.
  if (r.limit == kNoRequirement || r.verdict == Verdict::NoVerdict) {
    text += LimitCaption(r, Index);
  } else {
    switch (Index) {
      case 0: text += "får vara " + Format(r.limit, "0.0") + " kWh / m²"; break;
      case 1: text += "får vara " + Format(r.limit, "0.00") + "kW"; break;
      default: text += "får vara max " + Format(r.limit, "0.0") + " W/m²,°C"; break;
    }
  }
  ShowHelp(w, text, HelpVerdict(r));
}

// Owner() is evaluated before the call, so an object without an owner raises error 91 before the
// window is touched. The same holds for the two methods below.
void BBR25_28::FillForm(FormAccess& window) { FillForm25_28(Owner(), window); }
void BBR25_28::MoveInForm_Actual(FormAccess& window, Integer Index) { MoveInForm_Actual25_28(Owner(), window, Index); }
void BBR25_28::MoveInForm_Demand(FormAccess& window, Integer Index) { MoveInForm_Demand25_28(Owner(), window, Index); }

}  // namespace qn7
