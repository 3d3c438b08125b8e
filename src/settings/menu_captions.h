#pragma once
// The main window's menu captions in the chosen language. The window keeps the design caption of
// every menu item when it loads and puts them back before each re-captioning; numeric captions
// then become language texts, and a fixed set of items gets an English caption when the language
// is English and its Swedish one otherwise.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

struct MenuDefaultText {
  Integer number;
  std::string_view swedish;
};

struct MenuLanguageCaption {
  std::string_view item;
  std::string_view swedish;
  std::string_view english;
};

// The Swedish texts that fill numbers the language file leaves as placeholders, in the order
// they are registered.
std::span<const MenuDefaultText> MenuDefaultTexts();
// The items captioned by language, in the order they are set.
std::span<const MenuLanguageCaption> MenuLanguageCaptions();

// Stores the text under the number only while the number holds its placeholder "<n>".
void SetString(Integer number, const std::string& text);
// SetString for every default text.
void SetMenuDefaultTexts();

// The design captions of the window's menu items, in the order of its controls; error 9 past
// 1000 items.
std::vector<std::string> KeepMenuCaptions(const FormAccess& window);
// Gives the n-th menu item the n-th kept caption.
void RestoreMenuCaptions(FormAccess& window, const std::vector<std::string>& captions);
// The items whose captions come from numbered texts outside the translation.
void SetNumberedMenuCaptions(FormAccess& window);
// Every item of the caption table in English when the language is English, else in Swedish.
// Items the window lacks are left out.
void EnglishIt(FormAccess& window);

}  // namespace qn7
