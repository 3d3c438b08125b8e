#pragma once
// Another copy of the program running for the same user: whether one answers, asking it to bring
// its window to the front, and answering the copies started later. The program installs the Qt
// implementation (a local socket); without one no other copy is ever seen.
#include <functional>
#include <string>

namespace qn7 {

class RunningCopy {
 public:
  virtual ~RunningCopy() = default;
  // True when another copy answers under `key`.
  virtual bool OtherAnswers(const std::string& key) = 0;
  // Asks the copy that answers under `key` to come to the front; false when the request did not
  // reach it.
  virtual bool AskOtherToFront(const std::string& key) = 0;
  // From now on this copy answers under `key`; `toFront` runs (in the event loop) when a later
  // copy asks. False when it cannot answer (another copy took the key first).
  virtual bool AnswerLaterCopies(const std::string& key, std::function<void()> toFront) = 0;
};

// The installed implementation (null for none); set returns the previous one.
RunningCopy* setRunningCopy(RunningCopy* provider);
RunningCopy* runningCopy();

}  // namespace qn7
