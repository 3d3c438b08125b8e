/*
 * Edits a working copy of the project's regulation settings and shows the resulting requirement as
 * three lines. Form_Load copies the check into WorkBBR and SetData shows it; the handlers write
 * edits back to WorkBBR, and many end in ShowRequirementLines, which reads the controls and calls
 * ComputeRequirementLines. Ok_Click alone carries the copy into the project. DataReady guards many
 * of the writes, so that a value shown by code is not taken for typing. The version must be
 * handled first when filling, since the zone and building type lists depend on it.
 */
#include "dialogs/regulation/bbr_options_dialog.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/project_input.h"
#include "model/regulation/bbr_text_file.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "regulation/verdict.h"
#include "regulation/versions/bbr25_28.h"
#include "regulation/versions/bbr29.h"
#include "regulation/versions/old_version.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// The position is the list index that BBROptionVersionIndex returns and Version_Index stores.
// VerCom_Click reads the version number back out of the text, so a changed text can change the
// version.
constexpr std::array<const char*, kBBROptionVersions> kVersionTexts = {
    "SVERIGE BBR 16 (2010)", "SVERIGE BBR 19 (2011)", "SVERIGE BBR 20 (2013)", "SVERIGE BBR 21 (2014)",
    "SVERIGE BBR 22 (2015)", "SVERIGE BBR 24 (2016)", "SVERIGE BBR 25 (2017)", "SVERIGE BBR 26 (2018)",
    "SVERIGE BBR 27 (2019)", "SVERIGE BBR 28 (2019)", "SVERIGE BBR 29 (2020)", "SVERIGE BBR 30 (2021)",
    "SVERIGE BBR 31 (2022)", "SVERIGE BBR 32 (2023)", "SVERIGE BBR 33 (2024)"};

// Each with its English.
constexpr std::array<std::array<const char*, 2>, 4> kAirFlowTexts = {{
    {"medelflöde under uppvärmningsperiod", "mean flow over the heating season"},
    {"medelflöde när värme aktivt behöver tillföras", "mean flow while heat must be supplied"},
    {"medelflöde vid uppvärmningsbehov", "mean flow at a heating demand"},
    {"matat in eget värde", "own value entered"}}};

// Entry 1 goes with a BenVersion of at least 1, entry 0 with a BenVersion below 1.
constexpr std::array<std::array<const char*, 2>, 2> kBenTexts = {{
    {"Egna val av data, ej alltid BEN", "Own choice of data, not always BEN"},
    {"Krav på indata enligt BEN skall matas in", "Input required by BEN is to be entered"}}};

// The controls of one kind of electricity: the box typed in, the label for the total and the label
// that heads the box. Both caption arrays are indexed by mode: 0 for an absolute figure, 1 for a
// share in percent.
struct ElKind {
  const char* box;
  const char* total;
  const char* label;
  const char* caption[2];
  const char* english[2];
};
// The order is the kind number that Absolute, Share and KindEnergy use: 0 lighting, 1 machines, 2
// extra electricity.
constexpr std::array<ElKind, 3> kKinds = {{
    {"BuilLightEl", "BuilLightEl_Act", "BuilLightElLabel",
     {"Fastighetsbelysning [kWh/m²,år]", "Andel av belysning är fastighetsel [%]"},
     {"Building lighting [kWh/m²,year]", "Share of lighting that is building electricity [%]"}},
    {"BuilAuxEl", "BuilAuxEl_Act", "BuilAuxElLabel",
     {"Fastighets-maskinel [kWh/m²,år]", "Andel av maskinel är fastighetsel [%]"},
     {"Building machines [kWh/m²,year]", "Share of machine electricity that is building electricity [%]"}},
    {"BuilXtraEl", "BuilXtraEl_Act", "BuilXtraElLabel",
     {"Extra fastighetsel [kWh/m²,år]", "Andel av extrael är fastighetsel [%]"},
     {"Extra building electricity [kWh/m²,year]", "Share of extra electricity that is building electricity [%]"}},
}};

constexpr std::int32_t kWhite = 0x00FFFFFF;
constexpr std::int32_t kRefusedBoxColour = 0x000000FF;
// What PrimEnergyFaktor gives for a site without a factor; SiteHint compares it exactly.
constexpr Single kNoSiteFactor = 999.0f;
// A mark, not a factor to calculate with: stored in Primärenergifaktor_Ort it makes Fgeo take the
// factor of the place. The comparison is exact, so 1.0 is an ordinary factor.
constexpr Single kFactorFromSite = 1.0001f;
// From this version on the limits come from BBR25_28 or BBR29 objects instead of OldBBRVersion.
constexpr Integer kFirstCarrierVersion = 25;

// Returns a reference, so that callers can both read and assign the field.
Single& Absolute(BBR_Class& c, int kind) {
  return kind == 0 ? c.Fastighetsel_Belysning : kind == 1 ? c.Fastighetsel_Maskiner : c.Fastighetsel_Extra;
}
Single& Share(BBR_Class& c, int kind) {
  return kind == 0 ? c.Fastighetsel_Belysning_Andel
                   : kind == 1 ? c.Fastighetsel_Maskiner_Andel : c.Fastighetsel_Extra_Andel;
}

