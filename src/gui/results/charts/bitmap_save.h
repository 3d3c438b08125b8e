#pragma once
// Saving a chart's picture as a bitmap file the user names: a save request of its own with the
// bitmap filter and the overwrite question, starting in the project folder, which then follows the
// chosen file. A file that cannot be written is reported; nothing half written stays.
#include <filesystem>

#include "platform/clipboard.h"

namespace qn7::gui {

enum class BitmapSaved { Written, Cancelled, Failed };
struct BitmapSave {
  BitmapSaved outcome = BitmapSaved::Cancelled;
  std::filesystem::path file;
};
BitmapSave SavePictureAsBitmap(const ImageData& picture);

}  // namespace qn7::gui
