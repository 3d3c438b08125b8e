#pragma once
// Start-up reading of the material library file (model/envelope/material_library.h).

namespace qn7 {

// Set when the material library was edited and must be written back (the material editor sets
// it); the start-up reader clears it after reading the library file. MaterialLibrary::store
// writes the file only while it is set.
extern bool MaterialLibraryChanged;

}  // namespace qn7
