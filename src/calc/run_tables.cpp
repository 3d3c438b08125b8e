#include "calc/run_tables.h"

#include <memory>

namespace qn7 {

namespace {
// Held on the heap: the tables grow large and must not live on a small static segment twice.
std::unique_ptr<RunTables>& holder() {
  static auto tables = std::make_unique<RunTables>();
  return tables;
}
}  // namespace

RunTables& runTables() { return *holder(); }
void resetRunTables() { holder() = std::make_unique<RunTables>(); }

}  // namespace qn7
