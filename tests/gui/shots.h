#pragma once
// The quality the window tests save their screenshots at: zlib's fastest level (80 maps to 1).
// The pictures are read by people and copied into the manual, not shipped; the default level
// took a quarter of the window tests' time, for files 5 % smaller.
namespace qn7 {
constexpr int kShotQuality = 80;
}  // namespace qn7
