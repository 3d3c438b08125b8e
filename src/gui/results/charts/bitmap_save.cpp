/*
 * Asks for a file name, writes the picture there as a bitmap and returns the outcome with the
 * path, telling the user itself when writing fails.
 */
#include "gui/results/charts/bitmap_save.h"

#include "platform/bmp_file.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {
constexpr int kBitmapFilterText = 9917, kBitmapTitleText = 9918, kBitmapNotSavedText = 9919;
}

BitmapSave SavePictureAsBitmap(const ImageData& picture) {
  FileDialogRequest request;
  request.title = popt().Language().Strings(kBitmapTitleText);
  request.filter = popt().Language().Strings(kBitmapFilterText);
  request.defaultExt = "bmp";
  request.initialFolder = popt().Adress().Project().Dir;
  request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
  const FileDialogResult chosen = ShowSave(request);
  // The default result stands for Cancelled with an empty path, so a caller can tell it from a
  // failure.
  if (chosen.cancelled || chosen.fileName.empty()) return {};
  // Runs before the write, so the project folder follows the choice even when the file cannot be
  // written.
  popt().Adress().Project().SetDir(chosen.fileName.string());
  if (const AtomicWriteResult written = WriteBmpFile(chosen.fileName, picture); !written) {
    MsgBox(popt().Language().Strings(kBitmapNotSavedText) + " " + written.message, vbExclamation);
    return {BitmapSaved::Failed, chosen.fileName};
  }
  return {BitmapSaved::Written, chosen.fileName};
}

}  // namespace qn7::gui
