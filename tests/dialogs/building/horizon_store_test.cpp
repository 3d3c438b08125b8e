// What the detailed horizon dialog stores: a row of its factor grid into the project's shading
// factors (a cell that is no number refused with nothing written), the horizon file written and
// read back, a damaged file or a failed write reported with the horizon and the file as they
// were, a cancelled file dialog silent, and OK's stores for the building and the collectors.
#include "dialogs/building/horizon_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/shading/shading_factor.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

class HorizonStore : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    for (Integer n : {kHorizonSaveTitleText, kHorizonGridNotNumberText, kHorizonSaveFailedText, kHorizonLoadFailedText})
      popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
    for (const char* array : {"ShFak1", "ShFak2", "ShFak3", "ShFak4"})
      for (int i = 0; i <= 4; ++i) form.Add(array, "TextBox", i).text = "1.0000";
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      events.push_back("run " + appState().CurrentOperation);
    };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  // A horizon of two parts besides the base part, typed-in factors and a known factor.
  static void FillHorizon(ShadingFactor& h) {
    h.reset();
    for (int n = 1; n <= 2; ++n) {
      auto part = ShadingFactorData::New();
      part->nr = static_cast<Integer>(n);
      part->Name = "Hus " + std::to_string(n);
      part->AngleLow = -30.0f * n;
      part->AngleHigh = 20.0f * n;
      part->TopAngleLow = part->TopAngleHigh = 15.0f;
      part->OpacTopAngleLow = part->OpacTopAngleHigh = 0.75f;
      h.SetPart(n, part);
    }
    h.SetNrOfPart(2);
    h.Manual = 1;
    h.EditData = 1;
    h.ShadingFactors(1, 1, 1) = 0.25f;
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogScope{dialogs};
  MapFormAccess form{"HorizontalShading"};
  test::ScratchFolder folder;
  std::vector<std::string> events;
};

TEST_F(HorizonStore, GridRowGoesToTheProjectsShadingFactorsAndMarksTheProjectChanged) {
  form.SetText(ControlId("ShFak1", 2), "0.5000");  // diffuse winter
  form.SetText(ControlId("ShFak2", 2), "0.6000");  // direct winter
  form.SetText(ControlId("ShFak3", 2), "0.7000");  // diffuse summer
  form.SetText(ControlId("ShFak4", 2), "0.8000");  // direct summer
  Bv().Bv_ShadeFaktorDir(1, 0) = 0.9f;
  Pv().Pv_ChangeTime = 0;
  EXPECT_TRUE(PutShadingRowToProgram(form, 2));
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDiff(2, 0), 0.5f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(2, 0), 0.6f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDiff(2, 1), 0.7f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(2, 1), 0.8f);
  EXPECT_EQ(Bv().Bv_ShadeOnTemp(2, 0), 0.0f);
  EXPECT_EQ(Bv().Bv_ShadeOnTemp(2, 1), 20.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(1, 0), 0.9f);  // another row stays
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(HorizonStore, GridCellThatIsNoNumberIsRefusedWithNothingWritten) {
  for (const char* array : {"ShFak1", "ShFak2", "ShFak3", "ShFak4"}) {
    for (const char* text : {"abc", "", "0,5x"}) {
      for (int i = 0; i <= 4; ++i) form.SetText(ControlId("ShFak1", i), "0.5000");
      form.SetText(ControlId(array, 4), text);
      Bv().Bv_ShadeFaktorDiff(4, 0) = 0.3f;
      Bv().Bv_ShadeOnTemp(4, 1) = 7.0f;
      Pv().Pv_ChangeTime = 0;
      boxes.Clear();
      EXPECT_FALSE(PutShadingRowToProgram(form, 4)) << array << " " << text;
      EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDiff(4, 0), 0.3f) << array;
      EXPECT_EQ(Bv().Bv_ShadeOnTemp(4, 1), 7.0f) << array;
      EXPECT_EQ(Pv().Pv_ChangeTime, 0.0) << array;
      ASSERT_EQ(boxes.Prompts().size(), 1u) << array;
      EXPECT_NE(boxes.Prompts()[0].find("<9012>"), std::string::npos);
    }
  }
}

TEST_F(HorizonStore, HorizonFileHoldsOneRecordThatReadsBackWhole) {
  ShadingFactor written;
  FillHorizon(written);
  const fs::path file = folder.path() / "horisont.txt";
  WriteHorizonFile(file.string(), written);
  ShadingFactor read;
  read.reset();
  ReadHorizonFile(file.string(), read);
  ASSERT_EQ(read.NrOfPart(), 2);
  EXPECT_EQ(read.Part(2)->Name, "Hus 2");
  EXPECT_FLOAT_EQ(read.Part(2)->AngleLow, -60.0f);
  EXPECT_FLOAT_EQ(read.Part(1)->OpacTopAngleHigh, 0.75f);
  EXPECT_EQ(read.Manual, 1);
  EXPECT_FLOAT_EQ(read.ShadingFactors(1, 1, 1), 0.25f);
  // Nothing but the record: a second record written after the first would double the size.
  const auto size = fs::file_size(file);
  WriteHorizonFile(file.string(), written);
  EXPECT_EQ(fs::file_size(file), size);
  EXPECT_GT(size, static_cast<std::uintmax_t>(HorizonShading::kFixedRecordBytes));
}

