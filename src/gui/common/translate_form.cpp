/*
 * Puts the texts of windows and controls into the program's language, in two ways. The first
 * presents toolkit controls as a form to the translation functions of the outer namespace, with
 * tabs, toolbar buttons and tree columns as numbered items; a window translated this way keeps a
 * mark of the texts used, so a later check can tell whether they are still current. The second
 * needs no form: it searches pairs of Swedish and English texts for the caption now shown and
 * replaces it in place.
 */
#include "gui/common/translate_form.h"

#include <array>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidget>

#include "runtime/runtime_error.h"
#include "settings/formatting.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_translations.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/language_texts_stamp.h"

namespace qn7::gui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

[[noreturn]] void RaiseNoItems(const ControlId& id) {
  throw RuntimeError(438, "Object doesn't support this property or method (" + DescribeControl(id) + " has no items)",
                     "FormAccess");
}

[[noreturn]] void RaiseNoItem(const ControlId& id, int item) {
  throw RuntimeError(35600, "Index out of bounds (" + DescribeControl(id) + " item " + std::to_string(item) + ")",
                     "FormAccess");
}

// The buttons of a toolbar: its actions other than separators.
QList<QAction*> ToolbarButtons(const QToolBar* bar) {
  // Item numbers count along this list, not along the toolbar's actions: with Open, a separator
  // and Save, Save is item 1. The list is built anew at each call, so it follows changes to the
  // toolbar.
  QList<QAction*> buttons;
  for (QAction* action : bar->actions())
    if (!action->isSeparator()) buttons.append(action);
  return buttons;
}

// The kind of control decides which pointer is set. The users test tabs, then toolbar, and take
// the tree view without a test, so an object with all three null must not get past ItemsOf.
struct Items {
  QTabBar* tabs = nullptr;
  QToolBar* toolbar = nullptr;
  QTreeWidget* view = nullptr;

  int Count() const {
    if (tabs != nullptr) return tabs->count();
    if (toolbar != nullptr) return static_cast<int>(ToolbarButtons(toolbar).size());
    return view->columnCount();
  }
};

// Finds the control and settles its kind, raising an error when it is missing or has no items.
// ItemCount gives no item, and the default -1 then leaves out the range check.
Items ItemsOf(const QtFormAccess& form, const ControlId& id, int item = -1) {
  QObject* o = form.FindControl(id);
  if (o == nullptr) RaiseControlNotFound(id);
  Items items{qobject_cast<QTabBar*>(o), qobject_cast<QToolBar*>(o), qobject_cast<QTreeWidget*>(o)};
  // A tab control's captions are those of its tab bar.
  if (auto* tabControl = qobject_cast<QTabWidget*>(o)) items.tabs = tabControl->tabBar();
  if (items.tabs == nullptr && items.toolbar == nullptr && items.view == nullptr) RaiseNoItems(id);
  if (item != -1 && (item < 0 || item >= items.Count())) RaiseNoItem(id, item);
  return items;
}

void SetCaptionOf(QObject* o, const QString& caption) {
  if (auto* l = qobject_cast<QLabel*>(o)) return l->setText(caption);
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->setText(caption);
  if (auto* g = qobject_cast<QGroupBox*>(o)) return g->setTitle(caption);
  if (auto* a = qobject_cast<QAction*>(o)) return a->setText(caption);
  if (auto* m = qobject_cast<QMenu*>(o)) return m->setTitle(caption);
  // A widget inside a window has no title to show, so it ends in the error below, as does an
  // object of any other kind.
  if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && w->isWindow()) return w->setWindowTitle(caption);
  throw RuntimeError(438, "Object doesn't support this property or method (Caption)", "FormAccess");
}

}  // namespace

int QtTranslatableForm::ItemCount(const ControlId& control) const { return ItemsOf(*this, control).Count(); }

std::string QtTranslatableForm::ItemCaption(const ControlId& control, int item) const {
  const Items items = ItemsOf(*this, control, item);
  if (items.tabs != nullptr) return S(items.tabs->tabText(item));
  if (items.toolbar != nullptr) return S(ToolbarButtons(items.toolbar).at(item)->text());
  return S(items.view->headerItem()->text(item));
}

void QtTranslatableForm::SetItemCaption(const ControlId& control, int item, const std::string& caption) {
  const Items items = ItemsOf(*this, control, item);
  if (items.tabs != nullptr) return items.tabs->setTabText(item, Q(caption));
  if (items.toolbar != nullptr) return ToolbarButtons(items.toolbar).at(item)->setText(Q(caption));
  items.view->headerItem()->setText(item, Q(caption));
}

