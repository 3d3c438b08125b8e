#pragma once
// Reading and writing a window's controls by name, so that model and calculation code can work
// with a window without knowing the window toolkit. A control is named as the window names it;
// an element of a control array by its name and index. The empty name stands for the form itself
// (its Caption, Tag, Visible, Enabled, BackColor).
//
// Errors are the toolkit's: a control that does not exist raises 730 (340 for a missing element
// of a control array), a property the control's kind lacks raises 438, a list index out of range
// 381 (List) or 380 (ListIndex).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qn7 {

class ChartControl;
class RecordingChart;

inline constexpr int kNoIndex = -1;

// Names a control for one call; it views the caller's text, so do not keep it.
struct ControlId {
  std::string_view name;
  int index = kNoIndex;
  ControlId(const char* n) : name(n) {}  // NOLINT(google-explicit-constructor)
  ControlId(const std::string& n) : name(n) {}  // NOLINT(google-explicit-constructor)
  ControlId(std::string_view n, int i) : name(n), index(i) {}
  bool IsForm() const { return name.empty(); }
};

// "Name" or "Name(3)", for messages.
std::string DescribeControl(const ControlId& id);

enum class ControlProperty {
  Text, Caption, Value, Tag, ToolTipText, Visible, Enabled, BackColor, List, FontSize,
  Range,        // scroll bars' Min and Max
  WindowState,  // the form only
};

// Whether a control of that kind ("TextBox", "Label", ..., "Form" for the form itself) has the
// property. Kinds not known here are allowed everything.
bool KindHasProperty(std::string_view kind, ControlProperty property);
// Raises 438 when the kind lacks the property.
void RequireProperty(std::string_view kind, ControlProperty property, const ControlId& id);
[[noreturn]] void RaiseControlNotFound(const ControlId& id);

struct ControlInfo {
  std::string name;
  int index = kNoIndex;
  std::string kind;
};

class FormAccess {
 public:
  virtual ~FormAccess() = default;

  virtual std::string Name() const = 0;
  virtual bool HasControl(const ControlId& id) const = 0;
  // The kind name ("TextBox", "CommandButton", ...); "Form" for the form itself.
  virtual std::string Kind(const ControlId& id) const = 0;
  // All named controls in the form's own order.
  virtual std::vector<ControlInfo> Controls() const = 0;
  // Indices of a control array's elements, ascending; empty when there is no such array.
  virtual std::vector<int> Indices(std::string_view arrayName) const = 0;

  // TextBox, ComboBox, ListBox (the selected item).
  virtual std::string Text(const ControlId& id) const = 0;
  virtual void SetText(const ControlId& id, const std::string& text) = 0;
  // CheckBox 0/1/2; OptionButton and Menu (checked) -1/0; scroll bars their value; SSTab the
  // current tab (0-based).
  virtual double Value(const ControlId& id) const = 0;
  virtual void SetValue(const ControlId& id, double value) = 0;
  virtual std::string Caption(const ControlId& id) const = 0;
  virtual void SetCaption(const ControlId& id, const std::string& caption) = 0;
  virtual std::string Tag(const ControlId& id) const = 0;
  virtual void SetTag(const ControlId& id, const std::string& tag) = 0;
  virtual std::string ToolTipText(const ControlId& id) const = 0;
  virtual void SetToolTipText(const ControlId& id, const std::string& tip) = 0;
  virtual bool Visible(const ControlId& id) const = 0;
  virtual void SetVisible(const ControlId& id, bool visible) = 0;
  virtual bool Enabled(const ControlId& id) const = 0;
  virtual void SetEnabled(const ControlId& id, bool enabled) = 0;
  // 0x00BBGGRR.
  virtual std::int32_t BackColor(const ControlId& id) const = 0;
  virtual void SetBackColor(const ControlId& id, std::int32_t color) = 0;
  // Points.
  virtual double FontSize(const ControlId& id) const = 0;
  virtual void SetFontSize(const ControlId& id, double points) = 0;

