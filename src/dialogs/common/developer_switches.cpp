#include "dialogs/common/developer_switches.h"

#include <array>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "settings/number_input.h"

namespace qn7 {

namespace developer_parts {

struct DeveloperCommand {
  const char* text;
  void (*effect)();
  const char* answer;
};

const std::array<DeveloperCommand, 7>& Commands() {
  static const std::array<DeveloperCommand, 7> commands = {{
      {"DEBUG", [] { appState().DebugFlag = true; }, "DebugFlag is set"},
      {"NO DEBUG", [] { appState().DebugFlag = false; }, "DebugFlag is unset"},
      {"SHOW PRIMHEAT DURATION", [] { runTables().Pl_ShowPrimHeatTemp = 1; }, "ShowPrimHeatTemp is set to DURATION"},
      {"SHOW PRIMHEAT OUTDOOR TEMP", [] { runTables().Pl_ShowPrimHeatTemp = 2; },
       "ShowPrimHeatTemp is set to OUTDOOR TEMP"},
      {"DONT SHOW PRIMHEAT", [] { runTables().Pl_ShowPrimHeatTemp = 0; }, "ShowPrimHeatTemp is unset"},
      {"NUMERICAL PRESENTATION", [] { popt().NumericalPresentation = 1; }, "popt.NumericalPresentation = 1"},
      {"NORMAL PRESENTATION", [] { popt().NumericalPresentation = 0; }, "popt.NumericalPresentation = 0"},
  }};
  return commands;
}
constexpr int kHelpCommands = 5;

constexpr int kDebugFlagBoxes = 5;

// The two cells of a shading table the window edits: elements 1 and 7, facade 0 in seasons 0, 1.
Single& ShadeCell(FixedArray2<Single, -1, 4, 0, 1>& table, int element) { return table.at(0, element == 1 ? 0 : 1); }

struct ShadeBox {
  const char* name;
  int index;
  FixedArray2<Single, -1, 4, 0, 1> BvInput::*table;
  int element;
};
constexpr std::array<ShadeBox, 6> kShadeBoxes = {{
    {"shon", 0, &BvInput::Bv_ShadeOnTemp, 1},
    {"shon", 1, &BvInput::Bv_ShadeOnTemp, 7},
    {"sueff", 0, &BvInput::Bv_ShadeFaktorDir, 1},
    {"sueff", 1, &BvInput::Bv_ShadeFaktorDir, 7},
    {"sueff", 2, &BvInput::Bv_ShadeFaktorDiff, 1},
    {"sueff", 3, &BvInput::Bv_ShadeFaktorDiff, 7},
}};

}  // namespace developer_parts

std::string RunDeveloperCommand(std::string_view text) {
  for (const auto& command : developer_parts::Commands()) {
    if (text == command.text) {
      command.effect();
      return command.answer;
    }
  }
  return "Do not understand";
}

std::vector<std::string> DeveloperCommandHelp() {
  std::vector<std::string> help;
  for (int i = 0; i < developer_parts::kHelpCommands; ++i)
    help.emplace_back(developer_parts::Commands()[static_cast<std::size_t>(i)].text);
  return help;
}

void debugg_Form_Load(FormAccess& form) {
  const AppState& state = appState();
  for (int i = 0; i < developer_parts::kDebugFlagBoxes; ++i)
    form.SetValue(ControlId("debug_flagg", i), state.DebugFlags.at(i) != 0 ? 1 : 0);
  BvInput& bv = Bv();
  for (const auto& box : developer_parts::kShadeBoxes)
    form.SetText(ControlId(box.name, box.index), Str(developer_parts::ShadeCell(bv.*box.table, box.element)));
}

void debugg_ok_Click(FormAccess& form) {
  AppState& state = appState();
  for (int i = 0; i < developer_parts::kDebugFlagBoxes; ++i)
    state.DebugFlags.at(i) = form.Value(ControlId("debug_flagg", i)) != 0 ? 1 : 0;
  BvInput& bv = Bv();
  bool changed = false;
  for (const auto& box : developer_parts::kShadeBoxes) {
    Single& cell = developer_parts::ShadeCell(bv.*box.table, box.element);
    const auto typed = static_cast<Single>(TextToDouble(form.Text(ControlId(box.name, box.index))));
    if (typed != cell) {
      cell = typed;
      changed = true;
    }
  }
  if (changed) MarkProjectChanged();
}

}  // namespace qn7