Single Typed(FormAccess& form, const ControlId& box) { return CSng(NumValue(form.Text(box))); }
std::string F1(Single x) { return Format(x, "0.0"); }

// Sets a check box; its handler runs only when the value changed, as a user's click would.
template <class Handler>
void SetCheck(FormAccess& form, const char* box, int value, Handler handler) {
  if (static_cast<int>(form.Value(box)) == value) return;
  // The box is set before the handler runs, because the handlers read the box and get no value
  // passed.
  form.SetValue(box, value);
  handler();
}

// Without a supply object the power counts as zero, so the automatic choices still have a figure
// to work with.
Single ElectricPower() {
  Primärenergi* supply = MyPrimEnergy();
  return supply == nullptr ? 0.0f : supply->ElectricHeatingPower();
}

}  // namespace

// Maps a version number to its row in kVersionTexts. The list has no 17, 18 or 23, so 19 to 22
// give version - 18 (20 gives 2), 23 shares row 4 with 22, and 24 to 33 give version - 19 (29
// gives 10). Lower numbers take the first row, higher ones the last.
int BBROptionVersionIndex(Integer version) {
  if (version <= 18) return 0;
  if (version <= 22) return version == 22 ? 4 : version - 18;
  if (version == 23) return 4;
  if (version <= 33) return version - 19;
  return kBBROptionVersions - 1;
}

// Collects base limits and additions separately, then writes them as sums into the three lines.
// Before version 25 an addition is a table rate times an excess; later the version object works it
// out. From 25 on the call also sets Fgeo in the check's version object, so it leaves a trace
// there. A version object of an unexpected type raises ObjectNotSet.
BBRRequirementLines ComputeRequirementLines(BBR_Class& check, Integer version, Integer code, Integer zone, Single q,
                                            Single qd, Single area, Single fgeo, Single flatArea) {
  BBRRequirementLines r;
  const Single x = BBR_Class::Get_ÖverLuftflöde(q, 1);
  if (version < kFirstCarrierVersion) {
    // The older versions share three tables: up to 18 use that of 16, 19 to 21 that of 19, and 22
    // to 24 that of 22.
    const Integer tableVersion = version <= 18 ? 16 : version <= 21 ? 19 : 22;
    auto* rules = dynamic_cast<OldBBRVersion*>(check.VersionObject(tableVersion));
    if (rules == nullptr) Raise(Err::ObjectNotSet);
    r.energy = rules->MaxSpecifikaEnergianvändning(code, zone);
    r.energyFlow = rules->TilläggFörHögtLuftflöde(code, zone) * x;
    r.power = rules->MaxInstalleradEffekt(code, zone);
    r.powerArea = rules->TilläggFörStorArea(code, zone) * BBR_Class::Get_A_Temp_ÖverGräns(area);
    r.powerFlow = rules->TilläggFörHögtLuftflöde_DVUT(code, zone) * BBR_Class::Get_ÖverLuftflöde(qd, 1);
    r.um = rules->U_medel(code, zone);
  } else {
    BBRVersionData* object = check.VersionObject(version);
    // A version without requirement (9999) gets no additions, as the check gives none.
    if (auto* v = dynamic_cast<BBR29*>(object)) {
      // The calls for the additions take no fgeo, so the object must have it before them; the
      // static GetMaxInstalleradEffekt gets it as an argument.
      v->SetFgeo(fgeo);
      r.energy = BBR29::GetMaxPrimärenergital(code);
      r.energyFlow = v->Get_TillLägg_Flöde_Energi(code, q, area, flatArea);
      r.power = BBR29::GetMaxInstalleradEffekt(code, fgeo);
      r.powerArea = v->Get_TillLägg_Area_Effekt(code, area);
      r.powerFlow = v->Get_TillLägg_Flöde_Effekt(code, qd, area, flatArea);
      r.um = v->U_medel(code, zone);
    } else if (auto* w = dynamic_cast<BBR25_28*>(object)) {
      w->SetFgeo(fgeo);
      r.energy = BBR25_28::GetMaxPrimärenergital(code);
      r.energyFlow = w->Get_TillLägg_Flöde_Energi(code, q, area, flatArea);
      r.power = BBR25_28::GetMaxInstalleradEffekt(code, fgeo);
      r.powerArea = w->Get_TillLägg_Area_Effekt(code, area);
      r.powerFlow = w->Get_TillLägg_Flöde_Effekt(code, qd, area, flatArea);
      r.um = w->U_medel(code, zone);
    } else {
      Raise(Err::ObjectNotSet);
    }
    // Done before the lines are built, so that the printed sum stays equal to the mark. Energy and
    // power are tested separately, as one can lack a requirement while the other has one.
    if (r.energy == kNoRequirement) r.energyFlow = 0.0f;
    if (r.power == kNoRequirement) r.powerArea = r.powerFlow = 0.0f;
  }
  r.line[0] = CaptionByLanguage("Max specifik energi : ", "Highest specific energy: ") + F1(r.energy) + " + " + F1(r.energyFlow) + " = " + F1(r.energy + r.energyFlow) +
              " kWh/m²";
  r.line[1] = CaptionByLanguage("Max installerad effekt : ", "Highest installed power: ") + F1(r.power) + " + " + F1(r.powerArea) + " + " + F1(r.powerFlow) + " = " +
              F1(r.power + r.powerArea + r.powerFlow) + " kW";
  r.line[2] = CaptionByLanguage("Max Um värde : ", "Highest Um value: ") + F1(r.um) + " W/m²,C";
  return r;
}

