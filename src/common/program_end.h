#pragma once
// Ending the program from deep inside a procedure ("End"): thrown, and caught only by the
// program's outermost frame, which closes the windows and quits. Deliberately not derived from
// std::exception, so that error handlers catching errors do not stop it.
#include <string>

namespace qn7 {

struct ProgramEndRequest {
  std::string reason;  // for the log and for tests
};

[[noreturn]] inline void EndProgram(std::string reason = {}) { throw ProgramEndRequest{std::move(reason)}; }

}  // namespace qn7