// The tag lies in a different place for each kind: the tab's data, the action's dynamic property
// "Tag", or the header column's user role. Code that sets tags must use the same places. An item
// without a tag gives an empty string.
std::string QtTranslatableForm::ItemTag(const ControlId& control, int item) const {
  const Items items = ItemsOf(*this, control, item);
  if (items.tabs != nullptr) return S(items.tabs->tabData(item).toString());
  if (items.toolbar != nullptr) return S(ToolbarButtons(items.toolbar).at(item)->property("Tag").toString());
  return S(items.view->headerItem()->data(item, Qt::UserRole).toString());
}

std::string QtTranslatableForm::ItemToolTip(const ControlId& control, int item) const {
  const Items items = ItemsOf(*this, control, item);
  if (items.tabs != nullptr) return S(items.tabs->tabToolTip(item));
  // Qt derives this from the action's text when no tooltip was set, so it can be filled although
  // nobody gave one.
  if (items.toolbar != nullptr) return S(ToolbarButtons(items.toolbar).at(item)->toolTip());
  return S(items.view->headerItem()->toolTip(item));
}

void QtTranslatableForm::SetItemToolTip(const ControlId& control, int item, const std::string& tip) {
  const Items items = ItemsOf(*this, control, item);
  if (items.tabs != nullptr) return items.tabs->setTabToolTip(item, Q(tip));
  if (items.toolbar != nullptr) return ToolbarButtons(items.toolbar).at(item)->setToolTip(Q(tip));
  items.view->headerItem()->setToolTip(item, Q(tip));
}

namespace {

// The texts a window was last translated in: the language's stamp, and whether text numbers
// were shown in place of the texts.
constexpr char kTranslatedIn[] = "qn7TranslatedIn";

// Doubling the stamp frees the lowest bit for the text number switch: stamp 7 gives 14 with texts
// and 15 with numbers. A change of either makes the mark on a window out of date.
qulonglong CurrentTexts() { return LanguageTextsStamp() * 2 + (ShowTextNumbers() != 0 ? 1 : 0); }

}  // namespace

void TranslateForm(QWidget* window, std::string_view language) {
  if (window == nullptr) return;
  // The toolkit's own texts (context menus, standard dialogs) follow the program's language.
  ApplyDialogLanguage();
  QtTranslatableForm form(window);
  // The qualified name picks the function of the outer namespace that works on a form, not this
  // one.
  qn7::TranslateForm(form, language);
  // Marked last, so that a window whose translation raised an error does not count as translated.
  window->setProperty(kTranslatedIn, CurrentTexts());
}

bool TranslatedInCurrentTexts(const QWidget* window) {
  const QVariant in = window->property(kTranslatedIn);
  // A window without the mark must be told apart from one marked 0, since a missing property also
  // converts to 0. The window must not be null here.
  return in.isValid() && in.toULongLong() == CurrentTexts();
}

// Leaves the window's mark alone, so translating the tooltips does not make its captions count as
// current.
void TranslateToolTips(QWidget* window) {
  if (window == nullptr) return;
  QtFormAccess form(window);
  qn7::TranslateToolTips(form);
}

void SetCaptionByLanguage(QObject* control, const std::string& swedish, const std::string& english) {
  // A missing control is an error here, while the functions that take a whole window pass over
  // null.
  if (control == nullptr) throw RuntimeError(91, "FormAccess");
  SetCaptionOf(control, Q(CaptionByLanguage(swedish, english)));
}

QString TextByLanguage(const char* swedish, const char* english) { return Q(CaptionByLanguage(swedish, english)); }

