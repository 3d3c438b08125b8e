/*
 * Drives the dialog that works out the design heating power of the building and its ventilation
 * air, and stores it with the project. Form_Load fills the controls from the stored EffDim record;
 * after that a user event ends in Calc, which sets visibility, tints and units and hands over to
 * calcs. That reads the controls into a DimEffektRecord, has the power calculated and writes the
 * results as captions. ok_Click does not calculate afresh: it reads those captions back, so they
 * must be current when it runs. LoadState holds calculation back during loading, and ActiveInput
 * tells typing from text the code writes itself.
 */
#include "dialogs/supply/power_dim_dialog.h"

#include <cmath>
#include <string>

#include "calc/design_heating_power.h"
#include "calc/run_driver.h"
#include "calc/year_component_results.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/lv_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "results/window/result_window_refresh.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {
namespace {

constexpr char kPowerDimLockOperation[] = "Lås dim effekt";
constexpr char kPowerDimReleaseOperation[] = "QN7 berk. dim effekt";
// Also serves as a marker: Sort_Click compares a caption with this text to learn which unit the
// boxes hold, so Calc must write the caption from this same constant.
constexpr char kPowerDimPerAreaUnit[] = "[W/m²]";

Single PowerDimNumber(const std::string& text) { return static_cast<Single>(NumValue(std::string_view(text)).ToDouble()); }
Single PowerDimBox(const FormAccess& f, const char* name, int index = kNoIndex) {
  return PowerDimNumber(f.Text(ControlId(name, index)));
}
// Result captions double as storage between calcs and ok_Click, so a number read here has the
// decimals it was shown with.
Single PowerDimLabel(const FormAccess& f, const char* name, int index) {
  return PowerDimNumber(f.Caption(ControlId(name, index)));
}
// Any non-zero value counts as on, which covers both the 1 given to check boxes and the -1 given
// to option buttons.
bool PowerDimChecked(const FormAccess& f, const char* name, int index = kNoIndex) {
  return f.Value(ControlId(name, index)) != 0;
}
Integer PowerDimCheck(const FormAccess& f, const char* name, int index = kNoIndex) {
  return PowerDimChecked(f, name, index) ? 1 : 0;
}
// Writes the whole group, so a former choice is cleared along with setting the new one; a chosen
// outside 0 to count - 1 would leave none selected.
void PowerDimSelect(FormAccess& f, const char* name, int chosen, int count) {
  for (int i = 0; i < count; ++i) f.SetValue(ControlId(name, i), i == chosen ? -1 : 0);
}
void PowerDimShow(FormAccess& f, const char* name, int index, bool visible) {
  f.SetVisible(ControlId(name, index), visible);
}

// The help buttons' texts, built in for a language file that lacks them.
struct PowerDimHelpText {
  const char* swedish;
  const char* english;
};
// The position is the key: Form_Load registers entry i under kPowerDimFirstHelpText + i, and
// HelpText(i) fetches it by the same sum. An entry put in the middle shifts the help of the
// buttons after it, and a change of length must reach the 0 to 12 bounds in both methods.
constexpr PowerDimHelpText kPowerDimHelpTexts[13] = {
    {"När denna knapp är aktiverad väljer användare en egen lägsta utetemperatur som dimensionerande värde vid beräkning av dimensionerande värmeeffekt för uppvärmning. Här görs ingen dämpning av de naturliga utetemperaturvariationerna. d.v.s samma temperatur väljs för UA beräkning som för beräkning av luftläckage, detta är normalt inte påverkat av tröghet fasader ",
     "When this button is selected the user chooses an own lowest outdoor temperature as the design value for the design heating power. The natural variations of the outdoor temperature are not damped, i.e. the same temperature is used for the UA calculation as for the air leakage; this is normally not affected by the inertia of the facades."},
    {"Här anges den lägsta inomhustemperatur som angivits i indatarutan Klimathållningssystem. Om annan temperatur skall gälla vid värmeeffektdimensionering så ändras temperaturen här av användaren.",
     "The lowest indoor temperature given in the input box Climate control system. If another temperature is to apply to the design heating power, change it here."},
    {"Här anges det medel UA-värde som QN7 beräknat utifrån givna indata. Om annat UA-värde skall gälla vid värmeeffektdimensionering så ändras det här av användaren.",
     "The mean UA value that QN7 calculated from the given input. If another UA value is to apply to the design heating power, change it here."},
    {"När denna knapp är aktiverad väljs den lägsta utetemperatur som används av QN7 (för energiberäkning av radiatorsystemet) som dimensionerande utetemperatur. Om annan dimensionerande utetemperatur skall gälla vid värmeeffektdimensionering så klicka på alternativet under denna knapp (Egen vald dimensionerande utetemperatur, då visas de temperaturer som valts här).",
     "When this button is selected the lowest outdoor temperature that QN7 uses (for the energy calculation of the radiator system) is the design outdoor temperature. If another design outdoor temperature is to apply, click the option below this button (Own design outdoor temperature; the temperatures chosen there are then shown)."},
    {"När denna knapp är aktiverad väljer användare en egen lägsta utetemperatur som dimensionerande värde vid beräkning av dimensionerande värmeeffekt för uppvärmning. Här används samma dämpning som de naturliga utetemperaturvariationerna för vald klimat fil.",
     "When this button is selected the user chooses an own lowest outdoor temperature as the design value for the design heating power. The same damping as the natural outdoor temperature variations of the chosen climate file is used."},
    {"När denna knapp är aktiverad utnyttjas de värmeeffekttillskott som används av QN7 vid energiberäkning. (vid lägsta utetemperaturen). De olika tillskotten redovisas ovanför inmatningsrutan.",
     "When this button is selected the heat gains that QN7 uses in the energy calculation (at the lowest outdoor temperature) are counted. The gains are shown above the input box."},
    {"När denna knapp är aktiverad kan användaren själv välja nivå på eventuella värmetillskott som skall medräknas vid dimensionerande värmeeffekt.",
     "When this button is selected the user can choose the level of any heat gains to be counted in the design heating power."},
    {"Här redovisas dimensionerande värmeeffekt för uppvärmning till dimensionerande inomhustemperatur. Värmeeffekten som redovisas motsvarar värmeeffekt för transmission och ofrivillig ventilation ",
     "The design heating power for heating to the design indoor temperature: the power for transmission and air leakage."},
    {"När denna knapp är aktiverad väljs den lägsta utetemperatur som används av QN7 (för energiberäkning av ventilationssystemet) som dimensionerande utetemperatur. Om annan dimensionerande utetemperatur skall gälla vid värmeeffektdimensionering så klicka på alternativet under denna knapp (Egen vald dimensionerande utetemperatur).",
     "When this button is selected the lowest outdoor temperature that QN7 uses (for the energy calculation of the ventilation system) is the design outdoor temperature. If another design outdoor temperature is to apply, click the option below this button (Own design outdoor temperature)."},
    {"När denna knapp är aktiverad väljer användare en egen lägsta utetemperatur som dimensionerande värde vid beräkning av dimensionerande värmeeffekt för värmning av ventilationsluft. ",
     "When this button is selected the user chooses an own lowest outdoor temperature as the design value for heating the ventilation air."},
    {"Här redovisas dimensionerande värmeeffekt för uppvärmning av ventilationsluft. Värmeeffekten som redovisas motsvarar den värmeeffekt som måste tillföras efter eventuell värmeåtervinning för att uppnå den tilluftstemperatur med det luftflödet som angivits i indata under 'Klimathållningssystem'",
     "The design power for heating the ventilation air: the power to be supplied after any heat recovery to reach the supply air temperature at the air flow given under 'Climate control system'."},
    {"Här redovisas den totala dimensionerande värmeeffekt som måste tillföras byggnaden för att värma upp byggnad och ventilationsluft. ",
     "The total design heating power to be supplied to heat the building and the ventilation air."},
    {"Här väljer du om du vill återgå till standardläget då programmet beräknar största effekt.",
     "Here you choose to return to the standard state, in which the program calculates the largest power."},
};

// Free heat kinds in mask order from bit 1: box index, label.
constexpr const char* kPowerDimFreeLabels[4] = {"FreeEff_QnB", "FreeEff_QnL", "FreeEff_QnI", "FreeEff_QnU"};

// Packs the gain choices into one number: bit 0 is the user's own gain, bits 1 to 6 are boxes
// FreeEff_EGS 0 to 5. Own gain with boxes 0 and 3 ticked gives 1 + 2 + 16 = 19.
Integer PowerDimMask(const FormAccess& f) {
  Integer mask = PowerDimCheck(f, "FreeEff");
  for (int k = 0; k <= 5; ++k) mask = static_cast<Integer>(mask + (PowerDimCheck(f, "FreeEff_EGS", k) << (k + 1)));
  return mask;
}

std::string PowerDimText(Integer n) { return popt().Language().Strings(n); }

// Runs the whole calculation on the input as it now stands, so callers must have stored their
// changes first. The diagrams come last because they are drawn from the results of that run.
void PowerDimRerun(const char* operation) {
  MarkProjectChanged();
  appState().CurrentOperation = operation;
  D____M_A_I_N(Variant(Integer{0}), Variant(Integer{10}), false, MyPrimEnergy(), 1, 0);
  DrawResultDiagrams();
}

}  // namespace

