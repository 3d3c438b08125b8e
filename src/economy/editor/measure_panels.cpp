/*
 * Keeps the state of the measure editor's input panels, one for each measure type, and moves
 * figures between their boxes and the measure being edited. The constructor lays out each panel
 * once; choosing a type fills its shares and subtype list and goes on to the subtype, which builds
 * captions, units and values from the measure's numbered Data slots. Typed text is checked first,
 * then stored, and the help and cost texts are refreshed. What one Data slot means depends on the
 * type and often the subtype, so type and subtype must be set before a panel is built or read.
 * Refused texts are remembered until OK, which goes through them, the shown rows and the file name
 * before the editor takes the measure.
 */
#include "economy/editor/measure_panels.h"

#include <cmath>
#include <optional>

#include "common/path_helpers.h"
#include "economy/editor/measure_editor_english.h"
#include "economy/editor/measure_value_texts.h"
#include "economy/measures/cost_groups.h"
#include "economy/measures/measure_ranges.h"
#include "model/economy/measure_catalogue_names.h"
#include "model/input/lv_input.h"
#include "settings/form_translation.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// A new measure's name: the type and the subtype, the type once where the subtype already begins
// with it ("Manuell" and "Manuell indata").
// A new measure's name from the catalogue's type and subtype, in the language in use.
std::string TypeAndSubtype(const std::string& catalogueType, const std::string& catalogueSub) {
  const std::string type = MeasureCatalogueNameShown(catalogueType);
  const std::string sub = catalogueSub.empty() ? std::string() : MeasureCatalogueNameShown(catalogueSub);
  if (sub.empty()) return type;
  // The prefix is tested on the names as shown, not on the catalogue's Swedish, so the type can be
  // dropped in one language and kept in another. Equal names also come out once.
  if (!type.empty() && sub.compare(0, type.size(), type) == 0) return sub;
  return type + " " + sub;
}

// Indexed by type − 1, as the panels themselves are: a list position p stands for type p + 1
// throughout, so type 14 has index 13. The order here has to follow the type numbers.
const char* const kPanelTitles[kMeasurePanelTypes] = {
    "Manuell inmatning", "Fasadåtgärder", "Fönsteråtgärder", "Takåtgärder", "Bottenplatta och källaråtgärder",
    "Klimathållningssystem", "Belysningsåtgärder", "Värmeproduktionsåtgärder", "Apparater",
    "Inomhusklimatåtgärder", "Varmvatten", "Solskydd", "Solfångare", "Förluster", "Personvärme",
    "Tätning av byggnad", "Dörrar"};

constexpr const char* kUValueUnit = "[W/m²·°C]";
constexpr Integer kNoFileNamedText = 9694;  // "No file is given."
constexpr Integer kNoSuchFileText = 9695;   // "The file \"%1\" does not exist."

// The share boxes as the panel labels them.
constexpr const char* kPanelFacadeNames[4] = {"Söder", "Öster", "Väster", "Norr"};

// Row n on its own line, value in the first column, unit beside it.
void PanelDesignRow(MeasurePanel& p, int n) {
  // A place gives the caption's line, the value's line and column, then the unit's line and
  // column; −1 means that the row has no such part. The row is only laid out here; its items are
  // shown when the panel is built.
  PanelRow& r = p.rows[static_cast<std::size_t>(n)];
  r.exists = true;
  r.place = {n, n, 0, n, 2};
}

// Value box k of a two-column grid whose caption row r labels boxes 2r − 1 and 2r.
void PanelDesignPairRow(MeasurePanel& p, int k, bool ownCaption) {
  PanelRow& r = p.rows[static_cast<std::size_t>(k)];
  r.exists = true;
  const int line = (k + 1) / 2;
  r.place = {ownCaption ? k : -1, line, (k + 1) % 2, ownCaption ? k : -1, 2};
}

void PanelDesignColumns(MeasurePanel& p) {
  p.description.shown = true;
  for (int n = 1; n <= 4; ++n) PanelDesignRow(p, n);
  for (int n = 5; n <= 8; ++n) {
    PanelRow& r = p.rows[static_cast<std::size_t>(n)];
    r.exists = true;
    r.place = {-1, n - 4, 1, -1, 2};
  }
  p.head1 = {false, "Sommar"};
  p.head2 = {false, "Vinter"};
  p.check = {true, true, "Sommar/Vinter eller Vardag/helg", 0};
  p.check2 = {true, true, "Olika för Sommar,Vinter ,Vardag och helg", 0};
}

void PanelDesignFacades(MeasurePanel& p) {
  for (PanelItem& f : p.facade) f = {true, "1"};
}

// The losses panel's night boxes and both headings follow its first check box.
void ShowLossesNightColumn(MeasurePanel& p) {
  // The even boxes are the right-hand column of the pairs. Only their shown flags change, so a
  // night figure keeps its text while the column is hidden and is there again when the tick
  // returns.
  const bool night = p.check.value == 1;
  for (int k = 2; k <= kMeasurePanelRows; k += 2) p.rows[static_cast<std::size_t>(k)].value.shown = night;
  p.head1.shown = night;
  p.head2.shown = night;
}

}  // namespace

// Reads the text as a number and writes the number back as text, so what is stored and compared
// does not depend on how the user typed it. It must not be used on a slot that holds a file path.
std::string Num(std::string_view text) { return CStr(NumValueH(text)); }

