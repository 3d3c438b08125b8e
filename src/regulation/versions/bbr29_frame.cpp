/*
 * Supplies the Swedish requirement texts and paints the result window's regulation frame and its
 * help box. FillForm writes names, limits and values, judges three rows and colours the frame by
 * the joint outcome; the two MoveInForm methods open the help box for one row and judge that row
 * again. The limits come from the owning BBR_Class as its last check left them, while the electric
 * power and the mean U-value are fetched anew on each call. Captions, backgrounds and visibility
 * go through the FormAccess, text colours and positions through its FormLayout.
 */
#include "regulation/versions/bbr29_frame.h"

#include <cstdint>

#include "calc/mean_u_value.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "regulation/regulation_texts.h"
#include "regulation/verdict.h"
#include "regulation/versions/bbr29.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace bbr29_frame_detail {

// An empty line between the paragraphs of one table cell. The strings here are built at program
// start and copied by the BBR29 constructor, so a BBR29 must not be created by a static
// initialiser in another file, where the order of construction is not fixed.
const std::string kCrCr = "\r\r";

const std::string kTextE =
    "EPpet = ( Energi-uppvärmning * Energibärare-Viktningsfaktor / Geografiska justeringsfaktorer + "
    "Energi_övrigt * Energibärare-Viktningsfaktor ) / A-temp";
const std::string kTextA =
    "Tillägg får göras med (0,025 + 0,02(Fgeo -1)) * (Atemp - 130) då Atemp är större än 130 m². Om den "
    "geografiska justeringsfaktorn Fgeo är mindre än 1,0 sätts den till 1,0 vid beräkning av installerad "
    "eleffekt.";
// Has to follow kTextA, because strings in one file are constructed in the order they are written.
const std::string kTextA3 = kTextA + " (3)";
const std::string kTextB =
    "Tillägg får göras med 70(qmedel - 0,35) i flerbostadshus där Atemp är 50 m² eller större och som till "
    "övervägande delen (>50 % Atemp) innehåller lägenheter med en boarea om högst 35 m² vardera och qmedel är "
    "uteluftsflödet i temperaturreglerade utrymmen överstiger 0,35 l/s per m². Tillägget kan enbart användas på "
    "grund av krav på ventilation i särskilda utrymmen som badrum, toalett och kök.";
const std::string kTextC =
    "Tillägg får göras med (0,022 + 0,02(Fgeo -1)) * (q - 0,35)Atemp i flerbostadshus där Atemp är 50 m² eller "
    "större och som till övervägande delen (>50 % Atemp) innehåller lägenheter med en boarea om högst 35 m² "
    "vardera. Tillägget kan enbart användas då det maximala uteluftsflödet vid DVUT i temperaturreglerade "
    "utrymmen q överstiger 0,35 l/s per m² på grund av krav på ventilation i särskilda utrymmen som badrum, "
    "toalett och kök. Om den geografiska justeringsfaktorn Fgeo är mindre än 1,0 sätts den till 1,0 vid "
    "beräkning av installerad eleffekt.";
const std::string kTextD =
    "Tillägg får göras med 70 * (qmedel - 0,35) då uteluftsflödet i temperaturreglerade utrymmen av utökade "
    "hygieniska skäl är större än 0,35 l/s per m², där qmedel är det genomsnittliga specifika uteluftsflödet "
    "under uppvärmningssäsongen och får högst tillgodoräknas upp till 1,00 l/s per m²";
const std::string kTextF =
    "Tillägg får göras med (0,022 + 0,02(Fgeo -1)) * (q - 0,35)Atemp då uteluftsflödet av utökade "
    "kontinuerliga hygieniska skäl är större än 0,35 l/s per m² i temperaturreglerade utrymmen. Där q är det "
    "maximala specifika uteluftsflödet vid DVUT. Om den geografiska justeringsfaktorn Fgeo är mindre än 1,0 "
    "sätts den till 1,0 vid beräkning av installerad eleffekt.";