  // Scroll bars' range; implementations without it raise 438. Places and looks are the form's
  // layout side (platform/form_layout.h).
  virtual double Min(const ControlId& id) const;
  virtual double Max(const ControlId& id) const;
  virtual void SetMin(const ControlId& id, double value);
  virtual void SetMax(const ControlId& id, double value);
  // The form: 0 normal, 1 minimised, 2 maximised.
  virtual int WindowState() const;
  virtual void SetWindowState(int state);

  // Controls the program adds at run time (a preview's labels): a label of that name inside the
  // container control (a picture box or frame of the form), shown. Raises 5 when the name is
  // taken and 730 when the form has no such container. Implementations without it raise 438.
  virtual void AddLabel(const std::string& name, const ControlId& container);
  // Removes a control by name (730 when there is none).
  virtual void RemoveControl(const ControlId& id);

  // List and combo boxes.
  virtual int ListCount(const ControlId& id) const = 0;
  virtual std::string List(const ControlId& id, int item) const = 0;
  virtual void SetList(const ControlId& id, int item, const std::string& text) = 0;
  // Adds at `item` (kNoIndex: at the end).
  virtual void AddItem(const ControlId& id, const std::string& text, int item = kNoIndex) = 0;
  virtual void RemoveItem(const ControlId& id, int item) = 0;
  virtual void Clear(const ControlId& id) = 0;
  // -1 when nothing is selected.
  virtual int ListIndex(const ControlId& id) const = 0;
  virtual void SetListIndex(const ControlId& id, int item) = 0;
  virtual std::int32_t ItemData(const ControlId& id, int item) const = 0;
  virtual void SetItemData(const ControlId& id, int item, std::int32_t data) = 0;

  // The chart control of that name (kind "MSChart"); nullptr when the control is no chart or
  // there is no such control. `ChartOf` (platform/chart_control.h) raises instead.
  virtual ChartControl* Chart(const ControlId& /*id*/) { return nullptr; }
};

// The open forms of the program (the Forms collection).
class FormsCollection {
 public:
  virtual ~FormsCollection() = default;
  // Names of the open forms in the order they were opened.
  virtual std::vector<std::string> Names() const = 0;
  // The first open form of that name, compared without regard to case; nullptr when none is open.
  virtual FormAccess* Find(std::string_view name) = 0;
};

// Installs the collection for the whole program and returns the previous one (the caller keeps
// ownership; nullptr restores the built-in empty map-backed collection).
FormsCollection* setForms(FormsCollection* forms);
FormsCollection& Forms();

// While the scope lasts, the calling thread finds no open form: work that must touch no window (a
// side run, on whichever thread) meets none, and other threads keep the program's collection.
class NoOpenFormsScope {
 public:
  NoOpenFormsScope();
  ~NoOpenFormsScope();
  NoOpenFormsScope(const NoOpenFormsScope&) = delete;
  NoOpenFormsScope& operator=(const NoOpenFormsScope&) = delete;

 private:
  bool previous_;
};

// A form held in maps: for tests and for code that runs without windows. Setting a value fires
// the event the toolkit would fire on that change (TextBox/ComboBox Text: Change; CheckBox,
// OptionButton, ListBox/ComboBox ListIndex: Click; scroll bars: Change), only when it changes.
class MapFormAccess : public FormAccess {
 public:
  struct Control {
    std::string kind;
    std::string text, caption, tag, toolTip;
    double value = 0;
    bool visible = true;
    bool enabled = true;
    std::int32_t backColor = 0x00FFFFFF;
    double fontSize = 8.25;
    std::vector<std::string> items;
    std::vector<std::int32_t> itemData;
    int listIndex = -1;
    double min = 0, max = 32767;
    int windowState = 0;  // the form only
    std::string container;  // a label added at run time: the control it stands in
  };
  // Called with the control's name, index and the event name ("Change", "Click").
  using EventHandler = std::function<void(const std::string& name, int index, const std::string& event)>;

  explicit MapFormAccess(std::string formName);

  // Adds a control; raises 5 when that name and index is already taken.
  Control& Add(std::string name, std::string kind, int index = kNoIndex);
  void Remove(const ControlId& id);
  // Adds a chart control (kind "MSChart") that records what is done to it.
  RecordingChart& AddChart(std::string name, int index = kNoIndex);
  Control& At(const ControlId& id);
  const Control& At(const ControlId& id) const;

