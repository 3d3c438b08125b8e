// Version, zone and layout of the older sheet: the version list, the zone options with their map
// and colour bars, and the layout of each version and building type before the requirement
// columns are refreshed.
#include <string>

#include "runtime/convert.h"
#include "dialogs/regulation/older_energy_sheet.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "platform/form_access.h"
#include "regulation/regulation_texts.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "model/climate/climate_loader.h"

namespace qn7 {

namespace older_layout {


constexpr Integer kTextZoneSouth = 7436;
constexpr Integer kTextZoneNorth = 7437;
constexpr Integer kTextZoneChosen = 7459;


constexpr const char* kFourZoneCaptions[4] = {"Klimatzon IV", "Klimatzon III", "Klimatzon II", "Klimatzon I"};
constexpr const char* kFourZoneTips[4] = {
    "Kalmar, Blekinge, Skåne och Hallands län samt i Västra Götalands län kommunerna Göteborg, Härryda, Mölndal, "
    "Partille och Öckerö.",
    "Jönköpings, Kronobergs, Östergötlands, Södermanlands, Örebro, Västmanlands, Stockholms, Uppsala, Gotlands län "
    "samt Västra Götalands län utom kommunerna Göteborg, Härryda, Mölndal, Partille och Öckerö.",
    "Västernorrlands, Gävleborgs, Dalarnas och Värmlands län",
    "Norrbottens, Västerbottens och Jämtlands län.",
};
constexpr const char* kThreeZoneCaptions[3] = {"Klimatzonen III", "Klimatzonen II", "Klimatzonen I"};

std::string T(Integer n) { return popt().Language().Strings(n); }

// The old-format record: BBRMemory(k) is BBRMinne(k + 1), BBRMemoryInt(k) is BBR_Text(k).
Single& BBRMemory(int k) { return Bv().BBRMinne.at(k + 1); }
Integer& BBRMemoryInt(int k) { return Bv().BBR_Text.at(k); }

bool Checked(const FormAccess& f, const ControlId& box) { return f.Value(box) == 1.0; }
bool Selected(const FormAccess& f, const char* options, int index) { return f.Value(ControlId(options, index)) != 0.0; }
bool Premises(const FormAccess& f) { return Selected(f, "BuildingTypes", 0); }
bool Dwellings(const FormAccess& f) { return Selected(f, "BuildingTypes", 1); }
int VersionIndex(const FormAccess& f) { return f.ListIndex("Site"); }
bool FourZones(int v) { return v == 5 || v == 6; }
bool ThreeZones(int v) { return v >= 1 && v <= 4; }

// Selects a zone option the way code sets a value: no handler runs. A stored index that names no
// option selects nothing.
void SelectZone(FormAccess& f, int index) {
  if (index >= 0 && index <= 3) f.SetValue(ControlId("ZonSel", index), -1);
}

std::string ZoneCaption(const FormAccess& f, int zonIndex) { return f.Caption(ControlId("ZonSel", zonIndex)); }
std::string WithClimate(const std::string& text) { return text + " (" + ShownClimateName(MyClimate().Name) + ")"; }

// The requirement row shows when the requirement is asked for; the cover hides it otherwise.
void RequirementVisibility(FormAccess& f, bool withFrame) {
  const bool shown = Checked(f, "BBRhelp");
  f.SetVisible("NoBBr", !shown);
  f.SetVisible(ControlId("SheetText", 15), shown);
  f.SetVisible(ControlId("Value0", 15), shown);
  f.SetVisible(ControlId("Sort", 0), shown);
  if (withFrame) f.SetVisible(ControlId("Shape1", 1), shown);
}

// The area and installed-power inputs matter only for electric heating.
void ElectricInputs(FormAccess& f) {
  const bool electric = Checked(f, "ElectricHeat");
  f.SetVisible("AtempData", electric);
  f.SetEnabled("Atemp", electric);
}

void ShowBuildingTypeOptions(FormAccess& f) {
  f.SetCaption(ControlId("BuildingTypes", 1), RegulationText("Bostadshus"));
  f.SetVisible(ControlId("BuildingTypes", 0), true);
  f.SetVisible(ControlId("BuildingTypes", 1), true);
  f.SetVisible("BuildType_Combo", false);
}

// The versions before 22 choose the building type with two options. Coming from a version with
// the type list, neither may be chosen yet: the option of the listed type (4 and 5 premises, the
// rest dwellings) is chosen, as code sets a value, so that the sheet shows this version's
// requirement rather than keep the last version's.
void ChooseTypeOptionOfTheList(FormAccess& f, Integer buildType) {
  if (Premises(f) || Dwellings(f)) return;
  if (buildType < 0 || buildType > 5) return;
  f.SetValue(ControlId("BuildingTypes", buildType >= 4 ? 0 : 1), -1);
}

// The zone shown as its number on the zone's colour (four-zone versions only).
void ShowZoneBox(FormAccess& f, bool shown, Integer colourIndex, const std::string& zone) {
  f.SetVisible("ZonD", shown);
  if (!shown) return;
  f.SetBackColor("ZonD", BBRText12_Sheet::BBRCOLOR(colourIndex));
  f.SetCaption("ZonD", zone);
}

}  // namespace older_layout

void BBRText12_Sheet::Site_Click(FormAccess& f) {
  using namespace older_layout;
  static constexpr const char* kLabels[7] = {"BBR 15",        "BBR 16 (2008)", "BBR 19 (2011)", "BBR 20 (2013)",
                                             "BBR 21 (2014)", "BBR 22 (2015)", "BBR 24 (2016)"};
  const int v = VersionIndex(f);
  f.SetCaption("ShowType", RegulationText(v >= 0 && v <= 6 ? kLabels[v] : "ESTLAND"));

  // The four-zone versions take the zone of the project's standard site; a site the table does
  // not hold, or one without a zone, keeps the stored zone.
  const Integer site = projectInput().SVEBY16;
  if (FourZones(v) && site >= 1 && site <= MyClimate().D().NrOfSite) {
    const Single zone = MyClimate().D().BBR(site);
    if (zone >= 1.0f && zone <= 4.0f) {
      BBRMemoryInt(1) = CInt(4.0f - zone);
      BBRMemory(5) = static_cast<Single>(BBRMemoryInt(1));
    }
  }
  BBRMemory(4) = static_cast<Single>(v);
  SetStandard(f, static_cast<Integer>(v));

  const Single storedZone = BBRMemory(5);
  const bool fourZones = BBRMemory(4) == 5.0f || BBRMemory(4) == 6.0f;
  const Single whole = Int(storedZone);
  const Integer colourIndex = whole >= 0.0f && whole <= 3.0f ? static_cast<Integer>(whole) : Integer{-1};
  ShowZoneBox(f, fourZones, colourIndex, CStr(4.0f - storedZone));

  // The option of the stored zone; a zone of the climate given in the version's division wins.
  const ClimateTables& zones = climateTables();
  if (BBRMemory(4) == 0.0f) {
    SelectZone(f, zones.Kv_ZoneBBR2006 >= 1 ? ZI2006(zones.Kv_ZoneBBR2006) : BBRMemoryInt(1));
  } else if (BBRMemory(4) >= 1.0f && BBRMemory(4) <= 4.0f) {
    SelectZone(f, zones.Kv_ZoneBBR2008 >= 1 ? ZI2008(zones.Kv_ZoneBBR2008) : BBRMemoryInt(1));
  } else {
    SelectZone(f, BBRMemoryInt(1));
  }
  BuildingTypeAuto(f);
}

void BBRText12_Sheet::Site_Scroll(FormAccess& f) {
  static constexpr const char* kLabels[6] = {"BBR 12",        "BBR 15 (2010)", "BBR 19 (2011)",
                                             "BBR 20 (2013)", "BBR 21 (2014)", "BBR 22 (2015)"};
  const int v = older_layout::VersionIndex(f);
  f.SetCaption("ValInfo", RegulationText(v >= 0 && v <= 5 ? kLabels[v] : "ESTLAND"));
}

void BBRText12_Sheet::ZonSel_MouseUp(FormAccess& f, int index) {
  using namespace older_layout;
  ZonIndex = static_cast<Integer>(index);
  ApplyZonChoice(f, index);  // lays the sheet out anew; a second layout would change nothing
  ShowZoneBox(f, BBRMemory(4) == 5.0f || BBRMemory(4) == 6.0f, static_cast<Integer>(index), CStr(static_cast<Integer>(4 - index)));
}

void BBRText12_Sheet::ApplyZonChoice(FormAccess& f, int index) {
  using namespace older_layout;
  ClimateTables& zones = climateTables();
  const int v = VersionIndex(f);
  // The user's choice now stands instead of the climate's zone of the version's division.
  if (v == 0) {
    zones.Kv_ZoneBBR2006 = 0;
  } else if (ThreeZones(v)) {
    zones.Kv_ZoneBBR2008 = 0;
    if (index >= 0 && index <= 2) Zon = static_cast<Integer>(3 - index);
  } else if (FourZones(v)) {
    zones.Kv_ZoneBBR2008 = 0;
    if (index >= 0 && index <= 3) Zon = static_cast<Integer>(4 - index);
  } else {
    // The Estonian rules have no zone choice: the shown option snaps back.
    SelectZone(f, BBRMemoryInt(1));
    if (index >= 0 && index <= 2) Zon = static_cast<Integer>(3 - index);
  }
  BuildingTypeAuto(f);
}

void BBRText12_Sheet::SetMap(FormAccess& f, Integer versionIndex) {
  using namespace older_layout;
  int map = -1;
  int bars = 0;
  std::int32_t colours[4] = {};
  if (versionIndex == 0) {
    map = 0, bars = 2;
    colours[0] = BBRCOLOR(1), colours[1] = BBRCOLOR(3);  // red, blue
  } else if (ThreeZones(versionIndex)) {
    map = 1, bars = 3;
    colours[0] = BBRCOLOR(1), colours[1] = BBRCOLOR(2), colours[2] = BBRCOLOR(3);
  } else if (FourZones(versionIndex)) {
    map = 2, bars = 4;
    for (int i = 0; i < 4; ++i) colours[i] = BBRCOLOR(static_cast<Integer>(i));
  } else {
    return;  // the Estonian rules keep the map of the last version
  }
  for (int i = 0; i < 3; ++i) f.SetVisible(ControlId("Image3", i), i == map);
  for (int i = 0; i < 4; ++i) {
    const ControlId bar("Picture3", i);
    f.SetVisible(bar, i < bars);
    if (i < bars) f.SetBackColor(bar, colours[i]);
  }
}

void BBRText12_Sheet::BuildingTypeAuto(FormAccess& f) {
  using namespace older_layout;
  CalcMeanU(f);
  const int v = VersionIndex(f);
  SetMap(f, static_cast<Integer>(v));
  const bool electric = Checked(f, "ElectricHeat");

  if (v >= 0 && v <= 4) ChooseTypeOptionOfTheList(f, BuildType);
  if (v == 0) {
    f.SetVisible("InstdPw", false);
    f.SetVisible(ControlId("FlowSelCH", 0), Dwellings(f));
    RequirementVisibility(f, false);
    f.SetCaption("ZonSelLa", T(kTextZoneChosen) + ZoneCaption(f, ZonIndex));
    f.SetCaption(ControlId("ZonSel", 0), T(kTextZoneSouth));
    f.SetCaption(ControlId("ZonSel", 1), T(kTextZoneNorth));
    f.SetVisible(ControlId("ZonSel", 2), false);
    f.SetVisible(ControlId("ZonSel", 3), false);
    f.SetVisible(ControlId("Shape1", 1), Checked(f, "BBRhelp"));
    ShowBuildingTypeOptions(f);
    if (Premises(f)) SetFormForLokal(f);
    else if (Dwellings(f)) SetFormForBostad(f);
  } else if (ThreeZones(v)) {
    ElectricInputs(f);
    f.SetVisible("qData", electric && Premises(f));
    f.SetCaption("qsame", RegulationText(Premises(f) ? "lås värdet" : "Samma som nedanstående"));
    f.SetVisible("InstdPw", electric);
    f.SetVisible(ControlId("FlowSelCH", 0), true);
    RequirementVisibility(f, false);
    f.SetCaption("ZonSelLa", WithClimate(T(kTextZoneChosen) + ZoneCaption(f, ZonIndex)));
    f.SetVisible(ControlId("Shape1", 1), Checked(f, "BBRhelp"));
    f.SetVisible(ControlId("ZonSel", 2), true);
    f.SetVisible(ControlId("ZonSel", 3), false);
    for (int i = 0; i < 3; ++i) f.SetCaption(ControlId("ZonSel", i), RegulationText(kThreeZoneCaptions[i]));
    ShowBuildingTypeOptions(f);
    if (Premises(f)) SetFormForLokal(f);
    else if (Dwellings(f)) SetFormForBostad(f);
  } else if (FourZones(v)) {
    ElectricInputs(f);
    const int listed = f.ListIndex("BuildType_Combo");
    f.SetVisible("qData", electric && (listed == 4 || listed == 5));
    f.SetCaption("qsame", RegulationText(Premises(f) ? "lås värdet" : "Samma som nedanstående"));
    f.SetVisible("InstdPw", electric);
    f.SetVisible(ControlId("FlowSelCH", 0), true);
    RequirementVisibility(f, true);
    f.SetVisible(ControlId("ZonSel", 2), true);
    f.SetVisible(ControlId("ZonSel", 3), true);
    for (int i = 0; i < 4; ++i) {
      f.SetCaption(ControlId("ZonSel", i), RegulationText(kFourZoneCaptions[i]));
      f.SetToolTipText(ControlId("ZonSel", i), RegulationText(kFourZoneTips[i]));
    }
    f.SetCaption("ZonSelLa", WithClimate(T(kTextZoneChosen) + ZoneCaption(f, ZonIndex)));
    f.SetVisible(ControlId("BuildingTypes", 0), false);
    f.SetVisible(ControlId("BuildingTypes", 1), false);
    f.SetVisible("BuildType_Combo", true);
    f.Clear("BuildType_Combo");
    for (const char* type : kOlderSheetBuildTypes) f.AddItem("BuildType_Combo", RegulationText(type));
    // The window runs no handler for an index set from code; the list's click is run here. A
    // stored type that names no entry leaves the list without a choice.
    if (BuildType >= 0 && BuildType <= 5) {
      f.SetListIndex("BuildType_Combo", BuildType);
      BuildType_Combo_Click(f);
    }
    if (BuildType == 4 || BuildType == 5) SetFormForLokal(f);
    else if (BuildType >= 0 && BuildType <= 3) SetFormForBostad(f);
  } else {
    SetFormForEstonia(f);
  }
  ShowLightPartText(f);
  ShowAuxPartText(f);
}

void BBRText12_Sheet::BuildingType_(FormAccess& f, Integer type) {
  using namespace older_layout;
  f.SetVisible(ControlId("Shape1", 1), Checked(f, "BBRhelp"));
  f.SetCaption("ZonSelLa", T(kTextZoneChosen) + ZoneCaption(f, ZonIndex));
  const int v = VersionIndex(f);
  if (v >= 0 && v <= 4) {
    if (type == 0) SetFormForLokal(f);
    else if (type == 1) SetFormForBostad(f);
  } else if (FourZones(v)) {
    if (type == 4 || type == 5) SetFormForLokal(f);
    else if (type >= 0 && type <= 3) SetFormForBostad(f);
  } else {
    return;
  }
  ShowLightPartText(f);
  ShowAuxPartText(f);
}

void BBRText12_Sheet::BuildType_Combo_Click(FormAccess& f) {
  using namespace older_layout;
  const int listed = f.ListIndex("BuildType_Combo");
  BuildType = static_cast<Integer>(listed);
  f.SetVisible("qData", Checked(f, "ElectricHeat") && (listed == 4 || listed == 5));
  BuildingType_(f, static_cast<Integer>(listed));
}

void BBRText12_Sheet::BuildingTypes_MouseUp(FormAccess& f, int index) {
  using namespace older_layout;
  if (index == 0) BuildType = 4;
  else if (index == 1) BuildType = 2;
  f.SetVisible("qData", Checked(f, "ElectricHeat") && Premises(f));
  BuildingType_(f, static_cast<Integer>(index));
}

void BBRText12_Sheet::ElectricHeat_MouseUp(FormAccess& f) { BuildingTypeAuto(f); }
void BBRText12_Sheet::q_Change(FormAccess& f) { BuildingTypeAuto(f); }
void BBRText12_Sheet::qsame_Click(FormAccess& f) { BuildingTypeAuto(f); }

}  // namespace qn7