const std::string kTextT =
    "Byggnadens klimatskärm ska vara så tät att kraven på byggnadens primärenergital och installerad eleffekt "
    "för uppvärmning uppfylls.";
const std::string kPowerFormula = "4,5 + 1,7 * (Fgeo - 1)";
// Serves both the table cells and the frame's limit captions, so the two use the same wording.
const std::string kNoRequirementText = "Inget krav";

// Colours 0xBBGGRR.
constexpr std::int32_t kFailValue = 0x0000FF;
// Doubles as the help box's background while nothing has failed; kFailValue takes that place after
// a failure.
constexpr std::int32_t kPassValue = 0x008000;
constexpr std::int32_t kNoVerdictValue = 0x000000;
constexpr std::int32_t kFailFrame = 0xB0B0FF;
constexpr std::int32_t kPassFrame = 0x80FF80;
constexpr std::int32_t kFailLabel = 0xC0C0FF;
constexpr std::int32_t kPassLabel = 0xC0FFC0;
constexpr std::int32_t kHelpText = 0xFFFFFF;

constexpr const char* kMeets = "UPPFYLLER BBR KRAV!";
constexpr const char* kFails = "UPPFYLLER EJ BBR KRAV!";

// Painting needs the owner's figures, so a missing owner is a runtime error here, where Calc only
// shows a message and returns.
BBR_Class& OwnerOf(const BBRVersionData& version) {
  if (version.Mother == nullptr) Raise(Err::ObjectNotSet);
  return *version.Mother;
}

// The building's installed electric heating power of the last run, its backup included, kW.
Single ElectricHeatingPower() { return MyPrimEnergy()->ElectricHeatingPower(); }

std::string DemandText(Single limit, const char* pattern) {
  // The comparison is exact. It works because Calc clears the additions when there is no
  // requirement, so the limit is still precisely 9999 and not 9999 plus something.
  return limit == kNoRequirement ? kNoRequirementText : Format(limit, pattern);
}

// Colours a row's value by its verdict; a failed row marks the whole frame.
void ShowVerdict(FormAccess& res, FormLayout& look, int row, Verdict verdict, bool& failed) {
  // `failed` is only ever raised here, never cleared. The caller sets it to false once and passes
  // it through the rows, so a later passing row cannot hide an earlier failure.
  const ControlId value("BBR_Simulated", row);
  switch (verdict) {
    case Verdict::Met: look.SetForeColor(value, kPassValue); break;
    case Verdict::NotMet:
      look.SetForeColor(value, kFailValue);
      failed = true;
      break;
    case Verdict::NoVerdict: look.SetForeColor(value, kNoVerdictValue); break;
  }
}

// The help box placed beside the label under the mouse, green, shown as the help switch says.
void OpenHelp(FormAccess& res, FormLayout& look, std::string_view anchor, Integer index) {
  look.SetLeft("BBRShowHelp", 0);
  // Only the frame's own rows have a label to stand beside.
  if (res.HasControl(ControlId(anchor, index))) look.SetTop("BBRShowHelp", look.Top(ControlId(anchor, index)));
  // Back to green on each opening, since WriteHelp may have left the box red for another row.
  // WriteHelp relies on this and sets no colour for a pass or for no verdict, so OpenHelp has to
  // run first.
  res.SetBackColor("BBRShowHelp", kPassValue);
  res.SetBackColor("BBR_ShowHelp_Text", kPassValue);
  look.SetForeColor("BBR_ShowHelp_Text", kHelpText);
  look.SetAlignment("BBR_ShowHelp_Text", kAlignLeft);
  // Visibility follows the user's switch, but the box is placed and coloured either way.
  res.SetVisible("BBRShowHelp", appState().HelpBoxSwitches[1]);
}

