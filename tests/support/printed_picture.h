#pragma once
// What a printout put on the recording printer as a picture: the drawing of the last picture of
// the one page of its last document.
#include <variant>

#include "platform/canvas.h"
#include "platform/printer.h"

namespace qn7::test {

// Null unless the last document has exactly one page with a drawn picture on it.
inline const CanvasPage* PrintedDrawing(const RecordingPrinter& printer) {
  if (printer.Documents().empty() || printer.Documents().back().pages.size() != 1) return nullptr;
  const CanvasPage* drawing = nullptr;
  for (const CanvasOp& op : printer.Documents().back().pages.front().ops)
    if (const auto* p = std::get_if<PictureOp>(&op); p && p->picture && p->picture->drawing) drawing = p->picture->drawing.get();
  return drawing;
}

}  // namespace qn7::test