// Gives the fixed layout of a type: which rows, lists, checks and share boxes exist and where they
// stand. Values, subtype entries and most captions come later from ChooseType and BuildPanel. A
// type outside 1 to kMeasurePanelTypes gives a bare panel with only its type set.
MeasurePanel DesignedPanel(Integer type) {
  MeasurePanel p;
  p.type = type;
  if (type < 1 || type > kMeasurePanelTypes) return p;
  p.title = kPanelTitles[type - 1];
  p.subtypes.exists = true;
  p.subtypes.shown = true;
  switch (type) {
    case 1: {
      static const char* const captions[3] = {"Besparing av värme", "Besparing av el", "Besparing av fjärrkyla"};
      p.subtypes.shown = false;  // both entries build the same panel
      for (int n = 1; n <= 3; ++n) {
        PanelDesignRow(p, n);
        p.rows[static_cast<std::size_t>(n)].caption = {true, captions[n - 1]};
        p.rows[static_cast<std::size_t>(n)].value.shown = true;
        p.lists[static_cast<std::size_t>(n)] = {true, true, {}, -1};
      }
      break;
    }
    case 2:
      for (int n = 1; n <= 2; ++n) PanelDesignRow(p, n);
      PanelDesignFacades(p);
      break;
    case 3:
      for (int n = 1; n <= 3; ++n) PanelDesignRow(p, n);
      PanelDesignFacades(p);
      p.roof = {true, "1"};
      p.hasDoit = true;
      break;
    case 4:
    case 5:
      PanelDesignRow(p, 1);
      p.hasDoit = true;
      break;
    case 6:
      for (int n = 0; n <= 3; ++n) PanelDesignRow(p, n);
      p.rows[0].place = {1, 1, 0, -1, 2};  // the file row shares line 1 with row 1, never shown with it
      p.fileButton = {false, "..."};
      p.methodList.exists = true;
      break;
    case 7:
    case 9:
    case 15:
      PanelDesignColumns(p);
      break;
    case 8:
      PanelDesignRow(p, 1);
      // The list captions stand over their lists: lines 2 and 4, lists on lines 3 and 5.
      for (int n = 3; n <= 4; ++n) {
        PanelRow& r = p.rows[static_cast<std::size_t>(n)];
        r.exists = true;
        r.place = {2 * n - 4, -1, 0, -1, 2};
      }
      p.lists[1] = {true, false, {}, -1};
      p.lists[2] = {true, false, {}, -1};
      p.fileButton = {false, "..."};
      break;
    case 10:
      for (int k = 1; k <= 6; ++k) {
        PanelRow& r = p.rows[static_cast<std::size_t>(k)];
        r.exists = true;
        r.place = {k <= 3 ? k : -1, (k + 1) / 2, (k + 1) % 2, k <= 3 ? k : -1, 2};
      }
      p.head1 = {false, "Vardag"};
      p.head2 = {false, "Helg"};
      p.check = {true, true, "Olika temperaturer vardag helg", 0};
      break;
    case 11:
      for (int n = 1; n <= 6; ++n) PanelDesignRow(p, n);
      p.roof = {true, "1"};
      p.ground = {true, "0"};
      break;
    case 12: {
      // Rows Direkt and Diffus, columns low and high temperature: units 1 and 2 head the columns,
      // units 3 and 4 stand beside the rows; the temperatures under both columns on line 3.
      const PanelPlace places[7] = {{}, {1, 1, 0, 0, 0}, {2, 2, 0, 0, 1}, {1, 1, 1, 1, 2},
                                    {2, 2, 1, 2, 2}, {3, 3, 0, 3, 2}, {-1, 3, 1, 3, 2}};
      for (int n = 1; n <= 6; ++n) {
        PanelRow& r = p.rows[static_cast<std::size_t>(n)];
        r.exists = true;
        r.place = places[n];
      }
      PanelDesignFacades(p);
      p.roof = {true, "1"};
      p.hasDoit = true;
      break;
    }
    case 13:
      PanelDesignRow(p, 1);
      p.rows[1].value.shown = true;
      PanelDesignFacades(p);
      p.roof = {true, "1"};
      break;
    case 14:
      for (int k = 1; k <= kMeasurePanelRows; ++k) PanelDesignPairRow(p, k, false);
      // Captions and units of rows 1 to 8 go one to a line, each labelling the pair of value boxes
      // 2r − 1 and 2r. Row 2's caption therefore labels boxes 3 and 4, which is why BuildPanel
      // passes showit a separate row.
      for (int r = 1; r <= 8; ++r) {
        PanelRow& row = p.rows[static_cast<std::size_t>(r)];
        row.place.captionLine = r;
        row.place.unitLine = r;
      }
      p.subtypes.shown = false;
      p.head1 = {false, "Dag"};
      p.head2 = {false, "Natt"};
      p.check.exists = true;
      p.check2.exists = true;
      p.cover = true;
      p.hasDoit = true;
      p.doit = {true, "Sätt in aktuella data"};
      break;
    case 16:
      for (int n = 1; n <= 2; ++n) PanelDesignRow(p, n);
      p.hasDoit = true;
      break;
    case 17:
      for (int n = 1; n <= 3; ++n) PanelDesignRow(p, n);
      PanelDesignFacades(p);
      p.hasDoit = true;
      break;
    default:
      break;
  }
  return p;
}

MeasurePanels::MeasurePanels(MeasureEditor& editor, bool batchLoaded, bool newItem)
    : editor_(editor), batchLoaded_(batchLoaded) {
  for (Integer t = 1; t <= kMeasurePanelTypes; ++t) panels_[static_cast<std::size_t>(t - 1)] = DesignedPanel(t);
  screen_.newItem = newItem;
}

std::string MeasurePanels::TypeText(Integer position) const {
  const std::vector<std::string> types = editor_.Types();
  if (position < 0 || position >= static_cast<Integer>(types.size())) return "";
  return types[static_cast<std::size_t>(position)];
}

// A figure not given yet shows as not set, for the user to give.
std::string MeasurePanels::Shown(Integer k) {
  const std::string stored = M().Data(k);
  return stored.empty() ? std::string() : Num(stored);
}

Integer MeasurePanels::StoredIndex(const std::string& text) {
  // A stored position: the leading number (point only), halves to even; beyond any list is no
  // selection.
  double v = 0.0;
  try {
    v = LeadingNumber(text);
  } catch (const RuntimeError&) {
    return -1;
  }
  // The default rounding takes halves to the even number, so 2.5 gives 2 and 3.5 gives 4. The
  // range test is written negated so that a NaN, which fails each comparison, also ends as no
  // selection.
  const double r = std::nearbyint(v);
  if (!(r >= -1.0 && r <= 32767.0)) return -1;
  return static_cast<Integer>(r);
}

