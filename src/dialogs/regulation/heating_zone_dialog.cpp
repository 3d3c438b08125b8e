/*
 * Moves the zone split between the heat supply record and the window's controls. Between events
 * the boxes and ticks are the working copy; the class itself keeps only a zone count. Loading
 * copies the record into the controls and then calls the option and check box handlers itself, so
 * that rows and cover match the stored choice. Ok sums the shares of each use over the zones in
 * use and either stores everything or opens the adjust panel. That panel and the help examples
 * only rewrite boxes, so another Ok is needed before their figures reach the record.
 */
#include "dialogs/regulation/heating_zone_dialog.h"

#include <cmath>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "model/supply/heat_supply.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/form_layout.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// The shares of a use must add up to 1 within this.
constexpr double kShareTolerance = 0.01;

// Outer width of the window (twips) when it shows the columns of 1, 2, 3, 4 or 5 units.
constexpr double kWidthForUnits[kHeatingZoneUnits + 1] = {0, 11355, 11355, 13230, 15045, 17070};

// Zone rows count from 1 and control arrays from 0, so row 1 is index 0.
ControlId Row(const char* name, Integer r) { return ControlId(name, r - 1); }

// The tolerance lets shares rounded to two decimals pass: 0.5 + 0.495 is off by 0.005 and passes,
// 0.49 + 0.49 is off by 0.02 and fails.
bool Fails(Single sum) { return std::fabs(sum - 1.0f) > kShareTolerance; }

Single ShareIn(FormAccess& form, Integer r, Integer use) { return CSng(NumValue(form.Text(GetTB(r, use).Id()))); }

// The grid contents one help example fills in for zones 1 and 2; both subscripts count from 0, row
// first and then use.
struct Example {
  const char* shares[2][kHeatingZoneUses];
  // Whether zone 2 draws on unit 2 for the use; where its share is 0 the tick is cleared too.
  bool row2Unit2[kHeatingZoneUses];
};

// Each column adds up to 1, so both examples pass Ok: 0.59 + 0.41, or 1 + 0 for the hot water of
// the second.
constexpr Example kExamples[2] = {
    {{{"0.59", "0.59", "0.59"}, {"0.41", "0.41", "0.41"}}, {true, true, true}},
    {{{"0.59", "0.59", "1"}, {"0.41", "0.41", "0"}}, {true, true, false}},
};

// Selects option Index (1..3) and clears the others, as a group of option buttons does.
void SelectZoneOption(FormAccess& form, Integer Index) {
  // SelectedZones tests option 3 first, so a higher option left set would win over the one chosen
  // here.
  for (Integer i = 1; i <= 3; ++i)
    if (i != Index) form.SetValue(ControlId("ZoneNr_Option", i), 0);
  form.SetValue(ControlId("ZoneNr_Option", Index), -1);
}

}  // namespace

// The use is part of the name and the row is the index: row 2, use 3 gives Andel_Text_1_3 with
// index 1.
ZoneGridControl GetTB(Integer Rad, Integer D) {
  const Integer use = D == 1 || D == 2 ? D : 3;
  return {"Andel_Text_1_" + CStr(use), Rad - 1};
}

// The name holds the unit before the use, the reverse of the parameters: row 2, use 3, unit 1
// gives Check_1_3 with index 1. Rad is not range-checked.
ZoneGridControl GetCB(Integer Rad, Integer T, Integer u) {
  const bool known = u >= 1 && u <= kHeatingZoneUnits && T >= 1 && T <= kHeatingZoneUses;
  return {known ? "Check_" + CStr(u) + "_" + CStr(T) : std::string("Check_5_3"), Rad - 1};
}

