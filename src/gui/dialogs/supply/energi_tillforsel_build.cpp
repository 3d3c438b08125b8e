/*
 * Turns the text design of a heat supply form into Qt widgets laid out in grids. The text is cut
 * into blocks, rows and items once, and the parsed result serves later calls for either role. A
 * builder then starts at the first block and works downwards: filling a container makes its
 * controls, and a reference to another block makes that container and fills it in turn. The role
 * decides on the way which items are left out. What the caller can't reach through the widget tree
 * alone, the hidden panels over the form and the numbered widgets without a registered name, comes
 * back in the layout.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/dialogs/supply/energi_tillforsel_design.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace energi_tillforsel_build {

// One parsed word of the design, used both for the head of a block and for a cell of a row. The
// defaults carry meaning: the parser leaves a field alone when its part is absent from the text.
struct Item {
  // A control's kind letter, "@" a container, "." an empty cell, "~" a stretch, ">" a row of its own.
  std::string kind;
  // A leading "_" marks a name that serves the design only; such a widget is not passed to
  // NameControl.
  std::string name;
  // -1 means that no index was written, which is not the same as index 0: Label31 and Label31(0)
  // are two different controls.
  int index = -1;
  std::string caption;
  // 0 means that the item has no language text.
  int number = 0;
  std::string tip;
  // Single letters in any order, upper and lower case apart: "b" and "B" are two flags.
  std::string flags;
  bool Has(char flag) const { return flags.find(flag) != std::string::npos; }
  // Gives the same text for a block's head and for the "@" reference to it, so the two can be
  // matched: Res_S with index 1 becomes "Res_S(1)", Frame5 without an index stays "Frame5".
  std::string Key() const { return index < 0 ? name : name + "(" + std::to_string(index) + ")"; }
};

// A container of the design with the rows of its grid. The head's own flags count when the block
// is a tab page or lies over the window; for a block placed with "@", the o and n flags are read
// from the reference instead.
struct Block {
  Item head;
  std::vector<std::vector<Item>> rows;
};

// One item of a row: kind, name, (index), "caption", #number, ^"tip", /flags.
Item ParseItem(const std::string& text) {
  // Reads from left to right with p as the position: first the kind, then the name, then the
  // optional parts, told apart by their first character. For B:cancel"Avbryt"#246/n this gives
  // kind B, name cancel, caption Avbryt, number 246 and flags n, while index stays -1.
  Item item;
  // These marks count only when they are the whole word, so they can't carry a name or flags.
  if (text == "." || text == "~" || text == ">") {
    item.kind = text;
    return item;
  }
  std::size_t p = 0;
  if (text[0] == '@') {
    item.kind = "@";
    p = 1;
  } else {
    // The kind stands before the caption, so the first colon is the right one even if a caption
    // holds another.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) throw std::logic_error("design item without a kind: " + text);
    item.kind = text.substr(0, colon);
    p = colon + 1;
  }
  // The name ends at the first character that can open another part. Names with letters such as å
  // are cut correctly too, since the bytes of a multi-byte UTF-8 character never equal an ASCII
  // sign.
  const std::size_t nameEnd = text.find_first_of("(\"#^/", p);
  item.name = text.substr(p, nameEnd == std::string::npos ? std::string::npos : nameEnd - p);
  p = nameEnd == std::string::npos ? text.size() : nameEnd;
  // Expects p on the opening quote and leaves it just behind the closing one. There is no escape
  // sign, so a caption or tip can't hold a quote itself.
  auto quoted = [&](std::string& into) {
    const std::size_t end = text.find('"', p + 1);
    into = text.substr(p + 1, end - p - 1);
    p = end + 1;
  };
  while (p < text.size()) {
    const char c = text[p];
    // std::stoi throws when the brackets hold no number, so a mistyped index stops the parsing.
    if (c == '(') {
      const std::size_t end = text.find(')', p);
      item.index = std::stoi(text.substr(p + 1, end - p - 1));
      p = end + 1;
    } else if (c == '"') {
      quoted(item.caption);
    } else if (c == '#') {
      // The digits are counted by hand because the number may be followed directly by a tip or by
      // flags. The cast matters: isdigit is undefined for negative values, which a char of a
      // non-ASCII letter can be. A "#" without digits makes std::stoi throw.
      std::size_t end = p + 1;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) ++end;
      item.number = std::stoi(text.substr(p + 1, end - p - 1));
      p = end;
    } else if (c == '^') {
      // Steps over the "^" so that the shared quote reader starts on the quote, as it does for a
      // caption.
      ++p;
      quoted(item.tip);
    } else if (c == '/') {
      // Flags take all that is left, so they have to be the last part of an item. A slash inside a
      // caption, as in "värde/m2", does not get here, because the caption is read as a whole.
      item.flags = text.substr(p + 1);
      p = text.size();
    } else {
      throw std::logic_error("design item not read: " + text);
    }
  }
  return item;
}

// The items of a line; quotes keep their blanks.
std::vector<Item> ParseRow(const std::string& line) {
  // Builds up one item at a time and hands it over at a blank outside quotes. Thus L:Label2"max 25
  // enheter"#5410 stays one item although it holds two blanks.
  std::vector<Item> row;
  std::string current;
  bool inQuote = false;
  for (const char c : line) {
    if (c == '"') inQuote = !inQuote;
    if (c == ' ' && !inQuote) {
      // Several blanks in a row make no empty items, so ParseItem is always given at least one
      // character from here.
      if (!current.empty()) row.push_back(ParseItem(current));
      current.clear();
    } else {
      current += c;
    }
  }
  // The last item has no blank behind it to close it.
  if (!current.empty()) row.push_back(ParseItem(current));
  return row;
}

// The parsed text, independent of the role: items for both windows are kept here and sorted out
// while building.
struct Design {
  std::vector<Block> blocks;  // in design order
  // Holds positions rather than pointers, which would go stale when the vector grows. If two heads
  // have the same key, the later one is found.
  std::map<std::string, std::size_t> byKey;
};

// Splits the text into lines; a line that starts with "=" opens a block and the lines after it
// become its rows. A reference may therefore stand before the block it names, since references are
// resolved only when the widgets are built.
Design ParseDesign(const char* text) {
  Design design;
  std::string all(text);
  std::size_t start = 0;
  // With "<=" and the end set to the text's size, a last line without a line break is read too;
  // start then becomes size + 1 and ends the loop. After a closing line break one more pass sees
  // an empty line and skips it.
  while (start <= all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    const std::string line = all.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    if (line[0] == '=') {
      Block block;
      block.head = ParseItem(line.substr(1));
      // Taken before the push, so the current size is the position the new block is about to get.
      design.byKey[block.head.Key()] = design.blocks.size();
      design.blocks.push_back(std::move(block));
    } else if (!design.blocks.empty()) {
      // Rows belong to the latest head; a line before the first head is dropped.
      design.blocks.back().rows.push_back(ParseRow(line));
    }
  }
  return design;
}

// Makes the widgets of one window. Fill, Container and Control work together recursively: Fill
// walks the rows, Control makes a single widget, and Container makes a parent widget and calls
// Fill for it. A block that placed itself, directly or through others, would thus never come to an
// end. Use one object for one Build, since layout_ collects across calls.
class Builder {
 public:
  Builder(const Design& design, HeatSupplyRole role)
      : design_(design), old_(role == HeatSupplyRole::EnergiTillforsel) {}

  // The first block stands for the form itself, so its rows are filled into the given widget and
  // its head makes no new one. The design must hold at least one block.
  EnergiTillforselLayout Build(QWidget* form) {
    const Block& top = design_.blocks.front();
    form_ = form;
    Fill(form, top);
    // The panels over the window are made after the form's own rows, and Qt stacks later children
    // above earlier siblings, so they cover the rest once shown. They are children of the form but
    // in no layout, so nothing here gives them a position or a size.
    for (const Block& block : design_.blocks)
      if (block.head.Has('x') && InRole(block.head)) {
        QWidget* panel = Container(block, form);
        panel->hide();
        layout_.overPanels.push_back(panel);
      }
    return layout_;
  }

 private:
  // An item without o or n belongs to both windows. With B:saveit/n and B:SaveIt/o in one row, the
  // older window gets SaveIt and the other gets saveit.
  bool InRole(const Item& item) const { return !(item.Has('o') && !old_) && !(item.Has('n') && old_); }

  const Block& BlockOf(const Item& ref) const {
    const auto found = design_.byKey.find(ref.Key());
    // A reference is looked up when it is built, so a misspelt one shows up only in a window whose
    // role includes it.
    if (found == design_.byKey.end()) throw std::logic_error("design block missing: " + ref.Key());
    return design_.blocks[found->second];
  }

  static void Name(QObject* o, const Item& item) {
    if (!item.name.empty() && item.name[0] != '_') NameControl(o, item.name.c_str(), item.index, item.number);
  }

  // Chooses the widget by the head's kind and then fills it with the block's rows. The new widget
  // belongs to parent, which deletes it in the Qt way; the caller only has to place it.
  QWidget* Container(const Block& block, QWidget* parent) {
    const Item& h = block.head;
    QWidget* w = nullptr;
    if (h.kind == "F") {
      w = new QGroupBox(QString::fromUtf8(h.caption), parent);
      Name(w, h);
    } else if (h.kind == "Q") {
      w = MakeRaisedPanel(parent, h.name.c_str());
      Name(w, h);
    } else if (h.kind == "G") {
      w = new CanvasWidget(parent);
      w->setMinimumSize(160, 110);
      Name(w, h);
    } else if (h.kind == "K") {
      // Leaves before Fill: the tab widget gets its content from the page blocks, and rows written
      // under the K head itself are not read.
      return Tabs(block, parent);
    } else {
      // Plain areas, and any kind not named above, become a simple widget. They mostly serve to
      // group cells into a grid of their own.
      w = new QWidget(parent);
      if (h.name[0] != '_') Name(w, h);
    }
    Fill(w, block);
    return w;
  }

  // Pages are not referenced by a row; they are found by scanning the whole design for kind A, in
  // design order. A tab's position counts the pages kept for the role, so _Page(5) is at position
  // 5 only while the pages stand in index order and the ones left out come last, as _Page(6) and
  // _Page(7) do in the older window.
  QWidget* Tabs(const Block& block, QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    Name(tabs, block.head);
    // Every tab caption whole: the window is as wide as its tabs.
    tabs->setUsesScrollButtons(false);
    tabs->tabBar()->setElideMode(Qt::ElideNone);
    for (const Block& page : design_.blocks) {
      if (page.head.kind != "A" || !InRole(page.head)) continue;
      auto* w = new QWidget(tabs);
      Fill(w, page);
      const int tab = tabs->addTab(w, QString::fromUtf8(page.head.caption));
      // Pages don't go through Name, so the language number of a caption is kept with its tab, as
      // a string. A page without a number gets no tab data.
      if (page.head.number != 0) tabs->tabBar()->setTabData(tab, QString::number(page.head.number));
    }
    return tabs;
  }

  // Makes one widget from an item: the kind selects the class, and the steps after the chain apply
  // to whichever widget came out. Drop-down lists, list boxes, pictures, lines and shapes don't
  // use the caption.
  QWidget* Control(const Item& item, QWidget* parent) {
    const QString caption = QString::fromUtf8(item.caption);
    QWidget* w = nullptr;
    if (item.kind == "L") {
      auto* l = new QLabel(caption, parent);
      l->setWordWrap(item.Has('w'));
      if (item.Has('c')) l->setAlignment(Qt::AlignCenter);
      w = l;
    } else if (item.kind == "T") {
      auto* e = new QLineEdit(caption, parent);
      if (item.Has('c')) e->setAlignment(Qt::AlignCenter);
      e->setMinimumWidth(60);
      // Number boxes stay between 60 and 120 pixels wide; a box with the l flag has no upper
      // limit, so a long name can fill its cell.
      if (!item.Has('l')) e->setMaximumWidth(120);
      w = e;
    } else if (item.kind == "C") {
      w = new QCheckBox(caption, parent);
    } else if (item.kind == "O") {
      w = new QRadioButton(caption, parent);
    } else if (item.kind == "B") {
      w = new QPushButton(caption, parent);
    } else if (item.kind == "X" || item.kind == "Y") {
      auto* c = new QComboBox(parent);
      c->setEditable(item.kind == "Y");
      // The list is still empty here, so the width can't come from its entries.
      c->setMinimumContentsLength(12);
      w = c;
    } else if (item.kind == "S") {
      auto* l = new QListWidget(parent);
      l->setMinimumHeight(90);
      w = l;
    } else if (item.kind == "P" || item.kind == "I") {
      auto* c = new CanvasWidget(parent);
      if (item.kind == "I") {
        // Pictures and images share one widget class; the property is what tells an image apart
        // afterwards.
        c->setProperty("Kind", QStringLiteral("Image"));
        c->setFixedSize(48, 32);
      } else {
        c->setMinimumSize(120, 90);
      }
      w = c;
    } else if (item.kind == "N" || item.kind == "Z") {
      auto* f = new QFrame(parent);
      // Both are frames and differ in property, shape and height. The minimum width keeps them
      // visible in a narrow column, as an empty frame asks for hardly any room.
      const bool line = item.kind == "N";
      f->setProperty("Kind", line ? QStringLiteral("Line") : QStringLiteral("Shape"));
      f->setFrameShape(line ? QFrame::HLine : QFrame::Box);
      f->setFixedHeight(line ? 3 : 12);
      f->setMinimumWidth(16);
      w = f;
    } else {
      // Also reached when a container's kind is written in a row without "@".
      throw std::logic_error("design kind unknown: " + item.kind);
    }
    Name(w, item);
    // Name skips names with a leading "_", and the language number with them. Such a widget
    // carries the number as a property and is listed in the layout, so that its text can still be
    // found: _North with 617 ends up here, while FrontT with 620 goes through NameControl.
    if (!item.name.empty() && item.name[0] == '_' && item.number != 0) {
      w->setProperty("EtText", item.number);
      layout_.numberedUnnamed.push_back(w);
    }
    if (item.Has('b') || item.Has('B')) {
      // Works on a copy of the widget's font, so family and, for "b", size stay as they were; "B"
      // also sets 18 points.
      QFont f = w->font();
      f.setBold(true);
      if (item.Has('B')) f.setPointSizeF(18);
      w->setFont(f);
    }
    if (item.Has('d')) w->setEnabled(false);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    if (item.Has('t')) w->setMouseTracking(true);
    if (!item.tip.empty()) w->setToolTip(QString::fromUtf8(item.tip));
    return w;
  }

  // A row of its own, left to right, not aligned with the grid's columns.
  QHBoxLayout* Line(QWidget* container, const std::vector<Item>& row) {
    // Starts without a parent; the grid takes it over in Fill. The widgets, however, have the
    // container as their parent from the start.
    auto* line = new QHBoxLayout;
    for (const Item& item : row) {
      // A line has no columns, so the leading ">" and empty cells are passed over. The flags s, v
      // and e have no effect here either.
      if (item.kind == ">" || item.kind == "." || (item.kind != "~" && !InRole(item))) continue;
      if (item.kind == "~") {
        line->addStretch(1);
        continue;
      }
      QWidget* w = item.kind == "@" ? Container(BlockOf(item), container) : Control(item, container);
      line->addWidget(w);
      // Either the reference or the referenced block's head can ask for a hidden start.
      if (item.Has('h') || (item.kind == "@" && BlockOf(item).head.Has('h'))) w->hide();
    }
    return line;
  }

  // Lays the rows of a block into a new grid on the container. Each row takes one grid row, even
  // if the role leaves none of its items, so a row has the same number in both windows.
  void Fill(QWidget* container, const Block& block) {
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    int r = 0;
    for (const std::vector<Item>& row : block.rows) {
      // A lone "~" takes the spare height of the container, which keeps the rows above it together
      // at the top.
      if (row.size() == 1 && row[0].kind == "~") {
        grid->setRowStretch(r++, 1);
        continue;
      }
      if (!row.empty() && row[0].kind == ">") {
        // The column span of -1 reaches to the right edge, so the line does not widen a single
        // column.
        grid->addLayout(Line(container, row), r++, 0, 1, -1);
        continue;
      }
      // lastCol and lastSpan remember where the latest widget of this row went, for an item that
      // is to lie over it.
      int col = 0, lastCol = 0, lastSpan = 1;
      for (const Item& item : row) {
        // An item of the other role uses up no column, so the ones after it move left. In the row
        // with BrineLabel(5)/o, HPtext(25)/o and HPtext(13), the last one is in column 2 in the
        // older window and in column 0 in the newer.
        if (item.kind != "." && item.kind != "~" && !InRole(item)) continue;
        if (item.kind == ".") {
          ++col;
          continue;
        }
        if (item.kind == "~") {
          grid->setColumnStretch(col, 1);
          ++col;
          continue;
        }
        QWidget* w = item.kind == "@" ? Container(BlockOf(item), container) : Control(item, container);
        const bool hidden = item.Has('h') || (item.kind == "@" && BlockOf(item).head.Has('h'));
        // Takes over the column and span of the widget placed before and leaves col alone; its own
        // s and e are not looked at. For @_PowerArea/s @Solarcollector/hvs both get column 0 with
        // span -1. Two widgets then share the cells, so normally one of them starts hidden or they
        // are shown in turn.
        if (item.Has('v')) {
          grid->addWidget(w, r, lastCol, 1, lastSpan);
        } else {
          lastCol = col;
          // With s the widget reaches the right edge, yet col moves on by one only. An item behind
          // it would overlap it, so s belongs on the last cell of a row, followed at most by items
          // with v.
          lastSpan = item.Has('s') ? -1 : 1;
          grid->addWidget(w, r, col, 1, lastSpan);
          if (item.Has('e')) grid->setColumnStretch(col, 1);
          ++col;
        }
        if (hidden) w->hide();
      }
      ++r;
    }
  }

  // Only a reference: the design must outlive the builder.
  const Design& design_;
  bool old_;
  QWidget* form_ = nullptr;
  // Filled during the build and returned at the end. Its widget pointers own nothing; the widgets
  // belong to their Qt parents.
  EnergiTillforselLayout layout_;
};

}  // namespace energi_tillforsel_build

// Fills the given form with the controls for the role and returns what the caller needs to go on
// with them. Errors in the design leave as exceptions, by which time the form may already hold
// some widgets.
EnergiTillforselLayout BuildEnergiTillforselControls(QWidget* form, HeatSupplyRole role) {
  using namespace energi_tillforsel_build;
  // Parsed at the first call and kept until the program ends, which also keeps the builder's
  // reference valid. One copy serves both roles because parsing ignores the o and n flags. If
  // parsing throws, the variable stays uninitialised and the next call tries again.
  static const Design design = ParseDesign(EnergiTillforselDesignText());
  return Builder(design, role).Build(form);
}

}  // namespace qn7::gui