// From W/m² to kW over the whole floor area: 80 W/m² on 150 m² gives 12 kW.
Single Totaleffekt(Single valuePerSquareMetre) { return Bv().Bv_Totalyta * valuePerSquareMetre / 1000; }

// The reverse of Totaleffekt: 12 kW on 150 m² gives 80 W/m². A zero area yields 0 instead of a
// division by zero.
Single PerSquarMeter(Single total) {
  const Single area = Bv().Bv_Totalyta;
  return area == 0 ? 0.0f : total / area * 1000;
}

// Column 1 of an EffDimMatrix holds the total in kW and column 0 the value per m². Each setter
// fills both, so the columns agree whichever unit the value came in.
void GiveAsTotaleffekt(EffDimMatrix& matrix, Integer index, Single value) {
  matrix.at(index, 1) = value;
  matrix.at(index, 0) = PerSquarMeter(value);
}

void GiveAsPerSquarMeter(EffDimMatrix& matrix, Integer index, Single value) {
  matrix.at(index, 0) = value;
  matrix.at(index, 1) = Totaleffekt(value);
}

// sortType says which unit value is in: non-zero for a total in kW, 0 for W/m². It takes the same
// values as EffDimRecord's Sort, which also picks the column Form_Load shows.
void GiveData(EffDimMatrix& matrix, Integer index, Single value, Integer sortType) {
  if (sortType != 0)
    GiveAsTotaleffekt(matrix, index, value);
  else
    GiveAsPerSquarMeter(matrix, index, value);
}

