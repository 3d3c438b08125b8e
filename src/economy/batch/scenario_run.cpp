/*
 * Checks a scenario's counts and then walks through its climates and type buildings, producing one
 * result line per calculation. For each pair the distinct inputs are calculated first, through
 * RunStudyCopies on copies of the type-building file, and their heats are then spread over the
 * repeated lines in the order of the count rows. A pair that cannot be calculated still gets all
 * its lines, with the reason in place of a result. A stop ends the list at the first input that
 * was not calculated. The file also makes the texts for progress and end.
 */
#include "economy/batch/scenario_run.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <system_error>

#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "economy/batch/study_sweep.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/project_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/atomic_file.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

std::string ScenarioRunText(Integer n) { return popt().Language().Strings(n); }

// The cast drops decimals, so it is meant for counts that ScenarioRefusal has let through, which
// are whole.
int ScenarioWhole(double count) { return static_cast<int>(count); }

constexpr const char* kScenarioRunLabel = "Scenario";

// The text that ends the file part of a line: the facade variant while there are several.
std::string ScenarioFacadeText(int facadeCount, Single share, Single factor) {
  if (facadeCount <= 1) return {};
  return "\tFasadarea(" + CStr(share) + ";" + CStr(factor) + ")";
}

// The heat of each distinct input of one climate and type building: index (v − 1) × c11 + (s − 1).
// Nothing in `why` when the type building could be calculated.
struct ScenarioPairWork {
  std::vector<std::optional<Single>> heat;
  std::string climateName;
  std::string why;
  // Set when fewer heats came back than there are distinct inputs, as opposed to runs that failed,
  // which leave an empty heat in their place.
  bool stopped = false;
};

}  // namespace

Long ScenarioSite(int c) {
  static constexpr Long sites[] = {37401, 37403, 37405, 37407, 37408, 37409, 37410};
  if (c >= 1 && c <= 7) return sites[c - 1];
  return 37411;
}

std::string ScenarioFilePath(const std::string& folder, int b) {
  const std::string name = b < 6 ? "aca" + std::to_string(b) + ".qn7" : std::string("aca5.qn7");
  return (std::filesystem::path(folder) / name).string();
}

double ScenarioPairCalculations(const std::array<double, kScenarioCountRows>& counts) {
  double n = 1;
  // Counts 2, 3 and 5 among ones give 30. The rounding changes nothing for whole counts; it
  // matters only when the function is given fractions.
  for (int i = 2; i <= 11; ++i) n = std::nearbyint(n * counts[static_cast<std::size_t>(i)]);
  return n;
}

double ScenarioCalculations(const std::array<double, kScenarioCountRows>& counts) {
  return std::nearbyint(ScenarioPairCalculations(counts) * counts[0] * counts[1]);
}

Integer ScenarioRefusal(const std::array<double, kScenarioCountRows>& counts) {
  // Written as a negated comparison so that NaN is refused as well. An infinite count passes this
  // test and is caught by the limits below.
  for (double c : counts)
    if (!(c >= 1.0) || c != std::floor(c)) return kScenarioRefusedText;
  if (counts[0] > kScenarioMaxCells || counts[1] > kScenarioMaxCells) return kScenarioRefusedText;
  if (counts[kScenarioFacadeRow] > kScenarioMaxVariants) return kScenarioRefusedText;
  // As each count is at least 1, this limit on the product also bounds every single count and
  // partial product, which lets RunScenario do its int casts and multiplications without overflow.
  if (ScenarioCalculations(counts) > kScenarioMaxCalculations) return kScenarioRefusedText;
  return 0;
}

std::optional<long> ScenarioFileVersion(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char bytes[4] = {};
  // A file shorter than four bytes gives no version.
  if (!in.read(bytes, 4)) return std::nullopt;
  Single v = 0;
  std::memcpy(&v, bytes, sizeof v);
  // The bound keeps the value within a 32-bit long, whose conversion from a larger float would be
  // undefined.
  if (!std::isfinite(v) || std::fabs(v) > 2.0e9f) return std::nullopt;
  return static_cast<long>(std::nearbyint(static_cast<double>(v)));
}

Single ScenarioEnvelopeFactor(Single facadeFactor, int s) {
  // Step 1 leaves the facade factor as it is and each further step takes off a tenth of it: 1.1 at
  // step 3 gives 1.1 × 0.8 = 0.88. Step 11 reaches 0.
  return facadeFactor * (1.0f - static_cast<Single>(s - 1) / 10.0f);
}