  void SetEventHandler(EventHandler handler) { handler_ = std::move(handler); }
  // Every event fired, as "Name.Change" or "Name(2).Click".
  const std::vector<std::string>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }

  std::string Name() const override { return name_; }
  bool HasControl(const ControlId& id) const override;
  std::string Kind(const ControlId& id) const override;
  std::vector<ControlInfo> Controls() const override;
  std::vector<int> Indices(std::string_view arrayName) const override;

  std::string Text(const ControlId& id) const override;
  void SetText(const ControlId& id, const std::string& text) override;
  double Value(const ControlId& id) const override;
  void SetValue(const ControlId& id, double value) override;
  std::string Caption(const ControlId& id) const override;
  void SetCaption(const ControlId& id, const std::string& caption) override;
  std::string Tag(const ControlId& id) const override;
  void SetTag(const ControlId& id, const std::string& tag) override;
  std::string ToolTipText(const ControlId& id) const override;
  void SetToolTipText(const ControlId& id, const std::string& tip) override;
  bool Visible(const ControlId& id) const override;
  void SetVisible(const ControlId& id, bool visible) override;
  bool Enabled(const ControlId& id) const override;
  void SetEnabled(const ControlId& id, bool enabled) override;
  std::int32_t BackColor(const ControlId& id) const override;
  void SetBackColor(const ControlId& id, std::int32_t color) override;
  double FontSize(const ControlId& id) const override;
  void SetFontSize(const ControlId& id, double points) override;
  double Min(const ControlId& id) const override;
  double Max(const ControlId& id) const override;
  void SetMin(const ControlId& id, double value) override;
  void SetMax(const ControlId& id, double value) override;
  int WindowState() const override;
  void SetWindowState(int state) override;
  void AddLabel(const std::string& name, const ControlId& container) override;
  void RemoveControl(const ControlId& id) override { Remove(id); }

  int ListCount(const ControlId& id) const override;
  std::string List(const ControlId& id, int item) const override;
  void SetList(const ControlId& id, int item, const std::string& text) override;
  void AddItem(const ControlId& id, const std::string& text, int item = kNoIndex) override;
  void RemoveItem(const ControlId& id, int item) override;
  void Clear(const ControlId& id) override;
  int ListIndex(const ControlId& id) const override;
  void SetListIndex(const ControlId& id, int item) override;
  std::int32_t ItemData(const ControlId& id, int item) const override;
  void SetItemData(const ControlId& id, int item, std::int32_t data) override;
  ChartControl* Chart(const ControlId& id) override;

 private:
  using Key = std::pair<std::string, int>;
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const int c = std::string_view(a.first).compare(std::string_view(b.first));
      return c < 0 || (c == 0 && a.second < b.second);
    }
  };
  Control& Find(const ControlId& id, ControlProperty property);
  const Control& Find(const ControlId& id, ControlProperty property) const;
  void Fire(const ControlId& id, const char* event);

  std::string name_;
  Control form_;
  std::map<Key, Control, KeyLess> controls_;
  std::map<Key, std::shared_ptr<RecordingChart>, KeyLess> charts_;
  std::vector<Key> order_;
  EventHandler handler_;
  std::vector<std::string> events_;
};

// Map-backed open forms, for tests.
class MapForms : public FormsCollection {
 public:
  MapFormAccess& Open(std::string name);
  void Close(std::string_view name);  // the first of that name
  std::vector<std::string> Names() const override;
  FormAccess* Find(std::string_view name) override;

 private:
  std::vector<std::unique_ptr<MapFormAccess>> forms_;
};

class ScopedForms {
 public:
  explicit ScopedForms(FormsCollection& f) : previous_(setForms(&f)) {}
  ~ScopedForms() { setForms(previous_); }
  ScopedForms(const ScopedForms&) = delete;
  ScopedForms& operator=(const ScopedForms&) = delete;

 private:
  FormsCollection* previous_;
};

}  // namespace qn7