// The shares quoted here are those Command2_Click fills in from kExamples, so text and table must
// change together.
std::string HeatingZoneHelpText() {
  const std::string lines = "\r\n\r\n";
  if (IsEnglishLanguage())
    return std::string("If the building, one zone as to its climate, has different heat sources for different parts ") +
           "of it, you can divide the building into these zones here. " + lines +
           "The following examples assume that you have at least two heating units, the first district heating and "
           "the second electric heating. " +
           lines + "(Ex 1) Suppose that the building has two parts, a western part " +
           "heated by district heating that is 59% of the building and an eastern part heated by an electric boiler. "
           "Then choose 2 zones. On the row Zone 1 write, for instance, 'Western part' and on the row Zone 2 'Eastern "
           "part'. In the three text boxes after " +
           "'Western part' write 0.59 0.59 0.59, and after 'Eastern part' write 0.41 0.41 0.41. Then choose the "
           "heating unit 'district heating' " +
           " for the 'Western part' by ticking the three check boxes under district heating on the first row, and "
           "tick the electric boiler's check boxes on the second row. " +
           " (Ex 2) If, for instance, the hot water for the whole building is made in the district-heating plant, "
           "change 0.59 in its box for district heating to 1; on row 2 change " +
           " 0.41 to 0 and clear the check box for hot water on that row.";
  return std::string("Om byggnaden som är en zon klimattekniskt har olika uppvärmningskällor för olika delar ") +
         "av byggnaden kan du fördela byggnaden i dessa zoner här. " + lines +
         "Följande exempel förutsätter att du har minst två uppvärmningsenheter och den första är fjärrvärme och den "
         "andra är elvärme. " +
         lines + "(Ex 1) Antag t.ex. att byggnaden har två delar där Västra delen " +
         "värms av fjärrvärme och är 59% av byggnaden samt en Östra del som värms av en elpanna. Då väljer du " +
         "valet 2 Zoner. På raden Zon 1 skriver du t.ex. 'Västra delen' och på rad Zon 2 'Östra delen'. I de tre "
         "textboxarna efter " +
         "'Västra delen'  skriver du 0,59 0,59 0,59. och efter 'Östra delen' skriver du 0,41 0,41 0,41. Sedan väljer "
         "du värmeaggregatet 'fjärrvärme' " +
         " för den 'Västra delen' genom att klicka i de tre checkboxarna under fjärrvärme på första raden och du "
         "väljer elpannans checkboxar på andra raden. " +
         " (Ex 2) Om t.ex. varmvattentillverkningen sker i fjärrvärmeanläggningen för hela byggnaden ändras 0,59 i "
         "dess ruta för fjärrvärme till 1 på raden 2 ändras " +
         " 0,41 till 0 och checkboxen på denna rad för varmvatten nollställs.";
}

void HeatingZone_Dialog::Form_Load(FormAccess& form) {
  FormLayout& layout = LayoutOf(form);
  // The three panels share the window's corner, and only the cover starts visible.
  for (const char* panel : {"Hide_PB", "NotOne", "Help_PB"}) {
    layout.SetLeft(panel, 0);
    layout.SetTop(panel, 0);
  }
  form.SetVisible("Hide_PB", true);
  form.SetVisible("NotOne", false);
  form.SetVisible("Help_PB", false);
  form.SetText("Help_RichTextBox", HeatingZoneHelpText());

  const Primärenergi& supply = *MyPrimEnergy();
  if (supply.UseZone != 0) layout.BringToFront("Ok");
  // All four rows are filled, also those beyond the stored count, so choosing more zones shows the
  // stored values and Ok writes them back unchanged.
  for (Integer r = 1; r <= kHeatingZoneRows; ++r) {
    form.SetText(Row("Zon_Text", r), supply.ZoneName.at(r));
    for (Integer t = 1; t <= kHeatingZoneUses; ++t) {
      form.SetText(GetTB(r, t).Id(), CStr(supply.ZoneSize.at(r, t)));
      for (Integer u = 1; u <= kHeatingZoneUnits; ++u)
        form.SetValue(GetCB(r, t, u).Id(), supply.ZoneCrossValue.at(r, t, u) != 0 ? 1 : 0);
    }
  }

  // A stored count of 1, which Ok writes while distribution is off, falls to option 1 and so shows
  // two zones.
  const Integer option = supply.ZoneNrOf == 4 ? 3 : supply.ZoneNrOf == 3 ? 2 : 1;
  SelectZoneOption(form, option);
  ZoneNr_Option_Click(form, option);

  // The last pass decides the width: three units end at 13230, and more than five stay at 17070.
  // Without units the window keeps its width.
  for (Integer u = 1; u <= kHeatingZoneUnits && u <= supply.NrOfUnits; ++u) {
    layout.SetWidth("", kWidthForUnits[u]);
    // A place the dialogs count but that holds no unit keeps its dashes.
    if (supply.HasUnit(u)) form.SetCaption(ControlId("UnitName", u - 1), ShownUnitName(supply.Unit(u)));
  }

  // The cover shown above already fits an unticked box, so the handler runs only when the tick has
  // to change.
  const int ticked = supply.UseZone != 0 ? 1 : 0;
  if (form.Value("UseZone_Check") != ticked) {
    form.SetValue("UseZone_Check", ticked);
    UseZone_Check_Click(form);
  }
}

