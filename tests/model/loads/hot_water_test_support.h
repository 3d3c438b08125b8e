#pragma once
// Shared set-up of the hot-water record tests: the schedule tests' reset program (Swedish
// decimal comma, scripted message boxes, scratch folder) with fresh program-wide hot-water
// records.
#include <gtest/gtest.h>

#include "runtime/runtime_error.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/loads_test_support.h"
#include "model/loads/qvv_class.h"
#include "support/error_number.h"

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

}  // namespace qn7::test