// Makes the type at this list position the current one, in the measure and on the screen, and then
// builds its panel through ChooseSubtype. Returns false, with the notice shown, where the type has
// no subtypes or no panel; the measure's typ is then left as it was by this method.
bool MeasurePanels::ChooseType(Integer position) {
  TotalAnalysClass& a = editor_.Analys();
  const Integer t = static_cast<Integer>(position + 1);
  editor_.ChooseType(position);
  // The slot range is tested before the catalogue is asked, so a position of no type counts as
  // having no subtypes and takes the branch below.
  const Integer n = t >= 0 && t < TotalAnalysClass::kSlots ? a.ÅtgärdsSubTypAntal(t) : Integer{0};
  if (n <= 0 || position >= kMeasurePanelTypes) {
    if (position >= 0 && position < kMeasurePanelTypes) editor_.ChooseSubtype(Panel(position).subtypes.index);
    screen_.notImplementedShown = true;
    return false;
  }
  screen_.notImplementedShown = false;
  screen_.typeNr = std::to_string(t);
  screen_.selIndex = position;
  screen_.selTyp = t;
  TotalAnalysÅtgärdClass& m = M();
  // Detailed input is offered for the losses and the person heat; hot water keeps the measure's
  // choice.
  if (t == 14 || t == 15) {
    m.Detajed_indata_enabled = 1;
  } else if (t != 11 && t != 13) {
    m.Detajed_indata_enabled = 0;
  }
  m.typ = t;
  screen_.detailedEnabled = m.Detajed_indata_enabled == 1;
  // A type that does not offer detailed input also drops the choice, or the detail button would
  // stay from the type chosen before. Types 11 and 13 leave the enabled flag as they find it, so
  // there the choice can survive.
  if (m.Detajed_indata_enabled == 0) m.Detajed_indata = 0;
  screen_.detailButtonShown = m.Detajed_indata == 1;
  screen_.dayTypesEnabled = t == 6 || t == 7 || (t >= 9 && t <= 13);
  // Room choice is only for lighting and appliances, and only where there is something to choose
  // between: at least two whole room types (1.9 floors to 1 and is not enough), or a loaded batch.
  const bool rooms = (t == 7 || t == 9) && (std::floor(Lv().Ll_Max_rumstyper) > 1.0f || batchLoaded_);
  screen_.roomEnabled = rooms;
  screen_.roomButtonShown = rooms;
  screen_.horizonShown = t == 14 || t == 15;
  screen_.horizonFileShown = screen_.horizonShown && m.UseHorisont == 2;
  screen_.batchEnabled = batchLoaded_;
  screen_.batchButtonShown = batchLoaded_;
  MeasurePanel& p = Panel(position);
  // Every panel that has share boxes shows the measure's shares (the door panel too, whose
  // boxes the analysis reads as the measure's facade shares).
  for (int k = 1; k <= 4; ++k) {
    if (p.facade[static_cast<std::size_t>(k - 1)].shown) p.facade[static_cast<std::size_t>(k - 1)].text = CStr(m.fasad(k));
  }
  if (p.roof.shown) p.roof.text = CStr(m.ROOF);
  if (p.ground.shown) p.ground.text = CStr(m.Ground);
  // The entries have to be in place before ChooseSubtype runs below, since it takes the subtype's
  // part of the measure's name from them.
  p.subtypes.entries.clear();
  for (Integer j = 1; j <= n; ++j) p.subtypes.entries.push_back(a.ÅtgärdsSubTypNamn(t, j));
  // Brings a subtype kept from another type into this one's list: 0 becomes 1, and 6 in a type
  // with four subtypes becomes 4. n is at least 1 here, as the branch above returned otherwise.
  if (m.UnderTyp < 1) m.UnderTyp = 1;
  if (m.UnderTyp > n) m.UnderTyp = n;
  screen_.shareShown = t != 8;
  ChooseSubtype(position, static_cast<Integer>(m.UnderTyp - 1));
  // Set only after the panel has been built. Until then RefreshValues does not write box 1 to the
  // measure, SetDataText stores nothing and PickSubtype restates nothing, so filling the boxes for
  // the first time cannot change the stored figures.
  screen_.inputReady = true;
  // A new measure starts from the building as it is, where the panel has its figures and the
  // input windows would take them.
  if (editor_.IsNew() && CanInsertCurrentValues(position)) {
    const Integer subtype = static_cast<Integer>(p.subtypes.index + 1);
    // All the figures are tried before one is inserted, so the panel gets the whole set or
    // nothing. InsertCurrentValues would show a message for each refused figure, which the user
    // never typed; here the check's message is dropped, hence the empty name. Fills for the check
    // boxes lie outside the row range and are passed over.
    bool taken = true;
    for (const PanelFill& f : CurrentBuildingValues(t, subtype)) {
      if (f.box < 1 || f.box > kMeasurePanelRows) continue;
      const std::optional<MeasureField> field = RowField(position, f.box);
      if (field && !CheckMeasureText(*field, f.text, {}).ok) taken = false;
    }
    if (taken) InsertCurrentValues(position);
  }
  return true;
}

// Gives back false whatever it is called with, so that BuildPanel can report an unknown subtype
// and leave in one statement.
bool MeasurePanels::SubtypeError(Integer type, Integer subtype) {
  MsgBox("Fel i initsiering av meny Typ =" + std::to_string(type) + " Undertyp =" + std::to_string(subtype), vbOKOnly);
  return false;
}

void MeasurePanels::showit(Integer step, Integer index, const std::string& caption, const std::string& value,
                           const std::string& unit, Integer row) {
  MeasurePanel& p = Panel(index);
  // step is the value box and row the line of caption and unit; −1 means the same row for both,
  // and 0 falls outside the range so that no caption is touched. For the losses, step 3 with row 2
  // fills value box 3 and labels it through row 2, and step 4 with row 0 sets only the value.
  const Integer r = row == -1 ? step : row;
  if (r >= 1 && r <= kMeasurePanelRows) {
    PanelRow& captionRow = p.rows[static_cast<std::size_t>(r)];
    captionRow.caption = {true, caption};
    captionRow.unit = {true, unit};
  }
  if (step >= 1 && step <= kMeasurePanelRows) {
    p.rows[static_cast<std::size_t>(step)].value = {true, value};
  } else {
    MsgBox("Wrong index in TotalAnalyticAss:Show:Step" + std::to_string(step), vbCritical,
           "QN7-2017-TotalAnalyticAss:Show");
  }
}

void MeasurePanels::Hideit(Integer step, Integer index) {
  if (step < 1 || step > 6) {
    MsgBox("Wrong index in TotalAnalyticAss:Show:Step" + std::to_string(step), vbCritical,
           "QN7-2017-TotalAnalyticAss:Show");
    return;
  }
  // Only the shown flags are cleared and the texts stay. A hidden value is passed over by
  // ShownRowRefusal and by BoxText, so it cannot hold up OK.
  PanelRow& r = Panel(index).rows[static_cast<std::size_t>(step)];
  r.caption.shown = false;
  r.value.shown = false;
  r.unit.shown = false;
}

// Puts the subtype in the panel, the editor, the measure and the screen, and then builds the panel
// from what the measure has stored. It leaves the figures as they are; a user's change of subtype
// goes through PickSubtype, which restates them first.
bool MeasurePanels::ChooseSubtype(Integer index, Integer position) {
  if (index < 0 || index >= kMeasurePanelTypes) return false;
  MeasurePanel& p = Panel(index);
  p.subtypes.index = position;
  if (index == screen_.selIndex) editor_.ChooseSubtype(position);
  p.subtypeNr = std::to_string(position + 1);
  M().UnderTyp = static_cast<Integer>(position + 1);
  screen_.subSelIndex = position;
  screen_.subSelTyp = static_cast<Integer>(position + 1);
  // Only a new measure, or one whose name is made automatically, is renamed here; a name the user
  // gave otherwise survives a change of subtype.
  if (screen_.newItem || screen_.autoName) {
    const std::string sub =
        position >= 0 && position < static_cast<Integer>(p.subtypes.entries.size()) ? p.subtypes.entries[static_cast<std::size_t>(position)] : "";
    editor_.SetName(TypeAndSubtype(TypeText(screen_.selIndex), sub));
  }
  SetÅtgärdadArea(M());
  // After a refused subtype the end step is left out, so the boxes of a panel that was not built
  // are not written back to the measure.
  if (!BuildPanel(index)) return false;
  EndStep(index);
  return true;
}

