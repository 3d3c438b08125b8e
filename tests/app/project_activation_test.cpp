/*
 * Drives project activation through the fixture's recorders: a test sets the open project and the
 * program state, calls AktivateProj or AktivateProjPresent, then reads which message boxes, runs,
 * pointer changes and log entries came of it. Hooks stand for the run driver and the solar step,
 * so a test can make either throw or swap the heat supply object. Later tests cover the program
 * end, the floor area read from a project file, copying a document and writing result rows.
 * Answers and dialog picks must be queued before the call that uses them. Records pile up within a
 * test, so they are cleared where a later count depends on it.
 */
#include "app/project_activation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/project_fixture.h"
#include "common/program_end.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/formatting.h"

namespace qn7 {
namespace {

using test::ProjectFixture;

class ProjectActivation : public ProjectFixture {};

// ---- Checks of the building ---------------------------------------------------------------------

TEST_F(ProjectActivation, AnEmptyEnvelopeIsReportedAndNothingRuns) {
  // The prompt quotes the summed envelope: 0.05 of roof plus four walls of 0 gives 0.05 m², too
  // little to run on.
  Bv().Bv_Roof[0] = 0.05f;
  for (int d = 0; d <= 3; ++d) Bv().Bv_Wall(d, 0) = 0.0f;
  AktivateProj(1, true);

  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const auto& box = boxes.Records()[0];
  EXPECT_EQ(box.prompt, "Byggnaden saknar omslutande ytor: 0.05m²\nIngen beräkning görs.");
  EXPECT_EQ(box.buttons, vbOKOnly | vbInformation);
  EXPECT_TRUE(runs.empty());
  EXPECT_FALSE(Logged("solar"));
  // The hourglass went up and came down again.
  EXPECT_EQ(pointers, (std::vector<Integer>{kPointerHourglass, kPointerDefault}));
}

// The lower bound of the envelope check. As a Single, 0.1 is about 0.1000000015, so it would pass
// even against a limit of 0.1 held as a double.
TEST_F(ProjectActivation, AnEnvelopeOfExactlyATenthPasses) {
  Bv().Bv_Roof[0] = 0.1f;
  for (int d = 0; d <= 3; ++d) Bv().Bv_Wall(d, 0) = 0.0f;
  AktivateProj(1, false);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(runs.size(), 1u);
}

// The walls keep the fixture's areas, so the envelope check passes and the one box comes from the
// floor area check.
TEST_F(ProjectActivation, AMissingFloorAreaIsReportedAndNothingRuns) {
  Bv().Bv_Totalyta = 0.0f;
  AktivateProj(1, true);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Byggnaden saknar golvarea.\nIngen beräkning görs.");
  EXPECT_TRUE(runs.empty());
}

// ---- A normal activation -------------------------------------------------------------------------

TEST_F(ProjectActivation, WithDisplayItRunsTwiceAndSetsCaptionsMenusAndDiagrams) {
  // The file must exist on disk: in mode -1 the title comes from the folder's own entry, and a
  // missing file would give "Filen hittades inte" in the caption as well.
  const std::string file = Path("Villa.qn7");
  test::WriteFile(file, "x");
  appState().Ps_AktuelProjectFile = file;
  appState().ResultCaptionPrefix = "Resultat: ";

  AktivateProj(-1, true);

  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_TRUE(grunden->Enabled("MNUHelp_ShowResInSiff"));
  EXPECT_TRUE(Logged("solar"));
  EXPECT_EQ(appState().Ps_ProjectFileName, "Villa.qn7");
  // The result window carries the caption searched for, so the first run is made too.
  EXPECT_EQ(runs, (std::vector<std::string>{"AktivateProjGrunden 1", "AktivateProjGrunden 2"}));
  EXPECT_TRUE(Logged("Resize"));
  EXPECT_TRUE(Logged("pane 0"));
  EXPECT_TRUE(Logged("pane 1"));
  EXPECT_TRUE(Logged("menus shown"));
  EXPECT_EQ(ResultCaption(), "Resultat: Villa.qn7");
  EXPECT_EQ(MainCaption(), "QN7 2017");
  EXPECT_EQ(appState().ProgressMark, 20);
  EXPECT_EQ(pointers.back(), kPointerDefault);
}

// With the result window closed, no caption matches, so the run numbered 1 and the resize fall
// away and only run 2 is made.
TEST_F(ProjectActivation, WhenNoWindowCarriesTheCaptionTheMainWindowIsNamedAndOneRunIsMade) {
  forms.Close("Res");
  res = nullptr;
  appState().Ps_AktuelProjectFile = Path("saknas.qn7");
  popt().StartString = "";
  AktivateProj(1, true);
  EXPECT_EQ(appState().Ps_ProjectFileName, "Namnlöst projekt");
  EXPECT_EQ(runs, (std::vector<std::string>{"AktivateProjGrunden 2"}));
  EXPECT_FALSE(Logged("Resize"));
  // Named "QN7 2017 Namnlöst projekt" on the way, the product caption at the end.
  EXPECT_EQ(MainCaption(), "QN7 2017");
}

// Without display only run 2 is made. The pointer list must be empty, not merely end on the
// default pointer, so the hourglass may not be shown even for a moment.
TEST_F(ProjectActivation, WithoutDisplayOneRunAndNoWindowWork) {
  AktivateProj(1, false);
  EXPECT_EQ(runs, (std::vector<std::string>{"AktivateProjGrunden 2"}));
  EXPECT_TRUE(pointers.empty());
  EXPECT_FALSE(Logged("pane 0"));
  EXPECT_FALSE(Logged("menus shown"));
  EXPECT_FALSE(grunden->Enabled("MNUHelp_ShowResInSiff"));
}

// Mode 1 with an empty start text gives the untitled name without regard to the file. Mode -1, or
// mode 1 with a start text, looks the file up on disk and gives either its name or the not-found
// text.
TEST_F(ProjectActivation, TheTitleFollowsModeStartTextAndTheFileOnDisk) {
  const std::string onDisk = Path("Kontor.QN7");
  test::WriteFile(onDisk, "x");
  struct Case {
    Integer mode;
    std::string startText;
    std::string file;
    std::string title;
  };
  const std::vector<Case> cases = {
      {1, "", onDisk, "Namnlöst projekt"},
      {-1, "", Path("kontor.qn7"), "Kontor.QN7"},  // the name as the folder spells it
      {1, "start", onDisk, "Kontor.QN7"},
      {-1, "", Path("borta.qn7"), "Filen hittades inte"},
      {-1, "", "", "Filen hittades inte"},
  };
  // Every case sets the start text, the file and the mode anew, so no case leans on the one before
  // it.
  for (const Case& c : cases) {
    popt().StartString = c.startText;
    appState().Ps_AktuelProjectFile = c.file;
    AktivateProj(c.mode, false);
    EXPECT_EQ(appState().Ps_ProjectFileName, c.title) << c.mode << " '" << c.startText << "' " << c.file;
  }
  // The last case left the start text and the file empty and the title at "Filen hittades inte".
  // The untitled name therefore has to come from this call, which names the project as mode 1
  // does.
  AktivateProjDefault(false);
  EXPECT_EQ(appState().Ps_ProjectFileName, "Namnlöst projekt");
}

// An error in the run ends in one box instead of leaving AktivateProj. The prompt joins a fixed
// heading, the last step reached and the error's own text; the pointer is restored on this path
// too.
TEST_F(ProjectActivation, AFailingRunIsShownWithTheStepAndTheProjectStays) {
  runDriverHook() = [](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
    throw RuntimeError(Err::DivisionByZero);
  };
  appState().Ps_AktuelProjectFile = Path("x.qn7");
  AktivateProj(-1, true);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  const auto& box = boxes.Records()[0];
  EXPECT_EQ(box.title, "Module:GLOBAL-AktivateProj");
  EXPECT_EQ(box.buttons, vbOKOnly | vbExclamation);
  // The result window carries the caption, so the first run (after step 8) fails.
  EXPECT_EQ(box.prompt, "Ett fel har uppstått:\nLäge är 8\nDivision by zero");
  EXPECT_EQ(pointers.back(), kPointerDefault);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, Path("x.qn7"));
}

TEST_F(ProjectActivation, TheRunDriverMayReplaceTheHeatSupplyObject) {
  // Only a distinct pointer value is needed here. It is compared and never dereferenced, so the
  // address of any object would do.
  auto* replacement = reinterpret_cast<Primärenergi*>(&runs);
  // The hook takes the supply pointer by reference, so its assignment must reach what
  // MyPrimEnergy() returns afterwards; a pointer passed on as a copy would lose the replacement.
  runDriverHook() = [&](const Variant&, const Variant&, bool, Primärenergi*& supply, Integer, Integer) {
    supply = replacement;
  };
  AktivateProj(1, false);
  EXPECT_EQ(MyPrimEnergy(), replacement);
}

TEST_F(ProjectActivation, PresentTakesTheNameFromTheModeAndLeavesPointerAndMainCaption) {
  const std::string file = Path("Skola.qn7");
  test::WriteFile(file, "x");
  appState().Ps_AktuelProjectFile = file;
  // A marker caption: AktivateProj would end by writing "QN7 2017" over it, while
  // AktivateProjPresent must leave it as it is.
  grunden->SetCaption(ControlId(""), "Huvudfönster");

  AktivateProjPresent(-1, true);
  EXPECT_EQ(appState().Ps_ProjectFileName, "Skola.qn7");
  EXPECT_EQ(runs, (std::vector<std::string>{"AktivateProjPresent 1", "AktivateProjPresent 2"}));
  // Only the diagram redraw shows the hourglass.
  EXPECT_EQ(pointers, (std::vector<Integer>{kPointerHourglass, kPointerDefault}));
  EXPECT_EQ(MainCaption(), "Huvudfönster");
  EXPECT_TRUE(Logged("menus shown"));

  runs.clear();
  // Here the start text does not bring in the file name: mode 2 gives the untitled name although
  // the file exists and the text is set.
  popt().StartString = "start";
  AktivateProjPresent(2, false);
  EXPECT_EQ(appState().Ps_ProjectFileName, "Namnlöst projekt");
  EXPECT_EQ(runs, (std::vector<std::string>{"AktivateProjPresent 2"}));
}

// The error is raised in the solar step. The box has the same title as AktivateProj's, but its
// prompt goes straight from the heading to the error text, with no "Läge är" line.
TEST_F(ProjectActivation, PresentShowsItsErrorWithoutAStep) {
  solarFactorsHook() = [] { throw RuntimeError(Err::SubscriptOutOfRange); };
  AktivateProjPresent(-1, false);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Ett fel har uppstått:\nSubscript out of range");
  EXPECT_EQ(boxes.Records()[0].title, "Module:GLOBAL-AktivateProj");
}

// ---- End after a fatal error ---------------------------------------------------------------------

TEST_F(ProjectActivation, EndProgramOrFlagErrorByRunMode) {
  struct Case {
    Integer before;
    Integer after;
    bool ends;
  };
  // Mode 1 is turned into the error flag -99, while -99 and 5 stay as they are. Only mode 0 ends
  // the program, by throwing ProgramEndRequest.
  for (const Case& c : {Case{1, -99, false}, Case{-99, -99, false}, Case{5, 5, false}, Case{0, 0, true}}) {
    appState().RunMode = c.before;
    bool ended = false;
    try {
      EndProgramOrFlagError();
    } catch (const ProgramEndRequest&) {
      ended = true;
    }
    EXPECT_EQ(ended, c.ends) << c.before;
    EXPECT_EQ(appState().RunMode, c.after) << c.before;
  }
  int calls = 0;
  // Once this service is set, mode 0 calls it instead of throwing. The call below has no try
  // block, so a ProgramEndRequest would fail the test.
  mainWindowServices().End_Program_Execute = [&] { ++calls; };
  appState().RunMode = 0;
  EndProgramOrFlagError();
  EXPECT_EQ(calls, 1);
}

// ---- Floor area of a project file ----------------------------------------------------------------

class ProjectActivationFileArea : public ProjectFixture {
 protected:
  // The leading fields of a project file up to the floor area, as the project writer puts them.
  void WriteLeadingFields(const std::string& path, Single area, bool cutBeforeArea = false) {
    // Fields have no names or markers in the file: a reader finds the area by its position alone.
    // Any change in the number, order or type of the fields written here moves the area.
    const int fn = FreeFile();
    Open(path, OpenMode::Binary, fn);
    Put(fn, 201705.0f);
    WriteFileString(fn, ",/projekt/Villa.qn7");
    auto singles = [&](int n, Single v) {
      for (int i = 0; i < n; ++i) Put(fn, v);
    };
    // The parameter type turns literals such as 0 and -1 into Integer before Put sees them.
    auto flag = [&](Integer v) { Put(fn, v); };
    // The comma operator runs its operands from left to right, so the fields land in the file in
    // the order they are read here. Up to the empty string this makes 51 Singles and 10 flags.
    singles(4, 11.0f), flag(0), singles(4, 0.03f), flag(1), singles(4, 0.3f), singles(4, 0.0f), flag(4);
    singles(4, 3.0f), flag(1), singles(4, 0.6f), flag(1), singles(4, 1.1f), flag(1), singles(4, 70.0f);
    for (int k = 0; k < 4; ++k) flag(0);
    singles(4, 100.0f);
    singles(15, 2.5f);
    WriteFileString(fn, "");
    flag(-1);
    // With the cut, the file ends right after the last flag, exactly where the area would begin.
    if (!cutBeforeArea) {
      Put(fn, area);
      Put(fn, 12.5f);  // the building angle and the rest of the file
    }
    Close(fn);
  }
};

// The two areas differ, 1234.5 in the file and 240 in the open project, so a reader that loaded
// the file into Bv() would be caught. The file numbers must also be free again afterwards.
TEST_F(ProjectActivationFileArea, ReadsTheAreaAndLeavesTheOpenProjectAlone) {
  const std::string file = Path("Annan.qn7");
  WriteLeadingFields(file, 1234.5f);
  Bv().Bv_Totalyta = 240.0f;
  EXPECT_FLOAT_EQ(ReadProjectFileArea(file), 1234.5f);
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 240.0f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_FALSE(IsFileOpen(1) || IsFileOpen(3));
}

// The fallback is the open project's Bv_Totalyta, 240 here. An empty path is handled like a
// missing file, and its message ends after "No File: ".
TEST_F(ProjectActivationFileArea, AMissingFileSaysSoAndGivesTheOpenProjectsArea) {
  for (const std::string& path : {Path("saknas.qn7"), std::string()}) {
    boxes.Clear();
    EXPECT_FLOAT_EQ(ReadProjectFileArea(path), 240.0f);
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes.Records()[0].prompt, "No File: " + path);
  }
}

