#pragma once
// The main window's menu tree as designed: every item with its object name, parent, design
// caption, shortcut and state at creation, in screen order. The window builds its menus from it;
// nothing here needs the window toolkit.
//
// A design caption is a Swedish text, or a whole number that stands for the language text of
// that number until the window translates it; "-" makes the item a separator line.
#include <span>
#include <string>
#include <string_view>

namespace qn7 {

enum class MenuItemKind { Submenu, Command, Separator };

struct MainMenuItem {
  std::string_view name{};
  int index = -1;               // -1, or the element of a control array (MNUFile_last, MNUBatchMode)
  std::string_view parent{};    // empty: on the menu bar
  std::string_view caption{};   // design caption
  MenuItemKind kind = MenuItemKind::Command;
  std::string_view shortcut{};  // "Ctrl+P", "F9", or empty
  bool visible = true;
  bool enabled = true;
  bool checked = false;
  // A command item that by design does nothing when chosen; it is not greyed for want of a
  // registered command.
  bool inert = false;

  constexpr MainMenuItem Hidden() const {
    MainMenuItem item = *this;
    item.visible = false;
    return item;
  }
  constexpr MainMenuItem Disabled() const {
    MainMenuItem item = *this;
    item.enabled = false;
    return item;
  }
  constexpr MainMenuItem Checked() const {
    MainMenuItem item = *this;
    item.checked = true;
    return item;
  }
  constexpr MainMenuItem Key(std::string_view keys) const {
    MainMenuItem item = *this;
    item.shortcut = keys;
    return item;
  }
  constexpr MainMenuItem Inert() const {
    MainMenuItem item = *this;
    item.inert = true;
    return item;
  }
  constexpr MainMenuItem At(int element) const {
    MainMenuItem item = *this;
    item.index = element;
    return item;
  }
};

// Every item in screen order: a parent comes before its children.
std::span<const MainMenuItem> MainMenuTree();

// The item of that name and index; nullptr when the tree has none.
const MainMenuItem* FindMainMenuItem(std::string_view name, int index = -1);

// The name under which the item's command is registered: the object name, and for an element of
// a control array the name with its index ("MNUFile_last(3)").
std::string MenuCommandName(const MainMenuItem& item);

}  // namespace qn7
