/*
 * Finds a locality through lists whose content depends on the chosen mode, or through a click on
 * the map, and ends with a record number in the locality table. Record numbers start at 1 and 0
 * means none found. From the record come the description and the map marker. List clicks go
 * through List1_Click, and the table's DontUpdate flag keeps it from looking anything up while the
 * search box moves the selection. The map is redrawn in full each time, with the marker last.
 */
#include "dialogs/climate/site_lookup_dialog.h"

#include <vector>

#include "dialogs/climate/site_maps.h"
#include "model/climate/sveby16_site_rows.h"
#include "regulation/zone_maps.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The modes in list order, Swedish and English: the list's index is the mode.
constexpr const char* kLookupModes[4][2] = {
    {"Välj bland orter med hänvisning till klimatfil", "Choose among places that refer to a climate file"},
    {"Välj bland komplett ortlista", "Choose from the complete list of places"},
    {"Välj med hierarkisk ledning", "Choose the county, then the place"},
    {"Välj med ortens postnr", "Choose by the post code of the place"}};
constexpr double kLookupRing = 0.5, kLookupDot = 0.3, kLookupZoneDot = 0.12;

// The pale zone colour of a regulation zone: halfway to white.
Long LookupPale(Long colour) {
  // Each channel is averaged with 255 in whole numbers: 55 becomes 155 and 0 becomes 127.
  return MakeColour((ColourRed(colour) + 255) / 2, (ColourGreen(colour) + 255) / 2, (ColourBlue(colour) + 255) / 2);
}

int LookupMode(FormAccess& form) { return form.ListIndex("Combo1"); }

}  // namespace

// Made on first use and kept as long as the dialog, so the handlers may call it in any order. The
// climate folder is read at that moment; a later change of folder does not reach a table already
// made.
PostNr_Class& SiteLookupDialog::table() {
  // The locality file of the program's climate folder.
  if (!table_) table_ = std::make_unique<PostNr_Class>(popt().Adress().Climate().Dir, "as.bin");
  return *table_;
}

void SiteLookupDialog::Form_Load(FormAccess& form) {
  table();
  form.Clear("Combo1");
  for (const auto& mode : kLookupModes) form.AddItem("Combo1", CaptionByLanguage(mode[0], mode[1]));
  form.SetListIndex("Combo1", 0);
  DrawMap(false);
}

void SiteLookupDialog::Combo1_Click(FormAccess& form) {
  PostNr_Class& t = table();
  const int mode = LookupMode(form);
  ListBoxRef first(form, "List1", 0);
  switch (mode) {
    case 0: t.Write_AskList(first); break;
    case 1: t.WriteAll_City(first); break;
    case 2: t.Write_Lan(first); break;
    // An index other than 0, 1 or 2 lands here, so the post codes are also the fallback.
    default: t.Write_PostNr(first); break;
  }
  // The second list and its search box serve the county mode alone, where the first list holds the
  // counties and the second the localities of the chosen one.
  form.SetVisible(ControlId("Text3", 1), mode == 2);
  form.SetVisible(ControlId("List1", 1), mode == 2);
  if (form.ListCount(ControlId("List1", 0)) > 0) form.SetListIndex(ControlId("List1", 0), 0);
  ListHeight = mode == 2 ? kLookupShortList : kLookupLongList;
}

void SiteLookupDialog::List1_Click(FormAccess& form, int index) {
  PostNr_Class& t = table();
  Long record = 0;
  // While the flag is set the record stays 0: the description is left alone and the map is redrawn
  // without a marker.
  if (!t.DontUpdate) {
    const int mode = LookupMode(form);
    const ControlId first("List1", 0), second("List1", 1);
    const int row = form.ListIndex(index == 0 ? first : second);
    const std::string text = row >= 0 ? form.List(index == 0 ? first : second, row) : std::string();
    if (index == 0) {
      if (mode == 2) {
        // A county alone names no record, so the click just fills the second list; description and
        // map stay as they are until a locality is chosen there.
        t.Write_SelOrt(ListBoxRef(form, "List1", 1), text);
        return;
      }
      if (mode == 0) {
        // "Ort ( Län)": the first record of that locality in that county.
        const std::size_t at = text.find(" ( ");
        const std::string ort = text.substr(0, at);
        // Skips the three characters of the separator and drops the closing bracket. In "Boden (
        // Norrbotten)" the separator is at 5 and the length is 19, so 10 characters from position
        // 8 give "Norrbotten". A text without the separator is taken whole as the locality, with
        // an empty county.
        const std::string lan = at == std::string::npos ? std::string() : text.substr(at + 3, text.size() - at - 4);
        for (Long i = 1; i <= t.Antal; ++i) {
          const LocalityRecord& r = t.Record(i);
          if (t.OrtName(r.Ort) == ort && t.LanName(r.Lan) == lan) {
            record = i;
            break;
          }
        }
      } else if (mode == 1) {
        record = t.GetIdfromCityList(text);
      } else {
        record = t.GetIdfromPostNrList(text);
      }
      Describe(form, record);
    } else if (mode == 2) {
      const int lanRow = form.ListIndex(first);
      // The county goes along with the locality name, because the same name can occur in more than
      // one county.
      record = t.GetIdfromHirarki(lanRow >= 0 ? form.List(first, lanRow) : std::string(), text);
      Describe(form, record);
    }
  }
  Mark(record);
}

