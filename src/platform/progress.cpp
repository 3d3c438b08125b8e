/*
 * Provides one shared silent progress and a recorder whose stop flag can be raised by a reported
 * value.
 */
#include "platform/progress.h"

namespace qn7 {

Progress& NoProgress() {
  static NullProgress progress;
  return progress;
}

void RecordingProgress::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

void RecordingProgress::SetValue(int value) {
  value_ = value;
  values_.push_back(value);
  // Nothing lowers stop_ again, even when a later value is smaller.
  if (stopAtValue_ && value >= stopValue_) stop_ = true;
}

void RecordingProgress::SetText(const std::string& text) { texts_.push_back(text); }

bool RecordingProgress::StopRequested() {
  ++stopChecks_;
  return stop_;
}

void RecordingProgress::StopAtValue(int value) {
  stopAtValue_ = true;
  stopValue_ = value;
}

}  // namespace qn7
