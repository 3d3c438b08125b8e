#pragma once
// A Binary file that lives in memory alone, for bytes formed now and written to disk later.
#include <functional>
#include <string>

namespace qn7 {

// What `body` writes to a Binary file of the number it is given, from its start and one value
// after the other, kept in memory alone: nothing reaches a disk. A write elsewhere, or a read,
// raises 61.
std::string WrittenInMemory(const std::function<void(int fileNumber)>& body);

}  // namespace qn7
