/*
 * Keeps a single process-wide table from item name to command. Registering, looking up, running
 * and clearing all work on the same function-local map, which is built on first use.
 */
#include "app/menu_commands.h"

#include <map>

namespace qn7 {

namespace {
// std::less<> lets find take a string_view without building a std::string first.
std::map<std::string, MenuCommand, std::less<>>& Commands() {
  static std::map<std::string, MenuCommand, std::less<>> commands;
  return commands;
}
}  // namespace

void RegisterMenuCommand(std::string_view itemName, MenuCommand command) {
  auto& commands = Commands();
  if (!command) {
    if (auto it = commands.find(itemName); it != commands.end()) commands.erase(it);
    return;
  }
  commands.insert_or_assign(std::string(itemName), std::move(command));
}

// The pointer leads into the map, so erasing that entry or clearing the table leaves it dangling.
const MenuCommand* FindMenuCommand(std::string_view itemName) {
  const auto& commands = Commands();
  auto it = commands.find(itemName);
  return it == commands.end() ? nullptr : &it->second;
}

bool RunMenuCommand(std::string_view itemName) {
  const MenuCommand* command = FindMenuCommand(itemName);
  if (!command) return false;
  // A command may register or remove commands while it runs: run a copy.
  MenuCommand run = *command;
  run();
  return true;
}

void ForgetMenuCommands() { Commands().clear(); }

}  // namespace qn7
