#pragma once
// The minimum, maximum and step boxes of the two study windows, read strictly with the labels
// beside them naming the boxes in a refusal.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

#include <array>

#include "economy/batch/batch_ranges.h"
#include "platform/message_box.h"

namespace qn7::gui {

inline StudyBoxesCheck ReadStudyBoxes(BatchField valueField, const std::array<QLineEdit*, 3>& boxes,
                                      const std::array<QLabel*, 3>& labels) {
  std::array<std::string, 3> texts, names;
  for (std::size_t k = 0; k < 3; ++k) {
    texts[k] = boxes[k]->text().toStdString();
    names[k] = labels[k] != nullptr ? labels[k]->text().toStdString() : std::string();
  }
  return CheckStudyBoxes(valueField, texts, names);
}

// The refusal told, its box selected for the correction.
inline void TellStudyBoxRefusal(const StudyBoxesCheck& check, const std::array<QLineEdit*, 3>& boxes) {
  MsgBox(check.message, vbOKOnly | vbExclamation);
  QLineEdit* box = boxes[static_cast<std::size_t>(check.box)];
  box->setFocus();
  box->selectAll();
}

// When a study window hands the rows finished so far to its chart. A chart of a hundred values
// takes longer to build than a round of runs on one core: the chart follows the sweep a few times
// a second, and takes the last rows when the sweep ends.
class StudyChartPacing {
 public:
  StudyChartPacing() { since_.start(); }
  bool Due() {
    if (since_.elapsed() < kIntervalMs) return false;
    since_.restart();
    return true;
  }

 private:
  static constexpr qint64 kIntervalMs = 250;
  QElapsedTimer since_;
};

}  // namespace qn7::gui