bool MeasurePanels::PickSubtype(Integer index, Integer position) {
  if (index < 0 || index >= kMeasurePanelTypes) return false;
  // Another way to state the measure: the boxes whose unit the subtype sets mean something else
  // now, so the figures of the old way are not read in the new unit. Each gets the value of its
  // new unit that changes nothing, or none where no value does (a new load, a layer added).
  const Integer type = static_cast<Integer>(index + 1);
  // The number of leading boxes whose unit follows the subtype. A wall measure restates only box
  // 1, as box 2 is a leakage reduction in per cent under each subtype; the tightening restates
  // both its boxes, and the two-column panels all eight. Types left at 0 keep their figures.
  int restated = 0;
  if (type == 2 || type == 4 || type == 5 || type == 11) restated = 1;
  if (type == 16) restated = 2;
  if (type == 7 || type == 9 || type == 15) restated = 8;
  // Picking the subtype that is already chosen must not wipe the user's figures, so only a real
  // change on the selected panel restates them.
  if (restated > 0 && screen_.inputReady && index == screen_.selIndex && position >= 0 &&
      position != Panel(index).subtypes.index) {
    const std::vector<PanelFill> start = CurrentBuildingValues(type, static_cast<Integer>(position + 1));
    for (int k = 1; k <= restated; ++k) {
      std::string value;
      for (const PanelFill& f : start)
        if (f.box == k) value = f.text;
      // Written before ChooseSubtype, which fills the boxes from these slots. A box without a
      // start value is stored empty and so shows as not given. Its remembered refusal goes too, as
      // it was about a text in the old unit.
      M().Data(static_cast<Integer>(k), value);
      refused_.erase(RefusalKey(index, k));
    }
  }
  return ChooseSubtype(index, position);
}

void MeasurePanels::EndStep(Integer index) {
  // Type 6 is left out because RefreshValues writes row 1's text to Data(1), and with its first
  // subtype that slot holds the file path while row 1 is hidden: the path would be overwritten.
  // Type 12 is left out as well, so both get only the cost caption here.
  if (index != 11 && index != 5) RefreshValues(index);
  screen_.costCaption = editor_.ChooseCostKind(M().KostnadSort);
}

void MeasurePanels::BuildColumnsPanel(Integer index, const char* const descriptions[4], const char* const units[4]) {
  MeasurePanel& p = Panel(index);
  TotalAnalysÅtgärdClass& m = M();
  // The boxes show the stored ticks; setting them stores nothing.
  p.check.value = StoredIndex(m.Data(9)) == 1 ? 1 : 0;
  p.check2.value = StoredIndex(m.Data(10)) == 1 ? 1 : 0;
  // The second tick asks for all four cases and outranks the first: the rows then mean weekday and
  // weekend, and the two columns summer and winter. With one column the first tick decides whether
  // the rows are weekday and weekend (1) or summer and winter (0).
  const bool two = p.check2.value == 1;
  p.head1.shown = two;
  p.head2.shown = two;
  for (int k = 1; k <= 4; ++k) {
    p.rows[static_cast<std::size_t>(k + 4)].value = {two, Shown(k + 4)};
    p.rows[static_cast<std::size_t>(k)].unitLeft = two ? kPanelUnitsBesideTwoColumns : kPanelUnitsBesideOneColumn;
  }
  static const char* const kWeek[4] = {"Dagtid vardag", "Nattid vardag", "Dagtid helg", "Nattid helg"};
  static const char* const kSeason[4] = {"Dagtid sommar", "Nattid sommar", "Dagtid vinter", "Nattid vinter"};
  const char* const* captions = two || p.check.value == 1 ? kWeek : kSeason;
  const Integer s = screen_.subSelTyp;
  // Stops before descriptions and units are indexed with a subtype outside their four entries.
  // BuildPanel tests the same range for its own result, as nothing is returned from here.
  if (s < 1 || s > 4) {
    SubtypeError(screen_.selTyp, s);
    return;
  }
  p.description = {true, descriptions[s - 1]};
  for (int k = 1; k <= 4; ++k) showit(static_cast<Integer>(k), index, captions[k - 1], Shown(k), units[s - 1]);
}

