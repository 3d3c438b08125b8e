#pragma once
// The shipped libraries and the generated climates (without the large hourly Sveby16 files) in a
// test's program folder. Copying their 8 MB for each of some 1,400 folders cost the test
// programs some 14 processor seconds, most of it the kernel's: each folder's files are instead
// hard links to one copy the process keeps in its temporary folder. A test may still change,
// replace or remove its own files: one written in place changes the kept copy too, which the
// next folder finds by its size, time or mode and copies afresh, so that every folder starts
// from the shipped bytes. A folder that outlives its test (one a whole test program shares) copies
// the data instead: the program writes some climate files in place, and another test's write
// would reach it through the links.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace qn7::test {

namespace shipped_data_detail {

namespace fs = std::filesystem;

struct KeptFile {
  fs::path relative;
  struct ::stat made {};
};

inline bool SameAsMade(const fs::path& file, const struct ::stat& made) {
  struct ::stat now {};
  if (::stat(file.c_str(), &now) != 0) return false;
  return now.st_size == made.st_size && now.st_mode == made.st_mode && now.st_mtim.tv_sec == made.st_mtim.tv_sec &&
         now.st_mtim.tv_nsec == made.st_mtim.tv_nsec && now.st_ino == made.st_ino;
}

class KeptShippedData {
 public:
  // The folders and files a program folder holds, relative to the build's data folder.
  KeptShippedData() : source_(QN7_BUILD_DATA_DIR) {
    for (const char* entry : {"Window_Descript", "People_Descript", "Authority_Descript", "Material_Descript",
                              "HeatPlants"})
      Gather(entry);
    folders_.emplace_back("Climate");
    for (const auto& e : fs::directory_iterator(source_ / "Climate"))
      if (e.path().filename() != "Sveby16") Gather(fs::path("Climate") / e.path().filename());
  }
  ~KeptShippedData() {
    // Only by the process that made it: a child a test forks ends with the parent's statics too.
    if (kept_.empty() || ::getpid() != maker_) return;
    std::error_code ec;
    fs::remove_all(kept_, ec);
  }
  KeptShippedData(const KeptShippedData&) = delete;
  KeptShippedData& operator=(const KeptShippedData&) = delete;

  void PlaceIn(const fs::path& root) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const bool linkable = KeepCopy();
    for (const fs::path& folder : folders_) fs::create_directories(root / folder);
    for (KeptFile& file : files_) {
      const fs::path to = root / file.relative;
      if (linkable) {
        const fs::path from = kept_ / file.relative;
        if (!SameAsMade(from, file.made)) Renew(file);
        std::error_code ec;
        fs::create_hard_link(from, to, ec);
        if (!ec) continue;
        // Another file system than the kept copy's, or links refused: a copy of its own.
        if (ec != std::errc::cross_device_link && ec != std::errc::operation_not_permitted &&
            ec != std::errc::too_many_links)
          throw fs::filesystem_error("linking the shipped data", from, to, ec);
      }
      fs::copy_file(source_ / file.relative, to);
    }
  }

 private:
  void Gather(const fs::path& relative) {
    const fs::path from = source_ / relative;
    if (!fs::is_directory(from)) {
      files_.push_back({relative, {}});
      return;
    }
    folders_.push_back(relative);
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
      const fs::path inside = relative / it->path().lexically_relative(from);
      if (it->is_directory()) folders_.push_back(inside);
      else files_.push_back({inside, {}});
    }
  }

  // The process's copy, made on the first call in the temporary folder the tests' folders are
  // made in; false where it could not be made (the folders then copy).
  bool KeepCopy() {
    if (!kept_.empty()) return true;
    if (failed_) return false;
    std::error_code ec;
    const fs::path kept = fs::temp_directory_path(ec) / ("qn7-shipped-data-" + std::to_string(::getpid()));
    if (ec) return !(failed_ = true);
    fs::remove_all(kept, ec);
    kept_ = kept;
    for (const fs::path& folder : folders_) fs::create_directories(kept_ / folder);
    for (KeptFile& file : files_) Renew(file);
    return true;
  }

  // The kept file made anew from the shipped one, a file of its own (not the inode a test's
  // folder may still hold); its folder too where a test removed it (a temporary folder of its own
  // may have held the kept copy).
  void Renew(KeptFile& file) {
    const fs::path kept = kept_ / file.relative;
    std::error_code ec;
    fs::remove(kept, ec);
    fs::create_directories(kept.parent_path());
    fs::copy_file(source_ / file.relative, kept);
    if (::stat(kept.c_str(), &file.made) != 0)
      throw fs::filesystem_error("reading the kept shipped data", kept, std::error_code(errno, std::generic_category()));
  }

  fs::path source_;
  fs::path kept_;
  bool failed_ = false;
  std::vector<fs::path> folders_;
  std::vector<KeptFile> files_;
  std::mutex mutex_;
  pid_t maker_ = ::getpid();
};

}  // namespace shipped_data_detail

// The shipped libraries (Window_Descript, People_Descript, Authority_Descript, Material_Descript,
// HeatPlants) and the climates of the sites, without the hourly Sveby16 files, in `root`, as
// copies of the build's data folder would be.
inline void PlaceShippedData(const std::filesystem::path& root) {
  static shipped_data_detail::KeptShippedData kept;
  kept.PlaceIn(root);
}

}  // namespace qn7::test