void HeatingZone_Dialog::UseZone_Check_Click(FormAccess& form) {
  form.SetVisible("Hide_PB", form.Value("UseZone_Check") != 1);
}

// Rows are hidden, not cleared: Ok_Click still stores all four, while ShareSum counts only the
// first ones up to the count.
void HeatingZone_Dialog::ZoneNr_Option_Click(FormAccess& form, Integer Index) {
  const Integer zones = Index + 1;
  for (Integer r = 1; r <= kHeatingZoneRows; ++r) {
    const bool shown = r <= zones;
    form.SetVisible(Row("Zon_Label", r), shown);
    form.SetVisible(Row("Zon_Text", r), shown);
    for (Integer t = 1; t <= kHeatingZoneUses; ++t) {
      form.SetVisible(GetTB(r, t).Id(), shown);
      for (Integer u = 1; u <= kHeatingZoneUnits; ++u) form.SetVisible(GetCB(r, t, u).Id(), shown);
    }
  }
}

// Two zones is also the answer when no option is set.
Integer HeatingZone_Dialog::SelectedZones(FormAccess& form) const {
  if (form.Value(ControlId("ZoneNr_Option", 3)) != 0) return 4;
  if (form.Value(ControlId("ZoneNr_Option", 2)) != 0) return 3;
  return 2;
}

Single HeatingZone_Dialog::ShareSum(FormAccess& form, Integer use, Integer rows) const {
  Single sum = 0.0f;
  for (Integer r = 1; r <= rows; ++r) sum += ShareIn(form, r, use);
  return sum;
}

// The check comes first, then all reading into copies, then the store, so a failed attempt leaves
// the record as it was.
bool HeatingZone_Dialog::Ok_Click(FormAccess& form) {
  const Integer useZone = form.Value("UseZone_Check") == 1 ? 1 : 0;
  const Integer zones = useZone == 1 ? SelectedZones(form) : 1;
  // Only rows in use may take the rest: with 3 zones the button of row 4 is hidden.
  if (useZone == 1)
    for (Integer n = 2; n <= kHeatingZoneRows; ++n) form.SetVisible(ControlId("Command1", n), zones >= n);
  // Set before the check, because the adjust panel opened by a failure sums over this count.
  checkedZones_ = zones;
  // With the distribution off its rows are hidden and unused: the OK neither checks nor stores them.
  for (Integer t = 1; useZone == 1 && t <= kHeatingZoneUses; ++t) {
    if (Fails(ShareSum(form, t, zones))) {
      // Nothing is stored, not even the zone switch and count of this attempt.
      form.SetVisible("NotOne", true);
      return false;
    }
  }

  // Every box is read before anything is stored, so that a box that cannot be read stores nothing.
  Primärenergi& supply = *MyPrimEnergy();
  // The copies start from the stored values, so with distribution off they stay equal to them and
  // the comparison below sees only the switch and the count.
  auto names = supply.ZoneName;
  auto shares = supply.ZoneSize;
  auto units = supply.ZoneCrossValue;
  for (Integer r = 1; useZone == 1 && r <= kHeatingZoneRows; ++r) {
    names.at(r) = form.Text(Row("Zon_Text", r));
    for (Integer t = 1; t <= kHeatingZoneUses; ++t) {
      shares.at(r, t) = ShareIn(form, r, t);
      for (Integer u = 1; u <= kHeatingZoneUnits; ++u)
        units.at(r, t, u) = form.Value(GetCB(r, t, u).Id()) == 1 ? 1 : 0;
    }
  }
  // Compared before the assignments, after which no difference could be seen.
  const bool changed = supply.UseZone != useZone || supply.ZoneNrOf != zones || supply.ZoneName != names ||
                       supply.ZoneSize != shares || supply.ZoneCrossValue != units;
  supply.UseZone = useZone;
  supply.ZoneNrOf = zones;
  supply.ZoneName = names;
  supply.ZoneSize = shares;
  supply.ZoneCrossValue = units;
  if (changed) MarkProjectChanged();
  return true;
}

