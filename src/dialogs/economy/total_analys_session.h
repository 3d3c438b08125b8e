#pragma once
// The state of the measures analysis window apart from its widgets: the working copy it edits in
// place of the project's analysis, the counts it keeps, the favourites and life classes it shows,
// and the steps of opening, OK, Cancel, the list commands and a run.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/economy/total_analys_class.h"
#include "platform/progress.h"
#include "runtime/types.h"

namespace qn7 {

class TotalAnalysSession {
 public:
  static constexpr int kFavourites = 256;
  static constexpr int kLifeClasses = 26;

  // The working copy; a fresh empty analysis when there is none, never written back by itself.
  TotalAnalysClass& Work();
  bool HasWork() const { return work_ != nullptr; }

  // Copies the project's analysis in (stop-on-error on) and takes the counts, favourites and life
  // classes from it and from the settings.
  void Load();
  // The project's analysis becomes the working copy and the favourites go back to the settings;
  // the project is marked changed when its stored analysis changed. The working copy is dropped.
  void Ok();
  // Drops the working copy; nothing reaches the project.
  void Cancel();
  // Whether OK would change the project's analysis as the file stores it (the figures the copy
  // sets by itself left out), or the favourites differ from what Load took. Works on copies:
  // the working copy and the project stay as they are. Nothing changed, closing asks nothing.
  bool ChangedSinceLoad();
  // Writes the open project as the working copy's unchanged building and starting case, the
  // copies the choice of building after an OK reads back.
  void KeepBuildingCopies();

  // One line per measure 1..AntalÅtgärder.
  std::vector<std::string> Entries();
  // After the question "Vill du ta bort åtgärd nr n (name)": true when measure n went.
  bool Delete(int n);
  // After "Vill du skapa kopia av åtgärd nr n (name)": true when the copy was made after it.
  bool Copy(int n);

  // Limit i of the options panel: 0 LägstaLönsamhetInd, 1 LägstaLönsamhet, 2 the heat measures'
  // own limit, 3 the heat package's.
  Single& Limit(int i);

  enum class RunEnd { Refused, Stopped, Done };
  // Runs the package on copies of the open project: every measure's area again, the automatic
  // analysis, then the ordering. `stepping` is the first working method chosen.
  RunEnd Run(bool combined, bool stepping, bool sortByRate, Progress& progress);
  // Cuts the last package by the current limits; nothing is simulated.
  void Reassess(bool sortByRate);

  Integer AnalysisRun = 0;
  Integer ImplementationCount = 0;
  Integer KnownMeasureCount = 0;
  Integer FavCount = 0;
  std::vector<std::string> FavName, FavFile;
  Integer LifeCount = 0;
  std::array<Single, kLifeClasses> LifeYears{};
  std::array<Long, kLifeClasses> LifeColours{};

 private:
  std::unique_ptr<TotalAnalysClass> work_;
  // The favourites as Load took them.
  Integer loadedFavCount_ = 0;
  std::vector<std::string> loadedFavName_, loadedFavFile_;
};

}  // namespace qn7