// Sets just the fields named here; the others keep what the record already held.
void SetEffDimDefaults(EffDimRecord& e) {
  e.I_Temp_Bv = 1;
  e.I_Temp = 20.0f;
  e.UA_Bv = 1;
  e.DiffDay = 1;
  // The first index is 0 for day and 1 for night, the second is the unit column. A temperature is
  // the same in both units, so both columns get one value.
  for (int z = 0; z <= 1; ++z)
    for (int s = 0; s <= 1; ++s) {
      e.DUT_Eg.at(z, s) = -9.0f;
      e.EUT_Eg.at(z, s) = -26.0f;
    }
}

// One instance lives as long as the program, so LoadState and ActiveInput outlast a closed window;
// Form_Load resets them at the next opening.
PowerDimDialog& DimEffekt() {
  static PowerDimDialog dialog;
  return dialog;
}

void PowerDimDialog::Form_Load(FormAccess& f) {
  for (int i = 0; i <= 12; ++i)
    SetDefaultText(kPowerDimFirstHelpText + i, kPowerDimHelpTexts[i].swedish, kPowerDimHelpTexts[i].english);
  const EffDimRecord& e = Bv().EffDim;
  // Keeps Calc from running on half-filled controls, since DiffDay_Click below ends in a call to
  // it.
  LoadState = 0;
  ActiveInput = 0;
  f.SetValue("DiffDay", e.DiffDay != 0 ? 1 : 0);
  for (int i = 0; i <= 2; ++i) {
    PowerDimShow(f, "Dag_l", i, e.DiffDay != 0);
    PowerDimShow(f, "Natt_l", i, e.DiffDay != 0);
  }
  f.SetCaption(ControlId("TempDUT_Qn", 0), "0");
  f.SetCaption(ControlId("TempDUT_Qn", 1), "0");
  DiffDay_Click(f);
  f.SetCaption(ControlId("temp", 0), "[°C]");
  f.SetCaption(ControlId("temp", 1), "[°C]");

  f.SetValue("Temptyp", 1);
  f.SetValue("Sort", e.Sort != 0 ? 1 : 0);
  const Integer s = f.Value("Sort") != 0 ? 1 : 0;

  f.SetValue("I_Temp_Qn", e.I_Temp_Bv != 0 ? 1 : 0);
  // A flag of 1 means the program's own lowest indoor temperature is followed, so it is fetched
  // anew at each opening and the stored number is left aside.
  f.SetText("I_Temp", e.I_Temp_Bv == 1 ? CStr(Lv().Lv_MinTillatenTemp.at(runTables().USERDAY_I, 1)) : CStr(e.I_Temp));
  f.SetValue("UA_Qn", e.UA_Bv != 0 ? 1 : 0);
  const RunTables& rt = runTables();
  // Two envelope sums are added and scaled to the kW/°C of the box: 250 and 50 give 0.3.
  const Single ua = (rt.Lv_EnvelopeUA.at(6) + rt.Lv_EnvelopeUA.at(8)) / 1000;
  f.SetText("UA", e.UA_Bv == 1 ? CStr(ua) : CStr(e.UA));

  // Opening shows the project's choices without storing a thing: the program's own temperatures
  // stand in the own-temperature boxes, and no choice of gains yet counts every kind but the own.
  Single ownDut[2] = {e.DUT_Eg.at(0, s), e.DUT_Eg.at(1, s)};
  if (e.DUT_Choise == 1) {
    PowerDimSelect(f, "DUT", 1, 3);
  } else if (e.DUT_Choise == 2) {
    PowerDimSelect(f, "DUT", 2, 3);
  } else if (e.DUT_Choise == 0) {
    PowerDimSelect(f, "DUT", 0, 3);
    // With the program's temperature chosen, these zeros stand only until the first pass of calcs
    // writes the shown temperatures over them.
    ownDut[0] = ownDut[1] = 0;
  }

  // A stored 0 means no choice was ever made, and 126 = 2 + 4 + 8 + 16 + 32 + 64 ticks the six
  // kinds while leaving the own gain, bit 0, off.
  const Integer gains = e.DUTEff_Choise == 0 ? Integer{126} : e.DUTEff_Choise;
  f.SetValue("FreeEff", (gains & 1) != 0 ? 1 : 0);
  for (int k = 0; k <= 5; ++k) f.SetValue(ControlId("FreeEff_EGS", k), (gains & (2 << k)) != 0 ? 1 : 0);

  if (e.EUT_Choise == 0) PowerDimSelect(f, "EUT", 0, 2);
  if (e.EUT_Choise == 1) PowerDimSelect(f, "EUT", 1, 2);

  for (int i = 0; i <= 1; ++i) {
    f.SetText(ControlId("TempDUT_Eg", i), CStr(ownDut[i]));
    f.SetText(ControlId("TempEUT_Eg", i), CStr(e.EUT_Eg.at(i, s)));
    f.SetText(ControlId("FreeEff_Eg", i), CStr(e.DUT_EgA.at(i, s)));
  }
  // Boxes 2 and 3 mirror 0 and 1. Calc shows the first pair for option 1 and the second for option
  // 2, so the two pairs must hold the same values.
  f.SetText(ControlId("TempDUT_Eg", 2), f.Text(ControlId("TempDUT_Eg", 0)));
  f.SetText(ControlId("TempDUT_Eg", 3), f.Text(ControlId("TempDUT_Eg", 1)));

  // The window always opens with day and night apart, whatever was stored.
  if (f.Value("DiffDay") == 0) {
    f.SetValue("DiffDay", 1);
    DiffDay_Click(f);
  }
  // Opens Calc for use, and the value 1 also asks calcs for its one-time copy of the shown
  // temperatures into the boxes.
  LoadState = 1;
  Calc(f);
}

