/*
 * Implements the program's clipboard interface; a clipboard that holds no picture is reported as
 * an empty optional, not an error.
 */
#pragma once
// The system clipboard through Qt.
#include "platform/clipboard.h"

namespace qn7::gui {

class QtClipboard : public Clipboard {
 public:
  void Clear() override;
  void SetText(const std::string& text) override;
  std::string GetText() const override;
  bool HasText() const override;
  void SetImage(const ImageData& image) override;
  std::optional<ImageData> GetImage() const override;
};

}  // namespace qn7::gui
