#pragma once
// How a classic Print statement ends: with a new line, or (a trailing ";") on the same line.
// Shared by file output and the drawing surface, whose Print statements mean the same.

namespace qn7 {

enum class PrintEnd { NewLine, SameLine, None = SameLine };

}  // namespace qn7