// Compares field by field and exactly, so the smallest change of a number counts. A setting added
// to the window must be added here too, or Ok_Click would copy it without marking the project as
// changed.
bool BBRSettingsDiffer(const BBR_Class& a, const BBR_Class& b) {
  return a.Version != b.Version || a.Version_Index != b.Version_Index || a.zon != b.zon || a.Zon_Auto != b.Zon_Auto ||
         a.Byggnads_Index != b.Byggnads_Index || a.ElUppvärmt != b.ElUppvärmt ||
         a.ElUppvärmt_Auto != b.ElUppvärmt_Auto || a.NormalStorlek != b.NormalStorlek ||
         a.NormalStorlek_Auto != b.NormalStorlek_Auto || a.Fastighetsel_Sort != b.Fastighetsel_Sort ||
         a.Fastighetsel_Belysning != b.Fastighetsel_Belysning || a.Fastighetsel_Maskiner != b.Fastighetsel_Maskiner ||
         a.Fastighetsel_Extra != b.Fastighetsel_Extra ||
         a.Fastighetsel_Belysning_Andel != b.Fastighetsel_Belysning_Andel ||
         a.Fastighetsel_Maskiner_Andel != b.Fastighetsel_Maskiner_Andel ||
         a.Fastighetsel_Extra_Andel != b.Fastighetsel_Extra_Andel || a.Luftflöde_Typ != b.Luftflöde_Typ ||
         a.Luftflöde_Eget != b.Luftflöde_Eget || a.Luftflöde_DVUT_Auto != b.Luftflöde_DVUT_Auto ||
         a.Luftflöde_DVUT_Eget != b.Luftflöde_DVUT_Eget || a.Luftflöde_DVUT_ÄrVärde != b.Luftflöde_DVUT_ÄrVärde ||
         a.Effekt_MaxInstallerad_Auto != b.Effekt_MaxInstallerad_Auto ||
         a.Effekt_MaxInstallerad_Eget != b.Effekt_MaxInstallerad_Eget || a.Frikyla_ÄrVärde != b.Frikyla_ÄrVärde ||
         a.Primärenergifaktor_Ort != b.Primärenergifaktor_Ort || a.BenVersion != b.BenVersion;
}

// Reads the year result, not WorkBBR, and divides by 1000: an Ene(0) of 12500 gives 12.5.
Single BBR_Options_Dialog::KindEnergy(int kind) {
  ResultatClass& result = YearResult();
  const FysikalClass& part = kind == 0 ? result.LightPart() : kind == 1 ? result.AuxPart() : result.ExtraEl();
  return part.Ene(0) / 1000.0f;
}

void BBR_Options_Dialog::Form_Load(FormAccess& form) {
  // A fresh copy at each load, so edits left behind without Ok do not come back.
  WorkBBR.CopyOf(RegulationCheck());
  SetData(form);
}

