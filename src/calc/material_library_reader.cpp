/*
 * Defines the library's write-back flag, which starts as not changed.
 */
#include "calc/material_library_reader.h"

namespace qn7 {

bool MaterialLibraryChanged = false;

}  // namespace qn7