// Fills the panel's captions, units and values for the current choice. Type and subtype are read
// from the screen state and index only says which panel is written, so ChooseType and
// ChooseSubtype must have set that state first. False means that the subtype has no layout here.
bool MeasurePanels::BuildPanel(Integer index) {
  MeasurePanel& p = Panel(index);
  TotalAnalysÅtgärdClass& m = M();
  const Integer type = screen_.selTyp;
  Integer s = screen_.subSelTyp;
  auto row = [&p](int n) -> PanelRow& { return p.rows[static_cast<std::size_t>(n)]; };
  switch (type) {
    case 1: {
      screen_.subSelTyp = 1;
      for (int n = 1; n <= 3; ++n) {
        PanelList& list = p.lists[static_cast<std::size_t>(n)];
        list.entries = {"%", "MWh/år", "kWh/m².år"};
        row(n).caption.shown = true;
        row(n).value = {true, Shown(n)};
        list.shown = true;
        // The unit of figure n is kept four slots on: figures in Data(1) to Data(3), units in
        // Data(5) to Data(7). A stored position outside the three units shows as no selection.
        // ChooseDataList writes the same slots.
        const Integer i = StoredIndex(m.Data(n + 4));
        list.index = i >= 0 && i <= 2 ? i : -1;
      }
      return true;
    }
    case 2:
    case 4:
    case 5: {
      // The fourth word is blank because the caption of subtype 4 names no building part; the
      // entry keeps the words in step with the subtype numbers.
      static const char* const kWall[5] = {"vägg", "vägg", "vägg", "", "fasaden"};
      static const char* const kRoof[5] = {"tak", "tak", "tak", "", "taket"};
      static const char* const kBase[5] = {"bottenplatta", "bottenplatta", "bottenplatta", "", "bottenplattan"};
      if (s < 1 || s > 5) return SubtypeError(type, s);
      const char* const* part = type == 2 ? kWall : type == 4 ? kRoof : kBase;
      const std::string w = part[s - 1];
      const std::string captions[5] = {"Ange förhållande mellan nytt U-värde och gammalt",
                                       "Ange U-värde för material som adderas till " + w, "Ange nytt U-värde för " + w,
                                       "Ange förbättring av U-värde",
                                       "Ange mm mineralull(0.037) som adderas till " + w};
      static const char* const units[5] = {"[-]", kUValueUnit, kUValueUnit, "[%]", "[mm]"};
      row(1).caption = {true, captions[s - 1]};
      row(1).value = {true, Shown(1)};
      row(1).unit = {true, units[s - 1]};
      if (type == 2) {
        row(2).caption = {true, "Minskning av luftläckage i byggnaden pga åtgärden"};
        row(2).value = {true, Shown(2)};
        row(2).unit = {true, "[%]"};
      } else {
        p.doit.shown = false;
      }
      return true;
    }
    case 3: {
      if (s != 1) return SubtypeError(type, s);
      p.doit = {true, "Läs in aktuellt fönster"};
      static const char* const captions[3] = {"Solfaktor", "U-värde", "Glasandel"};
      static const char* const units[3] = {"[-]", kUValueUnit, "[%]"};
      for (int n = 1; n <= 3; ++n) {
        row(n).caption = {true, captions[n - 1]};
        row(n).value = {true, Shown(n)};
        row(n).unit = {true, units[n - 1]};
      }
      return true;
    }
    case 6: {
      if (s < 1 || s > 6) return SubtypeError(type, s);
      if (s == 1) {
        row(0).caption = {true, "Ange fil till lagrat ventilationssystem"};
        // The path is shown just as stored. Shown would read it as a number. In the other subtypes
        // the same slot holds an ordinary figure for row 1, which is why rows 0 and 1 are never
        // shown together.
        row(0).value = {true, m.Data(1)};
        p.fileButton.shown = true;
        for (int n = 1; n <= 3; ++n) {
          row(n).caption.shown = false;
          row(n).value.shown = false;
          row(n).unit.shown = false;
        }
        p.methodList.shown = false;
        return true;
      }
      row(0).caption.shown = false;
      row(0).value.shown = false;
      p.fileButton.shown = false;
      row(1).caption = {true, s == 2 ? "Ny Verkningsgrad" : "Nytt maxflöde"};
      row(2).caption = {true, "minskning av SFP"};
      row(3).caption = {false, "Fullflöde"};
      row(1).value = {true, Shown(1)};
      row(2).value = {true, Shown(2)};
      row(3).value = {false, Shown(3)};
      row(1).unit = {true, s == 2 ? "[%]" : "[l/s.m²]"};
      if (s == 5) {
        row(2).unit = {true, "[%]"};
      } else {
        row(2).unit.shown = false;
        p.methodList.shown = true;
        p.methodList.entries = {"Nytt värde i W/l/s", "minskning enligt flödesminskning upphöjt till 1.5",
                                "minskning enligt flödesminskning", "minskning i %"};
        const double stored = NumValueH(m.Data(4));
        const double r = std::nearbyint(stored);
        // Data(4) holds the method's position in the list. A stored 2 selects the plain flow
        // reduction and hides row 2's value; a stored 7 is outside the list, so nothing is
        // selected and the value is hidden as well.
        p.methodList.index = r >= 0.0 && r <= 3.0 ? static_cast<Integer>(r) : -1;
        // Only the new value and the percentage take a number of their own.
        row(2).value.shown = p.methodList.index == 0 || p.methodList.index == 3;
      }
      row(3).unit.shown = false;
      return true;
    }
    case 7:
    case 9:
    case 15: {
      // Lighting and appliances share their texts; the person heat has its own.
      static const char* const kElectricity[4] = {"Ange faktor för minskad elförbrukning", "Ange ny elförbrukning",
                                                  "Ange borttagen elförbrukning",
                                                  "Ange minskad elförbrukning med en viss procentsats"};
      static const char* const kPersons[4] = {"Ange faktor för minskad personförbrukning", "Ange ny personförbrukning",
                                              "Ange borttagen personförbrukning",
                                              "Ange minskad personförbrukning med en viss procentsats"};
      static const char* const units[4] = {"[-]", "[W]", "[W]", "[%]"};
      BuildColumnsPanel(index, type == 15 ? kPersons : kElectricity, units);
      return s >= 1 && s <= 4;
    }
    case 8: {
      if (s < 1 || s > 4) return SubtypeError(type, s);
      // The first entry stands for no place, so the list position is also the place number: a
      // stored 3 selects place 3. Anything outside 0 to 25 shows as no selection.
      const auto fillPlaces = [&](int list, const char* none, const std::string& each, Integer k) {
        PanelList& l = p.lists[static_cast<std::size_t>(list)];
        l.entries = {none};
        for (int i = 1; i <= 25; ++i) l.entries.push_back(each + std::to_string(i));
        l.shown = true;
        const Integer i = StoredIndex(m.Data(k));
        l.index = i >= 0 && i <= 25 ? i : -1;
      };
      // Subtype 1 takes only a file, 2 a file, a place for the new unit and a unit to remove, 3
      // only a unit to remove, and 4 a file and a place. FileRefusal asks for a file in the same
      // three subtypes, so the two must be changed together.
      const bool file = s != 3;
      row(1).caption = {file, s == 1 ? "Ange fil till lagrat uppvärmningssystem" : "Ange fil till lagrat uppvärmningssystemsdel"};
      row(1).value = {file, m.Data(1)};
      p.fileButton.shown = file;
      const bool place = s == 2 || s == 4;
      const bool remove = s == 2 || s == 3;
      if (place) {
        row(3).caption = {true, "Plats för ny enhet"};
        fillPlaces(1, "Lägg inte in ett nytt system", CaptionByLanguage("på plats nr ", "at place no. "), 5);
      } else {
        row(3).caption.shown = false;
        p.lists[1].shown = false;
      }
      if (remove) {
        row(4).caption = {true, "Gammal enhet att ta bort"};
        fillPlaces(2, "Ta inte bort något system", CaptionByLanguage("enhet på plats nr ", "unit at place no. "), 6);
      } else {
        row(4).caption.shown = false;
        p.lists[2].shown = false;
      }
      return true;
    }
    case 10: {
      if (s < 1 || s > 2) return SubtypeError(type, s);
      p.check.value = StoredIndex(m.Data(7)) == 1 ? 1 : 0;
      const bool two = p.check.value == 1;
      for (int k : {2, 4, 6}) row(k).value.shown = two;
      p.head1.shown = two;
      p.head2.shown = two;
      // With two columns the units move one column width further right. If the columns began at
      // 100 and 160, the units would stand at 2 · 160 − 100 = 220; with one column they take the
      // second column's place at 160.
      const Integer x = two ? static_cast<Integer>(2 * kPanelSecondColumnLeft - kPanelFirstColumnLeft) : kPanelSecondColumnLeft;
      static const char* const kChange[3] = {"Ökning av max Inomhustemperatur", "Ökning av börvärde inomhus kyla",
                                             "Ökning av min Inomhustemperatur"};
      static const char* const kNew[3] = {"Max Inomhustemperatur", "Börvärde inomhus kyla", "Min Inomhustemperatur"};
      for (int r = 1; r <= 3; ++r) {
        row(r).unitLeft = x;
        row(r).caption = {true, (s == 1 ? kChange : kNew)[r - 1]};
      }
      for (int k : {1, 3, 5}) row(k).value.shown = true;
      for (int k = 1; k <= 6; ++k) row(k).value.text = Shown(k);
      for (int r = 1; r <= 3; ++r) row(r).unit = {true, "[°C]"};
      return true;
    }
    case 11: {
      static const char* const captions[4] = {"Ange förhållande mellan ny varmvattenförbrukning och gammal",
                                              "Ange minskning av varmvattenförbrukning",
                                              "Ange ny varmvattenförbrukning",
                                              "Ange minskning av varmvattenförbrukning i procent"};
      static const char* const units[4] = {"[-]", "[kWh/år.m²]", "[kWh/år.m²]", "[%]"};
      if (s < 1 || s > 4) return SubtypeError(type, s);
      row(1).caption = {true, captions[s - 1]};
      row(1).value = {true, Shown(1)};
      row(1).unit = {true, units[s - 1]};
      return true;
    }
    case 12: {
      if (s < 1 || s > 4) return SubtypeError(type, s);
      p.doit = {true, "Läs in aktuellt solskydd"};
      showit(1, index, "Direkt", Shown(1), "Solskydd vid låg temperatur");
      showit(2, index, "Diffus", Shown(2), "Solskydd vid hög temperatur");
      showit(3, index, "", Shown(3), "-");
      showit(4, index, "", Shown(4), "-");
      p.title = "Solskydd";
      const char* unit = s == 4 ? "[%]" : "[-]";
      // Replaces the dash that showit put in just above. Units 1 and 2 are used as column headings
      // here, so only units 3 and 4 carry the real unit, beside the two rows.
      row(3).unit.text = unit;
      row(4).unit.text = unit;
      // Only this subtype takes temperatures of its own. The others hide the two boxes, and their
      // stored figures stay in Data(5) and Data(6).
      if (s == 3) {
        showit(5, index, "Temperatur", Shown(5), "[°C]");
        showit(6, index, "", Shown(6), "[°C]");
      } else {
        Hideit(5, index);
        Hideit(6, index);
      }
      return true;
    }
    case 13:
      return true;
    case 14: {
      screen_.subSelTyp = 1;
      showit(1, index, "Absolut mängd extra radiatorvärme", Shown(1), "[kWh/år.m²]");
      showit(2, index, "", Shown(2), "", 0);
      showit(3, index, "Relativ mängd extra radiatorvärme", Shown(3), "[%]", 2);
      showit(4, index, "", Shown(4), "", 0);
      // The covered pairs keep the measure's values, so no rebuild and no store writes over them.
      for (int k = 5; k <= kMeasurePanelRows; ++k) row(k).value.text = Shown(k);
      p.check = {true, true, "Olika för dag och natt", static_cast<Integer>(StoredIndex(m.Data(17)) == 1 ? 1 : 0)};
      ShowLossesNightColumn(p);
      p.check2 = {true, true, "Fördelning efter temperaturdifferens ute och inne (gäller ej för varmvatten)",
                  static_cast<Integer>(StoredIndex(m.Data(18)) == 1 ? 1 : 0)};
      RefreshValues(index);
      return true;
    }
    case 16: {
      static const char* const descriptions[4] = {
          "Ange hur mycket tätare byggnaden blir efter åtgärden i faktor av ursprungligt läckage.",
          "Ange minskningen i läckage i omsättningar per timme pga tätningen.",
          "Ange nya värden på luftläckage i byggnad.",
          "Ange hur mycket tätare byggnaden blir efter åtgärden i procent av ursprungligt läckage."};
      static const char* const captions[4] = {"Ange minskning av läckage", "Ange minskning av läckage",
                                              "Läckage vid liten tempdiff", "Ange minskning av läckage"};
      static const char* const units[4] = {"[-]", "[oms/h]", "[oms/h]", "[%]"};
      if (s < 1 || s > 4) return SubtypeError(type, s);
      // The button's text is set but the button stays hidden for this type.
      p.doit = {false, "Läs in aktuella luftläckage värden"};
      p.description = {true, descriptions[s - 1]};
      showit(1, index, captions[s - 1], Shown(1), units[s - 1]);
      if (s == 3) {
        showit(2, index, "Läckage vid stor tempdiff", Shown(2), "[oms/h]");
      } else {
        Hideit(2, index);
      }
      return true;
    }
    case 17: {
      if (s != 1) return SubtypeError(type, s);
      p.doit = {true, "Läs in aktuella dörrar"};
      showit(1, index, "U-värde", Shown(1), kUValueUnit);
      Hideit(2, index);
      Hideit(3, index);
      return true;
    }
    default:
      return SubtypeError(type, s);
  }
}