ScenarioRunResult RunScenario(const ScenarioPlan& plan, const std::atomic<bool>* stop,
                              const std::function<void(const ScenarioProgress&)>& progress) {
  ScenarioRunResult result;
  const auto& counts = plan.counts;
  if (const Integer why = ScenarioRefusal(counts); why != 0) {
    MsgBox(ScenarioRunText(why), vbOKOnly | vbExclamation);
    result.refused = true;
    return result;
  }
  const int c0 = ScenarioWhole(counts[0]);
  const int c1 = ScenarioWhole(counts[1]);
  const int c5 = ScenarioWhole(counts[kScenarioFacadeRow]);
  const int c11 = ScenarioWhole(counts[11]);
  // The rows on either side of the facade row only repeat results. They are kept as two products
  // because the facade variants are nested between them in the list: counts of 2 and 3 in rows 2
  // and 3 give outerRepeats 6.
  int outerRepeats = 1;
  for (int i = 2; i <= 4; ++i) outerRepeats *= ScenarioWhole(counts[static_cast<std::size_t>(i)]);
  int innerRepeats = 1;
  for (int i = 6; i <= 10; ++i) innerRepeats *= ScenarioWhole(counts[static_cast<std::size_t>(i)]);

  // The log is made anew by every run; it holds one line when there are several primary systems.
  const std::string logText = counts[kScenarioPrimaryHeatingRow] > 1 ? "Senariostep \r\n" : "";
  // A log that cannot be written is reported, but the run goes on without it.
  if (const AtomicWriteResult w =
          WriteFileAtomically(std::filesystem::path(plan.folder) / kScenarioLogName, logText);
      !w) {
    MsgBox(ScenarioRunText(kScenarioLogText) + " " + w.message, vbOKOnly | vbExclamation);
  }

  // Quality 0 repeats what the open project holds.
  const Single heldHeat = YearResult().TotalHeat().Ene(0);
  const std::string heldClimate = MyClimate().Name;
  // A copy by value, since PrimTrimData() returns a reference into the current application state,
  // which is another one while a type building is worked on.
  const ScenarioVariantTable table = PrimTrimData();
  const int distinct = c5 * c11;
  // The same file comes back for each climate, and building numbers from 5 up share one file, so
  // the message box is shown once per path. The result lines carry the reason every time.
  std::set<std::string> reportedMissing;
  auto tell = [&](ScenarioStage stage, int c, int b) {
    // The listener gets a pointer to the list still being built, so it should be read during the
    // call and not kept.
    if (progress) progress({stage, c, b, &result.calculations});
  };

  for (int c = 1; c <= c0 && !result.stopped; ++c) {
    tell(ScenarioStage::ClimateStart, c, 0);
    for (int b = 1; b <= c1 && !result.stopped; ++b) {
      if (stop != nullptr && stop->load()) {
        result.stopped = true;
        break;
      }
      tell(ScenarioStage::BuildingStart, c, b);
      ScenarioPairWork work;
      work.climateName = heldClimate;
      if (plan.quality == 0) {
        work.heat.assign(static_cast<std::size_t>(distinct), heldHeat);
      } else {
        const std::string path = ScenarioFilePath(plan.folder, b);
        // With the error code, a path that cannot be examined counts as no file instead of
        // throwing.
        std::error_code ec;
        std::unique_ptr<SideRunCopy> base;
        if (!std::filesystem::is_regular_file(path, ec)) {
          if (reportedMissing.insert(path).second) MsgBox("No file", vbOKOnly);
          // The checks run from cheapest to dearest: the file exists, its version is in range, and
          // only then is the project read. The first that fails sets the reason and leaves base
          // empty.
          work.why = ScenarioRunText(kScenarioNoFileText);
        } else if (const std::optional<long> version = ScenarioFileVersion(path);
                   !version || *version < kScenarioOldestVersion || *version > kScenarioNewestVersion) {
          work.why = ScenarioRunText(version ? kScenarioVersionText : kScenarioUnreadableText);
        } else if (!sideRunner().ReadCopy || !(base = sideRunner().ReadCopy(path))) {
          work.why = ScenarioRunText(kScenarioUnreadableText);
        }
        if (base) {
          const ContextScope scope(base->Context());
          // The type building stands at the site of the climate step, not at the file's own: its
          // climate and the site's zone both follow.
          const Long site = ScenarioSite(c);
          projectInput().SVEBY16 = 0;
          projectInput().Kv_ProjectSiteNr = site;
          LoadClimateFile(site);
          // The load returns nothing that is checked here, so success is judged by whether the
          // current climate now carries the wanted site.
          if (MyClimate().SiteNr != site) {
            work.why = ScenarioRunText(kScenarioClimateText);
          } else {
            work.climateName = MyClimate().Name;
            const int quality = plan.quality;
            const std::vector<StudyRow> rows = RunStudyCopies(
                static_cast<std::size_t>(distinct), plan.threads,
                [&](std::size_t i) {
                  // Splits the flat index into variant and step: with c11 = 5, index 7 gives
                  // variant 2 and step 3. The listing below rebuilds the index as (2 − 1) × 5 + (3
                  // − 1) = 7, so both formulas must change together.
                  const int v = static_cast<int>(i) / c11 + 1;
                  const int s = static_cast<int>(i) % c11 + 1;
                  // Fetched inside the callback, so that the values are set for the run being
                  // prepared and not for the base project.
                  AppState& app = appState();
                  const Single facade = c5 > 1 ? table[kScenarioFacadeRow][static_cast<std::size_t>(v)][1] : 1.0f;
                  app.PrimTrimFactor.at(5) = facade;
                  app.PrimTrimOn.at(6) = 1;
                  // The envelope factor already contains the facade factor; element 5 holds the
                  // facade factor alone.
                  app.PrimTrimFactor.at(6) = ScenarioEnvelopeFactor(facade, s);
                  app.ScenarioRunning = true;
                  app.CurrentOperation = kScenarioRunLabel;
                  runTables().Ps_CalcQuality = quality == 1 ? 2 : 0;
                },
                [] { return std::vector<double>{static_cast<double>(YearResult().TotalHeat().Ene(0))}; }, stop,
                [&](const std::vector<StudyRow>&) { tell(ScenarioStage::Calculated, c, b); });
            for (const StudyRow& row : rows)
              work.heat.push_back(row ? std::optional<Single>(static_cast<Single>((*row)[0])) : std::nullopt);
            work.stopped = work.heat.size() < static_cast<std::size_t>(distinct);
          }
        }
        // Filling in empty heats keeps the pair at full length; a short list would be taken for a
        // stop below.
        if (!work.why.empty()) work.heat.assign(static_cast<std::size_t>(distinct), std::nullopt);
      }

      // The calculations of the pair in the rows' order, as far as their inputs were calculated.
      const std::string file = "C:\\aca" + std::to_string(b) + ".qn7";
      bool complete = true;
      // The loops nest as the count rows do, with the step changing fastest. The break leaves only
      // the innermost loop, and the complete flag ends the other three.
      for (int r = 0; r < outerRepeats && complete; ++r)
        for (int v = 1; v <= c5 && complete; ++v)
          for (int q = 0; q < innerRepeats && complete; ++q)
            for (int s = 1; s <= c11; ++s) {
              const std::size_t i = static_cast<std::size_t>((v - 1) * c11 + (s - 1));
              if (i >= work.heat.size()) {
                complete = false;
                break;
              }
              ScenarioCalculation calc;
              calc.climate = c;
              calc.building = b;
              calc.variant = v;
              calc.step = s;
              // With a single variant the stored row is looked up but its values are not used:
              // share and factor are 1 and the facade text is empty.
              const auto& stored = table[kScenarioFacadeRow][static_cast<std::size_t>(v)];
              calc.share = c5 > 1 ? stored[0] : 1.0f;
              calc.facadeFactor = c5 > 1 ? stored[1] : 1.0f;
              calc.envelopeFactor = ScenarioEnvelopeFactor(calc.facadeFactor, s);
              calc.heat = work.heat[i];
              calc.line = work.climateName + "\t" + file + ScenarioFacadeText(c5, stored[0], stored[1]) + "\t";
              if (calc.heat)
                calc.line += "Resultat =" + Format(*calc.heat / 1000.0f, "0.00");
              else
                calc.line += work.why.empty() ? ScenarioRunText(kScenarioRunFailedText) : work.why;
              result.calculations.push_back(std::move(calc));
            }
      // After a stop the listener still gets Calculated with the lines that were added, but
      // neither BuildingEnd nor ClimateEnd.
      if (!complete || work.stopped) result.stopped = true;
      tell(ScenarioStage::Calculated, c, b);
      if (!result.stopped) tell(ScenarioStage::BuildingEnd, c, b);
    }
    if (!result.stopped) tell(ScenarioStage::ClimateEnd, c, 0);
  }
  return result;
}

