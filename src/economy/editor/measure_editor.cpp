/*
 * Holds one measure's edits apart from the analysis until they are confirmed. The constructor
 * copies the measure and the group tables, the window's handlers change only those copies, and Ok
 * checks everything before it writes back. Number boxes keep their typed text beside a refused
 * flag, and a standing refusal blocks Ok. Type and subtype are held as list indexes counted from 0
 * and become the measure's numbers, counted from 1, in Ok.
 */
#include "economy/editor/measure_editor.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "economy/editor/measure_editor_english.h"
#include "economy/measure/measure_texts.h"
#include "economy/measures/cost_groups.h"
#include "economy/economy_ranges.h"
#include "economy/measures/measure_ranges.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Number of the language text that Ok shows when a new measure would pass kMostMeasures.
constexpr Integer kNoRoomText = 9003;

std::string EditorText(Integer n) { return popt().Language().Strings(n); }

// A box's number in its range, or nothing after the message naming the box, as the window
// shows it, and the range.
std::optional<double> EditorNumber(MeasureField field, std::string_view text, const char* box) {
  const FieldCheck check = CheckMeasureText(field, text, MeasureEditorTextShown(box));
  if (!check.ok) {
    MsgBox(check.message, vbOKOnly);
    return std::nullopt;
  }
  return check.value;
}

}  // namespace

// Flattens group type (from 1) and group (from 0) into one index: type 2, group 3 is 1 * 26 + 3 =
// 29. The range test matters because type 1, group 26 would otherwise land on type 2, group 0,
// which the arrays' own bounds check would accept.
std::size_t MeasureEditor::Cell(int t, int i) {
  if (t < 1 || t > kGroupTypes || i < 0 || i >= kGroups) throw std::out_of_range("group");
  return static_cast<std::size_t>((t - 1) * kGroups + i);
}

// The analysis is held by reference, so it must outlive the editor.
MeasureEditor::MeasureEditor(TotalAnalysClass& analys, Integer number)
    : analys_(analys), number_(number), isNew_(number > analys.AntalÅtgärder) {
  for (int t = 1; t <= kGroupTypes; ++t) {
    for (int i = 0; i < kGroups; ++i) {
      GroupName(t, i) = analys.Gruppnamn(t, i);
      GroupCost(t, i) = analys.GruppKostnad(t, i);
      GroupCostKind(t, i) = analys.GruppKostnadsSort(t, i);
    }
  }
  // The class list must offer one class; it reaches the analysis only with OK.
  addDefaultLife_ = analys.AntalBrukstider < 1;
  if (isNew_) {
    // A slot read for a new measure would count it before OK: start from a measure of its own.
    working_.kostnad = 100.0f;
    working_.KostnadSort = 0;
    working_.DriftKostnad = 0.0f;
    working_.SkallGrupp = 0;
    working_.KombinationsIndex = 0;
    working_.typ = 1;
    working_.UnderTyp = 1;
    working_.Brukstid = 1;
    working_.Färg = kNewMeasureColour;
    working_.Andel = 1.0f;
  } else {
    working_.CopyOf(analys.Åtgärd(number));
    // Numbers below 1 are raised so that the list indexes formed below do not become negative.
    if (working_.typ < 1) working_.typ = 1;
    if (working_.UnderTyp < 1) working_.UnderTyp = 1;
  }
  typeIndex_ = working_.typ - 1;
  subtypeIndex_ = working_.UnderTyp - 1;
  // The boxes start from the stored numbers with no refusal flagged, so an untouched box is not
  // checked by Ok.
  costText_ = CStr(working_.kostnad);
  runningCostText_ = CStr(working_.DriftKostnad);
  shareText_ = CStr(working_.Andel);
}

// Entry i is cost kind i, so the chosen list index can be stored directly as the kind. The labels
// depend on the measure's type.
std::vector<std::string> MeasureEditor::CostKinds() const {
  std::vector<std::string> kinds;
  for (Integer i = 0; i < working_.KostnadSortAntal; ++i) kinds.push_back(KostnadsLabelI(working_.typ, i));
  return kinds;
}

std::vector<std::string> MeasureEditor::RunningCostKinds() const {
  std::vector<std::string> kinds;
  for (Integer i = 0; i < working_.DriftKostnadSortAntal; ++i) kinds.push_back(DriftKostnadsLabelI(working_.typ, i));
  return kinds;
}