// Brings the measure and the panel's derived texts into line after a change: box 1 into the
// measure, then the treated area, the old and new values and the cost caption. The order matters,
// since the later steps work on the measure as just stored.
void MeasurePanels::RefreshValues(Integer index) {
  if (index < 0 || index >= kMeasurePanelTypes) return;
  MeasurePanel& p = Panel(index);
  TotalAnalysÅtgärdClass& m = M();
  screen_.subSelIndex = p.subtypes.index < 0 ? Integer{0} : p.subtypes.index;
  screen_.subSelTyp = static_cast<Integer>(screen_.subSelIndex + 1);
  // This is where box 1 reaches the measure; SetDataText stores only boxes from 2 on. The text
  // goes in as it stands, not through Num, because for the heating system it is a file path.
  if (screen_.inputReady) m.Data(1, p.rows[1].value.text);
  SetÅtgärdadArea(m);
  const Integer type = screen_.selTyp;
  // The door texts are made from what the boxes show, shares included. For the other types the
  // text comes from the measure, and where there is none the earlier help text is left standing.
  if (type == 17) {
    std::array<std::string, 4> shares;
    for (std::size_t n = 0; n < 4; ++n) shares[n] = p.facade[n].text;
    p.doorTexts = DoorUValueTexts(shares, editor_.ShareText(), p.rows[1].value.text);
  } else if (const std::optional<std::string> text = OldNewValueText(m, type, screen_.subSelTyp)) {
    p.help = *text;
  }
  if (type == 2) p.help2.clear();
  screen_.costCaption = editor_.ChooseCostKind(m.KostnadSort);
}

// A refusal is kept with the exact text that caused it, under a key for panel and box. Ok compares
// that text with what the box holds then, so a box left with the refused text still blocks, while
// a corrected one does not. An accepted text removes the entry.
bool MeasurePanels::Note(Integer index, int box, std::string_view text, const FieldCheck& check) {
  const int key = RefusalKey(index, box);
  if (check.ok) {
    refused_.erase(key);
    return true;
  }
  MsgBox(check.message, vbOKOnly);
  refused_[key] = {std::string(text), check.message};
  return false;
}

