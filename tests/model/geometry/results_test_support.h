#pragma once
// Shared set-up of the facade-data, shape-editor result and results-into-input tests: a fresh
// plan, document, surroundings object and input data per test, a scratch folder, and small
// builders of constructions and facade-data records.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/geometry/construct_data.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/omgivning.h"
#include "plan_test_support.h"

namespace qn7::test {

class ResultsTest : public PlanTest {
 protected:
  void SetUp() override {
    PlanTest::SetUp();
    ResetOmgivning();
  }
  void TearDown() override {
    ResetOmgivning();
    PlanTest::TearDown();
  }

  // Appends construction n = count + 1 to the document and returns it.
  static ConstructData& AddConstruct(Single uval, Integer menuType, Integer heavyness = 1) {
    QN7ArchFile& d = doc();
    const Integer n = static_cast<Integer>(d.ConstructNr() + 1);
    d.ConstructNrInternt(n);
    ConstructData& c = d.Construct(n);
    c.Uval = uval;
    c.MenuType = menuType;
    c.heavyness = heavyness;
    return c;
  }

  // A window construction: glass share, solar factor and shading values.
  static ConstructData& AddWindow(Single uval, Single glasPart, Single solarFactor) {
    ConstructData& c = AddConstruct(uval, 3, 0);
    c.GlasPart = glasPart;
    c.SolarFactor = solarFactor;
    return c;
  }

  // Appends facade-data record n = count + 1 with no rows and returns it.
  static FasadeData& AddRecord(Integer menuType) {
    QN7ArchFile& d = doc();
    const Integer n = static_cast<Integer>(d.FasadeDataNr() + 1);
    d.FasadeDataNrInternt(n);
    FasadeData& f = d.FasadeData(n);
    f.MenuType = menuType;
    f.ConstructNr = 0;
    return f;
  }

  // Appends a row to a record.
  static void AddRow(FasadeData& f, Integer ref, Integer measureType, Single part) {
    const Integer i = static_cast<Integer>(f.ConstructNr + 1);
    f.ConstructNr = i;
    f.ConstructRef(i) = ref;
    f.ConstructMeasureType(i) = measureType;
    f.ConstructPart(i) = part;
  }

  std::filesystem::path PathOf(const std::string& name) const { return folder_ / name; }

  ScratchFolder folder_;
};

}  // namespace qn7::test
