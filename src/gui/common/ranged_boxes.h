#pragma once
// The check an input window's OK runs on its number boxes before it stores anything: a text that
// is no number, or a number outside its field's range, is refused with a message that names the
// box, its unit and the allowed range; the model keeps its value, the window stays open and the
// box is selected for the correction.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/input/field_ranges.h"

class QLineEdit;
class QWidget;

namespace qn7::gui {

struct RangedBox {
  RangedBox(QLineEdit* b, RangedField f, std::string n = {}) : box(b), field(f), name(std::move(n)) {}
  // A box whose range lies outside the input table (the economy's prices and rates).
  RangedBox(QLineEdit* b, std::function<FieldCheck(std::string_view)> c) : box(b), check(std::move(c)) {}
  QLineEdit* box;
  RangedField field = RangedField::Count;
  std::string name;  // a better name than the table's (an indexed row); empty for the table's
  std::function<FieldCheck(std::string_view)> check;  // set: used in place of the table's range
};

// The box of a part beside the box of its area (a facade's U-value beside its area): a field that
// is 0 only without the part refuses 0 while the area box holds an area.
RangedBox PartBox(QLineEdit* box, RangedField field, const QLineEdit* area, std::string name = {});

// How a passing box's text goes on to the OK: in the system's form where a reader behind the OK
// reads with the system's decimal sign, as typed where the OK keeps the typed text itself.
enum class PassedText { SystemForm, AsTyped };

// True when every enabled box holds a number in its range. With SystemForm, a box that passes but
// whose text the system's own reading would take otherwise ("1.5" under a decimal comma) is
// rewritten in the system's form, so that every reader behind the OK reads the number the check
// read. Otherwise
// the first box that fails (a shown one before a hidden one holding its copy) is named in a
// message titled by the window, brought into view (its tab made current; `reveal` for a panel of
// the window's own) and selected, and the answer is false.
// The refused box brought into view (its tabs and pages made current; `reveal` for a panel of
// the window's own), focused and its text selected.
void SelectRefusedBox(QWidget* window, QLineEdit* box, const std::function<void(QLineEdit*)>& reveal = {});

bool BoxesInRange(QWidget* window, const std::vector<RangedBox>& boxes,
                  const std::function<void(QLineEdit*)>& reveal = {}, PassedText passed = PassedText::SystemForm);

// The same rule for boxes whose ranges live with their own area (the tariffs'): each box with the
// check of its text.
struct CheckedBox {
  QLineEdit* box;
  std::function<FieldCheck(std::string_view text)> check;
};
bool BoxesInRange(QWidget* window, const std::vector<CheckedBox>& boxes,
                  const std::function<void(QLineEdit*)>& reveal = {}, PassedText passed = PassedText::SystemForm);

// The box's name as its window shows it where no label is its own: the caption of the label on
// its left in the same row of its panel, or the panel's title when it has none; after the title
// of `frame` (a group of such rows), by default the group around the box's panel.
std::string ShownBoxName(const QLineEdit* box, const QWidget* frame = nullptr);

// The unit the window shows on the box's right in its row ("[W/m²]", "kW"); empty where none.
// A range of the table that is given in the unit its window shows is refused in this unit.
std::string ShownBoxUnit(const QLineEdit* box);

// Whether the box is shown, or hidden only by a tab or page that selecting it brings forward:
// the boxes a window's OK can name.
bool ReachableBox(const QWidget* box, const QWidget* window);

// For a window that calculates as the user types and stores nothing: whether every enabled box
// holds a number in its range, without a word; the window shows its figures only then, "-"
// otherwise (a figure on a text that is no number would be a figure on nonsense).
bool BoxesQuietlyInRange(const std::vector<RangedBox>& boxes);

// A box checked as it is left, where a window acts on the leaving: true when its text is a number
// in its range, else the box is named in a message titled by the window and selected again. The
// leaving that the message itself causes is no user's and passes.
bool LeftBoxInRange(QWidget* window, const RangedBox& box);

// The same window's boxes checked when they are left (Return, or the focus going elsewhere after
// a change): a box whose text is no number in its range is named in a message titled by the
// window, and selected again, as an OK would.
void RefuseWhenLeft(QWidget* window, const std::vector<RangedBox>& boxes);

}  // namespace qn7::gui
