/*
 * Gives program code the classic properties of one window's controls, addressed by name and index,
 * on top of ordinary Qt widgets, actions and timers. Property calls go through Require, which
 * looks the object up afresh and checks that its kind has the property; the methods then try the
 * Qt classes in turn and raise an error when none fits. Positions are kept in twips as dynamic
 * properties on the widgets, shared by Geometry, SetGeometry and PlaceTwips. QtFormsCollection
 * hands out one access object per window and drops it when the window is destroyed.
 */
#include "gui/platform/qt_form_access.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "runtime/runtime_error.h"
#include "runtime/twips.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/control_name_index.h"
#include "platform/chart_control.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string S(const QString& text) { return text.toStdString(); }

// Ends a property method when none of its Qt classes matched. Being noreturn, it lets methods with
// a result finish on this call.
[[noreturn]] void RaiseNoProperty(const ControlId& id, const char* property) {
  throw RuntimeError(438, "Object doesn't support this property or method (" + DescribeControl(id) + "." + property + ")",
                     "FormAccess");
}

// Qt gives names starting with "qt_" to inner parts of its own widgets, so these are left out
// along with unnamed objects. Layouts and button groups do not count either: an object must be a
// widget, an action or a timer.
bool IsControlObject(const QObject* o) {
  const QString name = o->objectName();
  if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return false;
  return o->isWidgetType() || qobject_cast<const QAction*>(o) != nullptr || qobject_cast<const QTimer*>(o) != nullptr;
}

// A control outside a control array gives kNoIndex, which must stay apart from 0, a real array
// index.
int IndexOf(const QObject* o) {
  const QVariant index = DesignProperty(o, "Index");
  return index.isValid() ? index.toInt() : kNoIndex;
}

// A control belongs to the window unless it lies inside another form shown within it.
bool BelongsTo(const QObject* o, const QWidget* window) {
  // The walk starts at the parent, so an embedded form itself still belongs to the outer window
  // while its contents do not. It stops at the window, whose own Form mark therefore plays no
  // part.
  for (const QObject* p = o->parent(); p != nullptr && p != window; p = p->parent())
    if (p->isWidgetType() && DesignProperty(p, "Form").toBool()) return false;
  return true;
}

std::int32_t ToLong(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// These classes paint their field with the Base colour; BackgroundRoleOf and SetBackColor treat
// them differently from other widgets for that reason.
bool IsTextEntry(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QListWidget*>(w);
}

// Reading and setting BackColor both choose the palette entry here, so a colour that was set is
// the one read back.
QPalette::ColorRole BackgroundRoleOf(const QWidget* w) { return IsTextEntry(w) ? QPalette::Base : w->backgroundRole(); }

// A colour value: 0x00BBGGRR, or a system colour (0x800000nn) taken from the application's palette.
QColor FromLong(std::int32_t value, const QWidget* w) {
  // A system colour is negative as a signed number; the unsigned copy makes the bit test and the
  // shifts plain.
  const auto bits = static_cast<std::uint32_t>(value);
  if ((bits & 0x80000000u) != 0) {
    QPalette::ColorRole role = QPalette::Window;
    switch (bits & 0xFFu) {
      case 0x05: role = QPalette::Base; break;             // window background
      case 0x08: role = QPalette::Text; break;             // window text
      case 0x0D: role = QPalette::Highlight; break;
      case 0x0E: role = QPalette::HighlightedText; break;
      case 0x12: role = QPalette::ButtonText; break;
      case 0x18: role = QPalette::ToolTipBase; break;
      case 0x0F: role = QPalette::Button; break;           // button face
      default: role = QPalette::Window; break;
    }
    // The palette is looked up at this moment. The control keeps the resulting colour, so it reads
    // back as 0x00BBGGRR and not as the system colour number.
    return QApplication::palette(w).color(role);
  }
  return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu), static_cast<int>((bits >> 16) & 0xFFu));
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int ToWhole(double value) { return static_cast<int>(std::nearbyint(value)); }

// Qt greys a hidden menu item as well, so a hidden item's own Enabled state is kept beside it:
// the menus keep it whether shown or not, and a lock saves and restores it.
constexpr char kEnabledProperty[] = "Enabled";

bool MenuItemEnabled(const QAction* action) {
  if (action->isVisible()) return action->isEnabled();
  const QVariant kept = action->property(kEnabledProperty);
  // A hidden item whose state was not set through SetMenuItemEnabled has nothing kept and counts
  // as enabled.
  return kept.isValid() ? kept.toBool() : true;
}

void SetMenuItemEnabled(QAction* action, bool enabled) {
  // Both are written whether the item is shown or not: MenuItemEnabled reads the property while it
  // is hidden and Qt's flag while it is visible.
  action->setProperty(kEnabledProperty, enabled);
  action->setEnabled(enabled);
}

}  // namespace

QtFormAccess::QtFormAccess(QWidget* window) : window_(window) {}

// Lookups reach the window through here, so a window that has been deleted raises 364 instead of
// being used.
QWidget* QtFormAccess::Window() const {
  if (window_.isNull()) throw RuntimeError(364, "Object was unloaded", "FormAccess");
  return window_.data();
}

