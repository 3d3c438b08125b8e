/*
 * Keeps a chain of open scopes per thread and adds each noted path to all of them.
 */
#include "model/climate/climate_files_read.h"

namespace qn7 {

namespace {
thread_local ClimateFilesNoted* t_noted = nullptr;
}  // namespace

ClimateFilesNoted::ClimateFilesNoted() : previous_(t_noted) { t_noted = this; }
// Scopes must close in reverse order of opening.
ClimateFilesNoted::~ClimateFilesNoted() { t_noted = previous_; }

void NoteClimateFileRead(const std::filesystem::path& path) {
  for (ClimateFilesNoted* n = t_noted; n != nullptr; n = n->previous_) n->files_.push_back(path.string());
}

}  // namespace qn7