// j is the number done and n the total. The time left is the remaining count times the seconds per
// calculation: 40 of 100 done at 0.5 s each leaves 30 s.
std::string ScenarioProgressText(double j, double n, Single secPerCalc, double elapsedSeconds) {
  if (IsEnglishLanguage())
    return Format(j, "0") + " (" + Format(n, "0") + ") calculations done. Estimated time left: " +
           TimSTr(static_cast<Single>(static_cast<double>(secPerCalc) * (n - j))) + "\r\n" + "Total time taken: " +
           TimSTr(static_cast<Single>(elapsedSeconds));
  return "Nu är " + Format(j, "0") + " (" + Format(n, "0") + ") beräkningar gjorda. Beräknad återstående tid är " +
         TimSTr(static_cast<Single>(static_cast<double>(secPerCalc) * (n - j))) + "\r\n" + "Total åtgången tid är " +
         TimSTr(static_cast<Single>(elapsedSeconds));
}

std::string ScenarioEndText(double j, double elapsedSeconds) {
  if (IsEnglishLanguage())
    return "Total number of calculations " + Format(j, "0") + ". Total time taken: " +
           TimSTr(static_cast<Single>(elapsedSeconds));
  return "Totalt antal beräkningar " + Format(j, "0") + ". Total åtgången tid är " +
         TimSTr(static_cast<Single>(elapsedSeconds));
}

}  // namespace qn7
