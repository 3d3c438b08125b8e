#pragma once
// The case copies of an analysis: a case is a copy of its starting project in a context of its
// own; the copy is made and its measure applied on the side-run worker that runs its year twice
// (on the calling thread when the measure reads a file), and the results are collected on the
// calling thread with the case's context current.
// Copies of the stages and steps are also written as project files into a folder of the
// analysis under the temporary folder, for the reset dialog to read back.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calc/side_run_hook.h"
#include "model/economy/total_analys_class.h"
#include "platform/message_box.h"
#include "runtime/types.h"

namespace qn7 {

// The folder of the case copies, this program's own (made when missing); it is removed when the
// program ends.
std::string CaseCopyFolder();
// What the program's end does to them: removes the case-copy folders this process made.
void RemoveCaseCopyFolders();
// The file of entry p ("" for the base), for part (t, a) of a composed building when t > 0.
std::string CaseCopyPath(const std::string& namePart);

// A copy of the current context's project and run in a context of its own. Fails with a
// RuntimeError when the program has not installed its side runs.
std::unique_ptr<SideRunCopy> CopyCurrentCase();

// Runs the year twice for each copy, `threads` workers (0: one per core), CurrentOperation set to
// `operation` in each copy.
void RunCaseCopies(std::span<SideRunCopy* const> copies, unsigned threads, const std::string& operation);

// Writes the current context's project as the file `path`, leaving the context's project path,
// changed state, and the storage's settings as they were. False after a message when it could
// not be written.
bool WriteCaseCopy(const std::string& path);

// The boxes a copy's run recorded, shown in order through the program's provider.
void ShowCaseMessages(const SideRunCopy& copy);
// Recorded boxes shown in order through the program's provider.
void ShowRecordedBoxes(const std::vector<ScriptedMessageBoxProvider::Record>& boxes);

// True when the copy's last run ended without an escaped failure or a run error.
bool CaseRanCleanly(const SideRunCopy& copy);

}  // namespace qn7