const std::string* MeasurePanels::BoxText(Integer index, int box) {
  MeasurePanel& p = Panel(index);
  // Box numbers below are shared with Note: the rows first, 21 to 24 for the facades, 25 for the
  // roof and 26 for the ground. kMeasurePanelRows must stay under 21 or the two ranges would meet.
  // A hidden box gives null, so its old refusal is ignored.
  if (box >= 1 && box <= kMeasurePanelRows) {
    const PanelItem& value = p.rows[static_cast<std::size_t>(box)].value;
    return value.shown ? &value.text : nullptr;
  }
  if (box >= 21 && box <= 24) {
    const PanelItem& facade = p.facade[static_cast<std::size_t>(box - 21)];
    return facade.shown ? &facade.text : nullptr;
  }
  if (box == 25) return p.roof.shown ? &p.roof.text : nullptr;
  if (box == 26) return p.ground.shown ? &p.ground.text : nullptr;
  return nullptr;
}

// Asks in turn the editor, the remembered refusals, the shown rows and the file, and shows only
// the first objection found. Nothing is handed to the editor's own Ok until all four are silent.
bool MeasurePanels::Ok() {
  std::string refusal = editor_.Refusal(screen_.shareShown);
  const Integer index = screen_.selIndex;
  if (refusal.empty() && index >= 0 && index < kMeasurePanelTypes) {
    // The keys are ordered by panel and then box, so one panel's refusals lie between its key for
    // box 0 and the next panel's. Taking off the first key gives the box number back; RefusalKey
    // has to keep both properties.
    for (auto at = refused_.lower_bound(RefusalKey(index, 0)); at != refused_.end() && at->first < RefusalKey(index + 1, 0); ++at) {
      const std::string* text = BoxText(index, at->first - RefusalKey(index, 0));
      if (text != nullptr && *text == at->second.text) {
        refusal = at->second.message;
        break;
      }
    }
    // A box never typed in holds what the measure was given, for a new one zeros: a window of
    // U-value 0 and solar factor 0 is refused as the window's own input refuses it.
    if (refusal.empty()) refusal = ShownRowRefusal(index).value_or(std::string());
    if (refusal.empty()) refusal = FileRefusal(index).value_or(std::string());
  }
  if (!refusal.empty()) {
    MsgBox(refusal, vbOKOnly);
    return false;
  }
  return editor_.Ok(screen_.shareShown);
}

std::string MeasurePanels::RowName(Integer index, int n) {
  MeasurePanel& p = Panel(index);
  // The caption shown on the box's line names it (a box of a second column has none of its own).
  const int line = p.rows[static_cast<std::size_t>(n)].place.valueLine;
  for (int r = 1; r <= kMeasurePanelRows; ++r) {
    const PanelRow& row = p.rows[static_cast<std::size_t>(r)];
    if (row.place.captionLine == line && row.caption.shown && !row.caption.text.empty()) return row.caption.text;
  }
  const std::string& own = p.rows[static_cast<std::size_t>(n)].caption.text;
  return own.empty() ? p.title : own;
}

std::optional<MeasureField> MeasurePanels::RowField(Integer index, int n) {
  // The heating system's first box holds a file path, taken as typed.
  if (index == 7 && n == 1) return std::nullopt;
  MeasurePanel& p = Panel(index);
  const Integer type = static_cast<Integer>(index + 1);
  // What a figure means can depend on a list beside it: the unit list of the same row for manual
  // input, the chosen method for ventilation. The other types pass −1, and so does a list without
  // a selection.
  const Integer list = type == 1 && n <= 3 ? p.lists[static_cast<std::size_t>(n)].index
                       : type == 6           ? p.methodList.index
                                             : Integer{-1};
  return PanelRowField(type, static_cast<Integer>(p.subtypes.index + 1), n, list);
}

std::optional<std::string> MeasurePanels::ShownRowRefusal(Integer index) {
  MeasurePanel& p = Panel(index);
  for (int n = 1; n <= kMeasurePanelRows; ++n) {
    const PanelItem& value = p.rows[static_cast<std::size_t>(n)].value;
    const std::optional<MeasureField> field = RowField(index, n);
    // Hidden rows and rows without a number field are not asked about, nor are fields that take
    // any number; those are checked only when typed in, by SetDataText.
    if (!value.shown || !field || *field == MeasureField::AnyNumber) continue;
    const FieldCheck check = CheckMeasureText(*field, value.text, MeasureEditorTextShown(RowName(index, n)));
    if (!check.ok) return check.message;
  }
  return std::nullopt;
}

std::optional<std::string> MeasurePanels::FileRefusal(Integer index) {
  const Integer type = static_cast<Integer>(index + 1);
  const Integer subtype = static_cast<Integer>(Panel(index).subtypes.index + 1);
  // The analysis reads the file at every run; a name of none would be priced and printed as a
  // measure that never changed the building.
  const bool readsFile = (type == 6 && subtype == 1) || (type == 8 && (subtype == 1 || subtype == 2 || subtype == 4));
  if (!readsFile) return std::nullopt;
  // The path is taken from the measure, not from the box, since the measure is what is kept. The
  // row below only gives the caption that the message begins with.
  const std::string path = M().Data(1);
  const int row = type == 6 ? 0 : 1;
  const std::string name = MeasureEditorTextShown(Panel(index).rows[static_cast<std::size_t>(row)].caption.text);
  // An empty path never enters the loop and so counts as blank, as does one of only spaces and
  // tabs. Both get the message that no file is given instead of one about a missing file with no
  // name.
  bool blank = true;
  for (const char c : path)
    if (c != ' ' && c != '\t') blank = false;
  if (blank) return name + ":\n" + popt().Language().Strings(kNoFileNamedText);
  if (FileExists(path)) return std::nullopt;
  return name + ":\n" + Replace(popt().Language().Strings(kNoSuchFileText), "%1", path);
}

bool MeasurePanels::SetDataText(Integer index, int n, std::string_view text) {
  if (index < 0 || index >= kMeasurePanelTypes || n < 1 || n > kMeasurePanelRows) return false;
  MeasurePanel& p = Panel(index);
  if (const std::optional<MeasureField> field = RowField(index, n)) {
    const FieldCheck check = CheckMeasureText(*field, text, MeasureEditorTextShown(RowName(index, n)));
    if (!Note(index, n, text, check)) {
      // The refused text stays in the box for the user to correct, and Ok needs it there to
      // recognise the refusal. This call ends before the store and the refresh.
      p.rows[static_cast<std::size_t>(n)].value.text = std::string(text);
      return false;
    }
  }
  p.rows[static_cast<std::size_t>(n)].value.text = std::string(text);
  if (n >= 2 && screen_.inputReady) {
    // The losses panel's later boxes store as the others do, so a tick or a value typed there
    // reaches the measure with the editor's OK.
    if (n <= 8 || index == 13) M().Data(static_cast<Integer>(n), Num(text));
  }
  // RefreshValues also stores box 1, which the step above leaves out. Boxes past 8 take part only
  // in the losses panel: for types 7, 9 and 15, Data(9) and Data(10) hold the ticks and must not
  // receive a box's figure.
  if (n <= 8 || index == 13) RefreshValues(index);
  return true;
}