// The help text; a verdict follows on its own line, and a failure turns the box red.
void WriteHelp(FormAccess& res, const std::string& text, Verdict verdict) {
  std::string caption = text;
  // Met and NotMet add one line after the text; NoVerdict leaves the text alone, so the reader
  // sees a figure without a claim about the requirement.
  if (verdict != Verdict::NoVerdict) caption += std::string("\r") + (verdict == Verdict::Met ? kMeets : kFails);
  res.SetCaption("BBR_ShowHelp_Text", caption);
  if (verdict == Verdict::NotMet) {
    res.SetBackColor("BBRShowHelp", kFailValue);
    res.SetBackColor("BBR_ShowHelp_Text", kFailValue);
  }
}

}  // namespace bbr29_frame_detail

namespace b29f = bbr29_frame_detail;

// The figures are those the check applies (GetMaxPrimärenergital, U_medel), so that the text
// never promises another limit than the verdict uses.
std::string BBR29RequirementText(int row, int column) {
  const std::string& cr = b29f::kCrCr;
  // Row and column are joined into one number, so row 5, column 1 is 51. This is unique as long as
  // columns stay below 10. The figures are typed into the texts, not taken from the limit
  // functions: a new limit in GetMaxPrimärenergital or U_medel has to be changed here as well.
  switch (row * 10 + column) {
    case 11: return "Energiprestanda uttryckt som primärenergital (EPpet)";
    case 12: return "Installerad eleffekt för uppvärmning    ";
    case 13: return "Genomsnittlig värmegenomgångskoefficient (Um)   ";
    case 14: return "Klimatskärmens genomsnittliga luftläckage vid 50 Pa tryckskillnad";
    case 21: return "[kWh/m² Atemp och år]";
    case 22: return "[kW]";
    case 23: return "[W/m² K]";
    case 24: return "[l/s m²]";
    case 30: return "Småhus";
    case 31: return "90" + cr + b29f::kTextE;
    case 32: return b29f::kPowerFormula + cr + b29f::kTextA;
    case 33: return "0,3";
    case 34: return b29f::kTextT;
    case 40: return "Småhus där Atemp är mindre än 50 m²";
    case 41:
    case 42: return b29f::kNoRequirementText;
    case 43: return "0,3";
    case 44: return "0,6";
    case 50: return "Flerbostadshus";
    case 51: return "75" + cr + b29f::kTextB + cr + b29f::kTextE;
    case 52: return b29f::kPowerFormula + cr + b29f::kTextA + cr + b29f::kTextC;
    case 53: return "0,4";
    case 54: return b29f::kTextT;
    case 60: return "Lokaler";
    case 61: return "70" + cr + b29f::kTextD + cr + b29f::kTextE;
    case 62: return b29f::kPowerFormula + cr + b29f::kTextA3 + cr + b29f::kTextF;
    case 63: return "0,5";
    case 64: return b29f::kTextT;
    case 70: return "Lokal där Atemp är mindre än 50 m²";
    case 71:
    case 72: return b29f::kNoRequirementText;
    case 73: return "0,4";
    case 74: return "0,6";
    // Cells without a text, such as row 1 or 2 in column 0, are empty strings and not an error.
    default: return {};
  }
}

// Run by the constructor, so the table is filled before BBRTEXT can be asked. Rows count from 1
// outside and from 0 in the array, hence the row - 1 here and in BBRTEXT.
void BBR29::SetBBRTable() {
  for (int row = 1; row <= kTextRows; ++row)
    for (int column = 0; column < kTextColumns; ++column) bbrText_[row - 1][column] = BBR29RequirementText(row, column);
}

std::string BBR29::BBRTEXT(Integer row, Integer column) {
  // The array's own index operator does not check its range, so the test has to come before the
  // access.
  if (row < 1 || row > kTextRows || column < 0 || column >= kTextColumns) Raise(Err::SubscriptOutOfRange);
  return bbrText_[row - 1][column];
}