void QtFormAccess::AddLabel(const std::string& name, const ControlId& container) {
  auto* holder = qobject_cast<QWidget*>(FindControl(container));
  if (holder == nullptr) RaiseControlNotFound(container);
  // Checked before the label is created, so a refused name leaves nothing behind in the container.
  if (FindControl(ControlId(name)) != nullptr) throw RuntimeError(5, "'" + name + "' is already a control", "FormAccess");
  auto* label = new QLabel(holder);
  label->setObjectName(Q(name));
  // A child added to a parent that is already on screen stays hidden until it is shown.
  label->show();
}

// Deletes the control at once together with its children, so HasControl is false directly
// afterwards. The caller must not be inside a signal handler of that control, and pointers to it
// end here. The form itself is refused.
void QtFormAccess::RemoveControl(const ControlId& id) {
  QObject* control = FindControl(id);
  if (control == nullptr || id.IsForm()) RaiseControlNotFound(id);
  delete control;
}

// ChartControl is a plain interface beside QWidget, so the cast goes across the class tree and
// qobject_cast would not do. A missing control and one of another kind both give null, which the
// caller has to check.
ChartControl* QtFormAccess::Chart(const ControlId& id) { return dynamic_cast<ChartControl*>(FindControl(id)); }

QObject* QtFormAccess::FindControl(const ControlId& id) const {
  QWidget* window = Window();
  if (id.IsForm()) return window;
  // Control names are compared without regard to case when no control has the exact name, as the
  // window designs name them ("MNUFile" and "mnuFile" are one menu).
  return FindControlByName(window, Q(id.name), id.index, [](const QObject* o, int index, const QWidget* form) {
    // The index has to match exactly: kNoIndex does not find an element of a control array, and 0
    // does not find a control outside one.
    return IsControlObject(o) && IndexOf(o) == index && BelongsTo(o, form);
  });
}

// The common entry for property methods: an unknown control is reported first, then a property its
// kind lacks. The form has the kind "Form" whatever its Qt class. The kind is handed out only when
// the caller passes a place for it.
QObject* QtFormAccess::Require(const ControlId& id, ControlProperty property, QString* kind) const {
  QObject* o = FindControl(id);
  if (o == nullptr) RaiseControlNotFound(id);
  const QString k = id.IsForm() ? QStringLiteral("Form") : ControlKind(o);
  RequireProperty(S(k), property, id);
  if (kind != nullptr) *kind = k;
  return o;
}

std::string QtFormAccess::Name() const { return S(Window()->objectName()); }

bool QtFormAccess::HasControl(const ControlId& id) const { return FindControl(id) != nullptr; }

std::string QtFormAccess::Kind(const ControlId& id) const {
  QObject* o = FindControl(id);
  if (o == nullptr) RaiseControlNotFound(id);
  return id.IsForm() ? std::string("Form") : S(ControlKind(o));
}

std::vector<ControlInfo> QtFormAccess::Controls() const {
  QWidget* window = Window();
  std::vector<ControlInfo> list;
  // findChildren goes down through all levels, so controls inside frames and tab pages are listed
  // too.
  for (QObject* o : window->findChildren<QObject*>())
    if (IsControlObject(o) && BelongsTo(o, window)) list.push_back(ControlInfo{S(o->objectName()), IndexOf(o), S(ControlKind(o))});
  return list;
}

