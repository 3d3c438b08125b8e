#pragma once
// The run of a scenario: for every climate and type building, every calculation of the nested count
// rows. Each type-building file is read into a project of its own, given the scenario's climate,
// and each facade-area variant and scenario step runs on a copy of it through the side runner, its
// envelope factor and calculation quality set in the copy's own values. The open project, its
// files, its results and its values stay as they were, so nothing of a scenario acts on a later
// calculation of the program.
//
// Rows that change nothing (age, size, window, U-value, internal-heat, climate-system, indoor and
// primary-heating classes) repeat the same input; the run calculates each distinct input once and
// repeats its result in its calculations' lines.
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/batch/scenario_setup.h"
#include "runtime/types.h"

namespace qn7 {

// Texts of the run's own messages and list lines.
inline constexpr Integer kScenarioNoFileText = 9054;
inline constexpr Integer kScenarioUnreadableText = 9055;
inline constexpr Integer kScenarioRunFailedText = 9056;
inline constexpr Integer kScenarioRefusedText = 9057;
inline constexpr Integer kScenarioVersionText = 9058;
inline constexpr Integer kScenarioClimateText = 9059;
inline constexpr Integer kScenarioLogText = 9076;

inline constexpr const char* kScenarioLogName = "SENARIO_QN7.txt";
inline constexpr long kScenarioOldestVersion = 199801;
inline constexpr long kScenarioNewestVersion = 300000;

// The site of climate number c (1..7 their own, any other the last).
Long ScenarioSite(int c);
// The type-building file b in `folder`: "aca<b>.qn7" below 6, else "aca5.qn7".
std::string ScenarioFilePath(const std::string& folder, int b);

// Calculations per climate and type building (rows 2..11), rounded half to even after each factor,
// and of the whole scenario.
double ScenarioPairCalculations(const std::array<double, kScenarioCountRows>& counts);
double ScenarioCalculations(const std::array<double, kScenarioCountRows>& counts);

// Why the counts cannot run (a text number), or 0: every count whole and at least 1, at most 110
// climates and type buildings, at most 5 facade variants, at most 100 000 calculations.
Integer ScenarioRefusal(const std::array<double, kScenarioCountRows>& counts);

// The file's format version from its first four bytes; nothing when it cannot be read.
std::optional<long> ScenarioFileVersion(const std::string& path);

struct ScenarioPlan {
  std::array<double, kScenarioCountRows> counts{};
  // 0 takes the result the open project holds; 1 calculates with the short climate-system
  // iteration; 2 with the full one.
  int quality = 1;
  // The folder of the type-building files and the log.
  std::string folder;
  // Workers for the copies (0: one per core).
  unsigned threads = 0;
};

struct ScenarioCalculation {
  int climate = 0;
  int building = 0;
  int variant = 1;  // facade-area variant
  int step = 1;     // scenario-calculation number s
  Single share = 0;
  Single facadeFactor = 1;
  Single envelopeFactor = 1;
  // The year's total heating energy, kWh; nothing when the type building or its run failed.
  std::optional<Single> heat;
  std::string line;
};

// What the window follows: a climate or type building begun or finished, calculations done.
enum class ScenarioStage { ClimateStart, BuildingStart, Calculated, BuildingEnd, ClimateEnd };
struct ScenarioProgress {
  ScenarioStage stage = ScenarioStage::Calculated;
  int climate = 0;
  int building = 0;
  // The calculations done so far, in order.
  const std::vector<ScenarioCalculation>* done = nullptr;
};

struct ScenarioRunResult {
  std::vector<ScenarioCalculation> calculations;
  bool stopped = false;
  bool refused = false;
};

// The envelope factor of step s with the facade factor f: f × (1 − (s − 1) / 10), not bounded.
Single ScenarioEnvelopeFactor(Single facadeFactor, int s);

// Runs the plan from the current context (the open project); `progress` follows each stage. A set
// `stop` ends the run after the runs under way. A refused plan shows its message and runs nothing.
ScenarioRunResult RunScenario(const ScenarioPlan& plan, const std::atomic<bool>* stop = nullptr,
                              const std::function<void(const ScenarioProgress&)>& progress = {});

// The progress text at the start of a type building and the end text.
std::string ScenarioProgressText(double j, double n, Single secPerCalc, double elapsedSeconds);
std::string ScenarioEndText(double j, double elapsedSeconds);

}  // namespace qn7