void BBR_Options_Dialog::SetData(FormAccess& form) {
  ShowBenControls(form);
  form.Clear("BEN_val");
  for (const auto& [swedish, english] : kBenTexts) form.AddItem("BEN_val", CaptionByLanguage(swedish, english));
  form.SetListIndex("BEN_val", WorkBBR.BenVersion >= 1.0f ? 1 : 0);
  form.SetText("BenVersion", CStr(WorkBBR.BenVersion));
  SiteHint(form);
  // Once the box has had the focus, a text from code is checked as typing is (standard values).
  const std::string factor = CStr(WorkBBR.Primärenergifaktor_Ort);
  if (form.Text("Primärenergifaktor_Text") != factor) {
    form.SetText("Primärenergifaktor_Text", factor);
    Primärenergifaktor_Text_Change(form);
  }
  // Off until VerCom_Click turns it on again at its end. Until then the zone and building type
  // selected in the lists are only shown and not written back to WorkBBR.
  DataReady = false;

  form.Clear("VerCom");
  for (int i = 0; i < kBBROptionVersions; ++i) form.AddItem("VerCom", kVersionTexts[static_cast<std::size_t>(i)]);
  form.SetListIndex("VerCom", BBROptionVersionIndex(WorkBBR.Version));
  // Comes before the flags, because their handlers lead to ShowRequirementLines, which needs a
  // selected version and building type.
  VerCom_Click(form);

  // The flags: a set automatic box recomputes its flag.
  SetCheck(form, "ElCheck", WorkBBR.ElUppvärmt != 0 ? 1 : 0, [&] { ElCheck_Click(form); });
  SetCheck(form, "ElCheckAuto", WorkBBR.ElUppvärmt_Auto != 0 ? 1 : 0, [&] { ElCheckAuto_Click(form); });
  // SetCheck runs no handler when the box already has the value, so this call makes sure that the
  // flag is recomputed and its box locked. Running it twice gives the same result.
  if (WorkBBR.ElUppvärmt_Auto != 0) ElCheckAuto_Click(form);
  SetCheck(form, "StorCheck", WorkBBR.NormalStorlek != 0 ? 1 : 0, [&] { StorCheck_Click(form); });
  SetCheck(form, "StorCheckAuto", WorkBBR.NormalStorlek_Auto != 0 ? 1 : 0, [&] { StorCheckAuto_Click(form); });
  if (WorkBBR.NormalStorlek_Auto != 0) StorCheckAuto_Click(form);

  const int mode = WorkBBR.Fastighetsel_Sort == 1 ? 1 : 0;
  form.SetValue(ControlId("BuilElOption", mode), -1);
  form.SetValue(ControlId("BuilElOption", 1 - mode), 0);
  // DataReady is on again by now, so byUser = false is what keeps the boxes, which may still hold
  // older texts, from being read into WorkBBR.
  BuilElOption_Click(form, mode, false);

  form.Clear("AirFlowSel");
  for (const auto& [swedish, english] : kAirFlowTexts) form.AddItem("AirFlowSel", CaptionByLanguage(swedish, english));
  // A stored type outside 0..3 is brought into the list's range, and AirFlowSel_Click then stores
  // the limited value.
  form.SetListIndex("AirFlowSel", LimitValue(0, static_cast<int>(WorkBBR.Luftflöde_Typ), 3));
  AirFlowSel_Click(form);
  form.SetValue("AirflowDVUT_Auto", WorkBBR.Luftflöde_DVUT_Auto != 0 ? 1 : 0);
  AirflowDVUT_Auto_Click(form);
  form.SetValue("InstalledPower_Auto", WorkBBR.Effekt_MaxInstallerad_Auto != 0 ? 1 : 0);
  InstalledPower_Auto_Click(form);

  // The first display gives the plain totals; BuilEl_Change adds the share or the amount at the
  // next edit.
  for (int k = 0; k < 3; ++k) form.SetCaption(kKinds[static_cast<std::size_t>(k)].total, Format(KindEnergy(k), "0"));
  form.SetText("MyCool", CStr(WorkBBR.Frikyla_ÄrVärde));
  form.SetValue("BEN_Use", 0);
  form.SetVisible("BEN_Use", false);
  form.SetVisible("BEN_Option", false);
  DataReady = true;
  ShowRequirementLines(form);
}

// Chooses between three hints for the project's site: its own factor, the nearest place that has
// one, or a note that there is none.
void BBR_Options_Dialog::SiteHint(FormAccess& form) {
  const Integer site = projectInput().SVEBY16;
  // Site numbers start at 1; a lower one means that no site is chosen, and an earlier hint is
  // emptied.
  if (site < 1) {
    form.SetCaption("Primärenergifaktor_Tip_Label", "");
    return;
  }
  SVEBY16_DataClass& sites = MyClimate().D();
  const Single f = sites.PrimEnergyFaktor(site);
  const std::string name = sites.SiteName(site, 0);
  std::string caption;
  if (f == kNoSiteFactor) {
    const Integer near = CInt(static_cast<double>(sites.NearPrimEnergyFaktorOrt(site)));
    // The look-up gives a site number, not a factor, so the factor is fetched with it below. A
    // number under 1 means that no near place was found.
    if (near < 1) {
      caption = CaptionByLanguage("Orten:", "The place ") + name +
                CaptionByLanguage(" har ej angiven faktor av Boverket.", " has no factor given by Boverket.");
    } else {
      caption = CaptionByLanguage("Boverket har ej angivit faktor för orten ", "Boverket gives no factor for ") + name +
                "\r" + CaptionByLanguage("närmaste ort med angiven faktor är:", "the nearest place with a factor is ") +
                sites.SiteName(near, 0) + CaptionByLanguage(" med faktor:", " with the factor ") +
                CStr(sites.PrimEnergyFaktor(near));
    }
  } else {
    caption = CaptionByLanguage("Orten:", "The place ") + name +
              CaptionByLanguage(" har enligt Boverket faktor:", " has the factor by Boverket: ") + CStr(f);
  }
  form.SetCaption("Primärenergifaktor_Tip_Label", caption);
  form.SetVisible("Primärenergifaktor_Tip_Label", true);
}

