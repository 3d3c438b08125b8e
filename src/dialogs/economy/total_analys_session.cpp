#include "dialogs/economy/total_analys_session.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/economy/total_analys_links.h"
#include "economy/measures/analysis_window_texts.h"
#include "economy/measures/auto_analysis.h"
#include "economy/measures/case_copies.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/pricing.h"
#include "model/supply/heat_plant_file.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

TotalAnalysLinks& totalAnalysLinks() {
  static TotalAnalysLinks links;
  return links;
}

namespace {

// The ranking, the price choices and the tariffs are the analysis' own, which a copy of the
// analysis does not take: the window carries them in and back itself.
void CarryPrices(TotalAnalysClass& from, TotalAnalysClass& to) {
  to.ValKod = from.ValKod;
  to.PrisVärmeTaxeUseSystem = from.PrisVärmeTaxeUseSystem;
  to.PrisElTaxeUseSystem = from.PrisElTaxeUseSystem;
  to.PrisKylaTaxeUseSystem = from.PrisKylaTaxeUseSystem;
  for (auto tariff : {&TotalAnalysClass::PrisVärmeTaxeSystem, &TotalAnalysClass::PrisElTaxeSystem,
                      &TotalAnalysClass::PrisKylaTaxeSystem}) {
    Taxesystem_Class& source = (from.*tariff)();
    Taxesystem_Class& target = (to.*tariff)();
    target.CopyOf(source);
    target.Namn = source.Namn;
    target.FileName = source.FileName;
  }
}

// The analysis as the project file stores it; none when it cannot be written.
std::optional<std::string> StoredRecord(TotalAnalysClass& analysis) {
  return HeatPlantScratchWrite([&](int fileNumber) { analysis.FileHandler(0, fileNumber); });
}

// The figures of an analysis that its copy into the working window and back sets by itself.
struct CopiedFigures {
  Integer simulations = 0;
  Integer maxTal = 0;
  std::vector<std::pair<int, Single>> filedShares;  // slot, its filed share 0

  static CopiedFigures Of(TotalAnalysClass& a) {
    CopiedFigures c{a.AntalSimulations, a.MaxTal, {}};
    for (int m = 0; m < TotalAnalysClass::kSlots; ++m)
      if (a.HasÅtgärd(m)) c.filedShares.emplace_back(m, a.RawSlot(m).FiledShare0());
    return c;
  }
  void PutInto(TotalAnalysClass& a) const {
    a.AntalSimulations = simulations;
    a.MaxTal = maxTal;
    for (const auto& [m, share] : filedShares)
      if (a.HasÅtgärd(m)) a.RawSlot(m).SetFiledShare0(share);
  }
};

}  // namespace

TotalAnalysClass& TotalAnalysSession::Work() {
  if (work_ == nullptr) work_ = std::make_unique<TotalAnalysClass>();
  return *work_;
}

void TotalAnalysSession::Load() {
  TotalAnalysClass& w = Work();
  w.CopyOf(ProjectTotalAnalys());
  CarryPrices(ProjectTotalAnalys(), w);
  w.ExitIfError_Auto = 1;
  AnalysisRun = 0;
  ImplementationCount = w.AntalImplementeringar;
  KnownMeasureCount = w.AntalÅtgärder;
  const ProgramSettings& s = popt();
  FavCount = std::clamp<Integer>(s.TotalAnalys_Fav_Ant, 0, kFavourites);
  FavName.assign(kFavourites, {});
  FavFile.assign(kFavourites, {});
  for (int i = 0; i < FavCount; ++i) {
    FavName[static_cast<std::size_t>(i)] = s.TotalAnalys_FavShownName(s.TotalAnalys_Fav_Name(i), s.TotalAnalys_Fav_File(i));
    FavFile[static_cast<std::size_t>(i)] = s.TotalAnalys_Fav_File(i);
  }
  LifeCount = w.AntalBrukstider;
  for (int k = 0; k < kLifeClasses; ++k) {
    LifeYears[static_cast<std::size_t>(k)] = w.BrukstidsTid(k);
    LifeColours[static_cast<std::size_t>(k)] = w.BrukstidsFärg(k);
  }
  loadedFavCount_ = FavCount;
  loadedFavName_ = FavName;
  loadedFavFile_ = FavFile;
}

bool TotalAnalysSession::ChangedSinceLoad() {
  if (work_ == nullptr) return false;
  if (FavCount != loadedFavCount_ || FavName != loadedFavName_ || FavFile != loadedFavFile_) return true;
  // The project's analysis as Load made the working copy of it, and the working copy as OK would
  // make the project's of it, each on a fresh object: a write of the record may change what it
  // writes, so neither the working copy nor the project is written.
  TotalAnalysClass& project = ProjectTotalAnalys();
  TotalAnalysClass loaded;
  loaded.CopyOf(project);
  CarryPrices(project, loaded);
  loaded.ExitIfError_Auto = 1;
  TotalAnalysClass kept;
  kept.CopyOf(*work_);
  CarryPrices(*work_, kept);
  CopiedFigures::Of(loaded).PutInto(kept);
  const std::optional<std::string> before = StoredRecord(loaded);
  return !before || StoredRecord(kept) != before;
}