// Two ways of ending early: all leading fields present but no area, then a file of zero bytes.
// Both must fall back to 240 rather than return 0 or a half-read value.
TEST_F(ProjectActivationFileArea, AFileEndingBeforeTheAreaGivesTheOpenProjectsArea) {
  const std::string file = Path("kort.qn7");
  WriteLeadingFields(file, 0.0f, true);
  EXPECT_FLOAT_EQ(ReadProjectFileArea(file), 240.0f);
  test::WriteFile(file, "");
  EXPECT_FLOAT_EQ(ReadProjectFileArea(file), 240.0f);
}

// The extra box shows the first string of the file, and the area is still read and returned after
// it.
TEST_F(ProjectActivationFileArea, TheTestWorkModeShowsTheHeaderText) {
  const std::string file = Path("Villa.qn7");
  WriteLeadingFields(file, 99.0f);
  appState().Ps_WorkMode = "test";
  EXPECT_FLOAT_EQ(ReadProjectFileArea(file), 99.0f);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, ",/projekt/Villa.qn7");
}

// ---- Copying a document to its target ------------------------------------------------------------

class ProjectActivationDocumentCopy : public ProjectFixture {};

// A missing source is no error. The target is then only made sure to exist: created with zero
// bytes if absent, but not emptied if it already holds text.
TEST_F(ProjectActivationDocumentCopy, WithoutASourceAMissingTargetIsCreatedEmptyAndAnExistingOneKept) {
  std::string target = Path("rapport.rtf");
  AskRtfSaveFileName(Path("saknas.rtf"), target, "rapporten", "rtf");
  ASSERT_TRUE(std::filesystem::exists(target));
  EXPECT_EQ(std::filesystem::file_size(target), 0u);

  test::WriteFile(target, "gammal");
  AskRtfSaveFileName(Path("saknas.rtf"), target, "rapporten", "rtf");
  EXPECT_EQ(test::ReadFile(target), "gammal");
}