// Hides or shows the day column, index 0 of each pair; the night column then stands for both. The
// own-value boxes also depend on their option being chosen.
void PowerDimDialog::DiffDay_Click(FormAccess& f) {
  const bool day = PowerDimChecked(f, "DiffDay");
  for (const char* name : {"TempDUT_Qn", "FreeEff_Qn", "DUT_Eff", "TempEUT_Qn", "EffTotal", "FreeEff_QnL",
                           "FreeEff_QnI", "FreeEff_QnU", "FreeEff_QnB"})
    PowerDimShow(f, name, 0, day);
  // EUT_Eff holds five pairs, so the even indexes are its day captions.
  for (const int i : {0, 2, 4, 6, 8}) PowerDimShow(f, "EUT_Eff", i, day);
  for (int i = 0; i <= 2; ++i) {
    PowerDimShow(f, "Dag_l", i, day);
    PowerDimShow(f, "Natt_l", i, day);
  }
  PowerDimShow(f, "TempDUT_Eg", 0, day && PowerDimChecked(f, "DUT", 1));
  PowerDimShow(f, "FreeEff_Eg", 0, day && PowerDimChecked(f, "FreeEff"));
  PowerDimShow(f, "TempEUT_Eg", 0, day && PowerDimChecked(f, "EUT", 1));
  Calc(f);
}

