#pragma once
// A folder that only the running user can write to: files the program checks and then starts
// from there cannot be swapped by someone else in between.
#include <filesystem>

namespace qn7 {

// Makes the folder (and its parents) when it is missing, the folder itself for the user alone.
// False when it cannot be made, or when what is there is not a real folder of this user that
// others cannot write to.
bool MakePrivateFolder(const std::filesystem::path& folder);

}  // namespace qn7