TEST_F(ProjectActivationDocumentCopy, AWritableTargetIsReplacedByTheSource) {
  const std::string source = Path("källa.rtf");
  test::WriteFile(source, "{\\rtf1 ny}");
  std::string target = Path("mål.rtf");
  // The old text is longer than the new, so writing over it without truncating would leave a tail
  // that the comparison finds.
  test::WriteFile(target, "en mycket längre gammal text");
  AskRtfSaveFileName(source, target, "rapporten", "rtf");
  EXPECT_EQ(test::ReadFile(target), "{\\rtf1 ny}");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// A folder cannot be written as a file, which leads to the question, then the save dialog. The
// picked name replaces `target`, the copy goes there, and the pick's folder becomes the project
// folder in the address settings.
TEST_F(ProjectActivationDocumentCopy, AFolderAsTargetLetsTheUserPickAnotherName) {
  const std::string source = Path("källa.rtf");
  test::WriteFile(source, "innehåll");
  std::filesystem::create_directory(Path("mapp"));
  std::string target = Path("mapp");
  const std::string picked = Path("nytt.rtf");
  boxes.QueueAnswer(vbYes);
  dialogs.QueueSave(picked);

  AskRtfSaveFileName(source, target, "rapporten", "rtf");

  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Filen " + Path("mapp") + " kan ej lagras, vill du byta namn?");
  EXPECT_EQ(boxes.Records()[0].title, "Kan inte lagra rapporten!");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);
  ASSERT_EQ(dialogs.Records().size(), 1u);
  const FileDialogRequest& asked = dialogs.Records()[0].file;
  EXPECT_EQ(asked.title, "Välj rapporten");
  EXPECT_EQ(asked.filter, "RTF filer (*.rtf)|*.rtf|Text filer (*.txt)|*.txt|Alla filer (*.*)|*.*");
  EXPECT_EQ(asked.defaultExt, "rtf");
  EXPECT_EQ(asked.fileName, std::filesystem::path("*.rtf"));
  EXPECT_TRUE(asked.cancelError);
  EXPECT_EQ(target, picked);
  EXPECT_EQ(test::ReadFile(picked), "innehåll");
  EXPECT_EQ(popt().Adress().Project().Dir, folder.path().string());
}

