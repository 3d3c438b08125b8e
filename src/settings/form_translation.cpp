#include "settings/form_translation.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

bool OneOf(std::string_view kind, std::initializer_list<std::string_view> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::string LanguageText(Integer n) { return popt().Language().Strings(n); }

// Runs one step of a translation; a step that fails is skipped and the walk goes on.
template <class Step>
void Try(Step&& step) {
  try {
    std::forward<Step>(step)();
  } catch (const std::exception&) {
    // The control lacks the property, the number is out of range or there is no language yet.
  }
}

// Kinds whose caption is also shown as their tool tip.
bool ShowsCaptionAsToolTip(std::string_view kind) {
  return OneOf(kind, {"CommandButton", "Label", "CheckBox", "OptionButton", "Frame"});
}

// Kinds that hold no text to translate.
bool HoldsNoText(std::string_view kind) {
  return OneOf(kind, {"SSTab", "PictureBox", "CommonDialog", "Timer", "Line", "Shape", "HScrollBar", "VScrollBar"});
}

void TranslateItems(const ControlId& id, std::string_view kind, ControlItemsAccess& items) {
  int count = 0;
  Try([&] { count = items.ItemCount(id); });
  for (int i = 0; i < count; ++i) {
    if (kind == "TabStrip") {
      Try([&] {
        if (const auto n = TextNumberOf(items.ItemTag(id, i))) items.SetItemCaption(id, i, LanguageText(*n));
      });
      Try([&] {
        if (const auto m = TextNumberOf(items.ItemToolTip(id, i))) items.SetItemToolTip(id, i, LanguageText(*m));
      });
    } else if (kind == "Toolbar") {
      Try([&] {
        if (const auto n = TextNumberOf(items.ItemTag(id, i))) items.SetItemToolTip(id, i, LanguageText(*n));
      });
    } else {  // ListView: the column headers
      Try([&] {
        if (const auto n = TextNumberOf(items.ItemTag(id, i))) items.SetItemCaption(id, i, LanguageText(*n));
      });
    }
  }
}

void TranslateControl(FormAccess& window, ControlItemsAccess* items, const ControlInfo& control) {
  const ControlId id(control.name, control.index);
  const std::string& kind = control.kind;
  if (kind == "Menu") {
    Try([&] {
      if (const auto n = TextNumberOf(window.Caption(id))) window.SetCaption(id, LanguageText(*n));
    });
  } else if (HoldsNoText(kind)) {
    return;
  } else if (OneOf(kind, {"TabStrip", "Toolbar", "ListView"})) {
    if (items != nullptr) TranslateItems(id, kind, *items);
  } else if (kind == "TextBox") {
    Try([&] {
      if (const auto n = TextNumberOf(window.Tag(id))) window.SetText(id, LanguageText(*n));
    });
  } else {
    Try([&] {
      if (const auto n = TextNumberOf(window.Tag(id))) window.SetCaption(id, LanguageText(*n));
    });
    Try([&] {
      const std::string tip = window.ToolTipText(id);
      if (tip.empty() || tip.find(' ') != std::string::npos) return;
      if (const auto m = TextNumberOf(tip)) window.SetToolTipText(id, LanguageText(*m));
    });
  }
  // Buttons, labels, boxes and frames show their caption as the tool tip, whatever tool tip the
  // translation above gave them; a caption of only number characters gets none.
  if (ShowsCaptionAsToolTip(kind)) {
    Try([&] {
      const std::string caption = window.Caption(id);
      window.SetToolTipText(id, IsNumberText(caption) ? std::string() : Replace(caption, "&", ""));
    });
  }
}

}  // namespace