void BBR29::FillForm(FormAccess& res) {
  // Raises before any control is touched, so a version without an owner leaves the window as it
  // was.
  BBR_Class& m = b29f::OwnerOf(*this);
  FormLayout& look = LayoutOf(res);

  res.SetCaption(ControlId("BBR_Variable", 0), CaptionByLanguage("PE tal [kWh/m²]", "Primary energy [kWh/m²]"));
  res.SetCaption(ControlId("BBR_Variable", 1), CaptionByLanguage("Eleffekt [kW]", "Electrical power [kW]"));
  res.SetCaption(ControlId("BBR_Variable", 2), "Um [W/m²·°C]");
  res.SetCaption("BBR_ZON_Head", CaptionByLanguage("Geo.faktor:", "Geo. factor:"));
  res.SetCaption("BBR_ElCheck", "BBR_ElCheck");
  res.SetCaption("BBR_StorCheck", "normal");
  res.SetVisible("BBR_ElCheck", m.ElUppvärmt == 1);
  res.SetCaption("BBR_Version", m.VersionsNamn());
  // The requirements no longer depend on electric heating: its mark stays hidden.
  res.SetVisible("BBR_ElCheck", false);
  res.SetVisible("BBR_StorCheck", m.NormalStorlek == 1);
  res.SetCaption("BBR_Byggnad", RegulationText(m.ByggnadsNamnet()));
  res.SetCaption("BBR_ZON", m.GeographicFactorText());
  bool failed = false;

  const ControlId energyDemand("BBR_Demand", 0), powerDemand("BBR_Demand", 1), uDemand("BBR_Demand", 2);
  // Shows the limit with additions included: a base of 75 and a flow addition of 10 appear as 85.
  res.SetCaption(energyDemand, b29f::DemandText(m.SpecifikEnergi_Max, "0.0"));
  res.SetCaption(ControlId("BBR_Simulated", 0), Format(m.SpecifikEnergi_ÄrVärde, "0.0"));
  b29f::ShowVerdict(res, look, 0, Judge(m.SpecifikEnergi_ÄrVärde, m.SpecifikEnergi_Max), failed);

  // Fetched once and used for both the caption and the verdict, so that the two cannot differ.
  const Single power = b29f::ElectricHeatingPower();
  res.SetCaption(powerDemand, m.Effekt_MaxInstallerad == kNoRequirement ? b29f::kNoRequirementText
                                                                         : CStr(m.Effekt_MaxInstallerad));
  res.SetCaption(ControlId("BBR_Simulated", 1), Format(power, "0.0"));
  b29f::ShowVerdict(res, look, 1, Judge(power, m.Effekt_MaxInstallerad), failed);

  // Calculated at this moment, while the limit beside it is the one stored by the last check.
  const Single meanU = CalcMeanUValue();
  res.SetCaption(uDemand, CStr(m.UM_Max));
  res.SetCaption(ControlId("BBR_Simulated", 2), Format(meanU, "0.000"));
  b29f::ShowVerdict(res, look, 2, Judge(meanU, m.UM_Max), failed);

  // Chosen only after the third row has been judged, because any one failure turns the whole frame
  // to the red shades.
  const std::int32_t frame = failed ? b29f::kFailFrame : b29f::kPassFrame;
  const std::int32_t label = failed ? b29f::kFailLabel : b29f::kPassLabel;
  res.SetBackColor("BBR_Frame", frame);
  res.SetBackColor("BBR_StorCheck", frame);
  res.SetBackColor("BBR_ElCheck", frame);
  // A resting colour only: OpenHelp repaints the box when a row's help is opened.
  res.SetBackColor("BBRShowHelp", label);
  for (int row = 0; row <= 2; ++row) res.SetBackColor(ControlId("BBR_Demand", row), label);
  // The values carry their verdict in their text colour; a background that another version's fill
  // left behind could be that very colour and hide them.
  for (int row = 0; row <= 2; ++row) res.SetBackColor(ControlId("BBR_Simulated", row), label);

  res.SetCaption(energyDemand, b29f::DemandText(m.SpecifikEnergi_Max, "0.0"));
  res.SetCaption(powerDemand, b29f::DemandText(m.Effekt_MaxInstallerad, "0.0"));
  // Three decimals, the same as the mean U-value beside it, so that a small difference between the
  // two can be seen.
  res.SetCaption(uDemand, Format(m.UM_Max, "0.000"));
}