void SiteLookupDialog::Text3_Change(FormAccess& form, int index) {
  PostNr_Class& t = table();
  // Moving the selection in the list may call List1_Click; the flag must be set before the search
  // and cleared after it, or later clicks would find nothing.
  t.DontUpdate = true;
  t.GetCityInList(ListBoxRef(form, "List1", index), form.Text(ControlId("Text3", index)));
  t.DontUpdate = false;
}

void SiteLookupDialog::Picture1_MouseDown(FormAccess& form, double x, double y) {
  PostNr_Class& t = table();
  // The vertical axis is the latitude itself, while x is bent and must be turned back: a click at
  // x = 15, y = 65 means longitude 16.
  const Long record = t.GetNearestCity(static_cast<Single>(y), static_cast<Single>(LookupLongitude(x, y)));
  const int mode = LookupMode(form);
  if (mode == 0 || mode == 1) t.SetCityInList(ListBoxRef(form, "List1", 0), record);
  if (mode == 2) t.SetHirarkiInList(ListBoxRef(form, "List1", 0), ListBoxRef(form, "List1", 1), record);
  if (mode == 3) t.SetPostNrInList(ListBoxRef(form, "List1", 0), record);
  Describe(form, record);
  // Comes after the list selection has been moved, so that this drawing is the one that stays. The
  // marker stands at the point clicked, not at the position of the record found.
  DrawMap(true, x, y);
}

void SiteLookupDialog::Describe(FormAccess& form, Long record) {
  ShownRecord = record;
  form.SetCaption("Label1", table().GetInfo(static_cast<Integer>(record)));
}

void SiteLookupDialog::Mark(Long record) {
  if (record <= 0) {
    DrawMap(false);
    return;
  }
  const PostNr_Class& t = table();
  const double lat = t.GetLatitude(static_cast<Integer>(record));
  // The reverse of the click: latitude 65 and longitude 16 are drawn at x = 15, y = 65.
  DrawMap(true, LookupMapX(lat, t.Getlongitud(static_cast<Integer>(record))), lat);
}

void SiteLookupDialog::DrawMap(bool marker, double x, double y) {
  if (Picture1 == nullptr) return;
  Canvas& c = *Picture1;
  c.SetBackColor(kSiteMapSea);
  c.Cls();
  c.Scale(kLookupMapLeft, kLookupMapTop, kLookupMapRight, kLookupMapBottom);
  // The outlines bent as the map bends the meridians.
  std::vector<MapOutline> bent = SiteMapOutlines(popt().Adress().Climate().Dir);
  for (MapOutline& o : bent)
    for (CanvasPoint& p : o.points) p.x = LookupMapX(p.y, p.x);
  DrawMapOutlines(c, bent);
  // The climate zones, pale, at the standard sites.
  for (const Sveby16SiteRow& s : Sveby16SiteRows()) {
    if (s.NrOfFile == 0) continue;
    const Long zone = LookupPale(ZoneColour(ZoneDivision::Four2015, SiteZone(s, ZoneDivision::Four2015)));
    DrawMapDot(c, LookupMapX(s.Latitud, s.Longitud), s.Latitud, kLookupZoneDot, zone, zone);
  }
  if (!marker) return;
  // The white disc goes first and the smaller red one over it, which leaves a white ring 0.2 wide
  // that sets the marker off from the zone dots.
  DrawMapDot(c, x, y, kLookupRing, kColourWhite, kColourWhite);
  DrawMapDot(c, x, y, kLookupDot, MakeColour(255, 0, 0), kColourBlack);
}

}  // namespace qn7
