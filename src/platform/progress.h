#pragma once
// Progress of long work (shading, measures analysis, batch runs) and the user's stop request.
// The work reports through this interface; the windows show it as a bar with a stop button.
#include <string>
#include <vector>

namespace qn7 {

class Progress {
 public:
  virtual ~Progress() = default;
  virtual void SetRange(int minimum, int maximum) = 0;
  virtual void SetValue(int value) = 0;
  virtual void SetText(const std::string& text) = 0;
  // True once the user asked to stop; the work ends at its next safe point.
  virtual bool StopRequested() = 0;
};

// Shows nothing and never stops.
class NullProgress : public Progress {
 public:
  void SetRange(int, int) override {}
  void SetValue(int) override {}
  void SetText(const std::string&) override {}
  bool StopRequested() override { return false; }
};

// A program-wide do-nothing progress for callers that were given none.
Progress& NoProgress();

// Remembers what the work reported and stops on request: at once, or once a value is reached.
class RecordingProgress : public Progress {
 public:
  void SetRange(int minimum, int maximum) override;
  void SetValue(int value) override;
  void SetText(const std::string& text) override;
  bool StopRequested() override;

  void RequestStop() { stop_ = true; }
  // StopRequested answers true once SetValue has reported at least `value`.
  void StopAtValue(int value);

  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int LastValue() const { return value_; }
  const std::vector<int>& Values() const { return values_; }
  const std::vector<std::string>& Texts() const { return texts_; }
  int StopChecks() const { return stopChecks_; }

 private:
  int minimum_ = 0;
  int maximum_ = 100;
  int value_ = 0;
  bool stop_ = false;
  bool stopAtValue_ = false;
  int stopValue_ = 0;
  int stopChecks_ = 0;
  std::vector<int> values_;
  std::vector<std::string> texts_;
};

}  // namespace qn7