// Rebuilds what depends on the version: the automatic zone box, both lists, the visible controls
// and the requirement lines. SetData calls it directly when filling. The version is stored first,
// since VERSIONSDATA takes no argument and works from WorkBBR.
void BBR_Options_Dialog::VerCom_Click(FormAccess& form) {
  const int index = form.ListIndex("VerCom");
  if (index < 0) return;
  WorkBBR.Version_Index = static_cast<Integer>(index);
  const std::string text = form.List("VerCom", index);
  WorkBBR.SET_BBR_VersionfromText(text);
  WorkBBR.Version = BBR_Class::Get_BBR_VersionfromText(text);
  const Integer v = WorkBBR.Version;

  if (v > 21) {
    SetCheck(form, "ZonAuto", WorkBBR.Zon_Auto != 0 ? 1 : 0, [&] { ZonAuto_Click(form); });
    form.SetEnabled("ZonAuto", true);
  } else {
    SetCheck(form, "ZonAuto", 0, [&] { ZonAuto_Click(form); });
    // Set here as well, because SetCheck skips the handler when the box was already clear.
    WorkBBR.Zon_Auto = 0;
    form.SetEnabled("ZonAuto", false);
  }

  BBRVersionData* object = WorkBBR.VERSIONSDATA();
  if (object == nullptr) Raise(Err::ObjectNotSet);
  form.Clear("ZonCom");
  if (object->MaxZon > 1) {
    for (Integer n = 1; n <= object->MaxZon; ++n) form.AddItem("ZonCom", WorkBBR.ZonNamn(n));
    const int count = form.ListCount("ZonCom");
    // Zones count from 1 and list entries from 0, so zone 3 is entry 2. The stored zone is the
    // starting point, and the site's zone replaces it only with the automatic box ticked.
    int entry = WorkBBR.zon - 1;
    const Integer site = projectInput().SVEBY16;
    if (form.Value("ZonAuto") == 1 && site > 0) {
      const int siteEntry = CInt(static_cast<double>(MyClimate().D().BBR(site))) - 1;
      // A site without one of the listed zones keeps the stored zone.
      if (siteEntry >= 0 && siteEntry < count) entry = siteEntry;
    }
    // A version may have fewer zones than the last one: stored zone 4 in a list of three becomes
    // entry 2.
    form.SetListIndex("ZonCom", LimitValue(0, entry, count - 1));
    // Stores the zone when the user changes the version, but not while SetData fills the window,
    // as DataReady is off then.
    ZonCom_Click(form);
  }

  form.Clear("BuiCom");
  const Integer types = WorkBBR.BuildNr();
  for (Integer n = 1; n <= types; ++n) form.AddItem("BuiCom", WorkBBR.BuildNamn(n));
  if (types > 0) {
    // An index past the end of the new list takes the last type, a negative one the first.
    form.SetListIndex("BuiCom", WorkBBR.Byggnads_Index < types ? std::max<int>(WorkBBR.Byggnads_Index, 0) : types - 1);
    BuiCom_Click(form);
  }

  // The zone controls and the geographic factor exclude each other: below 25 the zones are shown,
  // from 25 on the factor.
  const bool zones = v < 25;
  for (const char* c : {"ZonComLabel", "ZonAuto", "ZonCom"}) form.SetVisible(c, zones);
  for (const char* c : {"PrimärenergifaktorLabel", "Primärenergifaktor_Text", "Primärenergifaktor_Tip_Label", "Label4"})
    form.SetVisible(c, !zones);
  // Needs the selection in BuiCom made above, as the entry plus one is the type it judges.
  SetBBRcodes(form, static_cast<Integer>(form.ListIndex("BuiCom") + 1), Bv().Bv_Totalyta);
  // Also turned on when SetData is the caller, so the handlers that follow there do write to
  // WorkBBR.
  DataReady = true;
  ShowRequirementLines(form);
}

void BBR_Options_Dialog::ZonCom_Click(FormAccess& form) {
  if (DataReady && form.ListIndex("ZonCom") >= 0) WorkBBR.zon = static_cast<Integer>(form.ListIndex("ZonCom") + 1);
  ShowRequirementLines(form);
}

void BBR_Options_Dialog::ZonAuto_Click(FormAccess& form) {
  // Stores the flag alone; the site's zone is looked up in VerCom_Click.
  WorkBBR.Zon_Auto = form.Value("ZonAuto") == 1 ? 1 : 0;
}

void BBR_Options_Dialog::BuiCom_Click(FormAccess& form) {
  if (DataReady && form.ListIndex("BuiCom") >= 0) WorkBBR.Byggnads_Index = static_cast<Integer>(form.ListIndex("BuiCom"));
  ShowRequirementLines(form);
}

void BBR_Options_Dialog::ElCheck_Click(FormAccess& form) {
  if (DataReady) WorkBBR.ElUppvärmt = form.Value("ElCheck") == 1 ? 1 : 0;
  ShowRequirementLines(form);
}

// With the box ticked, the flag follows from electric power and floor area and the user cannot
// change it.
void BBR_Options_Dialog::ElCheckAuto_Click(FormAccess& form) {
  const bool automatic = form.Value("ElCheckAuto") == 1;
  if (automatic) {
    const bool electric = ElectricallyHeated(ElectricPower(), Bv().Bv_Totalyta);
    SetCheck(form, "ElCheck", electric ? 1 : 0, [&] { ElCheck_Click(form); });
  } else {
    // Back to manual, the flag comes from the project's settings and not from WorkBBR, so the
    // automatic result is not kept.
    SetCheck(form, "ElCheck", RegulationCheck().ElUppvärmt != 0 ? 1 : 0, [&] { ElCheck_Click(form); });
  }
  form.SetEnabled("ElCheck", !automatic);
  if (DataReady) WorkBBR.ElUppvärmt_Auto = automatic ? 1 : 0;
  ShowRequirementLines(form);
}