// Brings the form in line with its choices and then recalculates. It can be called after any
// change, since it derives visibility, colours and units from the controls' present state.
void PowerDimDialog::Calc(FormAccess& f) {
  if (LoadState == 0) return;
  const bool day = PowerDimChecked(f, "DiffDay");
  PowerDimShow(f, "DUT_Eff", 2, day);

  struct Tint {
    const char* label;
    int index;
  };
  constexpr Tint kTints[6] = {{"FreeEff_QnB", 0}, {"FreeEff_QnL", 0}, {"FreeEff_QnI", 0},
                              {"FreeEff_QnU", 0}, {"EUT_Eff", 2},     {"EUT_Eff", 4}};
  // Box k colours the day and night captions of the gain it governs, so the user sees which are
  // counted. Boxes 4 and 5 have no caption of their own kind and tint EUT_Eff 2 to 5 instead.
  for (int k = 0; k <= 5; ++k) {
    const std::int32_t colour = PowerDimChecked(f, "FreeEff_EGS", k) ? kPowerDimCountedColour : kPowerDimGreyColour;
    f.SetBackColor(ControlId(kTints[k].label, kTints[k].index), colour);
    f.SetBackColor(ControlId(kTints[k].label, kTints[k].index + 1), colour);
  }

  const bool own = PowerDimChecked(f, "DUT", 1);
  const bool lowest = PowerDimChecked(f, "DUT", 2);
  PowerDimShow(f, "TempDUT_Eg", 0, day && own);
  PowerDimShow(f, "TempDUT_Eg", 1, own);
  PowerDimShow(f, "temp", 1, own);
  PowerDimShow(f, "TempDUT_Eg", 2, day && lowest);
  PowerDimShow(f, "TempDUT_Eg", 3, lowest);
  PowerDimShow(f, "temp", 0, lowest);
  PowerDimShow(f, "TempDUT_Qn", 1, true);
  PowerDimShow(f, "temp", 6, true);
  PowerDimShow(f, "TempDUT_Qn", 0, day);
  PowerDimShow(f, "TempDUT_Qn", 2, false);
  PowerDimShow(f, "TempDUT_Qn", 3, false);
  PowerDimShow(f, "temp", 5, false);
  const bool ownFree = PowerDimChecked(f, "FreeEff");
  PowerDimShow(f, "FreeEff_Eg", 0, ownFree && day);
  PowerDimShow(f, "FreeEff_Eg", 1, ownFree);
  PowerDimShow(f, "EffL", 1, ownFree);
  if (PowerDimChecked(f, "EUT", 0)) {
    PowerDimShow(f, "TempEUT_Eg", 0, false);
    PowerDimShow(f, "TempEUT_Eg", 1, false);
    PowerDimShow(f, "temp", 3, false);
  } else {
    if (day) PowerDimShow(f, "TempEUT_Eg", 0, true);
    PowerDimShow(f, "TempEUT_Eg", 1, true);
    PowerDimShow(f, "temp", 3, true);
  }

  if (PowerDimChecked(f, "I_Temp_Qn"))
    f.SetText("I_Temp", CStr(Lv().Lv_MinTillatenTemp.at(runTables().USERDAY_I, 1)));
  // While the box is ticked the program's value replaces the text at every pass. calcs reads the
  // text back, so the calculation uses three decimals: 0.30046 counts as 0.300.
  if (PowerDimChecked(f, "UA_Qn")) {
    const RunTables& rt = runTables();
    f.SetText("UA", Format((rt.Lv_EnvelopeUA.at(6) + rt.Lv_EnvelopeUA.at(8)) / 1000, "0.000"));
  }
  f.SetCaption("UA_ls", "[kW/°C]");
  const bool whole = PowerDimChecked(f, "Sort");
  // Sort_Click relies on these captions still showing the former unit when it runs, so they should
  // change nowhere but here.
  for (int i = 0; i <= 9; ++i) f.SetCaption(ControlId("EffL", i), whole ? "[kW]" : kPowerDimPerAreaUnit);
  f.SetCaption(ControlId("EffL", 10), whole ? "[l/s]" : "[l/s.m²]");
  calcs(f);
}