TEST_F(HorizonStore, DamagedFileIsRefusedWithTheHorizonAsItWas) {
  ShadingFactor written;
  FillHorizon(written);
  const fs::path file = folder.path() / "horisont.txt";
  WriteHorizonFile(file.string(), written);
  fs::resize_file(file, fs::file_size(file) / 2);
  ShadingFactor& work = HorizonWorkCopy();
  work.reset();
  work.Manual = 0;
  dialogs.QueueOpen(file);
  EXPECT_EQ(LoadHorizonFile(work), HorizonFileResult::Failed);
  EXPECT_EQ(work.NrOfPart(), 0);
  EXPECT_EQ(work.Manual, 0);
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "<9014>");
  // A cancelled open dialog: silent, nothing read.
  boxes.Clear();
  dialogs.QueueCancel(ScriptedDialogs::Kind::Open);
  EXPECT_EQ(LoadHorizonFile(work), HorizonFileResult::Cancelled);
  EXPECT_TRUE(boxes.Records().empty());
  // The open dialog's request: the file dialog of a horizon file.
  const FileDialogRequest& asked = dialogs.Records().front().file;
  EXPECT_EQ(asked.title, "Hämta horisont");
  EXPECT_EQ(asked.filter, "Textfil (*.txt)|*.txt|Alla filer (*.*)|*.*");
  EXPECT_EQ(asked.defaultExt, "txt");
  EXPECT_EQ(asked.flags, 4100);
}

TEST_F(HorizonStore, FailedSaveIsReportedNotTakenForASuccess) {
  ShadingFactor h;
  FillHorizon(h);
  // A folder by the chosen name, and a file in a folder that is not there: neither can be written.
  const fs::path taken = folder.path() / "mapp.txt";
  fs::create_directory(taken);
  for (const fs::path& target : {taken, folder.path() / "saknas" / "h.txt"}) {
    boxes.Clear();
    dialogs.QueueSave(target);
    EXPECT_EQ(SaveHorizonFile(h), HorizonFileResult::Failed) << target;
    ASSERT_EQ(boxes.Prompts().size(), 1u) << target;
    EXPECT_EQ(boxes.Prompts()[0], "<9013>");
  }
  EXPECT_TRUE(fs::is_directory(taken));
  EXPECT_TRUE(fs::is_empty(taken));
  const fs::path file = folder.path() / "h.txt";

  boxes.Clear();
  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  EXPECT_EQ(SaveHorizonFile(h), HorizonFileResult::Cancelled);
  EXPECT_TRUE(boxes.Records().empty());

  dialogs.QueueSave(file);
  EXPECT_EQ(SaveHorizonFile(h), HorizonFileResult::Done);
  ShadingFactor back;
  ReadHorizonFile(file.string(), back);
  EXPECT_EQ(back.NrOfPart(), 2);
}

TEST_F(HorizonStore, BuildingOkStoresMarksAndRunsAfterTheDialogCloses) {
  ShadingFactor work;
  FillHorizon(work);
  work.Manual = 0;
  Pv().Pv_ChangeTime = 0;
  appState().Ps_StoreResultPending = 0;
  StoreBuildingHorizon(work, 1, [this] { events.push_back("close"); });
  EXPECT_EQ(BuildingHorizon().NrOfPart(), 2);
  EXPECT_EQ(BuildingHorizon().Manual, 1);  // from the box, not from the copy
  EXPECT_EQ(CollectorHorizon().NrOfPart(), 0);
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"close", "run Horizontalshading 1"}));
}

TEST_F(HorizonStore, CollectorOkTouchesOnlyTheCollectorsHorizon) {
  ShadingFactor work;
  FillHorizon(work);
  form.SetText(ControlId("ShFak4", 0), "0.4000");  // direct summer, horizontal surface
  Pv().Pv_ChangeTime = 0;
  const int buildingParts = BuildingHorizon().NrOfPart();
  StoreCollectorHorizon(work, 0, form);
  EXPECT_EQ(CollectorHorizon().NrOfPart(), 2);
  EXPECT_EQ(CollectorHorizon().Manual, 0);
  EXPECT_FLOAT_EQ(CollectorHorizon().ShadingFactors(1, 0, 1), 0.4f);
  EXPECT_EQ(BuildingHorizon().NrOfPart(), buildingParts);
  // The project holds the collectors' horizon: the store marks it changed, and runs nothing.
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace qn7