// Rewrites only the uses whose sum fails and leaves the others as typed. Index 5 skips the loop
// and just closes the panel.
void HeatingZone_Dialog::Command1_Click(FormAccess& form, Integer Index) {
  const Integer zones = checkedZones_;
  for (Integer t = 1; t <= kHeatingZoneUses && Index >= 0 && Index <= kHeatingZoneRows; ++t) {
    const Single sum = ShareSum(form, t, zones);
    if (!Fails(sum)) continue;
    if (Index == 0) {
      for (Integer r = 1; r <= zones; ++r) {
        // The sum was taken before the first row is rewritten, so the rows share one divisor: 0.6
        // and 0.6 become 0.50 each. A sum near 0 would make the division meaningless, so the rows
        // then get equal parts; three zones get 0.33 each, and their 0.99 passes the check.
        const double share = std::fabs(sum) <= kShareTolerance ? 1.0 / zones : ShareIn(form, r, t) / sum;
        form.SetText(GetTB(r, t).Id(), Format(share, "0.00"));
      }
    } else {
      // Takes the row's own share out of the sum and gives it what is left to 1: with 0.5 and 0.3,
      // row 2 becomes 0.3 + 1 - 0.8 = 0.50.
      const Single share = ShareIn(form, Index, t) + 1.0f - sum;
      form.SetText(GetTB(Index, t).Id(), Format(share, "0.00"));
    }
  }
  form.SetVisible("NotOne", false);
}

// The examples need two zones, so that option is set and its rows shown before filling. Only the
// ticks of units 1 and 2 are written; other units keep theirs. An Index other than 1 or 2 just
// closes the help.
void HeatingZone_Dialog::Command2_Click(FormAccess& form, Integer Index) {
  if (Index == 1 || Index == 2) {
    const Example& example = kExamples[Index - 1];
    SelectZoneOption(form, 1);
    ZoneNr_Option_Click(form, 1);
    // The example's names and shares as the help describes them, in the language in use.
    form.SetText(Row("Zon_Text", 1), CaptionByLanguage("Västra delen", "Western part"));
    form.SetText(Row("Zon_Text", 2), CaptionByLanguage("Östra delen", "Eastern part"));
    for (Integer t = 1; t <= kHeatingZoneUses; ++t) {
      for (Integer r = 1; r <= 2; ++r) form.SetText(GetTB(r, t).Id(), InLanguageSign(example.shares[r - 1][t - 1]));
      form.SetValue(GetCB(1, t, 1).Id(), 1);
      form.SetValue(GetCB(1, t, 2).Id(), 0);
      form.SetValue(GetCB(2, t, 1).Id(), 0);
      form.SetValue(GetCB(2, t, 2).Id(), example.row2Unit2[t - 1] ? 1 : 0);
    }
  }
  form.SetVisible("Help_PB", false);
}

void HeatingZone_Dialog::Command3_Click(FormAccess& form) { form.SetVisible("Help_PB", true); }

void HeatingZone_Recalculate() {
  // Set before the first run, so that both runs go under this name.
  appState().CurrentOperation = kHeatingZoneOperation;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(true), Variant(true), true, MyPrimEnergy(), 1, 0);
}

}  // namespace qn7