// Stores the path as given, without asking whether the file exists; FileRefusal does that at OK.
// An automatic name becomes type, subtype and the file's base name.
void MeasurePanels::SetFileText(Integer index, std::string_view text) {
  if (index < 0 || index >= kMeasurePanelTypes) return;
  MeasurePanel& p = Panel(index);
  p.rows[0].value.text = std::string(text);
  M().Data(1, std::string(text));
  if (screen_.autoName) {
    const Integer s = p.subtypes.index;
    const std::string sub =
        s >= 0 && s < static_cast<Integer>(p.subtypes.entries.size()) ? p.subtypes.entries[static_cast<std::size_t>(s)] : "";
    editor_.SetName(TypeAndSubtype(TypeText(screen_.selIndex), sub) + " " + BaseFileName(text));
  }
}

void MeasurePanels::ChooseDataList(Integer index, int n, Integer position) {
  if (index < 0 || index >= kMeasurePanelTypes || n < 1 || n > 3) return;
  MeasurePanel& p = Panel(index);
  p.lists[static_cast<std::size_t>(n)].index = position;
  // Each unit list keeps its row's unit (the third row's unit too, or it would be lost on OK).
  if (n <= 2 || index == 0) M().Data(static_cast<Integer>(n + 4), std::to_string(position));
}

void MeasurePanels::ChooseMethod(Integer index, Integer position) {
  if (index < 0 || index >= kMeasurePanelTypes) return;
  MeasurePanel& p = Panel(index);
  p.methodList.index = position;
  // The same rule as in BuildPanel: only the first and last methods need a figure. It is repeated
  // here because choosing a method does not rebuild the panel.
  p.rows[2].value.shown = position == 0 || position == 3;
  M().Data(4, std::to_string(position));
}

void MeasurePanels::ClickCheck(Integer index, int which, Integer value) {
  if (index < 0 || index >= kMeasurePanelTypes) return;
  MeasurePanel& p = Panel(index);
  (which == 1 ? p.check : p.check2).value = value;
  const Integer type = static_cast<Integer>(index + 1);
  TotalAnalysÅtgärdClass& m = M();
  if (type == 7 || type == 9 || type == 15) {
    // The ticks are stored before ChooseSubtype because the rebuild reads them back from these
    // slots. The rebuild also refills the boxes from the measure, so a typed text that was never
    // stored is replaced.
    m.Data(9, std::to_string(p.check.value));
    m.Data(10, std::to_string(p.check2.value));
    ChooseSubtype(index, p.subtypes.index);
  } else if (type == 10 && which == 1) {
    m.Data(7, std::to_string(p.check.value));
    ChooseSubtype(index, p.subtypes.index);
  } else if (type == 14) {
    if (which == 1) ShowLossesNightColumn(p);
    // Stored at once, as every other box of the panel (a tick left to the information screen
    // was lost by the editor's OK).
    if (screen_.inputReady) m.Data(which == 1 ? 17 : 18, std::to_string(value));
  }
}

bool MeasurePanels::TakeShare(Integer index, int box, std::string_view text, PanelItem& item, Single& share,
                              const char* name) {
  // The box takes the text before it is checked, so that a refused one is still there for Ok to
  // compare. The share itself is written only once the text is accepted, so the measure keeps its
  // last good value.
  item.text = std::string(text);
  if (!Note(index, box, text, CheckMeasureText(MeasureField::CoveredShare, text, MeasureEditorTextShown(name))))
    return false;
  share = CSng(NumValueH(text));
  return true;
}

bool MeasurePanels::SetFacadePart(Integer index, int n, std::string_view text) {
  if (index < 0 || index >= kMeasurePanelTypes || n < 1 || n > 4) return false;
  // The facade share is read into a local and handed over through the measure's setter, whereas
  // roof and ground let TakeShare write straight to the measure's member. The refresh after it
  // recomputes the treated area and the texts that depend on the shares.
  Single share = 0.0f;
  if (!TakeShare(index, 20 + n, text, Panel(index).facade[static_cast<std::size_t>(n - 1)], share, kPanelFacadeNames[n - 1]))
    return false;
  M().fasad(n, share);
  RefreshValues(index);
  return true;
}

bool MeasurePanels::SetRoofPart(Integer index, std::string_view text) {
  return index >= 0 && index < kMeasurePanelTypes && TakeShare(index, 25, text, Panel(index).roof, M().ROOF, "Tak");
}

bool MeasurePanels::SetGroundPart(Integer index, std::string_view text) {
  return index >= 0 && index < kMeasurePanelTypes &&
         TakeShare(index, 26, text, Panel(index).ground, M().Ground, "Bottenplatta");
}

bool MeasurePanels::CanInsertCurrentValues(Integer index) const {
  if (index < 0 || index >= kMeasurePanelTypes) return false;
  const MeasurePanel& p = panels_[static_cast<std::size_t>(index)];
  return !CurrentBuildingValues(static_cast<Integer>(index + 1), static_cast<Integer>(p.subtypes.index + 1)).empty();
}

void MeasurePanels::InsertCurrentValues(Integer index) {
  if (index < 0 || index >= kMeasurePanelTypes) return;
  const MeasurePanel& p = Panel(index);
  const Integer type = static_cast<Integer>(index + 1);
  // The list is made once, before the loop, so the rebuilds that ClickCheck causes do not disturb
  // it. Such a rebuild fills the boxes from the measure, so figures inserted earlier in the loop
  // last only because SetDataText has stored them, which needs inputReady to be set.
  for (const PanelFill& f : CurrentBuildingValues(type, static_cast<Integer>(p.subtypes.index + 1))) {
    if (f.box == kFillCheck1 || f.box == kFillCheck2) {
      ClickCheck(index, f.box == kFillCheck1 ? 1 : 2, StoredIndex(f.text) != 0 ? 1 : 0);
    } else {
      SetDataText(index, f.box, f.text);
    }
  }
}

void MeasurePanels::ClickDayType(bool workDay, Integer value) {
  TotalAnalysÅtgärdClass& m = M();
  // The two limits exclude each other. Ticking workday (value 1) clears the weekend choice in the
  // measure and disables its box; clearing workday enables the weekend box again but does not tick
  // it.
  if (value == 1) {
    (workDay ? m.WeekEndAction : m.WorkDayAction) = 0;
    (workDay ? screen_.weekEndEnabled : screen_.workDayEnabled) = false;
  } else {
    (workDay ? screen_.weekEndEnabled : screen_.workDayEnabled) = true;
  }
  (workDay ? m.WorkDayAction : m.WeekEndAction) = value;
}

void MeasurePanels::ClickDetailed(Integer value) {
  if (screen_.inputReady) M().Detajed_indata = value;
  // The button follows what the measure holds, not the click, so a click before the input is ready
  // changes neither.
  screen_.detailButtonShown = M().Detajed_indata == 1;
}

}  // namespace qn7