void BBR_Options_Dialog::StorCheck_Click(FormAccess& form) {
  if (DataReady) WorkBBR.NormalStorlek = form.Value("StorCheck") == 1 ? 1 : 0;
  ShowRequirementLines(form);
}

// Works like ElCheckAuto_Click, with the floor area alone deciding the automatic value.
void BBR_Options_Dialog::StorCheckAuto_Click(FormAccess& form) {
  const bool automatic = form.Value("StorCheckAuto") == 1;
  if (automatic) {
    SetCheck(form, "StorCheck", Bv().Bv_Totalyta > 50.0f ? 1 : 0, [&] { StorCheck_Click(form); });
  } else {
    SetCheck(form, "StorCheck", RegulationCheck().NormalStorlek != 0 ? 1 : 0, [&] { StorCheck_Click(form); });
  }
  form.SetEnabled("StorCheck", !automatic);
  if (DataReady) WorkBBR.NormalStorlek_Auto = automatic ? 1 : 0;
  ShowRequirementLines(form);
}

// Leaves the size box to the user only for building type 1 with an area of at least 50. Otherwise
// the area decides and the box is locked: type 2 with 80 is ticked, type 1 with 40 is not.
void BBR_Options_Dialog::SetBBRcodes(FormAccess& form, Integer MasterType, Single BuildingArea) {
  if (BuildingArea >= 50.0f && MasterType == 1) {
    form.SetEnabled("StorCheck", true);
  } else {
    SetCheck(form, "StorCheck", BuildingArea >= 50.0f ? 1 : 0, [&] { StorCheck_Click(form); });
    form.SetEnabled("StorCheck", false);
  }
}

// Packs the choices into hundreds, tens and ones: the second building type, normal size and
// electrically heated give 200 + 10 + 1 = 211. It reads the controls and not WorkBBR, so they must
// be up to date before the call.
Integer BBR_Options_Dialog::Code(FormAccess& form) const {
  return static_cast<Integer>((form.ListIndex("BuiCom") + 1) * 100 + 10 * static_cast<int>(form.Value("StorCheck") == 1) +
                              static_cast<int>(form.Value("ElCheck") == 1));
}

Integer BBR_Options_Dialog::Zone(FormAccess& form) const { return static_cast<Integer>(form.ListIndex("ZonCom") + 1); }

// With the mark, the factor of the place applies, or 1.0 if it has none. Other values are held
// within 0.5..2.0, so a stored 0 counts as 0.5.
Single BBR_Options_Dialog::Fgeo() const {
  if (WorkBBR.Primärenergifaktor_Ort == kFactorFromSite) return PlaceGeographicFactor().value_or(1.0f);
  return LimitValue(0.5f, WorkBBR.Primärenergifaktor_Ort, 2.0f);
}

void BBR_Options_Dialog::ShowRequirementLines(FormAccess& form) {
  // Handlers call this while the lists are still being filled; without a version or type there is
  // nothing to calculate.
  if (form.ListIndex("VerCom") < 0 || form.ListIndex("BuiCom") < 0) return;
  const Integer v = BBR_Class::Get_BBR_VersionfromText(form.List("VerCom", form.ListIndex("VerCom")));
  // Zones belong to the versions before 25; from 25 on the check's own zone counts.
  const Integer zone = v < kFirstCarrierVersion ? Zone(form) : WorkBBR.zon;
  // The two flows are taken from the boxes as shown, so a handler that changes a flow must set its
  // box before it calls this.
  const BBRRequirementLines r =
      ComputeRequirementLines(WorkBBR, v, Code(form), zone, Typed(form, "AirFlowVal"), Typed(form, "AirFlowVal_DVUT"),
                              Bv().Bv_Totalyta, Fgeo(), WorkBBR.Atemp_LägenhetMax);
  for (int i = 0; i < 3; ++i) form.SetCaption(ControlId("Add_1_desc_Label", i), r.line[i]);
}

void BBR_Options_Dialog::FillElectricityBoxes(FormAccess& form) {
  const int mode = form.Value(ControlId("BuilElOption", 1)) != 0 ? 1 : 0;
  // Saved and restored instead of simply turned on, so that a call made with DataReady off leaves
  // it off.
  const bool ready = DataReady;
  DataReady = false;
  for (int k = 0; k < 3; ++k) {
    const ElKind& kind = kKinds[static_cast<std::size_t>(k)];
    form.SetText(kind.box, CStr(mode == 0 ? Absolute(WorkBBR, k) : Share(WorkBBR, k)));
    // A stored value replaces the text, so the colour of a refused entry goes with it.
    form.SetBackColor(kind.box, kWhite);
    form.SetCaption(kind.label, CaptionByLanguage(kind.caption[mode], kind.english[mode]));
  }
  DataReady = ready;
}

