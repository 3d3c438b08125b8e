#pragma once
// The solar-curve editor's store: the climate tables written back as a climate file's table part
// (4720 bytes), which the climate-file reader reads again.
#include <string>

namespace qn7 {

// Writes, little-endian and back to back: the two header values (Singles); per class -100..100
// the hours of day part 1, columns 1..5, then of day part 2 (Integers); per temperature row
// 0..40 its values 0, 2, 1, 3 in tenths, rounded half to even (Integers); the marker 1111; the
// coefficients of the set in use, case 1..2, direction 0..4, index -4..4 (Singles); the marker
// 2222. The file is replaced whole, so nothing of a longer earlier file stays behind it. File
// errors reach the caller as run-time errors (a value that does not fit an Integer: error 6).
void SaveSolarCurveFile(const std::string& path);

// The bytes SaveSolarCurveFile writes for the current tables.
std::string SolarCurveFileBytes();

}  // namespace qn7
