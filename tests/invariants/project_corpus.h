#pragma once
// Every kind of project a user can have, made by code from the shipped files: the shipped project
// files as they stand (start panel, catalogue), each type building with each kind of heating unit
// alone and in pairs, each ventilation system, each kind of climate, light and heavy, one and two
// zones. A project is made in a started program on a folder of the shipped data (the standard
// sites' hourly years included), one folder for the whole test program.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/supply/production_unit.h"

namespace qn7::test {

struct CorpusProject {
  std::string name;
  // Makes the project current in a freshly started program; false when a shipped file would not
  // load.
  std::function<bool()> make;
  // The climate the project runs on has an hourly year of the site (a standard site's test year).
  bool hourlyYear = false;
};

const std::vector<CorpusProject>& ProjectCorpus();

// Starts the program afresh on the shared data folder (made on first use): the shipped
// libraries and climates, the standard sites' test years linked in. Message boxes are the
// caller's to script.
void StartCorpusProgram();

// The open project on test-year site `site` as the site window commits it; false when its climate
// did not load.
bool OnTestYearSite(Integer site);

// A unit of catalogue heater `heater` put at `place` of the open project's heat supply as the
// supply window's "Lägg till" and OK leave it: its heater's standard values and fuel.
PrimärEnergiUnits& AddUnitAsTheSupplyWindowDoes(Integer heater, Integer place);

// The heater rows of the shipped heat-production catalogue of `language` ("Svenska", "English"),
// read from the file itself: "HEATER*, row, name, ...".
std::map<int, std::string> ShippedHeaterNames(const char* language);

// The unit's name as a page in English or Swedish reads it: a name that is its heater's name in
// either shipped catalogue reads as the page's language names that heater; any other as it stands.
std::string UnitNameInLanguage(const PrimärEnergiUnits& unit, bool english);

// A test of each project of the corpus (the parameter its place).
class CorpusProjectTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  const CorpusProject& Project() const { return ProjectCorpus()[GetParam()]; }
  // Starts the program and makes the project; false (with a failure) when a shipped file would
  // not load.
  bool Make();
  void TearDown() override;
};

// The building made light or heavy as a user makes it: every wall and the roof of one heaviness
// (mean 0.3 light, 0.02 heavy) and the rooms' heat storage of a light or a heavy building.
void MakeEnvelope(bool heavy);

}  // namespace qn7::test
