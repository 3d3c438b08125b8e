/*
 * Lets the user pick a climate site from a list or a map and makes it the project's climate.
 * List_Click builds the list together with two inverse tables, row to site and site to row, and
 * the other handlers go through these because the list may be sorted differently from the site
 * table. Hovering and selecting redraw the map and the details. OK and the special-site buttons
 * write the choice into the project input and then call Commit, which loads the climate and reruns
 * the calculation. If the climate object has not been replaced afterwards, they put the earlier
 * choice back.
 */
#include "dialogs/climate/sveby_site_dialog.h"

#include <filesystem>

#include "calc/run_driver.h"
#include "calc/site_factors.h"
#include "common/app_state.h"
#include "dialogs/climate/site_maps.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "runtime/convert.h"
#include "runtime/file_system.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kSvebyNoRowText = 9902;
constexpr std::int32_t kSvebyButtonFace = static_cast<std::int32_t>(0x8000000F);
constexpr std::int32_t kSvebyOrange = MakeColour(255, 160, 0);
constexpr Long kSvebyRed = MakeColour(255, 0, 0);
constexpr Long kSvebyYellow = MakeColour(255, 255, 0);
constexpr double kSvebyDot = 0.2, kSvebyZoneRing = 0.3, kSvebyMarker = 0.3;
// The data sets' folders in the climate folder, by generation 0..4; the 2016 test year is
// looked for where the loader reads it.
constexpr const char* kSvebyFolders[5] = {"Sveby16", "sveby15", "Sveby162", "Sveby18", "Sveby19"};
constexpr const char* kSveby2015Lines =
    "För att detta ska fungera måste du:\n"
    "Alt 1: Göra en fullständig uppdatrering av programmet.\n"
    "Alt 2: Ladda ner klimatfilspaketet 'SVEBY TEST 2015'.\n"
    "Allt finns på tillverkarens hemsida under Program, nedladdning.";
constexpr const char* kSveby2015LinesEnglish =
    "For this to work you must:\n"
    "Alt 1: Make a full update of the program.\n"
    "Alt 2: Download the climate-file package 'SVEBY TEST 2015'.\n"
    "All of it is on the maker's web site under Program, downloads.";

std::string SvebyClimateFolder() { return popt().Adress().Climate().Dir; }

std::string SvebyPath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

// Takes out each ".csv", so "Alfa.csv" becomes "Alfa". An empty name stays empty, which Form_Load
// relies on when there is no second special file.
std::string SvebyWithoutCsv(std::string name) {
  for (std::size_t p = name.find(".csv"); p != std::string::npos; p = name.find(".csv")) name.erase(p, 4);
  return name;
}

}  // namespace

// Zones 0 and 4 share the yellow, and an unknown zone comes out white instead of failing.
Long BBRCOLOR(Integer zone) {
  switch (zone) {
    case 1: return MakeColour(65, 149, 209);
    case 2: return MakeColour(65, 197, 125);
    case 3: return MakeColour(255, 65, 65);
    case 0:
    case 4: return MakeColour(255, 255, 65);
    default: return MakeColour(255, 255, 255);
  }
}

// The generation indexes the folder table unchecked, so it must be 0..4. The -1 that marks a
// special site must not be passed here.
std::string SvebySiteDialog::YearFolder(int generation) {
  return SvebyPath(SvebyClimateFolder(), kSvebyFolders[generation]);
}

bool SvebySiteDialog::YearPresent(int generation) { return !Dir(SvebyPath(YearFolder(generation), "*.csv")).empty(); }

