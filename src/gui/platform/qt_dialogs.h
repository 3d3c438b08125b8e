#pragma once
// The common dialogs as Qt dialogs: QFileDialog, QColorDialog, QFontDialog, QPrintDialog.
#include <QColor>
#include <QFont>
#include <QStringList>

#include <string_view>

#include "platform/dialogs.h"

namespace qn7::gui {

class QtCommonDialogs : public CommonDialogs {
 public:
  FileDialogResult ShowOpen(const FileDialogRequest& request) override;
  FileDialogResult ShowSave(const FileDialogRequest& request) override;
  FolderDialogResult BrowseForFolder(const FolderDialogRequest& request) override;
  ColorDialogResult ShowColor(const ColorDialogRequest& request) override;
  FontDialogResult ShowFont(const FontDialogRequest& request) override;
  PrintDialogResult ShowPrinter(const PrintDialogRequest& request) override;
};

// "Text (*.txt)|*.txt|All|*.*" as Qt name filters: {"Text (*.txt)", "All (*.*)"}. The patterns
// are always the ones after the bar; a description that already ends in them keeps them, blank separated.
QStringList QtNameFilters(std::string_view filter);

// 0x00BBGGRR and QColor.
QColor ColorFromLong(std::int32_t color);
std::int32_t LongFromColor(const QColor& color);

QFont QFontFromDialogFont(const DialogFont& font);
DialogFont DialogFontFromQFont(const QFont& font, std::int32_t color);

}  // namespace qn7::gui