// Turns the controls into a record, calculates and shows the outcome. Nothing is stored in the
// project here; that is left to ok_Click.
void PowerDimDialog::calcs(FormAccess& f) {
  DimEffektRecord r;
  const bool day = PowerDimChecked(f, "DiffDay");
  r.DiffDay = day ? 1 : 0;
  r.Sort = PowerDimCheck(f, "Sort");
  r.I_Temp = PowerDimBox(f, "I_Temp");
  r.UA = PowerDimBox(f, "UA");
  for (int i = 0; i <= 2; ++i) r.DUT_Choice[static_cast<std::size_t>(i)] = PowerDimChecked(f, "DUT", i) ? -1 : 0;
  for (int i = 0; i <= 1; ++i) r.EUT_Choice[static_cast<std::size_t>(i)] = PowerDimChecked(f, "EUT", i) ? -1 : 0;
  const Integer mask = PowerDimMask(f);
  r.Flags = mask;
  for (int i = 0; i <= 1; ++i) {
    const std::size_t g = static_cast<std::size_t>(i);
    // With day and night joined, the day slot is filled from the night box, so both halves of the
    // record get equal input and the hidden day boxes are not read.
    const int ix = (i == 0 && !day) ? 1 : i;
    // Option 0 reads boxes 0 and 1, the other options boxes 2 and 3; Text_Change keeps the pairs
    // alike.
    r.DUT_Own[g] = PowerDimChecked(f, "DUT", 0) ? PowerDimBox(f, "TempDUT_Eg", ix) : PowerDimBox(f, "TempDUT_Eg", ix + 2);
    r.GainOwn[g] = PowerDimChecked(f, "FreeEff") ? PowerDimBox(f, "FreeEff_Eg", ix) : 0.0f;
    r.EUT_Program[g] = PowerDimLabel(f, "TempEUT_Qn", ix);
    r.EUT_Own[g] = PowerDimBox(f, "TempEUT_Eg", ix);
  }

  // The live view shows nothing worked from a box whose text the OK would refuse: a UA of -600
  // gave powers of -30 000 W/m² beside its refusal.
  bool typedInRange = CheckFieldText(RangedField::IndoorTemperature, f.Text("I_Temp")).ok &&
                      CheckFieldText(RangedField::DesignConductance, f.Text("UA")).ok;
  // Tests the same boxes as were read into the record above, so the choice of index must match in
  // both loops. The own gain is tested only when it is in use, so a bad text in a hidden box does
  // not blank the results.
  for (int i = 0; i <= 1; ++i) {
    const int ix = (i == 0 && !day) ? 1 : i;
    const int dut = PowerDimChecked(f, "DUT", 0) ? ix : ix + 2;
    typedInRange = typedInRange && CheckFieldText(RangedField::OutdoorTemperature, f.Text(ControlId("TempDUT_Eg", dut))).ok &&
                   CheckFieldText(RangedField::OutdoorTemperature, f.Text(ControlId("TempEUT_Eg", ix))).ok &&
                   (!PowerDimChecked(f, "FreeEff") ||
                    CheckFieldText(RangedField::DesignHeatGain, f.Text(ControlId("FreeEff_Eg", ix))).ok);
  }
  // Without a floor area nothing can be given per m²: every value stays 0.
  if (typedInRange && Bv().Bv_Totalyta != 0) CalcDesignHeatingPower(r);

  for (int i = 0; i <= 1; ++i) {
    const std::size_t g = static_cast<std::size_t>(i);
    // Out-of-range input gives a dash rather than an old or zero number, which could be taken for
    // a result.
    auto show = [&](const char* name, int index, Single value) {
      f.SetCaption(ControlId(name, index), typedInRange ? Format(value, "0.00") : std::string("-"));
    };
    f.SetCaption(ControlId("TempDUT_Qn", i), typedInRange ? Format(r.UA_TempShown[g], "0.0") : std::string("-"));
    f.SetCaption(ControlId("TempDUT_Qn", i + 2), typedInRange ? Format(r.DUT_Shown[g], "0.0") : std::string("-"));
    show("DUT_Eff", i + 2, r.BuildingGross[g]);
    // A kind that is not counted shows 0.
    const Single gains[4] = {r.GainSlab[g], r.GainVent[g], r.GainSolar[g], r.GainInternal[g]};
    // The gains stand in the order of the mask bits and of kPowerDimFreeLabels. For k = 2 the bit
    // is 2 << 2 = 8, which is box 2, the solar gain.
    for (int k = 0; k <= 3; ++k) show(kPowerDimFreeLabels[k], i, (mask & (2 << k)) != 0 ? gains[k] : 0.0f);
    show("FreeEff_Qn", i, r.GainSum[g]);
    // A net power below -900 is shown as a text instead of a number; the test is left out when the
    // input is refused, so that the dash appears.
    if (typedInRange && r.BuildingNet[g] < -900)
      f.SetCaption(ControlId("DUT_Eff", i), PowerDimText(kPowerDimNoPowerText));
    else
      show("DUT_Eff", i, r.BuildingNet[g]);
    // Written as a number even when the input is refused, because the next pass reads this caption
    // back into EUT_Program and a dash would take the place of the temperature.
    f.SetCaption(ControlId("TempEUT_Qn", i), CStr(r.EUT_Program[g]));
    // EUT_Eff is laid out in day and night pairs: 0 coil power, 2 exchanger rise, 4 fan rise, 6
    // coil inlet temperature, 8 air flow. ok_Click reads pairs 0 and 6 by these numbers.
    show("EUT_Eff", i + 2, r.HxRise[g]);
    show("EUT_Eff", i + 4, r.FanRise[g]);
    show("EUT_Eff", i + 6, r.CoilInletTemp[g]);
    show("EUT_Eff", i + 8, r.AirFlow[g]);
    show("EUT_Eff", i, r.CoilPower[g]);
    show("EffTotal", i, r.TotalPower[g]);
  }

  // Runs once per opening, on the first full pass, so that the own-temperature boxes start from
  // the temperatures just shown. The state moves on before the boxes are written, so a
  // recalculation set off by the writing cannot come back in here.
  if (LoadState == 1) {
    LoadState = 2;
    const std::string dayTemp = f.Caption(ControlId("TempDUT_Qn", 2));
    const std::string nightTemp = f.Caption(ControlId("TempDUT_Qn", 3));
    f.SetText(ControlId("TempDUT_Eg", 0), dayTemp);
    f.SetText(ControlId("TempDUT_Eg", 2), dayTemp);
    f.SetText(ControlId("TempDUT_Eg", 1), nightTemp);
    f.SetText(ControlId("TempDUT_Eg", 3), nightTemp);
  }
}

// Converts the own gains when the unit is switched, so the amount of heat stays the same: 12 in kW
// on 150 m² becomes 80 in W/m².
void PowerDimDialog::Sort_Click(FormAccess& f) {
  // The Sort box already has its new value, but this caption still names the unit the numbers are
  // in. The conversion must therefore come before Calc, which rewrites the caption.
  const bool heldKw = f.Caption(ControlId("EffL", 1)) != kPowerDimPerAreaUnit;
  for (int i = 0; i <= 1; ++i) {
    const Single v = PowerDimBox(f, "FreeEff_Eg", i);
    f.SetText(ControlId("FreeEff_Eg", i), CStr(heldKw ? PerSquarMeter(v) : Totaleffekt(v)));
  }
  Calc(f);
}

// Temptyp is 0 only for option 2; ok_Click stores it as TempType.
void PowerDimDialog::DUT_Click(FormAccess& f, int index) {
  f.SetValue("Temptyp", index == 2 ? 0 : 1);
  Calc(f);
}

