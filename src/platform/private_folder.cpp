/*
 * Creates missing parents with default rights and the last folder with 0700, then, outside
 * Windows, judges what lies there by its type, owner and write bits.
 */
#include "platform/private_folder.h"

#include <cerrno>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qn7 {

bool MakePrivateFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!folder.parent_path().empty()) std::filesystem::create_directories(folder.parent_path(), ec);
#ifdef _WIN32
  std::filesystem::create_directory(folder, ec);
  return std::filesystem::is_directory(folder, ec);
#else
  // A folder that already exists passes here and is judged below.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  // lstat: a link planted in place of the folder is not followed.
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  return info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
#endif
}

}  // namespace qn7
