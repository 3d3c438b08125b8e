#pragma once
// A list of the measures window's new-order panel whose dragged entries say which list they
// come from, so that a drop on the other list moves them as the arrow buttons do and a drop on
// the list itself does nothing.
#include <QListWidget>
#include <QString>

class QMimeData;

namespace qn7::gui {

class SortDragList : public QListWidget {
 public:
  using QListWidget::QListWidget;
  // The format whose data is the object name of the list the entries were dragged from.
  static QString SourceFormat();

 protected:
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
};

}  // namespace qn7::gui