namespace {

// The other language's text of `text` in `pairs` (the English of a Swedish text, or the Swedish
// of an English one when `toSwedish`), an "&" in the text ignored and put before the other
// text's first letter; the text itself when the pairs hold no such text.
QString OtherOf(const QString& text, std::span<const CaptionPair> pairs, bool toSwedish = false) {
  QString plain = text;
  // In Qt "&&" stands for a visible ampersand, so a text containing it is compared as it is and
  // gets no mnemonic.
  const bool mnemonic = plain.contains(QLatin1Char('&')) && !plain.contains(QLatin1String("&&"));
  if (mnemonic) plain.remove(QLatin1Char('&'));
  for (const CaptionPair& p : pairs) {
    // The first pair that fits decides, so a source text listed twice with different translations
    // gives the earlier one.
    if (plain != QString::fromUtf8(toSwedish ? p.english : p.swedish)) continue;
    const QString other = QString::fromUtf8(toSwedish ? p.swedish : p.english);
    // The mnemonic moves to the front, wherever it stood: "Sp&ara" with the pair Spara and Save
    // gives "&Save". An "&" already in the pair's text is kept instead.
    return mnemonic && !other.contains(QLatin1Char('&')) ? QLatin1Char('&') + other : other;
  }
  return text;
}

// Follows submenus to any depth. A nested menu may also be reached by the child search in
// ShowCaptionsOf, so a text can be looked up again after its replacement. That changes nothing as
// long as the new text is not itself the source text of another pair.
void OtherActions(const QList<QAction*>& actions, std::span<const CaptionPair> pairs, bool toSwedish) {
  for (QAction* a : actions) {
    a->setText(OtherOf(a->text(), pairs, toSwedish));
    if (QMenu* menu = a->menu()) {
      menu->setTitle(OtherOf(menu->title(), pairs, toSwedish));
      OtherActions(menu->actions(), pairs, toSwedish);
    }
  }
}

void ShowCaptionsOf(QWidget* window, std::span<const CaptionPair> pairs, bool toSwedish) {
  const auto other = [&](const QString& text) { return OtherOf(text, pairs, toSwedish); };
  window->setWindowTitle(other(window->windowTitle()));
  OtherActions(window->actions(), pairs, toSwedish);
  for (QMenu* menu : window->findChildren<QMenu*>()) {
    menu->setTitle(other(menu->title()));
    OtherActions(menu->actions(), pairs, toSwedish);
  }
  // A menu bar's own commands are actions of the bar, not of a menu.
  for (QMenuBar* bar : window->findChildren<QMenuBar*>())
    for (QAction* a : bar->actions())
      if (a->menu() == nullptr) a->setText(other(a->text()));
  // The first kind that fits decides. Edit fields and other kinds not named here keep their text,
  // which is content rather than caption.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(other(label->text()));
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(other(button->text()));
    else if (auto* box = qobject_cast<QGroupBox*>(w)) box->setTitle(other(box->title()));
    else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) tabs->setTabText(i, other(tabs->tabText(i)));
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
      // Changed in place rather than refilled, so the selected index and the items' own data stay.
      for (int i = 0; i < list->count(); ++i) list->setItemText(i, other(list->itemText(i)));
    } else if (auto* items = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < items->count(); ++i) items->item(i)->setText(other(items->item(i)->text()));
    }
  }
}

}  // namespace

void ShowCaptionsInEnglish(QWidget* window, std::span<const CaptionPair> pairs) {
  // Meant for windows whose captions are written in Swedish, which need no change unless the
  // language is English.
  if (window == nullptr || !IsEnglishLanguage()) return;
  ShowCaptionsOf(window, pairs, false);
}

void ShowCaptionsInSwedish(QWidget* window, std::span<const CaptionPair> pairs) {
  // The mirror case, for windows whose captions are written in English.
  if (window == nullptr || IsEnglishLanguage()) return;
  ShowCaptionsOf(window, pairs, true);
}

std::span<const CaptionPair> MonthCaptionPairs() {
  // Built at the first call and kept until the program ends, so the returned span stays valid.
  // Both languages are held, so a change of language needs no rebuilding.
  static const std::array<CaptionPair, 14> kMonths = [] {
    std::array<CaptionPair, 14> pairs{};
    // Month m goes to index m - 1: January to 0, December to 11. The two places after them take
    // the name for month 0 and the year's caption.
    for (Integer m = 1; m <= 12; ++m)
      pairs[static_cast<std::size_t>(m - 1)] = {MonthNameIn(m, false), MonthNameIn(m, true)};
    pairs[12] = {MonthNameIn(0, false), MonthNameIn(0, true)};
    pairs[13] = {"Årsdata", "Year data"};
    return pairs;
  }();
  return kMonths;
}

// The Swedish text is itself the key, so in English a text without a pair is shown in Swedish.
QString CaptionFromPairs(const char* swedish, std::span<const CaptionPair> pairs) {
  const QString text = QString::fromUtf8(swedish);
  return IsEnglishLanguage() ? OtherOf(text, pairs) : text;
}

}  // namespace qn7::gui
