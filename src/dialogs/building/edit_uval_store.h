#pragma once
// The material table editor's hand-overs: its OK (and Save), which writes the working copy into
// the material library, writes the library file and re-points the layer calculator's slots to
// their materials' new positions; and its Restore, which puts the built-in materials in place.
#include <string>

namespace qn7 {

class MaterialTableWork;

// The working copy into the library and the library file. A file that cannot be written leaves
// the library in memory, the file on disk and the layer slots as they were and gives false with
// the reason in `why`. A stored layer list re-pointed marks the project changed (it goes with
// the project file).
bool StoreMaterialTable(const MaterialTableWork& work, std::string& why);

// The built-in materials in place of the library in memory (the file is written by the next
// OK), and the working copy loaded again from them.
void RestoreMaterialTable(MaterialTableWork& work);

}  // namespace qn7
