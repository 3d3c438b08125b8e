#pragma once
// The files a climate load reads, noted by the readers while a ClimateFilesNoted scope is open on
// the thread: what a load that is kept for the next one depends on beyond its inputs.
#include <filesystem>
#include <string>
#include <vector>

namespace qn7 {

// Notes `path` as read in every scope open on this thread.
void NoteClimateFileRead(const std::filesystem::path& path);

class ClimateFilesNoted {
 public:
  ClimateFilesNoted();
  ~ClimateFilesNoted();
  ClimateFilesNoted(const ClimateFilesNoted&) = delete;
  ClimateFilesNoted& operator=(const ClimateFilesNoted&) = delete;
  const std::vector<std::string>& Files() const { return files_; }

 private:
  friend void NoteClimateFileRead(const std::filesystem::path& path);
  std::vector<std::string> files_;
  ClimateFilesNoted* previous_;
};

}  // namespace qn7
