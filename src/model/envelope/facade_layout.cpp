/*
 * Places rectangles one at a time in order of their Left, then measures and draws them.
 * LayOutFacadeItems writes through the items' pointers, so the new positions land in the owning
 * objects. Drawing only reads them and needs the extent from that layout.
 */
#include "model/envelope/facade_layout.h"

#include "common/value_functions.h"
#include "platform/canvas.h"

namespace qn7 {

namespace {

// Colours carry red in the lowest byte and green in the next: 255 + 255 × 256 = 65535 is yellow.
constexpr Long kYellow = 65535;
constexpr Long kRed = 255;
constexpr Long kBlack = 0;
constexpr double kMargin = 0.1;
// Negative, so it cannot be taken for a placing number, which starts at 0.
constexpr Integer kNotPlaced = -99;

bool ClearVertically(const FacadeLayoutItem& p, const FacadeLayoutItem& k) {
  const Single pTop = p.Bottom + p.Height;
  const Single kTop = k.Bottom + k.Height;
  // Touching edges count as clear: an item from 0 to 3 and one with its bottom at 3 can share a
  // column.
  return pTop <= k.Bottom || kTop <= p.Bottom;
}

void DrawBox(const FacadeLayoutItem& item, Canvas& pic1, Canvas& pic2, Long fill) {
  const Single left = *item.Left;
  const Single right = left + item.Width;
  const Single top = item.Bottom + item.Height;
  pic1.Line(left, item.Bottom, right, top, fill, LineForm::FilledBox);
  pic2.Line(left, item.Bottom, right, top, fill, LineForm::FilledBox);
  // The outlines come after the fills, which would otherwise cover them.
  pic1.Line(left, item.Bottom, right, top, kBlack, LineForm::Box);
  pic2.Line(left, item.Bottom, right, top, kBlack, LineForm::Box);
}

}  // namespace

void CheckFacadeLayoutCount(Integer count) {
  if (count <= 0 || count > kOwnedSlotCount) Raise(Err::SubscriptOutOfRange);
}

FacadeExtent LayOutFacadeItems(std::span<FacadeLayoutItem> items) {
  const std::size_t n = items.size();
  if (n == 0 || n > static_cast<std::size_t>(kOwnedSlotCount)) Raise(Err::SubscriptOutOfRange);

  std::array<Integer, kOwnedSlotCount> pass{};
  for (std::size_t i = 0; i < n; ++i) pass[i] = kNotPlaced;
  Single x = 0.0f;
  std::size_t previous = n;  // none yet

  for (Integer r = 0; static_cast<std::size_t>(r) < n; ++r) {
    // The unplaced item with the smallest Left; the first of equals.
    std::size_t k = n;
    for (std::size_t i = 0; i < n; ++i) {
      if (pass[i] != kNotPlaced) continue;
      if (k == n || *items[i].Left < *items[k].Left) k = i;
    }
    FacadeLayoutItem& item = items[k];
    if (previous < n && ClearVertically(items[previous], item)) {
      *item.Left = *items[previous].Left;
      // The next column starts beyond the wider of the two: Left 0 with widths 4 and 2 gives 4.
      x = *item.Left + MaxSingle(item.Width, items[previous].Width);
    } else {
      *item.Left = x;
      x = x + item.Width;
    }
    pass[k] = r;
    previous = k;
    for (std::size_t i = 0; i < n; ++i) {
      // All waiting items move by the same width, so their order among themselves holds.
      if (pass[i] == kNotPlaced) *items[i].Left = item.Width + *items[i].Left;
    }
  }

  FacadeExtent e;
  // Starts from a real item, not from 0, so a strip lying wholly above 0 keeps its true lower
  // edge.
  e.MinX = *items[0].Left;
  e.MaxX = *items[0].Left + items[0].Width;
  e.MinY = items[0].Bottom;
  e.MaxY = items[0].Bottom + items[0].Height;
  for (std::size_t i = 0; i < n; ++i) {
    const FacadeLayoutItem& it = items[i];
    const Single right = *it.Left + it.Width;
    const Single top = it.Bottom + it.Height;
    if (right > e.MaxX) e.MaxX = right;
    if (*it.Left < e.MinX) e.MinX = *it.Left;
    if (top > e.MaxY) e.MaxY = top;
    if (it.Bottom < e.MinY) e.MinY = it.Bottom;
  }
  return e;
}

void DrawFacadeItems(std::span<const FacadeLayoutItem> items, const FacadeExtent& extent, Canvas& pic1,
                     Canvas& pic2, Integer SelectedNr) {
  pic1.Cls();
  pic2.Cls();
  // The margin also keeps the scale from having no width or height when the extent is a point or a
  // line.
  const double left = static_cast<double>(extent.MinX) - kMargin;
  const double top = static_cast<double>(extent.MaxY) + kMargin;
  const double right = static_cast<double>(extent.MaxX) + kMargin;
  const double bottom = static_cast<double>(extent.MinY) - kMargin;
  pic1.Scale(left, top, right, bottom);
  pic2.Scale(left, top, right, bottom);
  for (const FacadeLayoutItem& item : items) DrawBox(item, pic1, pic2, kYellow);
  // Drawn last so that its outline lies over its neighbours; a negative number selects nothing.
  if (SelectedNr >= 0 && static_cast<std::size_t>(SelectedNr) < items.size()) {
    DrawBox(items[static_cast<std::size_t>(SelectedNr)], pic1, pic2, kRed);
  }
}

}  // namespace qn7