// First the question is answered no, then yes with the dialog cancelled. Both must leave `target`
// unchanged.
TEST_F(ProjectActivationDocumentCopy, NoOrCancelLeavesEverythingUncopied) {
  const std::string source = Path("källa.rtf");
  test::WriteFile(source, "innehåll");
  std::filesystem::create_directory(Path("mapp"));
  std::string target = Path("mapp");
  boxes.QueueAnswer(vbNo);
  AskRtfSaveFileName(source, target, "rapporten", "rtf");
  EXPECT_EQ(target, Path("mapp"));

  boxes.QueueAnswer(vbYes);
  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  AskRtfSaveFileName(source, target, "rapporten", "rtf");
  EXPECT_EQ(target, Path("mapp"));
  // Counts the folder's entries: a copy given a folder as its target could have put the source
  // inside it under its own name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("mapp")), {}), 0);
}

// The parent folder does not exist, so the copy itself fails. That error is not turned into a box
// as in AktivateProj; the caller has to catch it.
TEST_F(ProjectActivationDocumentCopy, ACopyFailureToThePassedTargetReachesTheCaller) {
  const std::string source = Path("källa.rtf");
  test::WriteFile(source, "innehåll");
  std::string target = Path("finns-inte/mål.rtf");
  EXPECT_THROW(AskRtfSaveFileName(source, target, "rapporten", "rtf"), RuntimeError);
}

