#pragma once
// What a window that is kept for the whole run puts back at each showing: the design state of
// its named controls, taken once when it has been built. Values are cleared (unticked,
// unselected, empty), texts, tool tips, tags, colours, fonts, enabled and visible come back.
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace qn7::gui {

// The caption or text a control shows (a label's, a button's, a frame's title, a text box's).
QString DesignedText(QWidget* w);
void SetDesignedText(QWidget* w, const QString& text);
// Unticked, unselected, empty, as a control is made.
void ClearDesignedValue(QWidget* w);

class DesignedControls {
 public:
  // Every widget below `window` with a name, and `more` besides.
  void Take(QWidget* window, const std::vector<QWidget*>& more = {});
  void PutBack() const;

 private:
  struct Control {
    QPointer<QWidget> widget;
    bool hidden = false;
    bool enabled = true;
    QString text;
    QString toolTip;
    QVariant tag;
    QPalette palette;
    bool autoFill = false;
    QFont font;
  };
  std::vector<Control> controls_;
};

}  // namespace qn7::gui
