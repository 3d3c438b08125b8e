/*
 * Turns the kernel's mount table into the folders a user can pick as drives, and finds which of
 * them holds a path. DriveList returns the override if one is set; otherwise it reads the table
 * and hands the text to DrivesOfMountTable, which needs no access to the machine. IsInside
 * compares folders both for the system-folder test and for DriveOfPath.
 */
#include "platform/drive_list.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace qn7 {

namespace {

std::optional<std::vector<std::string>>& driveListOverride() {
  static std::optional<std::vector<std::string>> drives;
  return drives;
}

// The mount table escapes blanks, tabs, newlines and backslashes as three octal digits.
std::string UnescapeMountField(std::string_view field) {
  // "My\040Disk" becomes "My Disk": 0*64 + 4*8 + 0 is 32, a blank. A backslash without three octal
  // digits after it is copied as it stands.
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        text += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    text += field[i];
  }
  return text;
}

bool IsVolumeType(const std::string& type, const std::string& device) {
  static const char* const kPseudo[] = {
      "proc",       "sysfs",     "devtmpfs", "devpts",     "tmpfs",     "cgroup",   "cgroup2",
      "securityfs", "pstore",    "bpf",      "debugfs",    "tracefs",   "configfs", "fusectl",
      "mqueue",     "hugetlbfs", "autofs",   "binfmt_misc", "rpc_pipefs", "nsfs",   "efivarfs",
      "ramfs",      "overlay",   "squashfs", "selinuxfs",  "fuse.portal", "fuse.gvfsd-fuse"};
  for (const char* pseudo : kPseudo)
    if (type == pseudo) return false;
  // A snap or loop image is part of the system, not a volume of the user's.
  if (device.starts_with("/dev/loop")) return false;
  return true;
}

bool IsInside(std::string_view path, std::string_view drive) {
  // The root needs its own test: in "/home" the character after the drive "/" is "h", which the
  // check below would refuse.
  if (drive == "/") return path.starts_with('/');
  if (!path.starts_with(drive)) return false;
  // The next character must be a slash, or "/media/usb2" would count as inside "/media/usb".
  return path.size() == drive.size() || path[drive.size()] == '/';
}

}  // namespace

std::vector<std::string> DrivesOfMountTable(std::string_view table) {
  std::vector<std::string> drives{"/"};
  std::istringstream lines{std::string(table)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    // A line with fewer than three fields is skipped.
    if (!(fields >> device >> mountPoint >> type)) continue;
    mountPoint = UnescapeMountField(mountPoint);
    if (mountPoint.empty() || mountPoint.front() != '/' || !IsVolumeType(type, device)) continue;
    // The root's own line ends here, as "/" is in the list from the start.
    if (std::find(drives.begin(), drives.end(), mountPoint) != drives.end()) continue;
    // The system's own folders are parts of the root, not drives to choose.
    static const char* const kSystemFolders[] = {"/boot", "/proc", "/sys", "/dev", "/run/", "/snap", "/var", "/usr", "/etc"};
    bool system = false;
    for (const char* folder : kSystemFolders) {
      // An entry ending in a slash covers just what lies below it, with /run/media/ excepted:
      // "/run/user/1000" is left out and "/run/media/me/disk" is kept.
      const std::string_view f(folder);
      if (f.ends_with('/') ? mountPoint.starts_with(f) && !mountPoint.starts_with("/run/media/")
                           : IsInside(mountPoint, f))
        system = true;
    }
    if (!system) drives.push_back(mountPoint);
  }
  return drives;
}

std::vector<std::string> DriveList() {
  // An override holding an empty list still counts, and then there are no drives at all.
  if (driveListOverride()) return *driveListOverride();
  std::ifstream file("/proc/self/mounts");
  if (!file) return {"/"};
  const std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return DrivesOfMountTable(table);
}

void SetDriveListOverride(std::optional<std::vector<std::string>> drives) { driveListOverride() = std::move(drives); }

std::string DriveOfPath(std::string_view path, const std::vector<std::string>& drives) {
  // With "/" and "/media/usb", the path "/media/usb/a" matches both and the longer one wins. A
  // relative path matches no absolute drive and gives the root.
  std::string best = "/";
  for (const std::string& drive : drives)
    if (IsInside(path, drive) && drive.size() > best.size()) best = drive;
  return best;
}

}  // namespace qn7