// Puts the program's temperature back whichever way the tick went, so after unticking the user
// starts from that value.
void PowerDimDialog::I_Temp_Qn_Click(FormAccess& f) {
  f.SetText("I_Temp", CStr(Lv().Lv_MinTillatenTemp.at(runTables().USERDAY_I, 1)));
  Calc(f);
}

void PowerDimDialog::Choice_Click(FormAccess& f) { Calc(f); }

// Reacts to typing in a box. ActiveInput must already hold the code of the box being edited, base
// plus index for the paired boxes; otherwise the change is taken as written by the code and,
// except for I_Temp, ignored.
void PowerDimDialog::Text_Change(FormAccess& f, const std::string& name, int index) {
  const bool day = PowerDimChecked(f, "DiffDay");
  auto copy = [&](const char* box, int from, int to) {
    f.SetText(ControlId(box, to), f.Text(ControlId(box, from)));
  };
  if (name == "I_Temp") {
    // Typing releases the tick for the program's value; left on, Calc would overwrite the typed
    // temperature at once.
    if (ActiveInput == kPowerDimInputIndoorTemp) f.SetValue("I_Temp_Qn", 0);
    Calc(f);
    return;
  }
  if (name == "UA") {
    if (ActiveInput != kPowerDimInputUA) return;
    f.SetValue("UA_Qn", 0);
  } else if (name == "TempDUT_Eg") {
    if (ActiveInput != kPowerDimInputOwnDut + index) return;
    // Boxes 0 and 2 are the day pair, 1 and 3 the night pair, and typing in one is copied to its
    // partner.
    switch (index) {
      case 0: copy("TempDUT_Eg", 0, 2); break;
      case 2: copy("TempDUT_Eg", 2, 0); break;
      case 1:
      case 3:
        // With day and night joined, a night value goes to the day boxes too: -18 typed in box 3
        // is copied to 0 and 2, and then to 1.
        if (!day) {
          copy("TempDUT_Eg", index, 0);
          copy("TempDUT_Eg", index, 2);
        }
        copy("TempDUT_Eg", index, index == 1 ? 3 : 1);
        break;
      default: break;
    }
    if (!day) copy("TempDUT_Eg", 1, 0);
    // Typing an own temperature moves the choice away from the program's value, while a choice of
    // option 2 is left as it is.
    if (PowerDimChecked(f, "DUT", 0)) PowerDimSelect(f, "DUT", 1, 3);
  } else if (name == "TempEUT_Eg") {
    if (ActiveInput != kPowerDimInputOwnEut + index) return;
    if (!day) copy("TempEUT_Eg", 1, 0);
    PowerDimSelect(f, "EUT", 1, 2);
  } else if (name == "FreeEff_Eg") {
    if (ActiveInput != kPowerDimInputOwnFree + index) return;
    if (!day) copy("FreeEff_Eg", 1, 0);
  } else {
    return;
  }
  Calc(f);
}

// Marks help as the active input, so a later change of a box does not count as typing until
// ActiveInput is set to that box again. An index outside 0 to 12 gives the general text for
// missing help.
std::string PowerDimDialog::HelpText(int index) {
  ActiveInput = kPowerDimInputHelp;
  return PowerDimText(index >= 0 && index <= 12 ? kPowerDimFirstHelpText + index : kPowerDimNoHelpText);
}

