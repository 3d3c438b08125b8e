#pragma once
// The objects the code of one thread works on: the program's shared parts, the open project and
// its calculation run. Every program-wide accessor (`popt()`, `Bv()`, `Um()`, `runTables()`, ...)
// resolves through the one current context of its thread, so that a second project (a measures
// analysis, a batch run, an undo copy) is worked on by switching the context, never by saving and
// restoring globals, and independent runs can go side by side on threads of their own.
//
// The holders live on the floors that own them and are only declared here; the program object
// (app/program.h) owns them and sets the main thread's context.
#include "runtime/hot_inline.h"

namespace qn7 {

class Program;
struct AppState;
struct SettingsState;
struct ProgramLibraries;
class Project;
class RunState;
struct ContextOwnParts;

struct ProgramContext {
  Program* program = nullptr;
  AppState* app = nullptr;
  SettingsState* settings = nullptr;
  ProgramLibraries* libraries = nullptr;
  Project* project = nullptr;
  RunState* run = nullptr;
  // What this context keeps of its own in place of the program's (settings/context_own_parts.h);
  // nullptr: the program's.
  ContextOwnParts* own = nullptr;
  // A side run (app/side_run.h): a project copy calculated away from the windows. It touches no
  // window, writes no backup and records its boxes.
  bool sideRun = false;
};

namespace detail {
// Defined in the program itself (the core is linked statically into each program), so the
// thread's slot is reached at a fixed offset: one load in every accessor.
#if defined(__GNUC__)
extern thread_local constinit const ProgramContext* currentContext [[gnu::tls_model("local-exec")]];
#else
extern thread_local constinit const ProgramContext* currentContext;
#endif
[[noreturn]] void NoProgramContext();
}  // namespace detail

// The current thread's context; ends the program with a message when none is set (a thread that
// works on project data must enter a ContextScope first).
QN7_HOT inline const ProgramContext& CurrentContext() {
  const ProgramContext* c = detail::currentContext;
  if (!c) [[unlikely]]
    detail::NoProgramContext();
  return *c;
}
inline bool HasProgramContext() { return detail::currentContext != nullptr; }
inline bool InSideRun() {
  const ProgramContext* c = detail::currentContext;
  return c != nullptr && c->sideRun;
}

// Makes a context current on this thread until the scope ends; the previous one comes back then.
// The context must outlive the scope.
class ContextScope {
 public:
  explicit ContextScope(const ProgramContext& context) : previous_(detail::currentContext) {
    detail::currentContext = &context;
  }
  // The scope keeps the context's address: a temporary would be gone before the scope ends.
  explicit ContextScope(const ProgramContext&&) = delete;
  ~ContextScope() { detail::currentContext = previous_; }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  const ProgramContext* previous_;
};

}  // namespace qn7