std::vector<std::string> MeasureEditor::Types() const {
  std::vector<std::string> types;
  // The catalogue is the program's own: an analysis whose file counts no types (the catalogue
  // buildings') lists it all the same, and its file keeps its count.
  const Integer count = analys_.ÅtgärdsTypAntal >= 1 ? analys_.ÅtgärdsTypAntal : TotalAnalysClass::kCatalogueTypeCount;
  for (Integer i = 1; i <= count; ++i) types.push_back(analys_.GetÅtgärdsTypNamn(i, 0));
  return types;
}

// Entry i stands for life-time class i + 1, the offset that LifeIndex and ChooseLife also use.
std::vector<std::string> MeasureEditor::Lives() const {
  std::vector<std::string> lives;
  if (addDefaultLife_) {
    lives.push_back(CStr(kDefaultLife));
    return lives;
  }
  for (Integer i = 1; i <= analys_.AntalBrukstider; ++i) lives.push_back(CStr(analys_.BrukstidsTid(i)));
  return lives;
}

Long MeasureEditor::LifeColour(Integer lifeClass) const {
  // The analysis has no class to read a colour from yet, so the swatch gets the colour Ok will
  // store.
  if (addDefaultLife_) return kDefaultLifeColour;
  return analys_.BrukstidsFärg(lifeClass);
}

void MeasureEditor::ChooseLife(Integer index) {
  const Integer classes = addDefaultLife_ ? Integer{1} : analys_.AntalBrukstider;
  // An index outside the list, such as -1 for no selection, leaves the class unchanged. Index 2
  // selects class 3.
  if (index < 0 || index >= classes) return;
  working_.Brukstid = static_cast<Integer>(index + 1);
}

namespace {

// Ties a box's range to the name its messages use. The name is passed through
// MeasureEditorTextShown before it is shown.
struct CostBox {
  MeasureField field;
  const char* name;
};
// In the order of the editor's refused_ flags.
constexpr CostBox kCostBoxes[3] = {{MeasureField::Investment, "Investeringskostnad"},
                                   {MeasureField::RunningCost, "Underhållskostnader"},
                                   {MeasureField::BuildingShare, "Andel av byggnad"}};

}  // namespace

// Checks without showing anything, so that Refusal can use it as well as the handlers.
FieldCheck MeasureEditor::CostBoxCheck(std::size_t k, std::string_view text) const {
  // A cost's range is written in the cost kind chosen beside its box (kkr, kr/m² ...).
  FieldRange range = RangeOf(kCostBoxes[k].field);
  // Declared outside the branches because range.unit only points into this string, which must live
  // until the check below has written its message.
  std::string unit;
  // A kind outside the labelled ones leaves the unit empty, and the range then keeps the unit from
  // its table. The share box has no kind and does the same.
  if (k == 0 && working_.KostnadSort >= 0 && working_.KostnadSort <= 10)
    unit = KostnadsLabelI(working_.typ, working_.KostnadSort);
  if (k == 1 && working_.DriftKostnadSort >= 0 && working_.DriftKostnadSort <= 23)
    unit = DriftKostnadsLabelI(working_.typ, working_.DriftKostnadSort);
  if (!unit.empty()) range.unit = unit.c_str();
  return CheckEconomyRangeText(range, text, MeasureEditorTextShown(kCostBoxes[k].name));
}

std::optional<double> MeasureEditor::CostBoxNumber(std::size_t k, std::string_view text) const {
  const FieldCheck check = CostBoxCheck(k, text);
  if (!check.ok) {
    MsgBox(check.message, vbOKOnly);
    return std::nullopt;
  }
  return check.value;
}

// The text is kept even when refused, so that the window can show it and Refusal can check it
// again. Typing "12x" sets the flag and leaves the cost alone; typing "120" afterwards clears the
// flag and stores 120.
bool MeasureEditor::SetCost(std::string_view text) {
  costText_ = std::string(text);
  const std::optional<double> value = CostBoxNumber(0, text);
  refused_[0] = !value;
  if (!value) return false;
  working_.kostnad = CSng(*value);
  return true;
}

// Works as SetCost does, with flag 1 and the unit of the running cost kind.
bool MeasureEditor::SetRunningCost(std::string_view text) {
  runningCostText_ = std::string(text);
  const std::optional<double> value = CostBoxNumber(1, text);
  refused_[1] = !value;
  if (!value) return false;
  working_.DriftKostnad = CSng(*value);
  return true;
}

// Works as SetCost does, with flag 2, which Refusal skips when the share box is hidden.
bool MeasureEditor::SetShare(std::string_view text) {
  shareText_ = std::string(text);
  const std::optional<double> value = CostBoxNumber(2, text);
  refused_[2] = !value;
  if (!value) return false;
  working_.Andel = CSng(*value);
  return true;
}