std::optional<Integer> TextNumberOf(std::string_view text) {
  double value = 0;
  if (!TryParseLocaleNumber(text, value)) return std::nullopt;
  try {
    return CInt(value);
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

bool IsEnglishLanguage() {
  // The loaded name is the language file's name ("english" for english.cod): compared without
  // regard to case so that the English file is recognised however it is spelt.
  return LCase(popt().Language().LanguageName) == "english";
}

void TranslateForm(FormAccess& window, std::string_view /*language*/) {
  auto* items = dynamic_cast<ControlItemsAccess*>(&window);
  Try([&] {
    const ControlId form("");
    if (window.Name() == "Res") {
      if (window.Caption(form) == "-----") window.SetCaption(form, Mid(LanguageText(31), 2));
    } else if (const auto n = TextNumberOf(window.Tag(form))) {
      window.SetCaption(form, LanguageText(*n));
    }
  });
  std::vector<ControlInfo> controls;
  Try([&] { controls = window.Controls(); });
  for (const ControlInfo& control : controls) TranslateControl(window, items, control);
}

void TranslateToolTips(FormAccess& window) {
  std::vector<ControlInfo> controls;
  Try([&] { controls = window.Controls(); });
  for (const ControlInfo& control : controls) {
    const ControlId id(control.name, control.index);
    Try([&] {
      if (const auto n = TextNumberOf(window.ToolTipText(id))) window.SetToolTipText(id, LanguageText(*n));
    });
  }
}

ControlTextSource ControlTextSourceOf(std::string_view kind) {
  if (kind == "TextBox") return ControlTextSource::Text;
  if (OneOf(kind, {"Label", "CommandButton", "Frame", "OptionButton"})) return ControlTextSource::Caption;
  if (OneOf(kind, {"PictureBox", "CommonDialog", "Timer", "Line", "Shape", "HScrollBar", "VScrollBar", "ListBox",
                   "ComboBox"}))
    return ControlTextSource::Nothing;
  return ControlTextSource::NotImplemented;
}

void ReportKindNotImplemented(std::string_view kind) {
  MsgBox("Typename " + std::string(kind) + " is not implemented yet!", vbOKOnly);
}

std::string GetControlText(FormAccess& window, const ControlId& control) {
  const std::string kind = window.Kind(control);
  switch (ControlTextSourceOf(kind)) {
    case ControlTextSource::Text: return window.Text(control);
    case ControlTextSource::Caption: return window.Caption(control);
    case ControlTextSource::Nothing: return {};
    case ControlTextSource::NotImplemented: break;
  }
  ReportKindNotImplemented(kind);
  return {};
}

void SetDefaultText(Integer n, const std::string& swedish, const std::string& english) {
  Language& language = popt().Language();
  const bool useEnglish = IsEnglishLanguage() && english != "False";
  // Only a number the language file lacks shows its placeholder.
  if (language.Strings(n) != "<" + std::to_string(n) + ">") return;
  language.SetStrings(n, useEnglish ? english : swedish);
}

std::string StandardButtonCaption(int answer) {
  // The program's own texts, one per answer code.
  static constexpr std::pair<int, Integer> kButtonTexts[] = {
      {vbOK, 9700}, {vbCancel, 9701}, {vbAbort, 9702}, {vbRetry, 9703}, {vbIgnore, 9704}, {vbYes, 9705}, {vbNo, 9706},
  };
  // Before a language file is read (a question at start) the buttons speak the user's locale, as
  // the question does; in English the toolkit's own captions stand.
  static constexpr std::pair<int, const char*> kSwedishButtons[] = {
      {vbOK, "OK"},          {vbCancel, "Avbryt"}, {vbAbort, "Avbryt"}, {vbRetry, "Försök igen"},
      {vbIgnore, "Ignorera"}, {vbYes, "&Ja"},       {vbNo, "&Nej"},
  };
  for (const auto& [code, number] : kButtonTexts) {
    if (code != answer) continue;
    std::string caption = popt().Language().Strings(number);
    if (caption.empty() && LCase(HostLanguageName()) == "svenska")
      for (const auto& [swedish, text] : kSwedishButtons)
        if (swedish == answer) caption = text;
    return caption;
  }
  return {};
}

std::string ToolkitLanguageCode() {
  const std::string name = LCase(popt().Language().LanguageName);
  if (name == "english") return {};
  if (name == "eesti" || name == "estonian") return "et";
  // The program's texts are Swedish wherever no other language file is loaded.
  return "sv";
}

std::string JoinLanguageTexts(std::span<const Variant> parts) {
  std::string joined;
  for (const Variant& part : parts) joined += part.IsString() ? part.GetString() : LanguageText(CInt(part));
  return joined;
}

std::string JoinLanguageTexts(std::initializer_list<Variant> parts) {
  return JoinLanguageTexts(std::span<const Variant>(parts.begin(), parts.size()));
}

const std::string& CaptionByLanguage(const std::string& swedish, const std::string& english) {
  return IsEnglishLanguage() ? english : swedish;
}

void SetCaptionByLanguage(FormAccess& window, const ControlId& control, const std::string& swedish,
                          const std::string& english) {
  window.SetCaption(control, CaptionByLanguage(swedish, english));
}

bool IsNumberText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::string_view(" 0123456789-+,.").find(c) != std::string_view::npos; });
}

}  // namespace qn7