std::vector<int> QtFormAccess::Indices(std::string_view arrayName) const {
  QWidget* window = Window();
  std::vector<int> indices;
  for (QObject* o : window->findChildren<QObject*>(Q(arrayName)))
    if (IsControlObject(o) && IndexOf(o) != kNoIndex && BelongsTo(o, window)) indices.push_back(IndexOf(o));
  // Sorted first because unique() drops only neighbouring repeats: 2, 0, 2 becomes 0, 2. A name
  // without array elements gives an empty list.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

// --- Text ---

std::string QtFormAccess::Text(const ControlId& id) const {
  QObject* o = Require(id, ControlProperty::Text);
  if (auto* e = qobject_cast<QLineEdit*>(o)) return S(e->text());
  if (auto* t = qobject_cast<QTextEdit*>(o)) return S(t->toPlainText());
  if (auto* p = qobject_cast<QPlainTextEdit*>(o)) return S(p->toPlainText());
  if (auto* c = qobject_cast<QComboBox*>(o)) return S(c->currentText());
  if (auto* l = qobject_cast<QListWidget*>(o)) {
    // A list without a current row has an empty text, not an error.
    const QListWidgetItem* item = l->currentRow() >= 0 ? l->item(l->currentRow()) : nullptr;
    return item != nullptr ? S(item->text()) : std::string{};
  }
  // Other widget classes are asked for a property by name; an invalid value means that the class
  // has none.
  for (const char* name : {"text", "plainText"}) {
    const QVariant v = o->property(name);
    if (v.isValid()) return S(v.toString());
  }
  RaiseNoProperty(id, "Text");
}

void QtFormAccess::SetText(const ControlId& id, const std::string& text) {
  QObject* o = Require(id, ControlProperty::Text);
  const QString q = Q(text);
  if (auto* e = qobject_cast<QLineEdit*>(o)) return e->setText(q);
  if (auto* t = qobject_cast<QTextEdit*>(o)) return t->setPlainText(q);
  if (auto* p = qobject_cast<QPlainTextEdit*>(o)) return p->setPlainText(q);
  if (auto* c = qobject_cast<QComboBox*>(o)) {
    // Text naming an item selects it; other text only goes into an editable box.
    const int item = c->findText(q, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0) return c->setCurrentIndex(item);
    if (!c->isEditable()) throw RuntimeError(383, "'Text' property is read-only (" + DescribeControl(id) + ")", "FormAccess");
    // This must come before setEditText, since taking the selection away also empties the edit
    // field.
    c->setCurrentIndex(-1);
    return c->setEditText(q);
  }
  if (auto* l = qobject_cast<QListWidget*>(o)) {
    // The first item with exactly this text wins. Without a match the row stays -1, which removes
    // the choice instead of raising an error.
    int row = -1;
    for (int i = 0; i < l->count() && row < 0; ++i)
      if (l->item(i)->text() == q) row = i;
    l->setCurrentRow(row);
    if (row < 0) l->clearSelection();
    return;
  }
  // setProperty would quietly attach a new dynamic property to a class without this one, so the
  // meta object is asked first.
  for (const char* name : {"text", "plainText"})
    if (o->metaObject()->indexOfProperty(name) >= 0) {
      o->setProperty(name, q);
      return;
    }
  RaiseNoProperty(id, "Text");
}

// --- Value ---

double QtFormAccess::Value(const ControlId& id) const {
  QObject* o = Require(id, ControlProperty::Value);
  // QCheckBox is a QAbstractButton as well and has to be tested before it: a check box counts 0, 1
  // and 2 (greyed), other buttons 0 and -1.
  if (auto* c = qobject_cast<QCheckBox*>(o)) {
    switch (c->checkState()) {
      case Qt::Checked: return 1;
      case Qt::PartiallyChecked: return 2;
      default: return 0;
    }
  }
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->isChecked() ? -1 : 0;
  if (auto* a = qobject_cast<QAction*>(o)) return a->isChecked() ? -1 : 0;
  if (auto* m = qobject_cast<QMenu*>(o)) return m->menuAction()->isChecked() ? -1 : 0;
  if (auto* s = qobject_cast<QAbstractSlider*>(o)) return s->value();
  if (auto* t = qobject_cast<QTabWidget*>(o)) return t->currentIndex();
  if (auto* t = qobject_cast<QTabBar*>(o)) return t->currentIndex();
  const QVariant value = o->property("value");
  if (value.isValid()) return value.toDouble();
  const QVariant checked = o->property("checked");
  if (checked.isValid()) return checked.toBool() ? -1 : 0;
  RaiseNoProperty(id, "Value");
}

void QtFormAccess::SetValue(const ControlId& id, double value) {
  QObject* o = Require(id, ControlProperty::Value);
  if (auto* c = qobject_cast<QCheckBox*>(o)) {
    // Compared without rounding, so 1.5 is refused as well as 3.
    if (value != 0 && value != 1 && value != 2) throw RuntimeError(380, "FormAccess");
    // The greyed state belongs to a tristate box. The box stays tristate afterwards, so the user's
    // clicks pass through that state too.
    if (value == 2) c->setTristate(true);
    c->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
    return;
  }
  if (auto* b = qobject_cast<QAbstractButton*>(o)) {
    if (value != 0) return b->setChecked(true);
    // Exclusive groups refuse to turn their checked button off; the program may.
    QButtonGroup* group = b->group();
    const bool groupExclusive = group != nullptr && group->exclusive();
    const bool autoExclusive = b->autoExclusive();
    if (groupExclusive) group->setExclusive(false);
    b->setAutoExclusive(false);
    b->setChecked(false);
    // Both kinds of exclusiveness are put back as they were; otherwise a later click could leave
    // two buttons of the group checked.
    b->setAutoExclusive(autoExclusive);
    if (groupExclusive) group->setExclusive(true);
    return;
  }
  QAction* action = qobject_cast<QAction*>(o);
  if (auto* m = qobject_cast<QMenu*>(o)) action = m->menuAction();
  if (action != nullptr) {
    // Qt ignores setChecked on an action that is not checkable.
    action->setCheckable(true);
    return action->setChecked(value != 0);
  }
  if (auto* s = qobject_cast<QAbstractSlider*>(o)) {
    // The range is checked after rounding: with a maximum of 10, 10.4 is accepted as 10 and 10.6
    // raises 380. Qt by itself would silently clamp the value.
    const int v = ToWhole(value);
    if (v < s->minimum() || v > s->maximum()) throw RuntimeError(380, "FormAccess");
    return s->setValue(v);
  }
  if (auto* t = qobject_cast<QTabWidget*>(o)) {
    const int v = ToWhole(value);
    // Qt would ignore an index past the last tab, so it is turned into an error here. With no tabs
    // at all, 0 is refused as well.
    if (v < 0 || v >= t->count()) throw RuntimeError(380, "FormAccess");
    return t->setCurrentIndex(v);
  }
  if (auto* t = qobject_cast<QTabBar*>(o)) {
    const int v = ToWhole(value);
    if (v < 0 || v >= t->count()) throw RuntimeError(380, "FormAccess");
    return t->setCurrentIndex(v);
  }
  if (o->metaObject()->indexOfProperty("value") >= 0) {
    o->setProperty("value", value);
    return;
  }
  if (o->metaObject()->indexOfProperty("checked") >= 0) {
    o->setProperty("checked", value != 0);
    return;
  }
  RaiseNoProperty(id, "Value");
}

// --- Caption, Tag, ToolTipText ---

std::string QtFormAccess::Caption(const ControlId& id) const {
  QObject* o = Require(id, ControlProperty::Caption);
  if (id.IsForm()) return S(Window()->windowTitle());
  if (auto* l = qobject_cast<QLabel*>(o)) return S(l->text());
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return S(b->text());
  if (auto* g = qobject_cast<QGroupBox*>(o)) return S(g->title());
  if (auto* a = qobject_cast<QAction*>(o)) return S(a->text());
  if (auto* m = qobject_cast<QMenu*>(o)) return S(m->title());
  // A tab widget's caption is that of its current tab. Without a current tab it reads as empty,
  // and SetCaption does nothing.
  if (auto* t = qobject_cast<QTabWidget*>(o)) return t->currentIndex() >= 0 ? S(t->tabText(t->currentIndex())) : std::string{};
  for (const char* name : {"text", "title", "windowTitle"}) {
    const QVariant v = o->property(name);
    if (v.isValid()) return S(v.toString());
  }
  RaiseNoProperty(id, "Caption");
}

void QtFormAccess::SetCaption(const ControlId& id, const std::string& caption) {
  QObject* o = Require(id, ControlProperty::Caption);
  const QString q = Q(caption);
  if (id.IsForm()) return Window()->setWindowTitle(q);
  if (auto* l = qobject_cast<QLabel*>(o)) return l->setText(q);
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->setText(q);
  if (auto* g = qobject_cast<QGroupBox*>(o)) return g->setTitle(q);
  if (auto* a = qobject_cast<QAction*>(o)) return a->setText(q);
  if (auto* m = qobject_cast<QMenu*>(o)) return m->setTitle(q);
  if (auto* t = qobject_cast<QTabWidget*>(o)) {
    if (t->currentIndex() >= 0) t->setTabText(t->currentIndex(), q);
    return;
  }
  for (const char* name : {"text", "title", "windowTitle"})
    if (o->metaObject()->indexOfProperty(name) >= 0) {
      o->setProperty(name, q);
      return;
    }
  RaiseNoProperty(id, "Caption");
}

std::string QtFormAccess::Tag(const ControlId& id) const {
  // Kept as a dynamic property on the object, so a tag that was not set reads as an empty string.
  return S(Require(id, ControlProperty::Tag)->property("Tag").toString());
}

void QtFormAccess::SetTag(const ControlId& id, const std::string& tag) {
  Require(id, ControlProperty::Tag)->setProperty("Tag", Q(tag));
}

std::string QtFormAccess::ToolTipText(const ControlId& id) const {
  QObject* o = Require(id, ControlProperty::ToolTipText);
  if (o->isWidgetType()) return S(static_cast<QWidget*>(o)->toolTip());
  if (auto* a = qobject_cast<QAction*>(o)) return S(a->toolTip());
  RaiseNoProperty(id, "ToolTipText");
}

void QtFormAccess::SetToolTipText(const ControlId& id, const std::string& tip) {
  QObject* o = Require(id, ControlProperty::ToolTipText);
  if (o->isWidgetType()) return static_cast<QWidget*>(o)->setToolTip(Q(tip));
  if (auto* a = qobject_cast<QAction*>(o)) return a->setToolTip(Q(tip));
  RaiseNoProperty(id, "ToolTipText");
}

// --- Visible, Enabled, BackColor ---

bool QtFormAccess::Visible(const ControlId& id) const {
  QObject* o = Require(id, ControlProperty::Visible);
  // A form counts as visible only while it is really shown, whereas the controls below report
  // their own setting.
  if (id.IsForm()) return Window()->isVisible();
  if (auto* m = qobject_cast<QMenu*>(o)) return m->menuAction()->isVisible();
  if (auto* a = qobject_cast<QAction*>(o)) return a->isVisible();
  // A control's own setting: a control of a hidden window is still Visible.
  if (o->isWidgetType()) return !static_cast<QWidget*>(o)->isHidden();
  RaiseNoProperty(id, "Visible");
}

void QtFormAccess::SetVisible(const ControlId& id, bool visible) {
  QObject* o = Require(id, ControlProperty::Visible);
  // A menu is hidden through its entry in the menu bar: QMenu::setVisible would pop it up.
  if (auto* m = qobject_cast<QMenu*>(o)) return m->menuAction()->setVisible(visible);
  if (auto* a = qobject_cast<QAction*>(o)) return a->setVisible(visible);
  if (o->isWidgetType()) return static_cast<QWidget*>(o)->setVisible(visible);
  RaiseNoProperty(id, "Visible");
}

bool QtFormAccess::Enabled(const ControlId& id) const {
  QObject* o = Require(id, ControlProperty::Enabled);
  if (auto* m = qobject_cast<QMenu*>(o)) return MenuItemEnabled(m->menuAction());
  if (auto* a = qobject_cast<QAction*>(o)) return MenuItemEnabled(a);
  // A timer has no enabled flag in Qt: being enabled means that it is running.
  if (auto* t = qobject_cast<QTimer*>(o)) return t->isActive();
  if (o->isWidgetType()) {
    auto* w = static_cast<QWidget*>(o);
    // Asked relative to the parent, this gives the control's own setting: a button on a disabled
    // frame still reads as enabled if it was not disabled itself. A window without a parent has
    // just the one state.
    return w->parentWidget() != nullptr ? w->isEnabledTo(w->parentWidget()) : w->isEnabled();
  }
  RaiseNoProperty(id, "Enabled");
}

void QtFormAccess::SetEnabled(const ControlId& id, bool enabled) {
  QObject* o = Require(id, ControlProperty::Enabled);
  if (auto* m = qobject_cast<QMenu*>(o)) {
    // A menu enabled again with its window (a dialog that disables the main window while it is
    // open) gives its item the menu's own state: a greyed menu must stay greyed through that.
    m->setEnabled(enabled);
    return SetMenuItemEnabled(m->menuAction(), enabled);
  }
  if (auto* a = qobject_cast<QAction*>(o)) return SetMenuItemEnabled(a, enabled);
  if (auto* t = qobject_cast<QTimer*>(o)) {
    if (!enabled) {
      t->stop();
    } else if (!t->isActive()) {
      t->start();
    }
    return;
  }
  if (o->isWidgetType()) return static_cast<QWidget*>(o)->setEnabled(enabled);
  RaiseNoProperty(id, "Enabled");
}

std::int32_t QtFormAccess::BackColor(const ControlId& id) const {
  QObject* o = Require(id, ControlProperty::BackColor);
  if (!o->isWidgetType()) RaiseNoProperty(id, "BackColor");
  auto* w = static_cast<QWidget*>(o);
  return ToLong(w->palette().color(BackgroundRoleOf(w)));
}

void QtFormAccess::SetBackColor(const ControlId& id, std::int32_t color) {
  QObject* o = Require(id, ControlProperty::BackColor);
  if (!o->isWidgetType()) RaiseNoProperty(id, "BackColor");
  auto* w = static_cast<QWidget*>(o);
  const QPalette::ColorRole role = BackgroundRoleOf(w);
  // A changed copy of the palette is set, so the control's other colours stay as they were.
  QPalette palette = w->palette();
  palette.setColor(role, FromLong(color, w));
  w->setPalette(palette);
  // Plain widgets such as labels do not paint their background unless this is on; the text entries
  // fill their Base area themselves.
  if (!IsTextEntry(w)) w->setAutoFillBackground(true);
}

double QtFormAccess::FontSize(const ControlId& id) const {
  QObject* o = Require(id, ControlProperty::FontSize);
  if (!o->isWidgetType()) RaiseNoProperty(id, "FontSize");
  // A font whose size was given in pixels has no point size and reads as -1.
  return static_cast<QWidget*>(o)->font().pointSizeF();
}

void QtFormAccess::SetFontSize(const ControlId& id, double points) {
  QObject* o = Require(id, ControlProperty::FontSize);
  if (!o->isWidgetType()) RaiseNoProperty(id, "FontSize");
  // Written as a negation so that NaN is refused along with 0 and negative sizes.
  if (!(points > 0)) Raise(Err::InvalidPropertyValue);
  auto* w = static_cast<QWidget*>(o);
  QFont font = w->font();
  font.setPointSizeF(points);
  w->setFont(font);
}

// --- Geometry ---
// Widgets are placed in whole pixels; the twips last set are kept beside the widget and read back
// while the widget still stands where they put it, so a position survives a set and get exactly.

namespace {

// The position in this table is the edge number used throughout the geometry code: 0 left, 1 top,
// 2 width, 3 height.
constexpr const char* kTwipsProperty[4] = {"qn7TwipsLeft", "qn7TwipsTop", "qn7TwipsWidth", "qn7TwipsHeight"};

// The horizontal resolution serves for heights and tops too, so both directions share one scale.
double DpiOf(const QWidget* w) { return LayoutDpiX(w); }

int PixelEdge(const QWidget* w, int edge, bool form) {
  if (form) {
    switch (edge) {
      case 0: return w->x();
      case 1: return w->y();
      case 2: return w->width();
      default: return w->height();
    }
  }
  const QRect g = w->geometry();
  switch (edge) {
    case 0: return g.x();
    case 1: return g.y();
    case 2: return g.width();
    default: return g.height();
  }
}

}  // namespace

// Also serves the colour, alignment and stacking methods. It asks for the Visible property and
// then refuses objects that are not widgets, such as actions, which can be visible but have no
// place of their own.
QWidget* QtFormAccess::GeometryWidget(const ControlId& id) const {
  QObject* o = Require(id, ControlProperty::Visible);
  if (!o->isWidgetType()) RaiseNoProperty(id, "Left");
  return static_cast<QWidget*>(o);
}

namespace {

// The widget that stands for the control's place: the form's sub-window frame (its outer size).
QWidget* Placed(QWidget* w, bool form) {
  if (form)
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
  return w;
}

}  // namespace

double QtFormAccess::Geometry(const ControlId& id, int edge) const {
  QWidget* w = GeometryWidget(id);
  const int pixels = PixelEdge(Placed(w, id.IsForm()), edge, id.IsForm());
  const QVariant kept = w->property(kTwipsProperty[edge]);
  // At 96 dpi a pixel is 15 twips. A left of 1000 twips lands on pixel 67 and reads back as 1000
  // while the widget stays there; once it is moved to pixel 70 the kept value no longer fits, and
  // 1050 is returned.
  if (kept.isValid() && TwipsToPixelsRounded(kept.toDouble(), DpiOf(w)) == pixels) return kept.toDouble();
  return PixelsToTwips(pixels, DpiOf(w));
}

void QtFormAccess::SetGeometry(const ControlId& id, int edge, double twips) {
  QWidget* w = GeometryWidget(id);
  // Left and top may be negative, which puts the control past the edge; a negative size raises an
  // error.
  if (edge >= 2 && twips < 0) Raise(Err::InvalidPropertyValue);
  const int pixels = TwipsToPixelsRounded(twips, DpiOf(w));
  // Stored before the widget moves, so that a resize handler running inside setGeometry already
  // reads the new value. It is kept on the form itself even when the sub-window frame is what
  // moves, because Geometry looks for it there.
  w->setProperty(kTwipsProperty[edge], twips);
  QWidget* placed = Placed(w, id.IsForm());
  QRect g = placed->geometry();
  switch (edge) {
    case 0: g.moveLeft(pixels); break;
    case 1: g.moveTop(pixels); break;
    case 2: g.setWidth(pixels); break;
    default: g.setHeight(pixels); break;
  }
  placed->setGeometry(g);
}

// Sets the four edges with a single setGeometry, so the control is laid out once. It writes the
// same properties as SetGeometry, so Left to Height read back exactly what was passed. Negative
// sizes become 0 here, where SetGeometry raises an error.
void PlaceTwips(QWidget* control, double left, double top, double width, double height) {
  const double dpi = DpiOf(control);
  const double twips[4] = {left, top, std::max(0.0, width), std::max(0.0, height)};
  for (int edge = 0; edge < 4; ++edge) control->setProperty(kTwipsProperty[edge], twips[edge]);
  control->setGeometry(TwipsToPixelsRounded(left, dpi), TwipsToPixelsRounded(top, dpi), TwipsToPixelsRounded(twips[2], dpi),
                       TwipsToPixelsRounded(twips[3], dpi));
}

double QtFormAccess::Left(const ControlId& id) const { return Geometry(id, 0); }
double QtFormAccess::Top(const ControlId& id) const { return Geometry(id, 1); }
double QtFormAccess::Width(const ControlId& id) const { return Geometry(id, 2); }
double QtFormAccess::Height(const ControlId& id) const { return Geometry(id, 3); }
void QtFormAccess::SetLeft(const ControlId& id, double twips) { SetGeometry(id, 0, twips); }
void QtFormAccess::SetTop(const ControlId& id, double twips) { SetGeometry(id, 1, twips); }
void QtFormAccess::SetWidth(const ControlId& id, double twips) { SetGeometry(id, 2, twips); }
void QtFormAccess::SetHeight(const ControlId& id, double twips) { SetGeometry(id, 3, twips); }
// Measures the form itself, so for a form in a sub-window the frame that Width counts is not
// included.
double QtFormAccess::ScaleWidth() const { return PixelsToTwips(Window()->width(), DpiOf(Window())); }
double QtFormAccess::ScaleHeight() const { return PixelsToTwips(Window()->height(), DpiOf(Window())); }

void QtFormAccess::BringToFront(const ControlId& id) { GeometryWidget(id)->raise(); }

int QtFormAccess::Alignment(const ControlId& id) const {
  auto* label = qobject_cast<QLabel*>(GeometryWidget(id));
  // Alignment is kept for labels only: other widgets read as left, and SetAlignment leaves them
  // unchanged.
  if (label == nullptr) return kAlignLeft;
  const Qt::Alignment a = label->alignment();
  if (a & Qt::AlignRight) return kAlignRight;
  if (a & Qt::AlignHCenter) return kAlignCenter;
  return kAlignLeft;
}

void QtFormAccess::SetAlignment(const ControlId& id, int alignment) {
  if (auto* label = qobject_cast<QLabel*>(GeometryWidget(id))) {
    // A value that is neither right nor centre is taken as left.
    const Qt::Alignment h = alignment == kAlignRight ? Qt::AlignRight : alignment == kAlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    // The vertical part is set to centred each time, replacing what the label had before.
    label->setAlignment(h | Qt::AlignVCenter);
  }
}

std::int32_t QtFormAccess::ForeColor(const ControlId& id) const {
  QWidget* w = GeometryWidget(id);
  return ToLong(w->palette().color(w->foregroundRole()));
}

void QtFormAccess::SetForeColor(const ControlId& id, std::int32_t color) {
  QWidget* w = GeometryWidget(id);
  QPalette palette = w->palette();
  palette.setColor(w->foregroundRole(), FromLong(color, w));
  // Some widgets draw their caption with ButtonText and not with their foreground role, so both
  // entries get the colour. ForeColor reads the foreground role.
  palette.setColor(QPalette::ButtonText, FromLong(color, w));
  w->setPalette(palette);
}

// A shape's or picture's fill is its background here.
std::int32_t QtFormAccess::FillColor(const ControlId& id) const {
  QWidget* w = GeometryWidget(id);
  return ToLong(w->palette().color(QPalette::Window));
}

void QtFormAccess::SetFillColor(const ControlId& id, std::int32_t color) {
  QWidget* w = GeometryWidget(id);
  QPalette palette = w->palette();
  // Uses the Window entry whatever the widget's own background role is, as FillColor does; on a
  // widget with another role it differs from BackColor.
  palette.setColor(QPalette::Window, FromLong(color, w));
  w->setPalette(palette);
  w->setAutoFillBackground(true);
}

int QtFormAccess::BackStyle(const ControlId& id) const {
  // This is the same flag that SetFillColor turns on, and SetBackColor too except on text entries,
  // so giving a control a colour also makes it opaque.
  return GeometryWidget(id)->autoFillBackground() ? kBackOpaque : kBackTransparent;
}

void QtFormAccess::SetBackStyle(const ControlId& id, int style) { GeometryWidget(id)->setAutoFillBackground(style == kBackOpaque); }

bool QtFormAccess::FontBold(const ControlId& id) const {
  // Bold is checked under FontSize: a kind that has the one has the other.
  QObject* o = Require(id, ControlProperty::FontSize);
  if (!o->isWidgetType()) RaiseNoProperty(id, "FontBold");
  return static_cast<QWidget*>(o)->font().bold();
}

void QtFormAccess::SetFontBold(const ControlId& id, bool bold) {
  QObject* o = Require(id, ControlProperty::FontSize);
  if (!o->isWidgetType()) RaiseNoProperty(id, "FontBold");
  auto* w = static_cast<QWidget*>(o);
  QFont font = w->font();
  font.setBold(bold);
  w->setFont(font);
}

double QtFormAccess::Min(const ControlId& id) const {
  auto* slider = qobject_cast<QAbstractSlider*>(Require(id, ControlProperty::Range));
  if (slider == nullptr) RaiseNoProperty(id, "Min");
  return slider->minimum();
}

double QtFormAccess::Max(const ControlId& id) const {
  auto* slider = qobject_cast<QAbstractSlider*>(Require(id, ControlProperty::Range));
  if (slider == nullptr) RaiseNoProperty(id, "Max");
  return slider->maximum();
}

void QtFormAccess::SetMin(const ControlId& id, double value) {
  auto* slider = qobject_cast<QAbstractSlider*>(Require(id, ControlProperty::Range));
  if (slider == nullptr) RaiseNoProperty(id, "Min");
  // Qt keeps the range in order: a minimum above the maximum lifts the maximum with it. The
  // slider's value is then pulled into the range, which can fire its change signal.
  slider->setMinimum(ToWhole(value));
}

void QtFormAccess::SetMax(const ControlId& id, double value) {
  auto* slider = qobject_cast<QAbstractSlider*>(Require(id, ControlProperty::Range));
  if (slider == nullptr) RaiseNoProperty(id, "Max");
  // A maximum below the minimum takes the minimum down with it, and the value is pulled in as
  // well.
  slider->setMaximum(ToWhole(value));
}

int QtFormAccess::WindowState() const {
  QWidget* w = Window();
  // A form in a sub-window is minimised and maximised by its frame, so the state is read from
  // there, as SetWindowState sets it there.
  QWidget* framed = qobject_cast<QMdiSubWindow*>(w->parentWidget()) != nullptr ? w->parentWidget() : w;
  // Tested first because a minimised window can carry the maximised flag as well, which it returns
  // to when restored.
  if (framed->isMinimized()) return 1;
  if (framed->isMaximized()) return 2;
  return 0;
}

void QtFormAccess::SetWindowState(int state) {
  if (state < 0 || state > 2) Raise(Err::InvalidPropertyValue);
  QWidget* w = Window();
  QWidget* framed = qobject_cast<QMdiSubWindow*>(w->parentWidget()) != nullptr ? w->parentWidget() : w;
  // Replaces the whole set of state flags, so going from 2 to 1 does not keep the maximised flag.
  framed->setWindowState(state == 1 ? Qt::WindowMinimized : state == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

// --- Lists ---
// Editing a list (AddItem, RemoveItem, Clear) fires no change handler, as with the classic list
// controls; choosing an item (ListIndex, Text) does.

namespace {

// Exactly one of the two pointers is set once AsList has returned; Count and the list methods rely
// on that and test only combo.
struct ListControl {
  QComboBox* combo = nullptr;
  QListWidget* list = nullptr;
  int Count() const { return combo != nullptr ? combo->count() : list->count(); }
};

ListControl AsList(QObject* o, const ControlId& id) {
  ListControl l{qobject_cast<QComboBox*>(o), qobject_cast<QListWidget*>(o)};
  if (l.combo == nullptr && l.list == nullptr) RaiseNoProperty(id, "List");
  return l;
}

// The caller picks the error number: 381 where an entry is addressed, 5 when RemoveItem is given a
// wrong position.
void CheckItem(const ListControl& l, int item, int error) {
  if (item < 0 || item >= l.Count()) throw RuntimeError(error, error == 381 ? "Invalid property array index" : ErrorText(error), "FormAccess");
}

}  // namespace

int QtFormAccess::ListCount(const ControlId& id) const { return AsList(Require(id, ControlProperty::List), id).Count(); }

std::string QtFormAccess::List(const ControlId& id, int item) const {
  const ListControl l = AsList(Require(id, ControlProperty::List), id);
  // Reading past the end gives an empty text, while SetList raises 381 for the same position.
  if (item < 0 || item >= l.Count()) return {};
  return S(l.combo != nullptr ? l.combo->itemText(item) : l.list->item(item)->text());
}

void QtFormAccess::SetList(const ControlId& id, int item, const std::string& text) {
  const ListControl l = AsList(Require(id, ControlProperty::List), id);
  CheckItem(l, item, 381);
  if (l.combo != nullptr) {
    l.combo->setItemText(item, Q(text));
  } else {
    l.list->item(item)->setText(Q(text));
  }
}

void QtFormAccess::AddItem(const ControlId& id, const std::string& text, int item) {
  const ListControl l = AsList(Require(id, ControlProperty::List), id);
  const int count = l.Count();
  // No position means the end. A list of three items accepts 0 to 3, where 3 appends as well.
  if (item == kNoIndex) item = count;
  if (item < 0 || item > count) throw RuntimeError(5, "FormAccess");
  if (l.combo != nullptr) {
    const QSignalBlocker blocker(l.combo);
    // A combo box selects its first item by itself; the list controls leave nothing selected.
    const int current = l.combo->currentIndex();
    // Saved because the insertion can replace it: with "abc" typed into an empty box, Qt selects
    // the new item and shows its text, the reset to -1 empties the field, and "abc" is then put
    // back.
    const QString editText = l.combo->currentText();
    l.combo->insertItem(item, Q(text));
    if (current < 0) {
      l.combo->setCurrentIndex(-1);
      if (l.combo->isEditable()) l.combo->setEditText(editText);
    }
  } else {
    const QSignalBlocker blocker(l.list);
    l.list->insertItem(item, Q(text));
  }
}

void QtFormAccess::RemoveItem(const ControlId& id, int item) {
  const ListControl l = AsList(Require(id, ControlProperty::List), id);
  CheckItem(l, item, 5);
  if (l.combo != nullptr) {
    const QSignalBlocker blocker(l.combo);
    // Noted before the removal, since Qt then makes a neighbouring item current. Removing the
    // chosen item has to leave nothing chosen.
    const bool wasCurrent = l.combo->currentIndex() == item;
    l.combo->removeItem(item);
    if (wasCurrent) l.combo->setCurrentIndex(-1);
  } else {
    const QSignalBlocker blocker(l.list);
    const bool wasCurrent = l.list->currentRow() == item;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete l.list->takeItem(item);
    if (wasCurrent) {
      l.list->setCurrentRow(-1);
      l.list->clearSelection();
    }
  }
}

void QtFormAccess::Clear(const ControlId& id) {
  const ListControl l = AsList(Require(id, ControlProperty::List), id);
  if (l.combo != nullptr) {
    const QSignalBlocker blocker(l.combo);
    l.combo->clear();
    if (l.combo->isEditable()) l.combo->clearEditText();
  } else {
    const QSignalBlocker blocker(l.list);
    l.list->clear();
  }
}

int QtFormAccess::ListIndex(const ControlId& id) const {
  const ListControl l = AsList(Require(id, ControlProperty::List), id);
  return l.combo != nullptr ? l.combo->currentIndex() : l.list->currentRow();
}

void QtFormAccess::SetListIndex(const ControlId& id, int item) {
  const ListControl l = AsList(Require(id, ControlProperty::List), id);
  // -1 is accepted and means that nothing is chosen.
  if (item < -1 || item >= l.Count()) throw RuntimeError(380, "FormAccess");
  if (l.combo != nullptr) return l.combo->setCurrentIndex(item);
  l.list->setCurrentRow(item);
  // The current row and the highlighted selection are separate in Qt, so the highlight is cleared
  // too.
  if (item < 0) l.list->clearSelection();
}

std::int32_t QtFormAccess::ItemData(const ControlId& id, int item) const {
  const ListControl l = AsList(Require(id, ControlProperty::List), id);
  CheckItem(l, item, 381);
  const QVariant data = l.combo != nullptr ? l.combo->itemData(item, Qt::UserRole) : l.list->item(item)->data(Qt::UserRole);
  // An item without a number has an invalid value, which reads as 0.
  return data.toInt();
}

void QtFormAccess::SetItemData(const ControlId& id, int item, std::int32_t value) {
  const ListControl l = AsList(Require(id, ControlProperty::List), id);
  CheckItem(l, item, 381);
  if (l.combo != nullptr) {
    l.combo->setItemData(item, value, Qt::UserRole);
  } else {
    l.list->item(item)->setData(Qt::UserRole, value);
  }
}

// --- QtFormsCollection ---

QtFormsCollection::QtFormsCollection() = default;

std::vector<std::string> QtFormsCollection::Names() const {
  std::vector<std::string> names;
  for (QWidget* w : WindowRegistry::Instance().Windows()) names.push_back(S(w->objectName()));
  return names;
}

// Gives null for a name that is not registered. The access object stays owned by the collection
// and ends with its window, so callers should not hold on to it.
FormAccess* QtFormsCollection::Find(std::string_view name) {
  QWidget* window = WindowRegistry::Instance().Find(Q(name));
  return window != nullptr ? &AccessFor(window) : nullptr;
}

// Creates the access object on first use and returns the same one afterwards; being held by
// unique_ptr, it keeps its address while the map changes.
QtFormAccess& QtFormsCollection::AccessFor(QWidget* window) {
  auto it = access_.find(window);
  if (it == access_.end()) {
    it = access_.emplace(window, std::make_unique<QtFormAccess>(window)).first;
    // The entry goes with its window; otherwise a new window at the same address would get the old
    // access object, whose window is gone. The pointer serves only as a key here, as the widget is
    // already being destroyed. With guard_ as context the connection ends when guard_ does, so the
    // handler does not outlive the collection.
    QObject::connect(window, &QObject::destroyed, &guard_, [this, window] { access_.erase(window); });
  }
  return *it->second;
}

}  // namespace qn7::gui
