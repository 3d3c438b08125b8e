#pragma once
// Shared set-up of the hot-water record tests: the schedule tests' reset program (Swedish
// decimal comma, scripted message boxes, scratch folder) with fresh program-wide hot-water
// records, and a helper that gives the number of the error a call raises.
#include <gtest/gtest.h>

#include "common/runtime/runtime_error.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/loads_test_support.h"
#include "model/loads/qvv_class.h"

namespace qn7::test {

class HotWaterTest : public LoadsTest {
 protected:
  void SetUp() override {
    LoadsTest::SetUp();
    resetQVV();
    resetHotWater();
  }
  void TearDown() override {
    resetQVV();
    resetHotWater();
    LoadsTest::TearDown();
  }
};

inline int HotWaterErrorOf(auto&& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace qn7::test
