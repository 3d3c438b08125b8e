#pragma once
// The commands behind the main window's menu items, registered by each subsystem under the
// item's object name (MNUFile_new_, MNUCalc, ...). The window runs an item's command when it is
// chosen; an item without a command is shown disabled, with a tool tip saying that it is not
// available yet, so that no item does nothing when chosen.
#include <functional>
#include <string>
#include <string_view>

namespace qn7 {

using MenuCommand = std::function<void()>;

// Registers (or replaces) the command of an item; an empty command removes it.
void RegisterMenuCommand(std::string_view itemName, MenuCommand command);
// The item's command; nullptr when none is registered.
const MenuCommand* FindMenuCommand(std::string_view itemName);
// Runs the item's command; false when none is registered.
bool RunMenuCommand(std::string_view itemName);
// Removes every command, so that a set-up registers on a clean table.
void ForgetMenuCommands();

}  // namespace qn7
