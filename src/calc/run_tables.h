#pragma once
// The per-run tables of the calculation: class tables (Kv_), class ranges and user-day tables.
// Flat, fixed-size arrays: the calculation allocates nothing per outdoor-temperature class.

namespace qn7 {

// Outdoor-temperature classes run from -100 to +100 (half-degree steps, -50..+50 degC).
constexpr int kClassMin = -100;
constexpr int kClassMax = 100;
constexpr int kClassCount = kClassMax - kClassMin + 1;

struct RunTables {
  // Members are added by the subsystems that specify them.
};

RunTables& runTables();
void resetRunTables();

}  // namespace qn7
