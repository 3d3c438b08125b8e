#pragma once
// Laying out a strip of rectangles (a facade's elements, or the facade set's facades) from left
// to right and drawing it. An item is stacked into the column of the item placed just before it
// when the two lie clear of each other vertically; otherwise it goes to the running position.
// All arithmetic on the item values is single precision, as the stored values are.
#include <array>
#include <span>

#include "runtime/types.h"
#include "model/envelope/w_part_record.h"

namespace qn7 {

class Canvas;

struct FacadeLayoutItem {
  Single* Left = nullptr;  // rewritten by the layout
  Single Bottom = 0.0f;
  Single Width = 0.0f;
  Single Height = 0.0f;
};

using FacadeLayoutItems = std::array<FacadeLayoutItem, kOwnedSlotCount>;

struct FacadeExtent {
  Single MinX = 0.0f;
  Single MaxX = 0.0f;
  Single MinY = 0.0f;
  Single MaxY = 0.0f;
};

// Error 9 for a count of 0 or less (nothing to lay out) or beyond the slots.
void CheckFacadeLayoutCount(Integer count);

// Rewrites every item's Left and gives the extent. At least one item.
FacadeExtent LayOutFacadeItems(std::span<FacadeLayoutItem> items);

// Clears both pictures, scales them to the extent with a 0.1 m margin and the y axis up, and
// draws every item as a yellow box with a black outline on both; item SelectedNr, when it is one
// of them, once more in red.
void DrawFacadeItems(std::span<const FacadeLayoutItem> items, const FacadeExtent& extent, Canvas& pic1,
                     Canvas& pic2, Integer SelectedNr);

// The boxes of the first `count` children as layout items; gives how many. Error 9 as
// CheckFacadeLayoutCount, 91 for an empty slot below the count.
template <class Child>
std::size_t CollectFacadeLayoutItems(const OwnedSlots<Child>& children, Integer count, FacadeLayoutItems& items) {
  CheckFacadeLayoutCount(count);
  const auto n = static_cast<std::size_t>(count);
  for (std::size_t i = 0; i < n; ++i) {
    Child& c = children.Walk(static_cast<Long>(i));
    items[i] = FacadeLayoutItem{&c.Left, c.Bottom, c.Width, c.Height};
  }
  return n;
}

// Lays the first `count` children out (rewriting their Left) and gives the extent.
template <class Child>
FacadeExtent LayOutFacadeSlots(const OwnedSlots<Child>& children, Integer count) {
  FacadeLayoutItems items;
  const std::size_t n = CollectFacadeLayoutItems(children, count, items);
  return LayOutFacadeItems(std::span(items.data(), n));
}

// Draws the first `count` children where they lie, as DrawFacadeItems does.
template <class Child>
void DrawFacadeSlots(const OwnedSlots<Child>& children, Integer count, const FacadeExtent& extent, Canvas& pic1,
                     Canvas& pic2, Integer SelectedNr) {
  FacadeLayoutItems items;
  const std::size_t n = CollectFacadeLayoutItems(children, count, items);
  DrawFacadeItems(std::span(items.data(), n), extent, pic1, pic2, SelectedNr);
}

}  // namespace qn7
