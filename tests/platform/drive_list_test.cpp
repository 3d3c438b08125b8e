// The drive list: the root and the volumes of a mount table, and the drive that holds a path.
#include "platform/drive_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qn7 {
namespace {

TEST(DriveList, TheRootAndTheMountedVolumesInTheTablesOrder) {
  const std::string table =
      "proc /proc proc rw,nosuid 0 0\n"
      "sysfs /sys sysfs rw 0 0\n"
      "/dev/nvme0n1p2 / ext4 rw,relatime 0 0\n"
      "tmpfs /run/user/1000 tmpfs rw 0 0\n"
      "/dev/nvme0n1p1 /boot/efi vfat rw 0 0\n"
      "/dev/sdb1 /media/anna/USB\\040MINNE vfat rw 0 0\n"
      "/dev/loop3 /snap/core/123 squashfs ro 0 0\n"
      "//server/qn7 /mnt/projekt cifs rw 0 0\n"
      "/dev/sdc1 /run/media/anna/Kamera exfat rw 0 0\n"
      "/dev/sdb1 /media/anna/USB\\040MINNE vfat rw 0 0\n"  // mounted twice: one drive
      "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
      "broken line\n";
  const std::vector<std::string> expected = {"/", "/media/anna/USB MINNE", "/mnt/projekt", "/run/media/anna/Kamera"};
  EXPECT_EQ(DrivesOfMountTable(table), expected);
  // An unreadable table still has the root.
  EXPECT_EQ(DrivesOfMountTable(""), std::vector<std::string>{"/"});
}

TEST(DriveList, ThePathsDriveIsTheLongestDriveHoldingIt) {
  const std::vector<std::string> drives = {"/", "/media/usb", "/media/usb2"};
  struct Case {
    const char* path;
    const char* drive;
  } cases[] = {
      {"/home/anna/projekt", "/"},
      {"/media/usb", "/media/usb"},
      {"/media/usb/a/b.qn7", "/media/usb"},
      {"/media/usb2/x", "/media/usb2"},  // not /media/usb: "usb2" is another name
      {"/media/usbx", "/"},
  };
  for (const Case& c : cases) EXPECT_EQ(DriveOfPath(c.path, drives), c.drive) << c.path;
}

TEST(DriveList, AnOverrideStandsInForTheMachinesList) {
  SetDriveListOverride(std::vector<std::string>{"/", "/tmp/drive"});
  EXPECT_EQ(DriveList(), (std::vector<std::string>{"/", "/tmp/drive"}));
  SetDriveListOverride(std::nullopt);
  ASSERT_FALSE(DriveList().empty());
  EXPECT_EQ(DriveList().front(), "/");
}

}  // namespace
}  // namespace qn7