void SvebySiteDialog::Form_Load(FormAccess& form) {
  const std::string special = SvebyPath(SvebyClimateFolder(), "SpecialSite");
  SpecialSiteNames = {};
  std::string first = Dir(SvebyPath(special, "*.csv"));
  if (!first.empty()) {
    // Dir without an argument continues the search started just above, so no other Dir call,
    // YearPresent included, may come between the two. Further files in the folder are ignored.
    const std::string second = Dir();
    SpecialSiteNames[0] = SvebyWithoutCsv(first);
    SpecialSiteNames[1] = SvebyWithoutCsv(second);
  }
  for (int i = 0; i < 2; ++i) {
    form.SetCaption(ControlId("SpecialSite", i), SpecialSiteNames[static_cast<std::size_t>(i)]);
    form.SetVisible(ControlId("SpecialSite", i), !SpecialSiteNames[static_cast<std::size_t>(i)].empty());
  }

  ProjectInput& in = projectInput();
  // Generation 0 is left out of the check: its option stays as it is and serves as the fallback
  // when the project's own year has no files.
  for (int g = 1; g <= 4; ++g) {
    const ControlId option("ClimateTypeOption", g);
    if (YearPresent(g)) {
      form.SetEnabled(option, true);
      continue;
    }
    form.SetEnabled(option, false);
    // A load again (after a download) marks a year once.
    const std::string caption = form.Caption(option);
    // The length test comes first because size() - 2 would wrap round on a shorter caption and
    // make compare throw.
    if (caption.size() < 2 || caption.compare(caption.size() - 2, 2, " *") != 0) form.SetCaption(option, caption + " *");
    if (in.SVEBY16_Generation == g) in.SVEBY16_Generation = 0;
    form.SetVisible("Hikf_Label", true);
  }
  if (!YearPresent(1)) {
    form.SetEnabled(ControlId("ClimateTypeOption", 1), false);
    in.SVEBY16_Generation = 0;
    form.SetCaption("SVEBY2015_WText", CaptionByLanguage(kSveby2015Lines, kSveby2015LinesEnglish));
    form.SetVisible("SVEBY2015_WText", true);
  }

  // The project runs on another climate than its site's: the user hears whose, before choosing.
  if (ClimateIsNotTheProjectsSite()) MsgBox(OtherClimateLine1() + "\n" + OtherClimateLine2(), vbOKOnly);
  // Cleared before the list is filled; Ortlista_Click sets it again when a site is shown from the
  // list.
  appState().Pl_InputChanged = false;
  // Order 0 keeps the table's order, so row and site differ by exactly one. The preselection below
  // depends on this: site 12 is row 11.
  List_Click(form, 0);
  form.SetVisible("Ortlista", true);
  if (in.SVEBY16 < 1) {
    form.SetVisible("VOrtF", false);
    return;
  }
  // A special site has generation -1, and its SVEBY16 of 1 or 2 numbers a button, not a table row.
  // This test keeps it from selecting an unrelated site in the list.
  if (in.SVEBY16_Generation >= 0 && in.SVEBY16_Generation <= 4) {
    if (in.SVEBY16 <= form.ListCount("Ortlista")) form.SetListIndex("Ortlista", in.SVEBY16 - 1);
    // -1 is the "true" of an option button; Ok_Click accepts any value other than 0 as chosen.
    form.SetValue(ControlId("ClimateTypeOption", in.SVEBY16_Generation), -1);
  }
  form.SetVisible("VOrtF", true);
}

void SvebySiteDialog::List_Click(FormAccess& form, int order) {
  const SVEBY16_DataClass& d = MyClimate().D();
  // Both tables have kSvebyListRoom + 1 places with index 0 unused, so sites beyond the room are
  // left out of the list. The map still draws them.
  const int n = std::min<int>(d.NrOfSite, kSvebyListRoom);
  form.Clear("Ortlista");
  SiteListMap.fill(0);
  SiteListPos.fill(0);
  std::array<bool, kSvebyListRoom + 1> taken{};
  for (int k = 1; k <= n; ++k) {
    int site = k;
    // Order 1 lists from south to north by repeatedly taking the lowest latitude not yet taken.
    // The start value 100 lies above every real latitude, and the strict comparison keeps table
    // order on ties. Latitudes 59.3, 55.6 and 65.6 give the sites 2, 1, 3.
    if (order == 1) {
      double best = 100.0;
      site = 0;
      for (int s = 1; s <= n; ++s)
        if (!taken[static_cast<std::size_t>(s)] && d.Latitude(s) < best) best = d.Latitude(s), site = s;
      taken[static_cast<std::size_t>(site)] = true;
    }
    form.AddItem("Ortlista", d.SiteName(site, 0));
    // In that example SiteListMap[1] is 2 and SiteListPos[2] is 1. A 0 in either table means no
    // entry, which the readers test for.
    SiteListMap[static_cast<std::size_t>(k)] = static_cast<Integer>(site);
    SiteListPos[static_cast<std::size_t>(site)] = static_cast<Integer>(k);
  }
  DrawSiteMap();
}

void SvebySiteDialog::Ortlista_Click(FormAccess& form) {
  const int row = form.ListIndex("Ortlista");
  if (row < 0 || row >= kSvebyListRoom) return;
  appState().Pl_InputChanged = true;
  // List rows count from 0 and the table from 1, hence the added one.
  const Integer site = SiteListMap[static_cast<std::size_t>(row) + 1];
  // Redrawing the whole map wipes the previous marker; Drawdot only adds one on top.
  DrawSiteMap();
  Drawdot(form, site);
}

