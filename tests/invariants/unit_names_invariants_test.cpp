// A heat unit named as the shipped catalogue of one language names its kind of heater reads, in
// the other language's short results, under that language's name for the kind, and its stored
// name stays: on every project of the corpus, the short results of the run in English and in
// Swedish. The kinds' names are read here from the shipped catalogue files themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "calc/short_result_summary.h"
#include "invariants/project_corpus.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

class UnitNames : public test::CorpusProjectTest {};

TEST_P(UnitNames, InTheShortResultsFollowTheLanguageAndTheStoredNamesStay) {
  const std::map<int, std::string> swedish = test::ShippedHeaterNames("Svenska"), english = test::ShippedHeaterNames("English");
  ASSERT_EQ(swedish.at(2), "Fjärrvärme");
  ASSERT_EQ(english.at(2), "District heating");
  if (!Make()) return;
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  ASSERT_FALSE(runTables().Ps_RunErrorMet) << testing::PrintToString(boxes.Prompts());
  const Primärenergi& supply = *MyPrimEnergy();
  std::vector<std::string> stored;
  for (Integer u = 1; u <= supply.NrOfUnits; ++u) stored.push_back(supply.HasUnit(u) ? supply.Unit(u).Name : "");
  int namedRows = 0;
  for (const char* language : {"english", "svenska"}) {
    SCOPED_TRACE(language);
    popt().Language().LanguageName = language;
    const bool inEnglish = std::string(language) == "english";
    const ShortResultSummary summary = GatherShortResultSummary();
    // Each row names its unit by its number in the supply ("Unit 3 ..."); a row for the units from
    // the third on names none.
    const std::string word = inEnglish ? "Unit " : "Enhet ";
    int named = 0;
    for (Integer r = 1; r <= 3; ++r) {
      const std::string& row = summary.UnitRows.at(r).Name;
      if (row.rfind(word, 0) != 0 || row.size() <= word.size() || row[word.size()] < '1' || row[word.size()] > '9') continue;
      const Integer u = static_cast<Integer>(std::stoi(row.substr(word.size())));
      ASSERT_TRUE(u >= 1 && supply.HasUnit(u)) << row;
      const PrimärEnergiUnits& unit = supply.Unit(u);
      const auto own = swedish.find(unit.Heater_Nr);
      const auto other = english.find(unit.Heater_Nr);
      if (own == swedish.end() || other == english.end() || own->second == other->second) continue;
      if (unit.Name != own->second && unit.Name != other->second) continue;
      ++named;
      const std::string& shown = inEnglish ? other->second : own->second;
      const std::string& notShown = inEnglish ? own->second : other->second;
      EXPECT_EQ(row, word + std::to_string(u) + " " + shown);
      EXPECT_EQ(row.find(notShown), std::string::npos) << row;
    }
    namedRows += named;
  }
  // The shipped buildings' district heating is named "Fjärrvärme": the check is not idle.
  if (test::ProjectCorpus()[GetParam()].name == "OfficeDistrictHeating") {
    EXPECT_EQ(namedRows, 2);
  }
  for (Integer u = 1; u <= supply.NrOfUnits; ++u)
    EXPECT_EQ(supply.HasUnit(u) ? supply.Unit(u).Name : "", stored[static_cast<std::size_t>(u - 1)]);
}

INSTANTIATE_TEST_SUITE_P(Corpus, UnitNames, ::testing::Range<std::size_t>(0, test::ProjectCorpus().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return test::ProjectCorpus()[info.param].name;
                         });

}  // namespace
}  // namespace qn7
