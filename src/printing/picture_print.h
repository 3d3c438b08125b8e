#pragma once
// Pictures on printed pages: a picture box's content painted on the page at a place and size in
// page centimetres, and the preview's picture slots (CopyX 0..10) that show it in the preview
// window. In preview the picture is also painted into the preview page, so the page shows what
// prints.
#include <array>

#include "platform/canvas.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr int kPictureSlotCount = 11;  // CopyX 0..10
inline constexpr Integer kPictureFailureTitleText = 739;
inline constexpr double kPictureTwipsPerCm = 1440.0 / 2.54;

struct PictureSlot {
  Picture picture;
  double left = 0, top = 0, width = 0, height = 0;  // centimetres
  bool stretch = false;
  bool visible = false;
};
std::array<PictureSlot, kPictureSlotCount>& previewPictureSlots();

// The picture's natural size, centimetres.
double PictureWidthCm(const Picture& picture);
double PictureHeightCm(const Picture& picture);

// The picture with its upper-left corner at (x, y) cm. On paper: natural size when width and
// height are 0, a given one replaces its own (with only the height given the width is the
// picture's own). In preview: slot `element` shows it, a width of 0 becoming the picture's own
// and a height of 0 the one that keeps its proportions (both written back), and it is painted
// into the preview page at that place and size. Failures (a slot the preview lacks, a printer
// error) show a message and reach no caller.
void PrintPictureBox(const Picture& picture, double x, double y, Integer element, double& width, double& height);

}  // namespace qn7
