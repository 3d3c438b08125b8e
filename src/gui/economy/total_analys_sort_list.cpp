/*
 * Adds the list's object name, as UTF-8 bytes under one private format, to the drag data that Qt
 * itself builds.
 */
#include "gui/economy/total_analys_sort_list.h"

#include <QMimeData>

namespace qn7::gui {

QString SortDragList::SourceFormat() { return QStringLiteral("application/x-qn7-measure-list"); }

QMimeData* SortDragList::mimeData(const QList<QListWidgetItem*>& items) const {
  QMimeData* data = QListWidget::mimeData(items);
  if (data != nullptr) data->setData(SourceFormat(), objectName().toUtf8());
  return data;
}

}  // namespace qn7::gui
