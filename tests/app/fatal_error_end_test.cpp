// After the main window failed to load: one information box with the error, then the program ends,
// or an unattended run is only marked as failed.
#include "app/fatal_error_end.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/app_state.h"
#include "common/program_end.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class FatalErrorEndTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // Markers instead of real wording show which text number ends up in the prompt and which in
    // the title.
    popt().Language().SetStrings(1335, "<1335>");
    popt().Language().SetStrings(1336, "<1336>");
  }
  void TearDown() override {
    // The interactive test installs a lambda that captures its local variables by reference; left
    // in place, it would refer to dead variables once that test is over.
    mainWindowServices().End_Program_Execute = nullptr;
    test::StateTest::TearDown();
  }
  ScriptedMessageBoxes boxes;
};

TEST_F(FatalErrorEndTest, InteractiveRunShowsTheErrorThenEndsTheProgram) {
  appState().RunMode = 0;
  std::size_t boxesAtEnd = 0;
  int ends = 0;
  mainWindowServices().End_Program_Execute = [&] {
    ++ends;
    // Counting the boxes inside the callback proves the order: 1 means the error was shown before
    // the program was asked to end, which a count taken afterwards could not tell.
    boxesAtEnd = boxes.MsgBoxCount();
  };
  FatalErrorEnd("Subscript out of range");
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(boxesAtEnd, 1u);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "<1335>Subscript out of range\n");
  EXPECT_EQ(boxes.Records()[0].title, "<1336>");
  EXPECT_EQ(MsgBoxIcon(boxes.Records()[0].buttons), vbInformation);
}

TEST_F(FatalErrorEndTest, UnattendedRunKeepsRunningMarkedAsFailed) {
  // Mode 1 must turn into -99, and a run already marked -99 must stay so.
  for (Integer mode : {1, -99}) {
    // Without this the second round would count the first round's box too and find two.
    boxes.Clear();
    appState().RunMode = mode;
    EXPECT_NO_THROW(FatalErrorEnd(""));
    EXPECT_EQ(appState().RunMode, -99) << mode;
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << mode;
    // An empty error text still gives a box, with just text 1335 and the line feed.
    EXPECT_EQ(boxes.Records()[0].prompt, "<1335>\n");
  }
}

// The fixture sets both texts itself and would hide a gap, so this test reads the numbers from the
// language files instead.
TEST(FatalErrorEndTexts, BothLanguagesShipTheTexts) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> numbers = test::ShippedTextNumbers(file);
    EXPECT_TRUE(numbers.count(1335) && numbers.count(1336)) << file;
  }
}

}  // namespace
}  // namespace qn7
