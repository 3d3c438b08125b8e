#include "model/loads/hot_water_temperatures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/source_tree_language.h"

namespace qn7 {
namespace {

// The hot water against every cold water given (a summer's and a winter's): below the warmest is
// refused with the range from it; as warm or warmer is taken; a cold box that is no number is
// its own refusal and bounds nothing.
TEST(HotWaterTemperatures, AHotWaterColderThanTheWarmestColdWaterIsRefused) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  const struct {
    const char* hot;
    std::vector<std::string> colds;
    bool taken;
  } cases[] = {
      {"5", {"10"}, false},       {"9.9", {"10"}, false}, {"10", {"10"}, true}, {"55", {"10"}, true},
      {"12", {"8", "14"}, false}, {"14", {"14", "8"}, true},
      {"5", {"abc"}, true},       {"5", {}, true},
      {"-600", {"10"}, false},  // outside the field's own range, whatever the cold water
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hot);
    const FieldCheck check = CheckHotWaterTemperature(c.hot, c.colds, "Hot water");
    EXPECT_EQ(check.ok, c.taken) << check.message;
  }
  // The warmer of the two colds bounds the range: 14 °C.
  EXPECT_EQ(CheckHotWaterTemperature("12", {"8", "14"}, "Hot water").message,
            "Hot water:\nThe hot water is colder than the cold water (14 °C).\nAllowed: from 14 to 100 °C.\n"
            "Nothing has been changed in the project.");
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  EXPECT_EQ(CheckHotWaterTemperature("5", {"10"}).message,
            "Temperatur tappvarmvatten:\nTappvarmvattnet är kallare än kallvattnet (10 °C).\n"
            "Tillåtet: från 10 till 100 °C.\nInget har ändrats i projektet.");
}

}  // namespace
}  // namespace qn7