void SvebySiteDialog::Form_MouseMove(FormAccess& form) {
  if (form.ListIndex("Ortlista") >= 0) Ortlista_Click(form);
}

// Only colours change here. Which type is chosen is read from the option buttons themselves when
// OK is pressed.
void SvebySiteDialog::ClimateTypeOption_Click(FormAccess& form, int index) {
  const std::int32_t colour = index == 0 ? kSvebyButtonFace : kSvebyOrange;
  form.SetBackColor("Klimatfilstyp_frame", colour);
  for (int i = 0; i <= 4; ++i) form.SetBackColor(ControlId("ClimateTypeOption", i), colour);
}

void SvebySiteDialog::DrawSiteMap() {
  if (Karta == nullptr) return;
  Canvas& c = *Karta;
  c.SetBackColor(kSiteMapSea);
  c.Cls();
  // The scale must be set before anything is drawn, since the sites are placed by longitude and
  // latitude. Top is greater than bottom, so north points up.
  c.Scale(kSvebyMapLeft, kSvebyMapTop, kSvebyMapRight, kSvebyMapBottom);
  DrawMapOutlines(c, SiteMapOutlines(SvebyClimateFolder()));
  const SVEBY16_DataClass& d = MyClimate().D();
  // The zones of the regulation as rings around the sites, the sites as red dots.
  for (int s = 1; s <= d.NrOfSite; ++s) {
    const Long zone = BBRCOLOR(static_cast<Integer>(CInt(d.BBR(s))));
    c.SetFillColor(zone);
    c.SetFillStyle(0);
    c.Circle(d.Longitud(s), d.Latitude(s), kSvebyZoneRing, zone);
  }
  // The dots get a loop of their own after all the rings, so a neighbour's ring cannot cover a
  // dot. With radii 0.2 and 0.3, a rim of 0.1 in the zone colour stays visible.
  for (int s = 1; s <= d.NrOfSite; ++s) DrawMapDot(c, d.Longitud(s), d.Latitude(s), kSvebyDot, kSvebyRed, kColourBlack);
}

// A site number outside the table is ignored, and the details keep showing the previous site. The
// marker is as large as the zone ring and covers it.
void SvebySiteDialog::Drawdot(FormAccess& form, Integer site) {
  const SVEBY16_DataClass& d = MyClimate().D();
  if (site < 1 || site > d.NrOfSite) return;
  if (Karta != nullptr) DrawMapDot(*Karta, d.Longitud(site), d.Latitude(site), kSvebyMarker, kSvebyYellow, kColourBlack);
  form.SetCaption("OrtNamnet", d.SiteName(site, 0));
  form.SetCaption("Lan", d.Lan(site));
  form.SetCaption("BBR", CStr(d.BBR(site)));
  const Long zone = BBRCOLOR(static_cast<Integer>(CInt(d.BBR(site))));
  form.SetBackColor(ControlId("Label4", 2), zone);
  form.SetBackColor("BBR", zone);
  form.SetCaption("LatLong", Format(d.Latitude(site), "0.00") + " : " + Format(d.Longitud(site), "0.00"));
  form.SetCaption("FileN", d.FileName(site, 0));
  form.SetVisible("VOrtF", true);
}

SvebyNameLabel SvebySiteDialog::Karta_MouseMove(FormAccess& form, double x, double y) {
  // Kept because Karta_MouseDown gets no position of its own and looks up the site at the last
  // hovered point.
  LastX = x, LastY = y;
  const SVEBY16_DataClass& d = MyClimate().D();
  // The lookup takes latitude first, so y goes before x.
  const Integer site = d.SelSiteFromLatAndLong(static_cast<Single>(y), static_cast<Single>(x));
  DrawSiteMap();
  Drawdot(form, site);
  SvebyNameLabel label;
  label.caption = d.SiteName(site, 0);
  label.width = (Karta != nullptr ? Karta->TextWidth(label.caption) : 0) + 1;
  // The label is placed towards the middle of the map so that it stays inside the edges. Latitude
  // grows upwards, so y - 1 lies below the pointer. At x 22 with width 3 the left edge is 18, and
  // at x 12 it is 13.
  label.top = y >= 60 ? y - 1 : y + 1;
  label.left = x >= 20 ? x - 1 - label.width : x + 1;
  return label;
}