// Checks the kept texts again instead of storing old messages, so the range is written in the cost
// kind chosen now, which may have changed since the text was refused. Boxes are taken in the order
// of kCostBoxes and the first refusal wins.
std::string MeasureEditor::Refusal(bool withShare) const {
  const std::string* texts[3] = {&costText_, &runningCostText_, &shareText_};
  for (std::size_t k = 0; k < refused_.size(); ++k) {
    if (!refused_[k] || (k == 2 && !withShare)) continue;
    const FieldCheck check = CostBoxCheck(k, *texts[k]);
    if (!check.ok) return check.message;
  }
  return {};
}

void MeasureEditor::SetColour(Long colour) {
  // A measure coloured by its life-time class keeps its own colour.
  if (ColourShown()) working_.Färg = colour;
}

std::string MeasureEditor::ChooseCostKind(Integer kind) {
  // The treated area is set before the norm functions below are asked for a cost and an area.
  SetÅtgärdadArea(working_);
  working_.KostnadSort = kind;
  // Kinds 0 to 2 need no area and get no caption. For the others the cost is divided by 1000 to
  // give kkr, so 125400 becomes 125.4.
  if (kind <= 2) return "";
  const Single c = NormKostnadI(working_, working_.typ, kind);
  const Single area = NormAreaI(working_, working_.typ, kind);
  return "= " + Format(CSng(c / 1000.0), "0.0") + " kkr (" + Format(area, "0") + "m²)";
}

// The counterpart of ChooseCostKind for running costs, where kinds 0 to 4 are the ones without a
// caption.
std::string MeasureEditor::ChooseRunningCostKind(Integer kind) {
  SetÅtgärdadArea(working_);
  working_.DriftKostnadSort = kind;
  if (kind <= 4) return "";
  const Single c = NormDriftKostnadI(working_, working_.typ, kind);
  const Single area = NormDriftAreaI(working_, working_.typ, kind);
  return "= " + Format(CSng(c / 1000.0), "0.0") + CaptionByLanguage(" kkr/år (", " kkr/year (") + Format(area, "0") + "m²)";
}

// The position in this list is what ChooseFixedPlace stores as the priority, so the order of
// entries carries meaning. With 5 measures, indexes 0 to 2 are the fixed entries, 3 to 5 are
// places 2 to 4 from the start and 6 to 8 are places 2 to 4 from the end. With two measures or
// fewer only the first three entries appear.
std::vector<std::string> MeasureEditor::FixedPlaces() const {
  std::vector<std::string> places{"Ingen fix placering", "Först", "Sist"};
  const Integer n = analys_.AntalÅtgärder;
  for (Integer k = 2; k <= n - 1; ++k)
    places.push_back(CaptionByLanguage("Plats ", "Place ") + std::to_string(k) +
                     CaptionByLanguage(" från början", " from the start"));
  for (Integer k = 2; k <= n - 1; ++k)
    places.push_back(CaptionByLanguage("Plats ", "Place ") + std::to_string(k) +
                     CaptionByLanguage(" från slutet", " from the end"));
  return places;
}

std::vector<std::string> MeasureEditor::GroupList(Integer n) const {
  std::vector<std::string> list;
  if (n >= 1 && n <= kGroupTypes) {
    // Read from the working tables, so a group renamed in the panel shows its new name before Ok.
    for (int i = 0; i < kGroups; ++i) list.push_back(groupName_.at(Cell(n, i)));
    return list;
  }
  // Entry k: after measure k.
  list.push_back("Kan alltid utföras");
  for (Integer k = 1; k <= analys_.AntalÅtgärder; ++k) {
    list.push_back(CaptionByLanguage("Åtgärd nr ", "Measure no. ") + std::to_string(k) +
                   CaptionByLanguage(" är genomförd. (", " is carried out. (") + analys_.Åtgärd(k).Namn + ")");
  }
  return list;
}

// Stores the chosen index in the working measure. Only list 2 returns a text, and index 0 there
// means no group.
std::string MeasureEditor::ChooseGroup(Integer g, Integer index) {
  switch (g) {
    case 0: working_.SkallGrupp = index; return "";
    case 1: working_.KombinationsIndex = index; return "";
    case 2: {
      working_.EjKombinationsIndex = index;
      if (index < 1) return "";
      // The group's members are the analysis's measures.
      TotalAnalysClass* own = working_.Parent;
      working_.Parent = &analys_;
      std::string text =
          GruppText(working_, 2, index, CaptionByLanguage("I gruppen ingår åtgärderna ", "The group holds the measures "));
      // The measure gets its own parent back, since the analysis was lent only for building the
      // text.
      working_.Parent = own;
      return text;
    }
    default: working_.EfterAnnanÅtgärd = index; return "";
  }
}