void BBR_Options_Dialog::BuilElOption_Click(FormAccess& form, int index, bool byUser) {
  if (index == 0) {
    if (DataReady) WorkBBR.Fastighetsel_Sort = 0;
  } else if (DataReady && byUser) {
    // The boxes still hold absolute figures at this point. They are stored before
    // FillElectricityBoxes overwrites them with the shares.
    for (int k = 0; k < 3; ++k) Absolute(WorkBBR, k) = Typed(form, kKinds[static_cast<std::size_t>(k)].box);
    WorkBBR.Fastighetsel_Sort = 1;
  }
  FillElectricityBoxes(form);
  // The change handlers did nothing during the filling, so they are called here to show the totals
  // in the new mode.
  for (int k = 0; k < 3; ++k) BuilEl_Change(form, k);
}

void BBR_Options_Dialog::BuilEl_Change(FormAccess& form, int kind) {
  if (!DataReady) return;
  const ElKind& k = kKinds[static_cast<std::size_t>(kind)];
  const Single e = KindEnergy(kind);
  const std::string text = form.Text(k.box);
  const Single typed = Typed(form, k.box);
  if (form.Value(ControlId("BuilElOption", 1)) == 0) {
    Absolute(WorkBBR, kind) = typed;
    std::string total = F1(e);
    // The percentage is left out at zero energy to avoid a division by zero. With an energy of 20
    // and 5 typed, the text is 20.0 (5=25.0%).
    if (e > 0.0f) total += " (" + text + "=" + F1(typed / e * 100.0f) + "%)";
    form.SetCaption(k.total, total);
  } else {
    // A share outside 0..100 % would make the property part negative or larger than the whole.
    if (typed < 0.0f || typed > 100.0f) {
      // The last accepted share stays in WorkBBR and the total keeps its text until the entry is
      // within range.
      form.SetBackColor(k.box, kRefusedBoxColour);
      return;
    }
    form.SetBackColor(k.box, kWhite);
    Share(WorkBBR, kind) = typed;
    // The reverse of the figure mode: 25 typed at an energy of 20 gives 20.0 (25%=5.0).
    form.SetCaption(k.total, F1(e) + " (" + text + "%=" + F1(typed * e / 100.0f) + ")");
  }
}

void BBR_Options_Dialog::AirFlowSel_Click(FormAccess& form) {
  const int k = form.ListIndex("AirFlowSel");
  if (k < 0) return;
  const bool ready = DataReady;
  DataReady = false;  // showing a value is no typing
  // Entries 0 to 2 are flows the check supplies, shown in a locked box; entry 3 is the user's own
  // value and opens it.
  if (k < 3) {
    form.SetText("AirFlowVal", CStr(WorkBBR.GetLuftflöde(static_cast<Integer>(k))));
    form.SetEnabled("AirFlowVal", false);
  } else {
    form.SetText("AirFlowVal", CStr(WorkBBR.Luftflöde_Eget));
    form.SetEnabled("AirFlowVal", true);
  }
  DataReady = ready;
  WorkBBR.Luftflöde_Typ = static_cast<Integer>(k);
  ShowRequirementLines(form);
}

void BBR_Options_Dialog::AirFlowVal_Change(FormAccess& form) {
  // The box also shows flows that the check supplies. Only with entry 3 selected is its text the
  // user's own, so the others never replace Luftflöde_Eget.
  if (form.ListIndex("AirFlowSel") == 3 && DataReady) WorkBBR.Luftflöde_Eget = Typed(form, "AirFlowVal");
  ShowRequirementLines(form);
}

void BBR_Options_Dialog::AirflowDVUT_Auto_Click(FormAccess& form) {
  const bool automatic = form.Value("AirflowDVUT_Auto") == 1;
  WorkBBR.Luftflöde_DVUT_Auto = automatic ? 1 : 0;
  form.SetText("AirFlowVal_DVUT", CStr(automatic ? WorkBBR.GetLuftflöde_DVUT() : WorkBBR.Luftflöde_DVUT_Eget));
  form.SetEnabled("AirFlowVal_DVUT", !automatic);
  // The handler reads the box whoever filled it, so with DataReady on a computed flow also reaches
  // WorkBBR.
  AirFlowVal_DVUT_Change(form);
}

void BBR_Options_Dialog::AirFlowVal_DVUT_Change(FormAccess& form) {
  if (DataReady) {
    WorkBBR.Luftflöde_DVUT_Eget = Typed(form, "AirFlowVal_DVUT");
    // Both fields follow the box together, so the value in force equals the one just typed or
    // shown.
    WorkBBR.Luftflöde_DVUT_ÄrVärde = WorkBBR.Luftflöde_DVUT_Eget;
  }
  ShowRequirementLines(form);
}

