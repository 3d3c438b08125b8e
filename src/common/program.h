#pragma once
// The one object that owns the program-wide model objects (settings, climate, heat supply,
// result sets, ...). Created at start, its project objects replaced by a project load.
// Members are held by pointer to types declared elsewhere, so that this header stays light.

namespace qn7 {

class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Members are added by the subsystems that specify them.
};

Program& program();
void resetProgram();

// Resets every program-wide holder: project input, run tables, application state and program.
void ResetAllState();

}  // namespace qn7
