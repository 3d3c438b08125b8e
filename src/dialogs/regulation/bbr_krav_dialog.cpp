/*
 * Turns the version object's text table into list entries and labels, and computes a limit value
 * from the typed inputs with fixed numbers. Form_Load finds out whether there is a table and fills
 * the lists; a list click or an input change then ends in Calculate, which refreshes the value and
 * the table texts. The list positions double as table indexes, so their order must match the table
 * and the switch in BBRKravValueText. While busy_ is set, changes made by code do not run the
 * handlers.
 */
#include "dialogs/regulation/bbr_krav_dialog.h"

#include <algorithm>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_version_data.h"
#include "platform/form_access.h"
#include "regulation/regulation_texts.h"
#include "settings/formatting.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr Integer kRequirements = 4;
constexpr Integer kBuildingTypes = 5;
// Table rows 1 and 2 hold each requirement's heading and unit; the building types follow from row
// 3, with their names in column 0.
constexpr Integer kFirstTypeRow = 3;

std::string TwoDecimals(double x) { return Format(x, "0.00"); }

std::string EnergyUnit() { return " " + RegulationText("[kWh/m² Atemp och år]"); }
std::string NoRequirement() { return RegulationText("Inget krav"); }

// The table writes its figures with a decimal comma.
std::string ShownFigure(const std::string& part) {
  // Text that StrictNumber rejects passes unchanged, so commas in ordinary sentences do not become
  // points.
  if (!StrictNumber(part)) return part;
  std::string figure = part;
  std::replace(figure.begin(), figure.end(), ',', '.');
  return WithDecimalSign(figure);
}

// One part of a table cell as the language shows it: a text of the table in its language, a
// figure with the language's decimal sign. A footnote mark after a text and the blanks that pad
// the headings stay out of the look-up.
std::string ShownPart(const std::string& part) {
  if (!IsEnglishLanguage()) return ShownFigure(part);
  std::string text = part;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  std::string note;
  static const std::string kNote = " (3)";
  // The size test is strict, so a cell with nothing but the mark is looked up as it stands.
  // Otherwise the mark is cut off for the look-up and put back afterwards.
  if (text.size() > kNote.size() && text.ends_with(kNote)) {
    note = kNote;
    text.resize(text.size() - kNote.size());
  }
  return ShownFigure(RegulationTextInEnglish(text)) + note;
}

}  // namespace

