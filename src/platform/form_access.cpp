/*
 * Holds the rules for which kind of control has which property and which error a wrong access
 * raises, together with a form kept in memory. A control property of MapFormAccess is reached
 * through Find: At locates the control, RequireProperty checks its kind, and then the field is
 * read or written. Setters that raise events change the state first and then call Fire, which logs
 * the event and runs the handler. Forms() decides which collection of forms callers see: none, the
 * installed one or the built-in one.
 */
#include "platform/form_access.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "runtime/runtime_error.h"
#include "platform/chart_control.h"

namespace qn7 {

namespace {

bool OneOf(std::string_view kind, std::initializer_list<std::string_view> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A kind missing here is taken to have every property, so adding one restricts it to what
// KindHasProperty lists. The size must match: a shorter list would leave empty entries that make
// an empty kind known.
constexpr std::array<std::string_view, 21> kKnownKinds = {
    "Form",     "Label",     "CommandButton", "CheckBox",     "OptionButton", "Frame", "TextBox",
    "ComboBox", "ListBox",   "SSTab",         "TabStrip",     "Toolbar",      "ListView", "Menu",
    "PictureBox", "CommonDialog", "Timer",    "Line",         "Shape",        "HScrollBar", "VScrollBar"};

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts are needed since tolower is undefined for negative char values.
bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Not owned; the installed collection must outlive its time here.
FormsCollection* g_forms = nullptr;

MapForms& BuiltInForms() {
  static MapForms forms;
  return forms;
}

// Range covers both Min and Max and appears as "Max" in messages. There is no default case, so a
// compiler can warn when a new property has no name.
const char* PropertyName(ControlProperty p) {
  switch (p) {
    case ControlProperty::Text: return "Text";
    case ControlProperty::Caption: return "Caption";
    case ControlProperty::Value: return "Value";
    case ControlProperty::Tag: return "Tag";
    case ControlProperty::ToolTipText: return "ToolTipText";
    case ControlProperty::Visible: return "Visible";
    case ControlProperty::Enabled: return "Enabled";
    case ControlProperty::BackColor: return "BackColor";
    case ControlProperty::List: return "List";
    case ControlProperty::FontSize: return "FontSize";
    case ControlProperty::Range: return "Max";
    case ControlProperty::WindowState: return "WindowState";
  }
  return "";
}

}  // namespace

// An array element reads "Text1(2)", a single control "Text1". The text goes into error messages,
// the event log and the container of added labels, so a change of form shows in all three.
std::string DescribeControl(const ControlId& id) {
  if (id.IsForm()) return "the form";
  std::string text(id.name);
  if (id.index != kNoIndex) text += "(" + std::to_string(id.index) + ")";
  return text;
}

bool KindHasProperty(std::string_view kind, ControlProperty property) {
  // Unknown kinds pass every check; "MSChart", the kind AddChart gives its controls, is one of
  // them.
  if (std::find(kKnownKinds.begin(), kKnownKinds.end(), kind) == kKnownKinds.end()) return true;
  switch (property) {
    case ControlProperty::Text:
      return OneOf(kind, {"TextBox", "ComboBox", "ListBox"});
    case ControlProperty::Caption:
      return OneOf(kind, {"Form", "Label", "CommandButton", "CheckBox", "OptionButton", "Frame", "Menu", "SSTab"});
    case ControlProperty::Value:
      return OneOf(kind, {"CheckBox", "OptionButton", "Menu", "HScrollBar", "VScrollBar", "SSTab", "TabStrip"});
    case ControlProperty::Tag:
      return true;
    case ControlProperty::ToolTipText:
      return !OneOf(kind, {"Form", "Menu", "Timer", "Line", "Shape", "CommonDialog"});
    case ControlProperty::Visible:
      return !OneOf(kind, {"Timer", "CommonDialog"});
    case ControlProperty::Enabled:
      return !OneOf(kind, {"Line", "Shape", "CommonDialog"});
    case ControlProperty::BackColor:
      return OneOf(kind, {"Form", "Label", "CommandButton", "CheckBox", "OptionButton", "Frame", "TextBox",
                          "ComboBox", "ListBox", "PictureBox", "Shape", "SSTab", "ListView"});
    case ControlProperty::List:
      return OneOf(kind, {"ComboBox", "ListBox"});
    case ControlProperty::FontSize:
      return !OneOf(kind, {"Menu", "Timer", "Line", "Shape", "CommonDialog", "HScrollBar", "VScrollBar"});
    case ControlProperty::Range:
      return OneOf(kind, {"HScrollBar", "VScrollBar"});
    case ControlProperty::WindowState:
      return kind == "Form";
  }
  return true;
}

// Reading Text of a Label, for example, raises 438 with the control, its kind and the property in
// the message.
void RequireProperty(std::string_view kind, ControlProperty property, const ControlId& id) {
  if (!KindHasProperty(kind, property))
    throw RuntimeError(438,
                       "Object doesn't support this property or method (" + DescribeControl(id) + " is a " +
                           std::string(kind) + " without " + PropertyName(property) + ")",
                       "FormAccess");
}

// A missing array element raises 340 and a missing single control 730. It must not return, as
// callers go on to use the iterator they failed to find.
void RaiseControlNotFound(const ControlId& id) {
  if (id.index != kNoIndex)
    throw RuntimeError(340, "Control array element '" + std::to_string(id.index) + "' doesn't exist (" +
                                DescribeControl(id) + ")",
                       "FormAccess");
  throw RuntimeError(730, "Control '" + std::string(id.name) + "' not found", "FormAccess");
}

namespace {
// Needs no kind, unlike RequireProperty: it serves the base versions below, where the whole form
// lacks the feature.
[[noreturn]] void RaiseNoProperty(const ControlId& id, const char* property) {
  throw RuntimeError(438, "Object doesn't support this property or method (" + DescribeControl(id) + "." + property + ")",
                     "FormAccess");
}
}  // namespace

// These base versions raise 438, so a form that has no such feature fails with a clear error on
// use. The ones with a result need no return statement because RaiseNoProperty never comes back.
double FormAccess::Min(const ControlId& id) const { RaiseNoProperty(id, "Min"); }
double FormAccess::Max(const ControlId& id) const { RaiseNoProperty(id, "Max"); }
void FormAccess::SetMin(const ControlId& id, double) { RaiseNoProperty(id, "Min"); }
void FormAccess::SetMax(const ControlId& id, double) { RaiseNoProperty(id, "Max"); }
void FormAccess::AddLabel(const std::string& name, const ControlId&) { RaiseNoProperty(ControlId(name), "Controls.Add"); }
void FormAccess::RemoveControl(const ControlId& id) { RaiseNoProperty(id, "Controls.Remove"); }
int FormAccess::WindowState() const { RaiseNoProperty(ControlId(""), "WindowState"); }
void FormAccess::SetWindowState(int) { RaiseNoProperty(ControlId(""), "WindowState"); }

// The caller can pass the returned pointer back later to undo the change; null brings the built-in
// forms back.
FormsCollection* setForms(FormsCollection* forms) {
  FormsCollection* previous = g_forms;
  g_forms = forms;
  return previous;
}

namespace {
// Kept per thread, so hiding the forms on one thread leaves the others as they were.
thread_local bool formsHidden = false;
}  // namespace

FormsCollection& Forms() {
  // Tested before g_forms, so that an installed collection is hidden as well.
  if (formsHidden) [[unlikely]] {
    thread_local MapForms none;
    return none;
  }
  return g_forms != nullptr ? *g_forms : BuiltInForms();
}

// Saving the old state lets scopes nest: when an inner one ends, the forms stay hidden for the
// outer one. A scope must end on the thread that began it.
NoOpenFormsScope::NoOpenFormsScope() : previous_(formsHidden) { formsHidden = true; }
NoOpenFormsScope::~NoOpenFormsScope() { formsHidden = previous_; }

// --- MapFormAccess ---

MapFormAccess::MapFormAccess(std::string formName) : name_(std::move(formName)) {
  // The form is a Control of its own kind, so the same property checks serve it and its controls.
  form_.kind = "Form";
  form_.caption = name_;
  form_.backColor = 0x00C0C0C0;
}

// Name and index together are the key, so array elements share a name. An empty name or a key
// already in use raises error 5 before anything is stored.
MapFormAccess::Control& MapFormAccess::Add(std::string name, std::string kind, int index) {
  Key key{std::move(name), index};
  if (key.first.empty() || controls_.count(key) != 0)
    throw RuntimeError(5, "control " + key.first + " is already on the form", "MapFormAccess");
  Control& control = controls_[key];
  control.kind = std::move(kind);
  // order_ keeps the order of adding, which controls_ does not. The key is moved last, after the
  // map has used it.
  order_.push_back(std::move(key));
  return control;
}

void MapFormAccess::Remove(const ControlId& id) {
  // Searching with a string_view pair builds no string; it relies on the map's comparison
  // accepting that type.
  const auto it = controls_.find(std::pair<std::string_view, int>(id.name, id.index));
  if (it == controls_.end()) RaiseControlNotFound(id);
  // it->first is read for both erasures, so the entry in controls_ has to go last.
  order_.erase(std::find(order_.begin(), order_.end(), it->first));
  charts_.erase(it->first);
  controls_.erase(it);
}

void MapFormAccess::AddLabel(const std::string& name, const ControlId& container) {
  // Checked before Add, so an unknown container leaves no half-made label behind.
  if (!HasControl(container)) RaiseControlNotFound(container);
  Add(name, "Label").container = DescribeControl(container);
}

RecordingChart& MapFormAccess::AddChart(std::string name, int index) {
  // Runs first, so a key already in use raises an error before a chart is stored. The name is
  // copied here because the chart's key still needs it.
  Add(name, "MSChart", index);
  auto chart = std::make_shared<RecordingChart>();
  // Taken before the pointer moves into the map; the chart itself stays where it is.
  RecordingChart& result = *chart;
  charts_[Key{std::move(name), index}] = std::move(chart);
  return result;
}

// Gives null instead of an error for a control without a chart, and for an unknown one.
ChartControl* MapFormAccess::Chart(const ControlId& id) {
  const auto it = charts_.find(std::pair<std::string_view, int>(id.name, id.index));
  return it == charts_.end() ? nullptr : it->second.get();
}

MapFormAccess::Control& MapFormAccess::At(const ControlId& id) {
  // The form is not in controls_, so its id is answered before the search.
  if (id.IsForm()) return form_;
  const auto it = controls_.find(std::pair<std::string_view, int>(id.name, id.index));
  if (it == controls_.end()) RaiseControlNotFound(id);
  return it->second;
}

const MapFormAccess::Control& MapFormAccess::At(const ControlId& id) const {
  // The cast lets both versions share one search, and holds as long as the other At changes
  // nothing.
  return const_cast<MapFormAccess*>(this)->At(id);
}

// The control is looked up before its kind is checked, so a missing control raises 340 or 730,
// never 438.
MapFormAccess::Control& MapFormAccess::Find(const ControlId& id, ControlProperty property) {
  Control& control = At(id);
  RequireProperty(control.kind, property, id);
  return control;
}

const MapFormAccess::Control& MapFormAccess::Find(const ControlId& id, ControlProperty property) const {
  return const_cast<MapFormAccess*>(this)->Find(id, property);
}

// The event is logged before the handler runs, so events the handler causes come after it in the
// log. The handler may call back into the form, which is why setters finish their changes first.
void MapFormAccess::Fire(const ControlId& id, const char* event) {
  const std::string name(id.name);
  events_.push_back(DescribeControl(id) + "." + event);
  if (handler_) handler_(name, id.index, event);
}

bool MapFormAccess::HasControl(const ControlId& id) const {
  return id.IsForm() || controls_.find(std::pair<std::string_view, int>(id.name, id.index)) != controls_.end();
}

std::string MapFormAccess::Kind(const ControlId& id) const { return At(id).kind; }

std::vector<ControlInfo> MapFormAccess::Controls() const {
  std::vector<ControlInfo> list;
  list.reserve(order_.size());
  // The search result is used unchecked: Add and Remove keep order_ and controls_ holding the same
  // keys.
  for (const Key& key : order_) list.push_back(ControlInfo{key.first, key.second, controls_.find(key)->second.kind});
  return list;
}

// Gives the indexes of an array's elements. A single control of that name has kNoIndex and is left
// out.
std::vector<int> MapFormAccess::Indices(std::string_view arrayName) const {
  std::vector<int> indices;
  for (const auto& [key, control] : controls_)
    if (key.first == arrayName && key.second != kNoIndex) indices.push_back(key.second);
  return indices;  // the map keeps them ascending
}

std::string MapFormAccess::Text(const ControlId& id) const {
  const Control& c = Find(id, ControlProperty::Text);
  // A list box has no text of its own but shows the selected item, or nothing when none is
  // selected. A combo box keeps a text that may match no item.
  if (c.kind == "ListBox") {
    return c.listIndex >= 0 && c.listIndex < static_cast<int>(c.items.size()) ? c.items[static_cast<std::size_t>(c.listIndex)]
                                                                               : std::string{};
  }
  return c.text;
}

void MapFormAccess::SetText(const ControlId& id, const std::string& text) {
  Control& c = Find(id, ControlProperty::Text);
  if (c.kind == "ListBox" || c.kind == "ComboBox") {
    // Text naming an item selects it, as the list controls do.
    const auto match = std::find(c.items.begin(), c.items.end(), text);
    // The first item with exactly this text wins, and -1 means none. For a list box, unknown text
    // therefore clears the selection.
    const int item = match == c.items.end() ? -1 : static_cast<int>(match - c.items.begin());
    if (c.kind == "ListBox") {
      SetListIndex(id, item);
      return;
    }
    // Both comparisons are made before either field is written. With items A and B and A selected,
    // "B" raises Change and then Click; "C" sets the index to -1 and raises Change alone.
    const bool textChanged = c.text != text;
    const bool indexChanged = c.listIndex != item;
    c.text = text;
    c.listIndex = item;
    if (textChanged) Fire(id, "Change");
    if (indexChanged && item >= 0) Fire(id, "Click");
    return;
  }
  if (c.text == text) return;
  c.text = text;
  Fire(id, "Change");
}

double MapFormAccess::Value(const ControlId& id) const {
  const Control& c = Find(id, ControlProperty::Value);
  // These two kinds are on or off, and on reads as -1 whatever non-zero number is stored.
  if (c.kind == "OptionButton" || c.kind == "Menu") return c.value != 0 ? -1 : 0;
  return c.value;
}

void MapFormAccess::SetValue(const ControlId& id, double value) {
  Control& c = Find(id, ControlProperty::Value);
  if (c.kind == "CheckBox") {
    // A check box has three states, 0, 1 and 2; other values raise 380 and leave it unchanged.
    if (value != 0 && value != 1 && value != 2) throw RuntimeError(380, "FormAccess");
    // An unchanged value raises no event, so a handler that writes the same value back does not
    // call itself again.
    if (c.value == value) return;
    c.value = value;
    Fire(id, "Click");
    return;
  }
  if (c.kind == "OptionButton") {
    // Brought to -1 or 0 before the comparison, so setting 1 on a button that is already on
    // changes nothing and raises no Click.
    const double newValue = value != 0 ? -1 : 0;
    if (c.value == newValue) return;
    c.value = newValue;
    // Only the button going on raises Click. The others are written directly, not through
    // SetValue, so they go off without an event, and so does a button set to 0 by its own call.
    if (newValue != 0) {
      // The other buttons of the same array go off, as buttons of one group do.
      for (auto& [key, other] : controls_)
        if (key.first == id.name && key.second != id.index && other.kind == "OptionButton") other.value = 0;
      Fire(id, "Click");
    }
    return;
  }
  if (c.kind == "Menu") {
    // Checking a menu entry from code raises no event.
    c.value = value != 0 ? -1 : 0;
    return;
  }
  if (c.value == value) return;
  c.value = value;
  // The kinds left here are tabs, which raise Click, and scroll bars, which raise Change.
  Fire(id, c.kind == "SSTab" || c.kind == "TabStrip" ? "Click" : "Change");
}

std::string MapFormAccess::Caption(const ControlId& id) const { return Find(id, ControlProperty::Caption).caption; }
void MapFormAccess::SetCaption(const ControlId& id, const std::string& caption) {
  Find(id, ControlProperty::Caption).caption = caption;
}
std::string MapFormAccess::Tag(const ControlId& id) const { return Find(id, ControlProperty::Tag).tag; }
void MapFormAccess::SetTag(const ControlId& id, const std::string& tag) { Find(id, ControlProperty::Tag).tag = tag; }
std::string MapFormAccess::ToolTipText(const ControlId& id) const {
  return Find(id, ControlProperty::ToolTipText).toolTip;
}
void MapFormAccess::SetToolTipText(const ControlId& id, const std::string& tip) {
  Find(id, ControlProperty::ToolTipText).toolTip = tip;
}
bool MapFormAccess::Visible(const ControlId& id) const { return Find(id, ControlProperty::Visible).visible; }
void MapFormAccess::SetVisible(const ControlId& id, bool visible) { Find(id, ControlProperty::Visible).visible = visible; }
bool MapFormAccess::Enabled(const ControlId& id) const { return Find(id, ControlProperty::Enabled).enabled; }
void MapFormAccess::SetEnabled(const ControlId& id, bool enabled) { Find(id, ControlProperty::Enabled).enabled = enabled; }
std::int32_t MapFormAccess::BackColor(const ControlId& id) const { return Find(id, ControlProperty::BackColor).backColor; }
void MapFormAccess::SetBackColor(const ControlId& id, std::int32_t color) {
  Find(id, ControlProperty::BackColor).backColor = color;
}
double MapFormAccess::FontSize(const ControlId& id) const { return Find(id, ControlProperty::FontSize).fontSize; }
void MapFormAccess::SetFontSize(const ControlId& id, double points) {
  Control& control = Find(id, ControlProperty::FontSize);
  // Written as a negation so that NaN is refused along with zero and negative sizes.
  if (!(points > 0)) Raise(Err::InvalidPropertyValue);
  control.fontSize = points;
}

// Min and Max share the Range property, so on a known kind other than a scroll bar all four calls
// raise 438.
double MapFormAccess::Min(const ControlId& id) const { return Find(id, ControlProperty::Range).min; }
double MapFormAccess::Max(const ControlId& id) const { return Find(id, ControlProperty::Range).max; }
void MapFormAccess::SetMin(const ControlId& id, double value) { Find(id, ControlProperty::Range).min = value; }
void MapFormAccess::SetMax(const ControlId& id, double value) { Find(id, ControlProperty::Range).max = value; }
int MapFormAccess::WindowState() const { return form_.windowState; }
void MapFormAccess::SetWindowState(int state) {
  // Only the states 0, 1 and 2 are accepted. The value belongs to the form itself, so no control
  // is looked up.
  if (state < 0 || state > 2) Raise(Err::InvalidPropertyValue);
  form_.windowState = state;
}

int MapFormAccess::ListCount(const ControlId& id) const {
  return static_cast<int>(Find(id, ControlProperty::List).items.size());
}

std::string MapFormAccess::List(const ControlId& id, int item) const {
  const Control& c = Find(id, ControlProperty::List);
  // Reading past the list gives an empty text, as the list controls do.
  if (item < 0 || item >= static_cast<int>(c.items.size())) return {};
  return c.items[static_cast<std::size_t>(item)];
}

void MapFormAccess::SetList(const ControlId& id, int item, const std::string& text) {
  Control& c = Find(id, ControlProperty::List);
  // Writing past the list raises 381, whereas reading there gives an empty text.
  if (item < 0 || item >= static_cast<int>(c.items.size())) throw RuntimeError(381, "Invalid property array index", "FormAccess");
  c.items[static_cast<std::size_t>(item)] = text;
  // A combo box shows its selected item, so its text follows the change; no event is raised.
  if (item == c.listIndex && c.kind == "ComboBox") c.text = text;
}

void MapFormAccess::AddItem(const ControlId& id, const std::string& text, int item) {
  Control& c = Find(id, ControlProperty::List);
  const int count = static_cast<int>(c.items.size());
  // Replaced before the range test, so leaving the position out appends. A position equal to the
  // count also appends.
  if (item == kNoIndex) item = count;
  if (item < 0 || item > count) throw RuntimeError(5, "FormAccess");
  c.items.insert(c.items.begin() + item, text);
  // itemData may be shorter than items, so it is first brought to the old count; the insertion
  // then lands beside its item.
  c.itemData.resize(static_cast<std::size_t>(count), 0);
  c.itemData.insert(c.itemData.begin() + item, 0);
  // Keeps the same item selected: with A, B, C and index 1, inserting at 0 or 1 moves the index to
  // 2, still B.
  if (c.listIndex >= item) ++c.listIndex;
}

void MapFormAccess::RemoveItem(const ControlId& id, int item) {
  Control& c = Find(id, ControlProperty::List);
  if (item < 0 || item >= static_cast<int>(c.items.size())) throw RuntimeError(5, "FormAccess");
  c.items.erase(c.items.begin() + item);
  // The item is already gone, so size() + 1 is the old count, which itemData needs before its own
  // entry is erased.
  c.itemData.resize(c.items.size() + 1, 0);
  c.itemData.erase(c.itemData.begin() + item);
  // Removing the selected item leaves none selected. With A, B, C and index 2, removing item 0
  // makes the index 1, still C. No event is raised either way.
  if (c.listIndex == item) {
    c.listIndex = -1;
  } else if (c.listIndex > item) {
    --c.listIndex;
  }
}

void MapFormAccess::Clear(const ControlId& id) {
  Control& c = Find(id, ControlProperty::List);
  c.items.clear();
  c.itemData.clear();
  c.listIndex = -1;
  // A combo box loses its typed text as well; clearing raises no event.
  if (c.kind == "ComboBox") c.text.clear();
}

int MapFormAccess::ListIndex(const ControlId& id) const { return Find(id, ControlProperty::List).listIndex; }

void MapFormAccess::SetListIndex(const ControlId& id, int item) {
  Control& c = Find(id, ControlProperty::List);
  // -1 is allowed and means no selection. The size is cast to int because an unsigned comparison
  // would turn -1 into a huge number.
  if (item < -1 || item >= static_cast<int>(c.items.size())) throw RuntimeError(380, "FormAccess");
  if (c.listIndex == item) return;
  c.listIndex = item;
  if (c.kind == "ComboBox") {
    const std::string text = item >= 0 ? c.items[static_cast<std::size_t>(item)] : std::string{};
    // Change is raised only when the text differs; a combo box that already shows the item's text
    // gets just the Click. Change comes before Click, and the index is already set when it runs.
    if (text != c.text) {
      c.text = text;
      Fire(id, "Change");
    }
  }
  Fire(id, "Click");
}

std::int32_t MapFormAccess::ItemData(const ControlId& id, int item) const {
  const Control& c = Find(id, ControlProperty::List);
  if (item < 0 || item >= static_cast<int>(c.items.size())) throw RuntimeError(381, "Invalid property array index", "FormAccess");
  // An item that never had data set may lie past the end of itemData and reads as 0.
  return static_cast<std::size_t>(item) < c.itemData.size() ? c.itemData[static_cast<std::size_t>(item)] : 0;
}

void MapFormAccess::SetItemData(const ControlId& id, int item, std::int32_t data) {
  Control& c = Find(id, ControlProperty::List);
  if (item < 0 || item >= static_cast<int>(c.items.size())) throw RuntimeError(381, "Invalid property array index", "FormAccess");
  // Fills up the entries missing so far with 0, so the write below has a place.
  c.itemData.resize(c.items.size(), 0);
  c.itemData[static_cast<std::size_t>(item)] = data;
}

// --- MapForms ---

MapFormAccess& MapForms::Open(std::string name) {
  // Each form has its own allocation, so the reference returned stays good while more forms are
  // opened, until this one is closed.
  forms_.push_back(std::make_unique<MapFormAccess>(std::move(name)));
  return *forms_.back();
}

void MapForms::Close(std::string_view name) {
  // Closes the first form whose name matches without regard to case; an unknown name does nothing.
  // References to the closed form end with it.
  const auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return EqualNoCase(f->Name(), name); });
  if (it != forms_.end()) forms_.erase(it);
}

std::vector<std::string> MapForms::Names() const {
  std::vector<std::string> names;
  for (const auto& f : forms_) names.push_back(f->Name());
  return names;
}

// Searches in the order of opening, so of two forms with the same name the earlier is found. An
// unknown name gives null, not an error.
FormAccess* MapForms::Find(std::string_view name) {
  for (const auto& f : forms_)
    if (EqualNoCase(f->Name(), name)) return f.get();
  return nullptr;
}

}  // namespace qn7
