#pragma once
// The one object that owns the program-wide model objects (settings, climate, heat supply,
// result sets, ...). Created at start, its project objects replaced by a project load.
// Members are held by pointer to types declared elsewhere, so that this header stays light.

#include <memory>

namespace qn7 {

class ProgramSettings;

class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The one settings object (created on first use; the start-up window initialises it).
  ProgramSettings& Settings();

  // Further members are added by the subsystems that specify them.

 private:
  std::unique_ptr<ProgramSettings> settings_;
};

Program& program();

// The settings object, as the program's code names it.
inline ProgramSettings& popt() { return program().Settings(); }
void resetProgram();

// Resets every program-wide holder: project input, run tables, application state and program.
void ResetAllState();

}  // namespace qn7