std::string BBRKravShownCell(const std::string& cell) {
  static const std::string kJoint = "\r\r";
  std::string shown;
  std::size_t from = 0;
  // Each piece between double carriage returns is converted on its own, because the look-up knows
  // single texts and not whole cells. A cell without the joint is one piece, and the last piece
  // ends the loop.
  for (;;) {
    const std::size_t at = cell.find(kJoint, from);
    shown += ShownPart(cell.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return shown;
    shown += kJoint;
    from = at + kJoint.size();
  }
}

namespace {

double Input(FormAccess& form, int index) { return CDbl(NumValue(form.Text(ControlId("Text1", index)))); }

// Adds 70 for each whole unit of qmedel above 0.35, and nothing below that. With base 85 and
// qmedel 0.60 the addition is 0.25 * 70 = 17.50 and the sum 102.50. The cap of 45.5 is reached at
// qmedel 1.00.
std::string EnergyFormula(const char* baseText, double base, double qmedel, bool capped) {
  double t = (qmedel - 0.35) * 70;
  if (t < 0) t = 0;
  if (capped && t > 45.5) t = 45.5;
  return std::string(baseText) + TwoDecimals(t) + " = " + TwoDecimals(base + t) + EnergyUnit();
}

// Sums 4.5, a part for fgeo above 1 and a part for atemp above 130 whose rate also grows with
// fgeo. For atemp 230 and fgeo 1.5: f = 0.5, a = 0.85, c = 0.035 * 100 = 3.50, in all 8.85.
std::string PowerFormula(double atemp, double fgeo) {
  double f = fgeo - 1;
  if (f < 0) f = 0;
  const double a = 1.7 * f;
  double d = atemp - 130;
  if (d < 0) d = 0;
  const double c = (0.025 + 0.02 * f) * d;
  return Format(4.5, "0.0") + " + " + TwoDecimals(a) + " + " + TwoDecimals(c) + " = " + TwoDecimals(a + 4.5 + c) + " [kW]";
}

}  // namespace

std::optional<std::string> BBRKravValueText(Integer r, Integer b, double atemp, double fgeo, double qmedel) {
  // Tested before the switch because b indexes kU below; the -1 of a list without selection ends
  // here too.
  if (b < 0 || b >= kBuildingTypes) return std::nullopt;
  switch (r) {
    case 0: {
      switch (b) {
        case 0: return "90" + EnergyUnit();
        // Types 2 and 3 differ in base and cap: at qmedel 1.20 type 2 adds 59.50, while type 3
        // stops at 45.50.
        case 2: return EnergyFormula("85 + ", 85, qmedel, false);
        case 3: return EnergyFormula("80 + ", 80, qmedel, true);
        default: return NoRequirement();
      }
    }
    case 1: return b == 1 || b == 4 ? NoRequirement() : PowerFormula(atemp, fgeo);
    case 2: {
      static const char* const kU[] = {"0.4", "0.33", "0.4", "0.6", "0.33"};
      return WithDecimalSign(kU[b]) + " [W/m² K]";
    }
    // The reverse of the energy and power cases: types 1 and 4, without a requirement there, are
    // the ones with a figure here.
    case 3: return b == 1 || b == 4 ? WithDecimalSign("0.6") + " [l/s m²]" : std::string("-");
    default: return std::nullopt;
  }
}

void BBR_Krav_Dialog::Form_Load(FormAccess& form) {
  BBR_Class& check = RegulationCheck();
  BBRVersionData* version = check.VERSIONSDATA();
  textTable_ = version != nullptr && version->BBRTEXTEXIST;
  // Held until the first selection is made, so that no list handler works on half-filled lists;
  // Krav_List_Click is then called once directly.
  busy_ = true;
  form.Clear("Krav_List");
  form.Clear("Byggnadstyp_List");
  if (textTable_) {
    for (Integer k = 1; k <= kRequirements; ++k) form.AddItem("Krav_List", BBRKravShownCell(version->BBRTEXT(1, k)));
    for (Integer row = kFirstTypeRow; row < kFirstTypeRow + kBuildingTypes; ++row)
      form.AddItem("Byggnadstyp_List", BBRKravShownCell(version->BBRTEXT(row, 0)));
  } else {
    form.AddItem("Krav_List", "-");
    form.AddItem("Byggnadstyp_List", "-");
  }
  form.SetListIndex("Krav_List", 0);
  busy_ = false;
  Krav_List_Click(form);

  static const char* const kCarriers[] = {"Energibärare Primärenergifaktor(PEi)", "El(PEel)", "Fjärrvärme(PEfjv)",
                                          "Fjärrkyla(PEkyl)", "Biobränsle(PEbio)", "Olja(PEolja)", "Gas(PEgas)"};
  std::string carriers;
  for (const char* line : kCarriers) carriers += (carriers.empty() ? "" : "\r") + RegulationText(line);
  form.SetCaption(ControlId("Label6", 0), carriers);
  // The leading line break leaves the heading's line empty, so that each factor stands beside its
  // carrier in Label6(0).
  form.SetCaption(ControlId("Label6", 1), WithDecimalSign("\r1.6\r1.0\r1.0\r1.0\r1.0\r1.0"));

  // The area the check judged and the factor it used (the settings' own Atemp is never set).
  const Single fgeo = check.Fgeo() > 0.0f ? check.Fgeo() : 1.0f;
  const Single inputs[] = {Bv().Bv_Totalyta, fgeo, check.GetLuftflöde(0),
                           check.Luftflöde_DVUT_Eget};
  for (int i = 0; i < 4; ++i) {
    busy_ = true;
    form.SetText(ControlId("Text1", i), CStr(inputs[i]));
    busy_ = false;
    Text1_Change(form, static_cast<Integer>(i));
  }
}

void BBR_Krav_Dialog::ShowTexts(FormAccess& form) {
  const Integer r = form.ListIndex("Krav_List");
  const Integer b = form.ListIndex("Byggnadstyp_List");
  BBRVersionData* version = RegulationCheck().VERSIONSDATA();
  // The version object is fetched and tested again, since textTable_ only tells what Form_Load
  // found.
  if (textTable_ && version != nullptr && r >= 0 && r < kRequirements && b >= 0 && b < kBuildingTypes) {
    form.SetCaption("Label3", BBRKravShownCell(version->BBRTEXT(b + kFirstTypeRow, r + 1)));
    form.SetCaption("Label4", BBRKravShownCell(version->BBRTEXT(2, r + 1)));
    form.SetCaption("Label5", BBRKravShownCell(version->BBRTEXT(1, r + 1)));
  } else {
    form.SetCaption("Label3", "-");
    form.SetCaption("Label4", "-");
    form.SetCaption("Label5", "-");
  }
}

void BBR_Krav_Dialog::Krav_List_Click(FormAccess& form) {
  if (busy_) return;
  busy_ = true;
  if (form.ListIndex("Krav_List") < 0) form.SetListIndex("Krav_List", 0);
  if (form.ListIndex("Byggnadstyp_List") < 0) form.SetListIndex("Byggnadstyp_List", 0);
  busy_ = false;
  ShowTexts(form);
  Calculate(form);
}

void BBR_Krav_Dialog::Byggnadstyp_List_Click(FormAccess& form) { Krav_List_Click(form); }

void BBR_Krav_Dialog::Text1_Change(FormAccess& form, Integer) {
  if (busy_) return;
  Calculate(form);
}

void BBR_Krav_Dialog::Calculate(FormAccess& form) {
  const Integer r = form.ListIndex("Krav_List");
  const Integer b = form.ListIndex("Byggnadstyp_List");
  const std::optional<std::string> value = BBRKravValueText(r, b, Input(form, 0), Input(form, 1), Input(form, 2));
  // Without a value the label keeps its earlier text.
  if (value) form.SetCaption("Label8", *value);
  if (b < 0) {
    busy_ = true;
    form.SetListIndex("Byggnadstyp_List", 0);
    busy_ = false;
  }
  ShowTexts(form);
}

}  // namespace qn7