void SvebySiteDialog::Karta_MouseDown(FormAccess& form) {
  const Integer site =
      MyClimate().D().SelSiteFromLatAndLong(static_cast<Single>(LastY), static_cast<Single>(LastX));
  // Goes through the site-to-row table because the list may be sorted by latitude. Row 0 means the
  // site is not listed, and the click then does nothing.
  const Integer row = site >= 1 && site <= kSvebyListRoom ? SiteListPos[static_cast<std::size_t>(site)] : 0;
  if (row >= 1) form.SetListIndex("Ortlista", row - 1);
}

void SvebySiteDialog::Ok_Click(FormAccess& form) {
  const int row = form.ListIndex("Ortlista");
  if (row < 0 || SiteListMap[static_cast<std::size_t>(row) + 1] < 1) {
    MsgBox(popt().Language().Strings(kSvebyNoRowText), vbOKOnly);
    return;
  }
  ProjectInput& in = projectInput();
  // The old choice is kept because the new one must be in the project input before Commit, whose
  // load call names no site.
  const Integer site = in.SVEBY16, generation = in.SVEBY16_Generation;
  const std::string name = in.SVEBY16_SiteName;
  // The first option that is set wins; if none is set, the project keeps its generation.
  for (int g = 0; g <= 4; ++g)
    if (form.Value(ControlId("ClimateTypeOption", g)) != 0) {
      in.SVEBY16_Generation = static_cast<Integer>(g);
      break;
    }
  in.SVEBY16 = SiteListMap[static_cast<std::size_t>(row) + 1];
  // The test year the project already runs on: a reload would rewrite the project's site number
  // and switch its climate correction off with nothing chosen.
  if (site > 0 && in.SVEBY16 == site && in.SVEBY16_Generation == generation) {
    if (CloseWindow) CloseWindow();
    return;
  }
  in.SVEBY16_SiteName = MyClimate().D().SiteName(in.SVEBY16, in.SVEBY16_Generation);
  // Commit returns nothing, so success is recognised by MyClimate() having become another object.
  // Only the address is compared; the pointer must not be followed after the load.
  const ClimateClass* loaded = &MyClimate();
  Commit(form);
  if (&MyClimate() == loaded) in.SVEBY16 = site, in.SVEBY16_Generation = generation, in.SVEBY16_SiteName = name;
}

void SvebySiteDialog::SpecialSite_Click(FormAccess& form, int index) {
  ProjectInput& in = projectInput();
  const Integer site = in.SVEBY16, generation = in.SVEBY16_Generation;
  const std::string name = in.SVEBY16_SiteName;
  // Generation -1 marks a special site, with SVEBY16 as button number plus one and the caption as
  // its name. Unlike OK, this path has no test for an unchanged choice, so a click on the site
  // already in use loads it again.
  in.SVEBY16_Generation = -1;
  in.SVEBY16 = static_cast<Integer>(index + 1);
  in.SVEBY16_SiteName = form.Caption(ControlId("SpecialSite", index));
  const ClimateClass* loaded = &MyClimate();
  Commit(form);
  if (&MyClimate() == loaded) in.SVEBY16 = site, in.SVEBY16_Generation = generation, in.SVEBY16_SiteName = name;
}

// The climate of the chosen site loaded, then the commit. A climate that cannot be loaded (the
// loader says why) leaves the project as it was and the window open; the callers put the
// choice back.
void SvebySiteDialog::Commit(FormAccess&) {
  BvInput& bv = Bv();
  // Copies of the whole correction tables, since the load runs with entry 4 and entry 12 cleared
  // for both values of u and a failed load has to restore them.
  const auto correctionOn = bv.Bv_SpecialInairI;
  const auto correctionValue = bv.Bv_SpecialInairV;
  const bool inputChanged = appState().Pl_InputChanged;
  for (int u = 1; u <= 2; ++u) bv.Bv_SpecialInairI.at(u, 4) = 0, bv.Bv_SpecialInairV.at(u, 12) = 0;
  appState().Pl_InputChanged = true;
  const ClimateClass* loaded = &MyClimate();
  LoadClimateFile(0);
  if (&MyClimate() == loaded) {
    bv.Bv_SpecialInairI = correctionOn;
    bv.Bv_SpecialInairV = correctionValue;
    appState().Pl_InputChanged = inputChanged;
    return;
  }
  // Runs after the load has succeeded, so a failed choice neither touches the site factors nor
  // marks the project changed.
  ApplySvebySiteFactors(0);
  MarkProjectChanged();
  // The window closes before the calculation starts. Nothing after this uses a member of the
  // dialog, which matters if closing the window also destroys it.
  if (CloseWindow) CloseWindow();
  appState().CurrentOperation = "Val av ort";
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  DrawResultDiagrams();
}

}  // namespace qn7