// ---- One row of a result table -------------------------------------------------------------------

struct FakeRecord {
  // Index 0 is the total, 1 the day and 2 the night, as the captions expected below show; for
  // power, 30 = 10 + 20. ShowResultValues needs only MaxEff and Ene from a record.
  Single power[3];
  Single energy[3];
  Single MaxEff(Integer p) const { return power[p]; }
  Single Ene(Integer p) const { return energy[p]; }
};

TEST_F(ProjectActivation, ShowResultValuesWritesDayNightAndTotalInTheirRows) {
  MapFormAccess table("ResultTable");
  for (const char* labels : {"Resdag", "Resnatt", "Restot"})
    for (int row = 0; row <= 3; ++row) table.Add(labels, "Label", row);
  const FakeRecord record{{30.0f, 10.0f, 20.0f}, {300.0f, 100.0f, 200.0f}};

  // The third and fourth arguments are the rows for power and energy: power goes to row 1 and
  // energy to row 2, so row 0 stays empty.
  ShowResultValues(table, 1, 1, 2, record, 0, 0, 1, 40);
  EXPECT_EQ(table.Caption({"Resdag", 1}), FormatSignificant(1, 10.0, 0, 40));
  EXPECT_EQ(table.Caption({"Resnatt", 1}), FormatSignificant(1, 20.0, 0, 40));
  EXPECT_EQ(table.Caption({"Restot", 1}), FormatSignificant(1, 30.0, 0, 40));
  EXPECT_EQ(table.Caption({"Resdag", 2}), FormatSignificant(1, 100.0, 0, 40));
  EXPECT_EQ(table.Caption({"Restot", 2}), FormatSignificant(1, 300.0, 0, 40));
  EXPECT_EQ(table.Caption({"Resdag", 0}), "");

  // Whole-building values: per m² times the floor area.
  Bv().Bv_Totalyta = 2.0f;
  // A next-to-last argument of 2 multiplies by the floor area: day power 10 * 2 = 20 in row 3,
  // total energy 300 * 2 = 600 in row 0.
  ShowResultValues(table, 0, 3, 0, record, 0, 0, 2, 40);
  EXPECT_EQ(table.Caption({"Resdag", 3}), FormatSignificant(0, 20.0, 0, 40));
  EXPECT_EQ(table.Caption({"Restot", 0}), FormatSignificant(0, 600.0, 0, 40));

  // With 3 in that place nothing is written, so the marker text must survive the call.
  table.SetCaption({"Resdag", 1}, "kvar");
  ShowResultValues(table, 1, 1, 2, record, 0, 0, 3, 40);
  EXPECT_EQ(table.Caption({"Resdag", 1}), "kvar");
}

}  // namespace
}  // namespace qn7
