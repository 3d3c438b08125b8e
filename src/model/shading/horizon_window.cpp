/*
 * Looks up canvases and label positions by name and index with a linear scan over small lists,
 * where a second entry for the same pair overwrites the first, and turns a stop request into the
 * window's RunV value.
 */
#include "model/shading/horizon_window.h"

#include <utility>

#include "platform/progress.h"
#include "settings/main_window_services.h"

namespace qn7 {

bool HorizonWindow::StopAsked() {
  // The request is latched: once RunV is 1 it stays 1 here, even if the progress display later
  // stops asking, until other code resets it.
  if (progress_->StopRequested()) RunV = 1;
  return RunV == 1;
}

void HorizonWindow::AddPicture(std::string name, int index, Canvas& canvas) {
  for (PictureEntry& p : pictures_) {
    if (p.name == name && p.index == index) {
      p.canvas = &canvas;
      return;
    }
  }
  pictures_.push_back(PictureEntry{std::move(name), index, &canvas});
}

Canvas& HorizonWindow::Picture(const ControlId& id) const {
  for (const PictureEntry& p : pictures_) {
    // Only the pointer is stored, so a registered canvas must outlive its use here.
    if (p.name == id.name && p.index == id.index) return *p.canvas;
  }
  RaiseControlNotFound(id);
}

void HorizonWindow::SetLabelTop(const ControlId& label, double top) {
  for (LabelTopEntry& e : labelTops_) {
    if (e.name == label.name && e.index == label.index) {
      e.top = top;
      return;
    }
  }
  labelTops_.push_back(LabelTopEntry{std::string(label.name), label.index, top});
}

double HorizonWindow::LabelTop(const ControlId& label) const {
  for (const LabelTopEntry& e : labelTops_) {
    if (e.name == label.name && e.index == label.index) return e.top;
  }
  return 0;
}

void HorizonWindow::DoEvents() { ProcessPendingEvents(); }

}  // namespace qn7
