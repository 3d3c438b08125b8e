#pragma once
// The schedule editor opened on a group of its own, with the Swedish texts of the source tree
// and scripted message boxes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7::test {

class ScheduleEditorTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(LoadSourceTreeLanguage("svenska"), 2);
  }

  // Points 0..Ntal + 1 as (minute, level); Ntal is the count less the start and the end.
  static void SetPoints(Shema& s, std::initializer_list<std::pair<Single, Single>> points) {
    int i = 0;
    for (const auto& [time, level] : points) {
      s.Mat(i, 0) = time;
      s.Mat(i, 1) = level;
      ++i;
    }
    s.Ntal = static_cast<Integer>(i - 2);
  }
  static void ExpectPoints(const Shema& s, std::initializer_list<std::pair<Single, Single>> points) {
    ASSERT_EQ(s.Ntal, static_cast<Integer>(points.size() - 2));
    int i = 0;
    for (const auto& [time, level] : points) {
      EXPECT_FLOAT_EQ(s.Mat(i, 0), time) << "time of point " << i;
      EXPECT_FLOAT_EQ(s.Mat(i, 1), level) << "level of point " << i;
      ++i;
    }
  }
  // Opens on the group in the given mode with a template in the archive, so that the schedule
  // keeps its own name.
  ScheduleEditorView OpenMode(const char* id, Integer room = 3) {
    opening.ID = id;
    opening.ProjectShemas = &group;
    opening.Rumstypsnr = room;
    return editor.Open(opening);
  }
  void AddTemplate(const char* name) {
    ++group.G_Antal;
    group.GShema(group.G_Antal).Namn = name;
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  ShemaGrupp group;
  ScheduleEditorOpening opening;
  PowerScheEditor editor;
};

}  // namespace qn7::test