MeasureEditor::GroupChange MeasureEditor::OpenGroupChange(Integer g) const {
  static const char* const kHeads[kGroupTypes] = {"Grupp av åtgärder som måste utföras!",
                                                  "Grupp av åtgärder som ska utföras ihop!",
                                                  "Grupp av åtgärder som inte kan utföras tillsammans!"};
  GroupChange change;
  change.g = g;
  const Integer chosen = g == 0 ? working_.SkallGrupp : g == 1 ? working_.KombinationsIndex : working_.EjKombinationsIndex;
  // Group 0 means no group, so the panel opens on group 1 when none is chosen. List g belongs to
  // group type g + 1, hence the shift in the Cell calls.
  change.group = chosen < 1 ? Integer{1} : chosen;
  change.head = kHeads[g];
  change.name = groupName_.at(Cell(g + 1, change.group));
  change.costText = CStr(groupCost_.at(Cell(g + 1, change.group)));
  change.kind = groupCostKind_.at(Cell(g + 1, change.group));
  return change;
}

// Previews the cost from the text as typed; the range is checked only in StoreGroupChange. A typed
// 50 with a factor of 200 is 10000 kr, shown as 10 kkr. Kinds 0 to 2 show just their label.
std::string MeasureEditor::GroupChangeCaption(Integer kind, std::string_view costText) {
  if (kind <= 2) return KostnadsLabelI(working_.typ, kind);
  const double v = NumValueH(costText);
  const double f = NormKostnadsFaktorI(working_, working_.typ, kind);
  const Single area = NormAreaI(working_, working_.typ, kind);
  return CaptionByLanguage("Ställkostnaden för gruppen blir ", "The set-up cost of the group is ") +
         Format(CSng(v * f / 1000.0), "0.0") + " kkr (area=" + Format(area, "0") + "m²)";
}

// The cost is checked before the first assignment, so a refusal leaves name, cost and kind as they
// were. The analysis itself gets the values only in Ok.
bool MeasureEditor::StoreGroupChange(const GroupChange& change) {
  const std::optional<double> cost = EditorNumber(MeasureField::GroupCost, change.costText, "Ställkostnad för grupp");
  if (!cost) return false;
  const std::size_t cell = Cell(change.g + 1, change.group);
  groupName_.at(cell) = change.name;
  groupCost_.at(cell) = CSng(*cost);
  groupCostKind_.at(cell) = change.kind;
  return true;
}

// Both refusals come before the first write, which is what keeps the analysis unchanged when false
// is returned.
bool MeasureEditor::Ok(bool withShare) {
  TotalAnalysClass& a = analys_;
  if (const std::string refusal = Refusal(withShare); !refusal.empty()) {
    MsgBox(refusal, vbOKOnly);
    return false;
  }
  // Only a new measure is limited: number 254 is accepted and 255 refused, while an existing
  // measure can still be saved.
  if (isNew_ && number_ > kMostMeasures) {
    MsgBox(EditorText(kNoRoomText), vbOKOnly);
    return false;
  }
  // The class that the list offered is now created, so that a measure with life-time class 1
  // refers to one that exists.
  if (addDefaultLife_) {
    a.AntalBrukstider = 1;
    a.BrukstidsTid(1) = kDefaultLife;
    a.BrukstidsFärg(1) = kDefaultLifeColour;
  }
  // Back from list index to number: index 2 is type 3. With no type selected, index -1 gives type
  // 0 and the subtype is left alone; the constructor raises such a type to 1 at the next opening.
  working_.typ = static_cast<Integer>(typeIndex_ + 1);
  if (typeIndex_ >= 0) working_.UnderTyp = static_cast<Integer>(subtypeIndex_ + 1);
  a.Åtgärd(number_).CopyOf(working_);
  // A measure is numbered by its place in the list; a new one has had none.
  a.Åtgärd(number_).nr = number_;
  // The count only grows: saving measure 3 of 7 leaves it at 7, while a new measure 8 makes it 8.
  if (a.AntalÅtgärder < number_) a.AntalÅtgärder = number_;
  // The group tables are written back whole, since they belong to the analysis and not to this one
  // measure.
  for (int t = 1; t <= kGroupTypes; ++t) {
    for (int i = 0; i < kGroups; ++i) {
      a.Gruppnamn(t, i) = GroupName(t, i);
      a.GruppKostnad(t, i) = GroupCost(t, i);
      a.GruppKostnadsSort(t, i) = GroupCostKind(t, i);
    }
  }
  return true;
}

}  // namespace qn7
