#pragma once
// The drives a drive list offers. Windows has its drive letters; here the drives are the
// file-system root and the volumes mounted on the machine (disks, removable media, network
// shares), each named by the folder it is mounted on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qn7 {

// The drives of a mount table in the form of /proc/self/mounts (device, mount point, type, ...):
// the root first, then every mount point of a real volume in the table's order, once each.
// Pseudo file systems (proc, sysfs, cgroup, tmpfs, overlay layers, ...) are no drives.
std::vector<std::string> DrivesOfMountTable(std::string_view table);

// The machine's drives; the root alone when the mount table cannot be read. Tests may put a list
// of their own in place of the machine's (nullopt gives the machine's back).
std::vector<std::string> DriveList();
void SetDriveListOverride(std::optional<std::vector<std::string>> drives);

// The drive that holds `path`: the longest drive that is the path itself or one of its parent
// folders; the root when none is.
std::string DriveOfPath(std::string_view path, const std::vector<std::string>& drives);

}  // namespace qn7
