/*
 * Checks how filter texts are parsed and how scripted dialogs answer the Show calls and
 * BrowseForFolder. ScopedCommonDialogs sends those calls to the test's ScriptedDialogs, which
 * records the request and takes the next answer queued for that kind, so answers must be queued
 * before the call. With nothing queued the dialog counts as cancelled and its result carries the
 * caller's own settings.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"

namespace qn7 {
namespace {

// Bars separate descriptions from patterns in pairs, and semicolons separate patterns, with the
// blank after one trimmed. A description without a pattern gets "*", a closing bar adds no entry,
// and an empty filter gives an empty list.
TEST(PlatformDialogs, FilterIsSplitIntoDescriptionsAndPatterns) {
  struct Case {
    std::string filter;
    std::vector<FileFilter> expected;
  };
  const Case cases[] = {
      {"Text (*.txt)|*.txt|All|*.*", {{"Text (*.txt)", {"*.txt"}}, {"All", {"*.*"}}}},
      {"Projekt (*.qn7;*.qnb)|*.qn7;*.qnb", {{"Projekt (*.qn7;*.qnb)", {"*.qn7", "*.qnb"}}}},
      {"Klimat|*.clm; *.CLM", {{"Klimat", {"*.clm", "*.CLM"}}}},
      {"Alla filer", {{"Alla filer", {"*"}}}},
      {"Bilder|*.bmp|", {{"Bilder", {"*.bmp"}}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const std::vector<FileFilter> got = ParseFileFilter(c.filter);
    // Stops here on a wrong count, so the loop below can't index past either list.
    ASSERT_EQ(got.size(), c.expected.size()) << c.filter;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].description, c.expected[i].description) << c.filter;
      EXPECT_EQ(got[i].patterns, c.expected[i].patterns) << c.filter;
    }
  }
}

TEST(PlatformDialogs, ScriptedFileDialogsAnswerFromTheirOwnQueueAndRecordTheRequest) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  dialogs.QueueSave("/tmp/x/Projekt.qn7", 2);
  dialogs.QueueOpen("/tmp/x/a.clm");

  FileDialogRequest save;
  save.title = "Spara som";
  save.filter = "Projekt|*.qn7|Alla|*.*";
  save.defaultExt = "qn7";
  save.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
  save.initialFolder = "/tmp/x";
  const FileDialogResult saved = ShowSave(save);
  EXPECT_FALSE(saved.cancelled);
  EXPECT_EQ(saved.fileName, std::filesystem::path("/tmp/x/Projekt.qn7"));
  EXPECT_EQ(saved.fileTitle, "Projekt.qn7");
  EXPECT_EQ(saved.filterIndex, 2);

  const FileDialogResult opened = ShowOpen(FileDialogRequest{});
  EXPECT_EQ(opened.fileName, std::filesystem::path("/tmp/x/a.clm"));

  ASSERT_EQ(dialogs.Records().size(), 2u);
  const auto& record = dialogs.Records()[0];
  EXPECT_EQ(record.kind, ScriptedDialogs::Kind::Save);
  EXPECT_EQ(record.file.title, "Spara som");
  // Overwrite prompt is 2 and hide read-only is 4, which combine to 6.
  EXPECT_EQ(record.file.flags, 6);
  EXPECT_EQ(record.file.defaultExt, "qn7");
  EXPECT_EQ(dialogs.Records()[1].kind, ScriptedDialogs::Kind::Open);
}

TEST(PlatformDialogs, EmptyQueueCancelsAndCancelErrorRaises32755) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  FileDialogRequest request;
  // A filter index other than the first, so that its return from the cancelled dialog is no
  // coincidence.
  request.filterIndex = 3;
  const FileDialogResult cancelled = ShowOpen(request);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_TRUE(cancelled.fileName.empty());
  EXPECT_EQ(cancelled.filterIndex, 3);
  EXPECT_TRUE(dialogs.Records().back().answeredByDefault);

  request.cancelError = true;
  try {
    ShowOpen(request);
    // Reached when nothing is raised; without it the test would pass silently.
    FAIL() << "a cancelled dialog with CancelError must raise";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), cdlCancel);
  }
  // The queue is per kind: a queued save does not answer an open dialog.
  dialogs.QueueSave("/tmp/s.qn7");
  EXPECT_TRUE(ShowOpen(FileDialogRequest{}).cancelled);
  EXPECT_FALSE(ShowSave(FileDialogRequest{}).cancelled);
}

TEST(PlatformDialogs, CancelledColourFontAndPrintKeepTheSettingsAskedFor) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  // Nothing is queued yet, so these calls are cancelled and have to hand back the colour, font and
  // print settings they were given.
  EXPECT_EQ(ShowColor({"", 0x0000FF, cdlCCRGBInit, false}).color, 0x0000FF);
  DialogFont arial{"Arial", 12, true, false, false, false, 0};
  EXPECT_EQ(ShowFont({"", arial, cdlCFBoth, false}).font, arial);
  PrintDialogRequest print;
  print.copies = 3;
  print.orientation = cdlLandscape;
  print.printerName = "PDF";
  const PrintDialogResult p = ShowPrinter(print);
  EXPECT_TRUE(p.cancelled);
  EXPECT_EQ(p.copies, 3);
  EXPECT_EQ(p.orientation, cdlLandscape);
  EXPECT_EQ(p.printerName, "PDF");

  dialogs.QueueColor(0x00FF8000);
  dialogs.QueueFolder("/tmp/out");
  // Differs from the request in copies and page range, so the later result can be told from an
  // echo of the request.
  PrintDialogResult chosen;
  chosen.cancelled = false;
  chosen.copies = 2;
  chosen.fromPage = 2;
  chosen.toPage = 4;
  chosen.flags = cdlPDPageNums;
  dialogs.QueuePrint(chosen);
  EXPECT_EQ(ShowColor({}).color, 0x00FF8000);
  EXPECT_EQ(BrowseForFolder({}).folder, std::filesystem::path("/tmp/out"));
  const PrintDialogResult answered = ShowPrinter(print);
  EXPECT_FALSE(answered.cancelled);
  EXPECT_EQ(answered.fromPage, 2);
  EXPECT_EQ(answered.toPage, 4);
  // The queued colour, folder and print answers have each been used up by one call.
  EXPECT_EQ(dialogs.Pending(), 0u);
}

}  // namespace
}  // namespace qn7