void BBR_Options_Dialog::InstalledPower_Auto_Click(FormAccess& form) {
  const bool automatic = form.Value("InstalledPower_Auto") == 1;
  WorkBBR.Effekt_MaxInstallerad_Auto = automatic ? 1 : 0;
  form.SetText("InstalledPower", automatic ? Format(ElectricPower(), "0.0") : CStr(WorkBBR.Effekt_MaxInstallerad_Eget));
  form.SetEnabled("InstalledPower", !automatic);
}

void BBR_Options_Dialog::InstalledPower_Change(FormAccess& form) {
  // In automatic mode the box holds a computed power, which must not replace the user's own value.
  if (form.Value("InstalledPower_Auto") != 1) WorkBBR.Effekt_MaxInstallerad_Eget = Typed(form, "InstalledPower");
}

void BBR_Options_Dialog::MyCool_Change(FormAccess& form) {
  if (DataReady) WorkBBR.Frikyla_ÄrVärde = Typed(form, "MyCool");
}

void BBR_Options_Dialog::Primärenergifaktor_Text_Change(FormAccess& form) {
  // As long as EditField does not name this box, a text set by code is neither checked nor stored.
  if (EditField != "Primärenergifaktor") return;
  // The box takes what the OK's range check takes: the rule's factors, 0,8 to 1,9.
  const FieldCheck typed = CheckFieldText(RangedField::GeographicFactor, form.Text("Primärenergifaktor_Text"));
  if (typed.ok) {
    WorkBBR.Primärenergifaktor_Ort = static_cast<Single>(typed.value);
    form.SetBackColor("Primärenergifaktor_Text", kWhite);
    if (DataReady) ShowRequirementLines(form);
  } else {
    // A refused text changes only the colour; the stored factor and the requirement lines stay.
    form.SetBackColor("Primärenergifaktor_Text", kRefusedBoxColour);
  }
}

// Stores the working copy, including edits not yet confirmed with Ok. An empty return means
// success; a RuntimeError becomes the message, and other exceptions pass on to the caller.
std::string BBR_Options_Dialog::MNUSet_Click() {
  try {
    SaveStandardValues(WorkBBR);
  } catch (const RuntimeError& e) {
    return "Standardvärdena kunde inte sparas i " + StandardValuesFile().string() + ": " + e.what();
  }
  return {};
}

std::string BBR_Options_Dialog::MNUGet_Click(FormAccess& form) {
  try {
    LoadStandardValues(WorkBBR);
  } catch (const RuntimeError& e) {
    return "Standardvärdena kunde inte läsas från " + StandardValuesFile().string() + ": " + e.what();
  }
  // Reached only after a successful load. The values are in WorkBBR and shown, but the project
  // gets them first with Ok.
  SetData(form);
  return {};
}

void BBR_Options_Dialog::ShowBenControls(FormAccess& form) {
  const bool shown = WorkBBR.BenVersion >= 1.0f;
  for (const char* c : {"Label5", "BenVersion", "Label3"}) form.SetVisible(c, shown);
}

void BBR_Options_Dialog::BEN_val_Click(FormAccess& form) {
  if (!DataReady) return;
  if (form.ListIndex("BEN_val") == 1) {
    // A version of 1 or more is kept, so choosing the entry again does not turn a 2 back into 1.
    if (WorkBBR.BenVersion < 1.0f) {
      WorkBBR.BenVersion = 1.0f;
      // Keeps BenVersion_Change from treating the text set next as typing; the end of this method
      // turns it on again.
      DataReady = false;
      form.SetText("BenVersion", "1");
    }
  } else {
    // The box keeps its old text, but ShowBenControls hides it.
    WorkBBR.BenVersion = 0.0f;
  }
  ShowBenControls(form);
  DataReady = true;
}

void BBR_Options_Dialog::BenVersion_Change(FormAccess& form) {
  if (!DataReady) return;
  WorkBBR.BenVersion = Typed(form, "BenVersion");
  const bool ready = DataReady;
  DataReady = false;  // selecting the entry is no choice of the user's
  if (WorkBBR.BenVersion >= 1.0f) {
    // The count test covers a list without entries, where nothing can be selected.
    if (form.ListCount("BEN_val") > 1) form.SetListIndex("BEN_val", 1);
  } else {
    // Anything below 1 counts as no BEN: a typed 0.5 is stored as 0, selects entry 0 and hides the
    // box.
    WorkBBR.BenVersion = 0.0f;
    if (form.ListCount("BEN_val") > 0) form.SetListIndex("BEN_val", 0);
  }
  DataReady = ready;
  ShowBenControls(form);
}

bool BBR_Options_Dialog::Ok_Click() {
  BBR_Class& project = RegulationCheck();
  // Compared before the copy, as the two would be equal afterwards.
  const bool changed = BBRSettingsDiffer(project, WorkBBR);
  project.CopyOf(WorkBBR);
  if (changed) MarkProjectChanged();
  // Runs without a change too, so the check's results always belong to the settings just copied.
  project.Calc();
  return changed;
}

// Recalculates the project's check on closing as well. WorkBBR is not copied here, so edits
// without Ok have no effect on it.
void BBR_Options_Dialog::Form_Unload() { RegulationCheck().Calc(); }

}  // namespace qn7
