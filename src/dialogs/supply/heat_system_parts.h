#pragma once
// The windows that add a production unit from a heating-system part file (".qhp") to the
// project's heat supply at a chosen place (LoadHeatSystemParForm) and save one of its units to
// such a file (SaveHeatSystemParForm). They work on the project's heat supply, not on the
// systems dialog's working copy, and start no run.
#include <functional>
#include <memory>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class PrimärEnergiUnits;

inline constexpr char kHeatSystemPartAddForm[] = "LoadHeatSystemParForm";
inline constexpr char kHeatSystemPartSaveForm[] = "SaveHeatSystemParForm";
inline constexpr char kHeatSystemNewPartLine[] = "Ny del som ska läggas till";

// "Enhet 2 " followed by the unit's name.
std::string HeatSystemUnitLine(Integer n);

class HeatSystemPartAdder {
 public:
  HeatSystemPartAdder(FormAccess& form, std::function<void()> unload);
  ~HeatSystemPartAdder();

  void Form_Load();
  void ListHeatUnits();
  void upp_Click();
  void Down_Click();
  void SelectFileCommand_Click();
  void ImplementCommand_Click();
  void Cancel_Click();

  const std::shared_ptr<PrimärEnergiUnits>& Part() const { return part_; }
  std::string NewPartName = kHeatSystemNewPartLine;
  Integer NewPartPlats = 1;

 private:
  FormAccess& form_;
  std::function<void()> unload_;
  std::shared_ptr<PrimärEnergiUnits> part_;
};

class HeatSystemPartSaver {
 public:
  HeatSystemPartSaver(FormAccess& form, std::function<void()> unload);

  void Form_Load();
  void ListOfHeatSystem_Click();
  void SaveCommand_Click();
  void Cancel_Click();

 private:
  FormAccess& form_;
  std::function<void()> unload_;
};

}  // namespace qn7
