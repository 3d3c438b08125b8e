#pragma once
// The working tables of one calculation run: the class tables, the climate tables and the energy
// balance tables. A value: independent runs each work on a RunState of their own.
#include "common/owned_part.h"
#include "common/program_context.h"

namespace qn7 {

struct RunTables;
struct ClimateTables;
struct BalanceTables;

class RunState {
 public:
  OwnedPart<RunTables> tables;
  OwnedPart<ClimateTables> climate;
  OwnedPart<BalanceTables> balance;
};

inline RunState& CurrentRun() { return *CurrentContext().run; }

}  // namespace qn7
