#pragma once
// Opening a project file: a chosen path becomes the loaded and active project. The body is read
// into a copy of the open project that replaces it only when the whole body was read, so an open
// that fails or is refused leaves the previous project active under its own path.
//
// Load state (storageState()): Pl_LoadAborted -1 after a failed, declined or refused load;
// Pl_LoadFileError -1 when the file was missing or no project file; Pl_FileOpened 1 after
// OpenFileByPath loaded and activated a file; Ps_QuietLoad -1 shows no information window,
// notice or generation message.
#include <functional>
#include <string>

#include "runtime/types.h"
#include "storage/project_file_reader.h"

namespace qn7 {

// What opening needs of higher floors; the composition root fills it at start. While an entry
// is empty its step is skipped (a question then counts as answered No), except
// StartWindowNotice, whose notice then comes as the main window's.
struct ProjectOpenLinks {
  // The information window (Message): its text, shown without waiting; and closing it.
  std::function<void(const std::string& text)> ShowInformation;
  std::function<void()> CloseInformation;
  // The notice window (Message_ok): shows the text and waits until the user or its timer
  // releases it.
  std::function<void(const std::string& text)> NoticeAndWait;
  // The question window (Ok_Form): -1 yes, 0 no, 12 no further checks.
  std::function<Integer(const std::string& info, const std::string& rtext)> AskQuestion;
  // Makes the loaded project the active one (the main window's or the start window's way); the
  // flag says whether to show the result diagrams and checks.
  std::function<void(bool showChecks)> Activate;
  std::function<void(bool showChecks)> ActivatePresent;
  // Closes the result window's store panel.
  std::function<void()> CloseResultStorePanel;
  // Shows the start window's old-file panel and waits until the user or its timer releases it.
  std::function<void()> StartWindowNotice;
};
ProjectOpenLinks& projectOpenLinks();

// True, after a beep, while a load waits for the user to close a notice: the events that wait
// lets through could start another load or a save, which are refused until it is over.
bool RefusedWhileNoticeWaits();
// True, after a beep, while a calculation run lets window events through: a load then would
// change the project under the run.
bool RefusedWhileRunUnderWay();

// Opens the file or template at Path and activates it (mode 1 the main window, 2 the start
// window, others unattended; mode 1 also puts the file first in the recent list beforehand).
// A path whose last three characters are "QN7" in any case is a project file, anything else a
// template. Always 0; the outcome is Pl_FileOpened. On failure the previous project stays, with
// its own path and its own saved-or-not state.
Integer OpenFileByPath(const std::string& Path, Integer ShowChecks, Integer Mode);

// Loads Ps_AktuelProjectFile. Always 1; failures show through Pl_LoadFileError and
// Pl_LoadAborted. The caller that set Ps_AktuelProjectFile for this load puts the previous path
// back when Pl_LoadAborted is -1.
Integer LoadCurrentProject(Integer Mode);

// A name that does not end in "QN7" (in any letter case) names a template: every open and every
// save reads and writes that format for it, by this test alone.
bool IsTemplateName(const std::string& path);

// Loads Ps_AktuelProjectFile as its name makes it (IsTemplateName): a template or a project
// file, the latter with Mode.
void LoadInTheFormatOfItsName(Integer Mode);

// Reads the project file at Path by its generation. 1, or 0 when the first field is no version
// of a project file; a failed read shows through Pl_LoadAborted.
Integer OpenProjectFile(const std::string& Path, Integer Mode);

// The message for a file at `path` that holds no project file at all, in the interface's language.
std::string NotAProjectFileText(const std::string& path);

}  // namespace qn7