void BBR29::MoveInForm_Actual(FormAccess& res, Integer Index) {
  BBR_Class& m = b29f::OwnerOf(*this);
  FormLayout& look = LayoutOf(res);
  // Comes before the switch because the text written there may turn the box red, and opening it
  // afterwards would paint it green again.
  b29f::OpenHelp(res, look, "BBR_Simulated", Index);
  switch (Index) {
    case 0: {
      // Two decimals here against one in the frame, so the help box can show a margin that the
      // frame rounds away.
      const std::string text = "PE tal är = " + Format(m.SpecifikEnergi_ÄrVärde, "0.00") + " kWh / m²";
      // No requirement, no verdict: the box stays green.
      const Verdict v = m.SpecifikEnergi_Max == kNoRequirement ? Verdict::NoVerdict
                                                               : Judge(m.SpecifikEnergi_ÄrVärde, m.SpecifikEnergi_Max);
      b29f::WriteHelp(res, text, v);
      break;
    }
    case 1: {
      // With no installed power the text says so in words, as a figure of 0 could be read as a
      // calculated need. The verdict is still taken from the number.
      const Single power = b29f::ElectricHeatingPower();
      const std::string text = power == 0.0f ? std::string("Ingen installerad eleffekt\rför uppvärmning!")
                                             : "Max effektbehov är " + Format(power, "0.00") + "kW";
      const Verdict v = m.Effekt_MaxInstallerad == kNoRequirement ? Verdict::NoVerdict
                                                                  : Judge(power, m.Effekt_MaxInstallerad);
      b29f::WriteHelp(res, text, v);
      break;
    }
    case 2: {
      // Judged directly, without a test for a missing requirement: U_medel has a limit for each
      // known building code and never answers 9999 for them.
      const Single meanU = CalcMeanUValue();
      b29f::WriteHelp(res, "Byggnadens\rmedel uvärde = " + Format(meanU, "0.000") + " W/m²,°C", Judge(meanU, m.UM_Max));
      break;
    }
    default: break;
  }
}

// The counterpart for the limit column: the text names the limit, but the verdict weighs the same
// pair of figures as FillForm does for that row. Pointing at the value or at its limit therefore
// gives the same judgement wherever a requirement exists.
void BBR29::MoveInForm_Demand(FormAccess& res, Integer Index) {
  BBR_Class& m = b29f::OwnerOf(*this);
  FormLayout& look = LayoutOf(res);
  b29f::OpenHelp(res, look, "BBR_Demand", Index);
  switch (Index) {
    case 0:
      // Judged on the figure the frame shows beside it.
      b29f::WriteHelp(res, "Max Primärenergital\rfår vara " + Format(m.SpecifikEnergi_Max, "0.0") + " kWh / m²",
                      Judge(m.SpecifikEnergi_ÄrVärde, m.SpecifikEnergi_Max));
      break;
    case 1:
      // The power is read again at each call, so after a new calculation run the help box can be
      // ahead of a frame that has not been refilled.
      b29f::WriteHelp(res, "Max installerad effekt\rfår vara " + Format(m.Effekt_MaxInstallerad, "0.00") + "kW",
                      Judge(b29f::ElectricHeatingPower(), m.Effekt_MaxInstallerad));
      break;
    case 2:
      b29f::WriteHelp(res, "Byggnadens medel uvärde\rfår vara max " + Format(m.UM_Max, "0.0") + " W/m²,°C",
                      Judge(CalcMeanUValue(), m.UM_Max));
      break;
    default: break;
  }
}

}  // namespace qn7