// Stores the choices and the shown powers in the project, passes the building's power to the year
// results and reruns the calculation. Returns false, with nothing stored, when there is no floor
// area.
bool PowerDimDialog::ok_Click(FormAccess& f) {
  BvInput& bv = Bv();
  const Single area = bv.Bv_Totalyta;
  // Written as a negated comparison, so a negative area and a NaN are refused as well as zero;
  // area is a divisor further down.
  if (!(area > 0)) {
    MsgBox(PowerDimText(kPowerDimNoFloorAreaText), vbOKOnly + vbExclamation, PowerDimText(kPowerDimTitleText));
    return false;
  }
  EffDimRecord& e = bv.EffDim;
  appState().Ps_StoreResultPending = 1;
  e.I_Temp_Bv = PowerDimCheck(f, "I_Temp_Qn");
  e.I_Temp = PowerDimBox(f, "I_Temp");
  e.UA_Bv = PowerDimCheck(f, "UA_Qn");
  e.UA = PowerDimBox(f, "UA");
  e.DiffDay = PowerDimCheck(f, "DiffDay");
  e.TempType = PowerDimCheck(f, "Temptyp");
  e.Sort = PowerDimCheck(f, "Sort");
  for (int i = 0; i <= 2; ++i)
    if (PowerDimChecked(f, "DUT", i)) {
      e.DUT_Choise = static_cast<Integer>(i);
      break;
    }
  if (PowerDimChecked(f, "EUT", 0)) e.EUT_Choise = 0;
  if (PowerDimChecked(f, "EUT", 1)) e.EUT_Choise = 1;
  // The added 256 lies above the bits in use and keeps the stored number from being 0. Without it,
  // a user who unticked everything would get all six kinds back at the next opening, since
  // Form_Load reads 0 as no choice.
  e.DUTEff_Choise = static_cast<Integer>(PowerDimMask(f) + 256);

  const Integer s = e.Sort;
  const bool day = e.DiffDay != 0;
  for (int z = 0; z <= 1; ++z) {
    // With day and night joined, both rows are taken from the night controls, as in calcs.
    const int ix = day ? z : 1;
    const Single own = PowerDimBox(f, "TempDUT_Eg", ix);
    // Both unit columns get the temperature because Form_Load reads the column that Sort points
    // to.
    e.DUT_Eg.at(z, 0) = e.DUT_Eg.at(z, 1) = own;
    const Single ownVent = PowerDimBox(f, "TempEUT_Eg", ix);
    e.EUT_Eg.at(z, 0) = e.EUT_Eg.at(z, 1) = ownVent;
    const Single ventTemp = PowerDimLabel(f, "TempEUT_Qn", ix);
    // EUT_Eff 6 and 7 hold the coil inlet temperature, so this is the warming of the air before
    // the coil. From -18 to 10 °C it is 28.
    const Single rise = PowerDimLabel(f, "EUT_Eff", 6 + ix) - ventTemp;
    const Single span = e.I_Temp - ventTemp;
    const Single coil = PowerDimLabel(f, "EUT_Eff", ix);
    // Scales the coil power by rise over span: 5 with a rise of 28 and a span of 40 gives 3.5. An
    // indoor temperature equal to the outdoor one would make the span 0, and then 0 is stored.
    const Single recovery = std::fabs(span) > 1e-20f ? coil * rise / span : 0.0f;
    // The figures are in the unit on screen, and GiveData works out the other one, so s must be
    // the unit the captions were written in.
    GiveData(e.DUT_EgA, z, PowerDimBox(f, "FreeEff_Eg", ix), s);
    GiveData(e.DUTEffA, z, PowerDimLabel(f, "FreeEff_Qn", ix), s);
    GiveData(e.DUTEff, z, PowerDimLabel(f, "DUT_Eff", ix), s);
    GiveData(e.EUTEff, z, coil, s);
    GiveData(e.EUTEffA, z, recovery, s);
  }
  e.Fixed = 1;
  SumYearComponentResultsStep();
  // The result window is refreshed only if the menu choice exists and is on and the window is
  // found; a missing main window simply skips it.
  if (FormAccess* main = Forms().Find(kMainWindowFormName);
      main != nullptr && main->HasControl("MNUHelp_ShowResInSiff") && main->Value("MNUHelp_ShowResInSiff") != 0)
    if (FormAccess* res = Forms().Find(kResultWindowFormName)) SetDataTo_Screen_Click(*res);

  // The building's own power: transmission and leakage less the slab, sun and internal heat shown.
  auto building = [&](int column) {
    // Kinds that are not counted show 0 and so take nothing off. The ventilation gain FreeEff_QnL
    // and the own gain are not subtracted: 60 less slab 5, sun 0 and internal 4 leaves 51.
    return PowerDimLabel(f, "DUT_Eff", 2 + column) - PowerDimLabel(f, "FreeEff_QnB", column) -
           PowerDimLabel(f, "FreeEff_QnI", column) - PowerDimLabel(f, "FreeEff_QnU", column);
  };
  Single dayPower = building(0);
  Single nightPower = e.DiffDay == 1 ? building(1) : dayPower;
  // The year results take W/m², so captions in kW are converted first: 9 kW on 150 m² is 60 W/m².
  if (e.Sort == 1) {
    dayPower = dayPower * 1000 / area;
    nightPower = nightPower * 1000 / area;
  }
  FysikalClass& heat = YearResult().BuildingHeat();
  heat.SetEff(1, dayPower);
  heat.SetEff(2, nightPower);
  // Slot 0 holds the larger of day and night.
  heat.SetEff(0, dayPower > nightPower ? dayPower : nightPower);
  // Replaces the per-m² column that the loop above filled from FreeEff_Qn, so it has to come after
  // that loop; column 1 keeps the loop's values.
  e.DUTEffA.at(0, 0) = dayPower;
  e.DUTEffA.at(1, 0) = nightPower;

  PowerDimRerun(kPowerDimLockOperation);
  return true;
}

// Returns to the program's own choices and recalculates. Only choices and flags are reset: the
// typed temperatures, UA value and gains stay in the record.
void PowerDimDialog::Use_st_Click() {
  EffDimRecord& e = Bv().EffDim;
  e.I_Temp_Bv = 1;
  e.UA_Bv = 1;
  e.DiffDay = 1;
  e.TempType = 1;
  e.Sort = 0;
  e.DUT_Choise = 0;
  e.EUT_Choise = 0;
  // With 0 stored, the next opening ticks the six kinds of gain and leaves the own gain off.
  e.DUTEff_Choise = 0;
  e.Fixed = 0;
  PowerDimRerun(kPowerDimReleaseOperation);
}

}  // namespace qn7