void TotalAnalysSession::Ok() {
  TotalAnalysClass& w = Work();
  w.AnalysisAbort = -1;
  TotalAnalysClass& project = ProjectTotalAnalys();
  const std::optional<std::string> before = StoredRecord(project);
  const CopiedFigures stored = CopiedFigures::Of(project);
  project.CopyOf(w);
  CarryPrices(w, project);
  work_.reset();
  ProgramSettings& s = popt();
  s.TotalAnalys_Fav_Ant = FavCount;
  for (int i = 0; i < FavCount; ++i) {
    s.TotalAnalys_Fav_Name(i) = FavName[static_cast<std::size_t>(i)];
    s.TotalAnalys_Fav_File(i) = FavFile[static_cast<std::size_t>(i)];
  }
  // The window's estimate of a run's simulations, the entry count the copy raises to the measures
  // and the filed share the copy sets from the ground's are figures of the window and the copy,
  // not the user's: with nothing else changed the project keeps its analysis as the file holds it
  // and asks for no save.
  const CopiedFigures copied = CopiedFigures::Of(project);
  stored.PutInto(project);
  if (before && StoredRecord(project) == before) return;
  copied.PutInto(project);
  // The analysis is part of the project file.
  MarkProjectChanged();
}

void TotalAnalysSession::Cancel() {
  if (work_ != nullptr) work_->AnalysisAbort = -1;
  work_.reset();
}

void TotalAnalysSession::KeepBuildingCopies() {
  TotalAnalysClass& w = Work();
  const struct {
    int entry;
    const char* name;
  } copies[] = {{-1, "Grundfall"}, {0, "0"}};
  for (const auto& c : copies) {
    const std::string path = CaseCopyPath(c.name);
    if (WriteCaseCopy(path)) w.memory(c.entry, 0, 0) = path;
  }
}

std::vector<std::string> TotalAnalysSession::Entries() {
  TotalAnalysClass& w = Work();
  std::vector<std::string> lines;
  for (int n = 1; n <= w.AntalÅtgärder && n < TotalAnalysClass::kSlots; ++n) lines.push_back(MeasureListEntry(w, n));
  return lines;
}

namespace {

bool AskAboutMeasure(TotalAnalysClass& w, int n, const char* question, const char* title) {
  if (n < 1 || n > w.AntalÅtgärder) return false;
  const std::string prompt = question + std::to_string(n) + " (" + w.Åtgärd(n).Namn + ")";
  return MsgBox(prompt, vbYesNo, title) == vbYes;
}

}  // namespace

bool TotalAnalysSession::Delete(int n) {
  TotalAnalysClass& w = Work();
  const bool english = IsEnglishLanguage();
  if (!AskAboutMeasure(w, n, english ? "Do you want to delete measure no. " : "Vill du ta bort åtgärd nr ",
                       english ? "Delete!" : "Ta bort!"))
    return false;
  w.Deldata(n);
  return true;
}

bool TotalAnalysSession::Copy(int n) {
  TotalAnalysClass& w = Work();
  if (w.AntalÅtgärder >= TotalAnalysClass::kSlots - 1) return false;
  const bool english = IsEnglishLanguage();
  if (!AskAboutMeasure(w, n, english ? "Do you want to make a copy of measure no. " : "Vill du skapa kopia av åtgärd nr ",
                       english ? "Clone!" : "Klona!"))
    return false;
  w.Clone(n);
  return true;
}

Single& TotalAnalysSession::Limit(int i) {
  TotalAnalysClass& w = Work();
  switch (i) {
    case 0: return w.LägstaLönsamhetInd;
    case 1: return w.LägstaLönsamhet;
    case 2: return w.LägstaLönsamhetIndVärme;
    default: return w.LägstaLönsamhetVärme;
  }
}

TotalAnalysSession::RunEnd TotalAnalysSession::Run(bool combined, bool stepping, bool sortByRate, Progress& progress) {
  TotalAnalysClass& w = Work();
  // Said before anything runs: every saving would be 0 kr and every measure "saves too little".
  if (AnalysisPricesAllZero(w) &&
      MsgBox(popt().Language().Strings(kAllPricesZeroText), vbYesNo + vbQuestion + vbDefaultButton2) != vbYes)
    return RunEnd::Refused;
  AnalysisRun = 1;
  w.KombineraÅtgärder = stepping ? -1 : 0;
  for (int m = 1; m <= w.AntalÅtgärder && m < TotalAnalysClass::kSlots; ++m) CalcArea(w.Åtgärd(m), -99.0f);
  const bool finished = AutoAnalys(w, combined, 0, progress);
  if (w.AnalysisAbort != 0) return RunEnd::Stopped;
  if (!finished) return RunEnd::Refused;
  Sortera(w, CInt(sortByRate));
  ImplementationCount = w.AntalImplementeringar;
  return RunEnd::Done;
}

void TotalAnalysSession::Reassess(bool sortByRate) {
  TotalAnalysClass& w = Work();
  AnalysisRun = 1;
  ReassessPackage(w);
  Sortera(w, CInt(sortByRate));
  ImplementationCount = w.AntalImplementeringar;
}

}  // namespace qn7
