#pragma once
// Translating a Qt window into the chosen language (the rules are in settings/form_translation.h).
// The parts of the controls that hold several are reached here: a tab strip's (QTabBar) tabs with
// their tab data as the tag, a toolbar's (QToolBar) buttons with their action's property "Tag",
// and a list view's (QTreeWidget) column headers with their Qt::UserRole data as the tag.
#include <QString>

#include <span>
#include <string>
#include <string_view>

#include "gui/platform/qt_form_access.h"
#include "settings/form_translation.h"

class QObject;
class QWidget;

namespace qn7::gui {

// Form access over a window together with the items of its tab strips, toolbars and list views.
class QtTranslatableForm : public QtFormAccess, public ControlItemsAccess {
 public:
  explicit QtTranslatableForm(QWidget* window) : QtFormAccess(window) {}

  int ItemCount(const ControlId& control) const override;
  std::string ItemCaption(const ControlId& control, int item) const override;
  void SetItemCaption(const ControlId& control, int item, const std::string& caption) override;
  std::string ItemTag(const ControlId& control, int item) const override;
  std::string ItemToolTip(const ControlId& control, int item) const override;
  void SetItemToolTip(const ControlId& control, int item, const std::string& tip) override;
};

// Translates the window in place; never reports an error. The language argument is not read.
void TranslateForm(QWidget* window, std::string_view language = "en");
void TranslateToolTips(QWidget* window);
// Whether the window was last translated in the texts the language holds now (and in the same
// choice of text numbers for texts): a window needs translating again only when they change.
bool TranslatedInCurrentTexts(const QWidget* window);


// Sets the control's caption (a window's title) to the English text when the language is
// English, else to the Swedish text. Error 438 for a control without a caption.
void SetCaptionByLanguage(QObject* control, const std::string& swedish, const std::string& english);

// The English text when the language is English, else the Swedish text (both UTF-8).
QString TextByLanguage(const char* swedish, const char* english);
inline const char* ByLanguage(const char* swedish, const char* english) { return IsEnglishLanguage() ? english : swedish; }

// A window's captions in both languages: its Swedish design texts and their English.
struct CaptionPair {
  const char* swedish;
  const char* english;
};
// In the English program, every caption of the window (its title, menus and their items, labels,
// buttons, frames, tabs, list entries) that is one of the Swedish texts of `pairs` takes its
// English; an accelerator sign "&" is kept where the text had one. Nothing in Swedish.
void ShowCaptionsInEnglish(QWidget* window, std::span<const CaptionPair> pairs);
// The same for a window designed in English: outside the English program every caption that is
// one of the English texts of `pairs` takes its Swedish.
void ShowCaptionsInSwedish(QWidget* window, std::span<const CaptionPair> pairs);
// The text in the language in use: its English when the language is English and `pairs` holds it.
QString CaptionFromPairs(const char* swedish, std::span<const CaptionPair> pairs);
// The months' Swedish names and the year's ("Årsdata", "År") with their English, for the windows
// that list them beside their own pairs.
std::span<const CaptionPair> MonthCaptionPairs();

}  // namespace qn7::gui
