#pragma once
// What a run leaves behind, written exactly: the result sets record by record, the run's class,
// climate, balance and heat-supply tables, the report variables as the user sees them and the
// message boxes the run showed. Numbers are hex floats, so two dumps compare equal only when every
// result is the same to the last bit. qn7_run_dump writes it to files; the side-run tests compare
// it in memory.
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace qn7::test {

// Everything the run of the current context left behind, between the boxes shown so far:
// `prompts` is asked before and after, so the second list also holds the boxes the report
// variables showed.
std::string RunDump(const std::function<std::vector<std::string>()>& prompts);
void WriteRunDump(std::ostream& out, const std::function<std::vector<std::string>()>& prompts);
// The same without the run's working tables (its class, balance and climate tables): the figures
// the results, the heat supply and the report variables hold, what windows, printouts and files
// show. The working tables also hold cells the project never reads (a user day it does not have,
// classes outside its climate), which stay as whatever came before the run left them.
std::string RunFiguresDump(const std::function<std::vector<std::string>()>& prompts);

// C's "%a" of `value` written into `out` (kHexFloatChars at least), byte for byte as printf
// writes it, at a fraction of its cost: a dump holds millions of figures. Returns the length.
inline constexpr std::size_t kHexFloatChars = 32;
std::size_t FormatHexFloat(double value, char* out);

// The first line where two dumps differ, with both versions of it, or "none": a failure then names
// the table, not 40 000 lines.
std::string FirstDumpDifference(const std::string& a, const std::string& b);

// The dump with the stars at the end of the records' names left out: a combined record's name
// gains one at every run, so they count the runs made so far, not what the last run gave.
std::string WithoutRunStars(const std::string& dump);
// The same in the dump's own bytes.
std::string WithoutRunStars(std::string&& dump);

}  // namespace qn7::test
