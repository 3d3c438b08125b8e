// The requirement side of the older sheet: its requirement tables, the requirement columns of
// premises, dwellings and the Estonian rules, the installed-power panel and the mean U-value.
// The figures come from regulation/older_sheet_figures; this file writes them onto the sheet.
#include <cmath>
#include <string>

#include "calc/mean_u_value.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "common/value_functions.h"
#include "dialogs/regulation/older_energy_sheet.h"
#include "model/climate/climate_class.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "regulation/older_sheet_figures.h"
#include "regulation/regulation_texts.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "model/climate/climate_loader.h"

namespace qn7 {

// Helpers of this file only; the folder is built as one unit, so they carry their own name.
namespace older_req {

// Values of the "Site" list index. Their order matters: 0 to 4 take their figures from
// OlderPremisesValues and OlderDwellingValues, 5 and 6 from the tables through BBR22. Indexes 1
// and 2 have no name here but fall inside the range tests.
constexpr Integer kBbr15 = 0, kBbr20 = 3, kBbr21 = 4, kBbr22 = 5, kBbr24 = 6;
// Marks a missing energy requirement; ReqRow turns it into words instead of printing the number.
constexpr Integer kNoRequirement = 9999;
// Tops of the property-electricity sum row, twips: the Estonian sheet shows the weighted sum
// beside the plain one and moves the row down.
constexpr double kSwedishSumTop = 3360;
constexpr double kEstonianSumTop = 3720;
constexpr double kEstonianNotesTop = 5520;
// Two Atemp figures closer than this are the same area, m².
constexpr double kSameArea = 0.01;
// An addition at or below this is described as no addition. The threshold steers the wording only;
// the figure itself still goes into the sums.
constexpr Single kNoAreaAddition = 0.00001f;
constexpr Single kNoFlowAddition = 0.001f;

constexpr char kWithElectricHeat[] = "med elvärme";
constexpr char kOverFilled[] =
    "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!";

std::string T(Integer n) { return popt().Language().Strings(n); }
// The number forms of the sheet, with the user's decimal sign.
std::string Num(Single x) { return CStr(x); }
std::string Two(Single x) { return Format(x, "0.00"); }
std::string Whole(Single x) { return Format(x, "0"); }
Single ReqTyped(FormAccess& f, const ControlId& box) { return CSng(NumValue(f.Text(box))); }
bool Checked(FormAccess& f, const ControlId& box) { return f.Value(box) == 1; }
// True for both versions that read their figures from Tables and take the building type from
// BuildType_Combo rather than from the two options.
bool IsBbr22(Integer v) { return v == kBbr22 || v == kBbr24; }

// Returns a reference to the 10 by 10 array itself, so SetStandard writes straight into the
// sheet's tables. ElFlowAddReq leaves the switch and is returned at the end, which gives every
// path a return value.
Single (&TableOf(OlderSheetTables& t, OlderTable which))[10][10] {
  switch (which) {
    case OlderTable::SpecReq: return t.SpecReq;
    case OlderTable::ElSpecReq: return t.ElSpecReq;
    case OlderTable::UmReq: return t.UmReq;
    case OlderTable::InstPowerReq: return t.InstPowerReq;
    case OlderTable::AreaPowerAdd: return t.AreaPowerAdd;
    case OlderTable::FlowPowerAdd: return t.FlowPowerAdd;
    case OlderTable::FlowAddReq: return t.FlowAddReq;
    case OlderTable::ElFlowAddReq: break;
  }
  return t.ElFlowAddReq;
}

// The word of a BBR 22/24 building type in the heading.
std::string TypeWord(int type) {
  // The order follows the indexes of BuildType_Combo. A list without a choice gives an index
  // outside 0 to 5 and the question marks.
  static constexpr const char* kWords[] = {"Småhus", "Småhus <50m²", "Flerbostadshus", "Flerbostadshus <35m²",
                                           "Lokaler", "Lokaler <50m²"};
  return type >= 0 && type <= 5 ? RegulationText(kWords[type]) : "?????";
}

// The sum row of the Swedish sheet, without the Estonian weighting.
void SwedishLayout(FormAccess& f) {
  // Undoes what SetFormForEstonia does to the shared sum row, so it has to run in each Swedish
  // layout: without it a change from the Estonian rules would leave the row moved down and the
  // weighting caption in place.
  FormLayout& layout = LayoutOf(f);
  f.SetVisible("HideSweden", false);
  f.SetVisible(ControlId("SheetText", 19), false);
  f.SetVisible(ControlId("Value0", 18), false);
  for (const ControlId& id : {ControlId("Label1", 0), ControlId("Value0", 6), ControlId("Sort", 6)})
    layout.SetTop(id, kSwedishSumTop);
  f.SetCaption(ControlId("Label1", 0), "=>");
}

// The dwelling words and the user-electricity heading shared by dwellings and the Estonian sheet.
void HideFlowChoice(FormAccess& f) {
  f.SetVisible(ControlId("FlowSelCH", 0), false);
  for (int i : {2, 1, 0}) f.SetVisible(ControlId("FlowSelLa", i), false);
  f.SetVisible(ControlId("FlowSelCH", 1), true);
  // This line repeats the electric heating caption, so it shows only when electric heating and the
  // requirement are both ticked. The callers fill in its text after ElectricHeat has its final
  // caption.
  f.SetVisible(ControlId("FlowSelLa", 4), Checked(f, "ElectricHeat") && Checked(f, "BBRhelp"));
}

// For BBR 22/24 the word comes from the type list and buildingWord is ignored; the earlier
// versions use the language text with that number.
void ReqHeading(FormAccess& f, Integer v, Integer buildingWord, const std::string& userElText) {
  const std::string type = IsBbr22(v) ? TypeWord(f.ListIndex("BuildType_Combo")) : T(buildingWord);
  f.SetCaption(ControlId("Dayc", 3), T(7460) + type);
  f.SetCaption(ControlId("Dayc", 7), userElText);
}

void PropertyElectricityCaptions(FormAccess& f, const std::string& extraWord) {
  f.SetCaption("LightPartFLab", T(7429));
  f.SetCaption("AuxPartFLab", T(7430));
  f.SetCaption("LightPartFLabX", extraWord);
  f.SetCaption("AuxPartFLabX", extraWord);
}

// Adds to what the control already shows, so the caller must first write a fresh base caption.
// Both Swedish layouts do so for BuildingTypesLa on each run; otherwise the endings would pile up
// with each refresh.
void AppendCaption(FormAccess& f, const ControlId& id, const std::string& text) {
  f.SetCaption(id, f.Caption(id) + text);
}

void HidePowerPanel(FormAccess& f) {
  f.SetCaption(ControlId("SheetText", 16), "");
  for (int i = 0; i < 3; ++i) f.SetVisible(ControlId("mx", i), false);
}

// The area line of the installed-power panel; returns the area addition. A typed area that is
// not the building's takes the building's, and the line then names no area.
Single AreaLine(FormAccess& f, Single a, Single pa, bool boxText) {
  const Single atemp = Bv().Bv_Totalyta;
  // The typed area has been through text and back to a Single, so it is compared with a tolerance:
  // 500.004 against 500 counts as the building's own area, 500.5 does not.
  if (std::fabs(static_cast<double>(a) - atemp) < kSameArea) {
    const Single add = OlderAreaAddition(a, pa);
    if (add <= kNoAreaAddition) {
      const std::string area = boxText ? Format(f.Text("Atemp"), "0") : Whole(a);
      f.SetCaption(ControlId("mx", 1), RegulationText("Inget tillägg pga stort Atemp(") + area + "m²)");
    } else {
      f.SetCaption(ControlId("mx", 1),
                   RegulationText("Tillägg med avseende på stort Atemp (") + Whole(a) + "m²)= " + Num(add));
    }
    return add;
  }
  // Here the typed area is left out of the calculation altogether; both the addition and the text
  // rest on the building's area.
  const Single add = OlderAreaAddition(atemp, pa);
  f.SetCaption(ControlId("mx", 1), add <= kNoAreaAddition
                                       ? RegulationText("Inget tillägg pga stort Atemp")
                                       : RegulationText("Tillägg med avseende på stort Atemp = ") + Num(add));
  return add;
}

void PremisesPowerPanel(BBRText12_Sheet& s, FormAccess& f, Single a, const OlderPremisesRequirement& r) {
  const Single atemp = Bv().Bv_Totalyta;
  f.SetCaption(ControlId("mx", 0), RegulationText("Krav på max eleffekt = "));
  const Single addA = AreaLine(f, a, r.pa, true);
  // QFlow must have been read from its box before this. SetFormForLokal does that for electrically
  // heated premises of every version that reaches this panel.
  const Single addQ = OlderFlowAddition(s.QFlow, r.pq, atemp);
  f.SetCaption(ControlId("mx", 2), addQ > kNoFlowAddition
                                       ? RegulationText("Tillägg med avseende på uteluftflöde = ") + Num(addQ)
                                       : RegulationText("Inget tillägg pga uteluftflöde"));
  // The total takes the building's area even when addA came from the typed one. The two areas then
  // differ by less than kSameArea, so the printed terms still agree with the sum apart from
  // rounding.
  const Single total = addQ + OlderAreaAddition(atemp, r.pa) + r.p0;
  f.SetCaption(ControlId("mx", 0), RegulationText("installerad effekt = ") + f.Text("InstallPower") +
                                       RegulationText("[kW] Max tillåten är ") +
                                       Two(r.p0) + " + " + Two(addA) + " + " + Two(addQ) + " = " + Two(total));
}

void DwellingPowerPanel(FormAccess& f, Single a, const OlderDwellingRequirement& r) {
  const Single addA = AreaLine(f, a, r.pa, false);
  // Dwellings have no flow term; the line stays empty rather than showing the premises' text.
  f.SetCaption(ControlId("mx", 2), "");
  f.SetCaption(ControlId("mx", 0), RegulationText("installerad eleffekt = ") + f.Text("InstallPower") +
                                       RegulationText("[kW] Max tillåten är ") + Two(r.p0) + " + " + Two(addA) + " = " + Two(addA + r.p0));
}

// Shows the requirement with the flow addition included: 100 and 7.5 give 107.50. With markMissing
// set, the missing-requirement mark is replaced by words and the addition is dropped.
void ReqRow(FormAccess& f, Integer maxSpecEnergy, Single addition, bool markMissing) {
  f.SetCaption(ControlId("SheetText", 15), T(7425));
  f.SetCaption(ControlId("Value0", 15), markMissing && maxSpecEnergy == kNoRequirement
                                            ? RegulationText("Inget krav")
                                            : Two(static_cast<Single>(maxSpecEnergy) + addition));
}

}  // namespace older_req

// Loads the chosen version's figures into Tables. Site_Click calls it before the layout, since
// BBR22 reads Tables. Only cells named by a row are overwritten; all others keep what an earlier
// version put there.
void BBRText12_Sheet::SetStandard(FormAccess&, Integer versionIndex) {
  try {
    for (const OlderStandardRow& row : OlderStandardRows(versionIndex)) {
      Single(&table)[10][10] = older_req::TableOf(Tables, row.table);
      // Columns are numbered by zone from 1, while the row's values count from 0. A row with three
      // zones fills columns 1 to 3 and leaves column 0 alone, so Zon can be used as the column
      // without conversion.
      for (int z = 1; z <= row.zones; ++z) table[row.type][z] = row.value[z - 1];
    }
  } catch (const RuntimeError& e) {
    MsgBox("Error in BBRText12:SetStandard ErrorMessage:" + e.Description(), vbOKOnly);
  }
}

// Works out the BBR 22/24 figures for the listed type and zone and leaves them in MaxSpecEnergy,
// FlowAddCoeff and, with electric heating, MaxInstPower. SetFormForLokal and SetFormForBostad call
// it after writing the base caption of BuildingTypesLa and then build the rest of the sheet from
// those members.
void BBRText12_Sheet::BBR22(FormAccess& f) {
  using namespace older_req;
  try {
    for (int option = 0; option < 4; ++option) {
      if (f.Value(ControlId("ZonSel", option)) != 0) {
        // The options run opposite to the zone numbers: option 0 is zone 4 and option 3 is zone 1.
        // If no option is selected, Zon keeps its earlier value.
        Zon = static_cast<Integer>(4 - option);
        break;
      }
    }
    // Has to come before the electric ending is appended to BuildingTypesLa below; otherwise the
    // ending would appear twice in this caption.
    f.SetCaption("ElectricHeat", f.Caption("BuildingTypesLa") + " " + RegulationText(kWithElectricHeat));
    const int t = f.ListIndex("BuildType_Combo");
    QFlow = ReqTyped(f, "q");
    AvFlowValue = ReqTyped(f, "AvFlow");
    if (AvFlowValue > 1) AvFlowValue = 1;
    // No type chosen, or a zone beyond the tables.
    CheckSubscript(t, 0, 9);
    // Both numbers index the 10 by 10 tables directly, so they are checked before the first read.
    CheckSubscript(Zon, 0, 9);
    const OlderSheetTables& r = Tables;
    if (Checked(f, "ElectricHeat")) {
      AppendCaption(f, "BuildingTypesLa", " " + RegulationText(kWithElectricHeat));
      MaxSpecEnergy = CInt(r.ElSpecReq[t][Zon]);
      FlowAddCoeff = r.ElFlowAddReq[t][Zon];
      MaxInstPower = r.InstPowerReq[t][Zon];
      const Single A = Bv().Bv_Totalyta;
      double a = 0, flow = 0;
      // Only this type gets a power addition for air flow on top of the one for area; every other
      // type, small premises included, goes to the branch with area alone.
      if (t == kOlderTypePremises) {
        if (A > kOlderBaseArea) {
          // Only the area above the base counts: 20 m² above it at a rate of 0.025 adds 0.5 kW. At
          // or below the base, a stays 0 and the limit is the table value.
          a = (A - kOlderBaseArea) * static_cast<double>(r.AreaPowerAdd[kOlderTypePremises][Zon]);
          MaxInstPower = static_cast<Single>(MaxInstPower + a);
        }
        // The base is narrowed to Single like the typed flow, so a flow typed exactly at the base
        // compares as equal and adds nothing.
        if (QFlow > static_cast<Single>(kOlderBaseFlow)) {
          // The rate applies per square metre and per unit of flow above the base, over the whole
          // area: 0.02 times an excess of 0.10 times 1000 m² gives 2 kW.
          flow = static_cast<double>(r.FlowPowerAdd[kOlderTypePremises][Zon]) * (QFlow - kOlderBaseFlow) * A;
          MaxInstPower = static_cast<Single>(MaxInstPower + flow);
        }
        // SetFormForLokal sets this addition again after the call, including the case where the
        // flow does not exceed the base, and that later value is the one shown.
        if (AvFlowValue > static_cast<Single>(kOlderBaseFlow))
          FlowEnergyAddition = static_cast<Single>(r.ElFlowAddReq[kOlderTypePremises][Zon] * (AvFlowValue - kOlderBaseFlow));
        f.SetVisible(ControlId("mx", 1), true);
        f.SetCaption(ControlId("mx", 1),
                     RegulationText("Tillägg med avseende på stort Atemp (") + Format(A, "0") + "m²)= " + Format(a, "0.0"));
        f.SetVisible(ControlId("mx", 2), true);
        f.SetCaption(ControlId("mx", 2),
                     RegulationText("Tillägg med avseende på stort flöde (") + Format(QFlow, "0.00") + " l/s,m²)= " +
                         Format(flow, "0.0"));
      } else {
        if (A > kOlderBaseArea) {
          a = (A - kOlderBaseArea) * static_cast<double>(r.AreaPowerAdd[t][Zon]);
          MaxInstPower = static_cast<Single>(MaxInstPower + a);
        }
        // These lines may still hold the premises' additions from an earlier layout, so they are
        // hidden rather than left standing.
        f.SetVisible(ControlId("mx", 1), false);
        f.SetVisible(ControlId("mx", 2), false);
      }
      f.SetVisible(ControlId("mx", 0), true);
      // Prints the table value and the two additions next to their sum, so MaxInstPower must
      // already include both. For types other than premises the flow term prints as 0.00.
      f.SetCaption(ControlId("mx", 0), RegulationText("installerad eleffekt = ") + f.Text("InstallPower") +
                                           RegulationText("[kW] Max tillåten är ") + CStr(r.InstPowerReq[t][Zon]) + " + " + Format(a, "0.00") + " + " +
                                           Format(flow, "0.00") + " = " + Format(MaxInstPower, "0.00"));
      f.SetCaption(ControlId("SheetText", 21), RegulationText("Installerad eleffekt för uppvärmning=") +
                                                   f.Text("InstallPower") + RegulationText(" kW (Max enligt BBR = ") +
                                                   Format(MaxInstPower, "0") + "kW)");
    } else {
      // Without electric heating there is a separate energy table and flow coefficient and no
      // power limit, so the panel is hidden and the power text emptied. MaxInstPower is not
      // touched.
      MaxSpecEnergy = CInt(r.SpecReq[t][Zon]);
      FlowAddCoeff = r.FlowAddReq[t][Zon];
      for (int i = 0; i < 3; ++i) f.SetVisible(ControlId("mx", i), false);
      f.SetCaption(ControlId("SheetText", 21), "");
    }
    // UmValue comes from CalcMeanU, which BuildingTypeAuto runs before any layout.
    f.SetCaption(ControlId("SheetText", 20), RegulationText("Genomsnittlig värmegenomgångskoefficient=") +
                                                 Format(UmValue, "0.00") + RegulationText(" W/m²K (Max enligt BBR = ") +
                                                 CStr(r.UmReq[t][Zon]) + ")");
  } catch (const RuntimeError& e) {
    // Captions and members set before the error keep their new values, and the calling layout
    // carries on after the message.
    MsgBox("Error in BBRText12:BBR22,BBR24 ErrorMessage:" + e.Description(), vbOKOnly);
  }
}

// The installed electric power for heating is the one the regulation check judges.
Single BBRText12_Sheet::InstalledElecticalPower() const { return MyPrimEnergy()->ElectricHeatingPower(); }

// Lays out the sheet for premises. The order is fixed: input boxes first, then the requirement
// figures read from them, then the flow addition, the power panel and the requirement row, which
// use those figures.
void BBRText12_Sheet::SetFormForLokal(FormAccess& f) {
  using namespace older_req;
  const Integer v = static_cast<Integer>(f.ListIndex("Site"));
  const bool electric = Checked(f, "ElectricHeat");
  // False for BBR 15 and for any index outside the list; power inputs and the panel also need
  // electric heating.
  const bool hasPowerLimits = v >= 1 && v <= kBbr24;
  SwedishLayout(f);
  UserElText = T(7426);
  f.SetVisible(ControlId("FlowSelCH", 0), true);
  const double help = f.Value("BBRhelp");
  // Accepts 2, the greyed state of a check box, as well as 1, whereas Checked accepts only 1.
  for (int i : {2, 1, 0}) f.SetVisible(ControlId("FlowSelLa", i), help == 1 || help == 2);
  f.SetVisible(ControlId("FlowSelCH", 1), hasPowerLimits);
  f.SetCaption("ElectricHeat", RegulationText("Eluppvärmd lokal"));
  const bool powerInputs = hasPowerLimits && electric;
  f.SetVisible("AtempData", powerInputs);
  f.SetCaption(ControlId("Qminl", 1), RegulationText("ytan ATemp"));
  // The boxes are written before they are read, so that one pass shows what they hold.
  if (Checked(f, ControlId("Edi", 1))) {
    f.SetEnabled("Atemp", true);
  } else {
    f.SetEnabled("Atemp", false);
    // With the building's own area written back, AreaLine finds the two areas equal and names the
    // area in its text.
    f.SetText("Atemp", Num(Bv().Bv_Totalyta));
  }
  const Single A = ReqTyped(f, "Atemp");
  f.SetVisible("InstdPw", powerInputs);
  // This box works the opposite way to the area's: ticked, it locks the field and fills in the
  // calculated power; unticked, it lets the user type.
  if (f.Value(ControlId("Edi", 0)) != 0) {
    f.SetEnabled("InstallPower", false);
    f.SetText("InstallPower", Num(InstalledElecticalPower()));
  } else {
    f.SetEnabled("InstallPower", true);
  }
  if (Checked(f, "qsame")) {
    // The maximum flow takes the text of the average flow. This must happen before q is read into
    // QFlow, here or in BBR22.
    f.SetText("q", f.Text("AvFlow"));
    f.SetEnabled("q", false);
  } else {
    f.SetEnabled("q", true);
  }
  f.SetVisible("qData", powerInputs);
  f.SetCaption(ControlId("Qminl", 3), RegulationText("maxflöde vid DVUT"));
  f.SetVisible(ControlId("FlowSelLa", 4), false);
  f.SetCaption("BuildingTypesLa", T(7458) + T(7434));
  ReqHeading(f, v, 7434, UserElText);

  OlderPremisesRequirement r;
  if (v >= kBbr15 && v <= kBbr21) {
    // BBR 15 has no power limit and so needs no maximum flow; for the other versions QFlow is read
    // here because PremisesPowerPanel uses it.
    if (v != kBbr15 && electric) {
      AppendCaption(f, "BuildingTypesLa", " " + RegulationText(kWithElectricHeat));
      QFlow = ReqTyped(f, "q");
    }
    OlderPremisesRequirement found;
    // The result goes into a separate record, so when the lookup finds nothing, r, MaxSpecEnergy
    // and FlowAddCoeff all stay as they were.
    if (OlderPremisesValues(v, ZonIndex, electric, found)) {
      r = found;
      MaxSpecEnergy = r.maxSpecEnergy;
      FlowAddCoeff = r.flowAddCoeff;
    }
  } else if (IsBbr22(v)) {
    // Appends the electric ending to BuildingTypesLa itself, which is why the branch above does so
    // only for the earlier versions.
    BBR22(f);
  }
  AppendCaption(f, "BuildingTypesLa", " ( max " + Whole(MaxSpecEnergy) + " kWh/m²)");

  // BBR22 leaves this value capped at 1, so it is read again; the texts below apply the cap where
  // they need it.
  AvFlowValue = ReqTyped(f, "AvFlow");
  // Small electrically heated premises of BBR 22/24 get no flow addition; a value left from an
  // earlier layout must not stand in for it.
  if (IsBbr22(v) && f.ListIndex("BuildType_Combo") == kOlderTypeSmallPremises && f.Value("ElectricHeat") != 0) {
    FlowEnergyAddition = 0;
  } else {
    const Single m = MinSingle(ReqTyped(f, "AvFlow"), 1);
    // The flow is capped at 1 and the addition never falls below 0. With the base of 0.35 shown in
    // the texts and a coefficient of 100, a flow of 0.65 gives 30, 1.4 counts as 1 and gives 65,
    // and 0.2 gives 0.
    FlowEnergyAddition = MaxSingle(0, (m - kOlderBaseFlow) * FlowAddCoeff);
  }

  if (FlowEnergyAddition > 0) {
    f.SetCaption(ControlId("FlowSelLa", 2), T(7463) + " " + T(7464) + Two(FlowEnergyAddition) + " kWh/m²");
    // The base flow is written into this text as a fixed 0.35, so the text does not follow a
    // change of kOlderBaseFlow.
    f.SetCaption(ControlId("FlowSelLa", 1), T(7463) + " = " + Num(FlowAddCoeff) + " * ( " +
                                                Num(MinSingle(AvFlowValue, 1)) + WithDecimalSign(" - 0.35)") +
                                                RegulationText(" flödet är begränsat till 1."));
    f.SetCaption(ControlId("FlowSelLa", 0),
                 T(7465) + f.Text("AvFlow") + " [l/s,m²]" + "  (" + FlowSourceText + ")");
  } else {
    // All three lines are rewritten in this case too, so no formula from an earlier, higher flow
    // remains.
    f.SetCaption(ControlId("FlowSelLa", 2), T(7461));
    f.SetCaption(ControlId("FlowSelLa", 1), "");
    f.SetCaption(ControlId("FlowSelLa", 0), T(7462));
  }

  // BBR 15 gives no power limits, so its panel would only show zeros.
  if (powerInputs) {
    // BBR 22/24 have written and shown their own lines; showing all three would bring back the
    // texts of another building type.
    if (!IsBbr22(v)) {
      for (int i = 0; i < 3; ++i) f.SetVisible(ControlId("mx", i), true);
      PremisesPowerPanel(*this, f, A, r);
    }
  } else {
    HidePowerPanel(f);
  }

  f.SetCaption(ControlId("FlowSelLa", 3), T(7463) + " = " + Num(FlowAddCoeff) + " * ( " + f.Text("AvFlow") +
                                              WithDecimalSign(" - 0.35) = ") + Two(FlowEnergyAddition) + " kWh/m2");
  // The row includes the flow addition, while the heading in BuildingTypesLa gives the maximum
  // without it.
  ReqRow(f, MaxSpecEnergy, FlowEnergyAddition, true);
  // BBR22 writes SheetText 20 and 21 for premises as well as dwellings; the premises sheet keeps
  // them hidden.
  for (const ControlId& id : {ControlId("Shape1", 2), ControlId("SheetText", 16), ControlId("SheetText", 20), ControlId("SheetText", 21)})
    f.SetVisible(id, false);
  PropertyElectricityCaptions(f, T(7431) + T(7426));
  f.SetCaption("ZonSelLa", T(7459) + f.Caption(ControlId("ZonSel", ZonIndex)) + " (" + ShownClimateName(MyClimate().Name) + ")");
  PrintEne(f);
}

// Lays out the sheet for dwellings. Unlike SetFormForLokal it only reads the area box and adds no
// energy for air flow, so the requirement row shows MaxSpecEnergy alone.
void BBRText12_Sheet::SetFormForBostad(FormAccess& f) {
  using namespace older_req;
  const Integer v = static_cast<Integer>(f.ListIndex("Site"));
  const bool electric = Checked(f, "ElectricHeat");
  SwedishLayout(f);
  const Single A = ReqTyped(f, "Atemp");
  UserElText = T(7427);
  HideFlowChoice(f);
  f.SetCaption("BuildingTypesLa", T(7458) + T(7433));
  ReqHeading(f, v, 7433, UserElText);

  OlderDwellingRequirement r;
  if (v == kBbr15) {
    f.SetCaption("ElectricHeat", T(7442));
    if (OlderDwellingValues(v, ZonIndex, electric, r)) MaxSpecEnergy = r.maxSpecEnergy;
  } else if (v >= 1 && v <= kBbr21) {
    // Built from BuildingTypesLa while that still holds only its base text; the electric ending is
    // appended to the label itself further down.
    f.SetCaption("ElectricHeat", f.Caption("BuildingTypesLa") + " " + RegulationText(kWithElectricHeat));
    // With electric heating the three lines are shown again below, so this matters when there is
    // none.
    if (v == kBbr20) HidePowerPanel(f);
    if (OlderDwellingValues(v, ZonIndex, electric, r)) {
      MaxSpecEnergy = r.maxSpecEnergy;
      // The limit is printed as fixed text. A Single holds 0.5 exactly, so the equality test is
      // reliable; every other limit is shown as 0.4.
      f.SetCaption(ControlId("SheetText", 20), RegulationText("Genomsnittlig värmegenomgångskoefficient=") +
                                                   Two(UmValue) + RegulationText(" W/m²K (Max enligt BBR = ") +
                                                   WithDecimalSign(r.meanULimit == 0.5f ? "0.5)" : "0.4)"));
      // The power limit follows the building's area, not the typed one. Without electric heating
      // the text is emptied, so an earlier figure does not remain.
      f.SetCaption(ControlId("SheetText", 21),
                   electric ? RegulationText("Installerad eleffekt för uppvärmning=") + f.Text("InstallPower") +
                                  RegulationText(" kW (Max enligt BBR = ") +
                                  Num(OlderDwellingMaxPower(r.p0, r.pa, Bv().Bv_Totalyta)) + "kW)"
                            : std::string());
    }
  } else if (IsBbr22(v)) {
    BBR22(f);
  }

  // BBR 22/24 are left out because BBR22 has already added the ending and written its own panel
  // lines.
  if (v <= kBbr21 && electric) {
    AppendCaption(f, "BuildingTypesLa", " " + RegulationText(kWithElectricHeat));
    // BBR 15 gives no power limits, so its panel would only show zeros.
    if (v >= 1) {
      for (int i = 0; i < 3; ++i) f.SetVisible(ControlId("mx", i), true);
      DwellingPowerPanel(f, A, r);
    } else {
      HidePowerPanel(f);
    }
  }
  AppendCaption(f, "BuildingTypesLa", " ( max " + Whole(MaxSpecEnergy) + " kWh/m²)");
  f.SetCaption("ZonSelLa", f.Caption(ControlId("ZonSel", ZonIndex)) + " (" + ShownClimateName(MyClimate().Name) + ")");
  ReqRow(f, MaxSpecEnergy, 0, true);
  // Copies the caption only now, after the version branches above have given ElectricHeat its
  // text.
  f.SetCaption(ControlId("FlowSelLa", 4), f.Caption("ElectricHeat"));
  f.SetVisible(ControlId("Shape1", 2), false);
  f.SetVisible(ControlId("SheetText", 16), false);
  PropertyElectricityCaptions(f, T(7426) + T(7427));
  PrintEne(f);
}

// Lays out the sheet for the Estonian rules. It shows the weighted sum beside the plain one and
// moves the sum row down to make room; SwedishLayout reverses this.
void BBRText12_Sheet::SetFormForEstonia(FormAccess& f) {
  using namespace older_req;
  FormLayout& layout = LayoutOf(f);
  layout.SetTop("HideSweden", kEstonianNotesTop);
  f.SetVisible("HideSweden", true);
  f.SetVisible(ControlId("SheetText", 19), true);
  f.SetVisible(ControlId("Value0", 18), true);
  for (const ControlId& id : {ControlId("Label1", 0), ControlId("Value0", 6), ControlId("Sort", 6)})
    layout.SetTop(id, kEstonianSumTop);
  // The weighting factor is part of the caption, with its point replaced by the user's decimal
  // sign.
  f.SetCaption(ControlId("Label1", 0), WithDecimalSign("*  1.5  ="));
  UserElText = T(7427);
  HideFlowChoice(f);
  f.SetCaption("BuildingTypesLa", T(7458) + T(7433));
  f.SetCaption(ControlId("Dayc", 3), T(7460) + T(7433));
  f.SetCaption(ControlId("Dayc", 7), UserElText);
  // The Estonian rules ask the same of every zone; no other layout's value may stand.
  MaxSpecEnergy = 220;
  f.SetCaption("ZonSelLa", f.Caption(ControlId("ZonSel", ZonIndex)));
  // The requirement is a fixed figure, so there is no missing value to mark and the row shows 220
  // with two decimals.
  ReqRow(f, MaxSpecEnergy, 0, false);
  f.SetCaption(ControlId("FlowSelLa", 4), f.Caption("ElectricHeat"));
  f.SetVisible(ControlId("Shape1", 2), false);
  f.SetVisible(ControlId("SheetText", 16), false);
  PropertyElectricityCaptions(f, T(7426) + T(7427));
  PrintEneEstonia(f);
}

void BBRText12_Sheet::CalcMeanU(FormAccess&) {
  UmClass& um = Um();
  // The integrated calculation runs before the envelope parts are read, because the same um object
  // is then passed to ReadEnvelopeParts.
  um.IntegratedCalc(1);
  const MeanU mean = MeanUOf(ReadEnvelopeParts(Bv(), um), true);
  UmValue = mean.value;
  // A refresh runs on every keystroke and a click refreshes more than once: one box per finding,
  // not a stack of the same box.
  const bool newlyOverFilled = mean.overFilled && !meanUOverFilled_;
  // Stored before the box opens, so a refresh that ran while it was open would not raise a second
  // one.
  meanUOverFilled_ = mean.overFilled;
  if (newlyOverFilled) MsgBox(RegulationText(older_req::kOverFilled), vbOKOnly);
}

}  // namespace qn7
