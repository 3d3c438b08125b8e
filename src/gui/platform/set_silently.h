#pragma once
// Sets a widget's text, check, value or index without firing its change handlers: the program's
// own fill-in of a window (its load, a recomputation writing results back) uses these, while a
// plain setter is used where the handlers are meant to run. One overload per kind of widget.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

#include <concepts>
#include <utility>

namespace qn7::gui {

// Runs `set` on the object with its signals blocked.
template <class Object, class Setter>
  requires std::invocable<Setter&, Object*>
void SetSilently(Object* object, Setter&& set) {
  const QSignalBlocker blocker(object);
  std::forward<Setter>(set)(object);
}

inline void SetSilently(QLineEdit* box, const QString& text) {
  const QSignalBlocker blocker(box);
  box->setText(text);
}

inline void SetSilently(QTextEdit* box, const QString& text) {
  const QSignalBlocker blocker(box);
  box->setPlainText(text);
}

inline void SetSilently(QPlainTextEdit* box, const QString& text) {
  const QSignalBlocker blocker(box);
  box->setPlainText(text);
}

inline void SetSilently(QAbstractButton* button, bool checked) {
  const QSignalBlocker blocker(button);
  button->setChecked(checked);
}

inline void SetSilently(QCheckBox* box, Qt::CheckState state) {
  const QSignalBlocker blocker(box);
  if (state == Qt::PartiallyChecked) box->setTristate(true);
  box->setCheckState(state);
}

inline void SetSilently(QComboBox* box, int index) {
  const QSignalBlocker blocker(box);
  box->setCurrentIndex(index);
}

// Selects the item of that text, or puts the text into an editable box.
inline void SetSilently(QComboBox* box, const QString& text) {
  const QSignalBlocker blocker(box);
  const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0 || !box->isEditable()) {
    box->setCurrentIndex(index);
  } else {
    box->setCurrentIndex(-1);
    box->setEditText(text);
  }
}

inline void SetSilently(QListWidget* list, int row) {
  const QSignalBlocker blocker(list);
  list->setCurrentRow(row);
}

inline void SetSilently(QAbstractSlider* slider, int value) {
  const QSignalBlocker blocker(slider);
  slider->setValue(value);
}

inline void SetSilently(QSpinBox* box, int value) {
  const QSignalBlocker blocker(box);
  box->setValue(value);
}

inline void SetSilently(QDoubleSpinBox* box, double value) {
  const QSignalBlocker blocker(box);
  box->setValue(value);
}

inline void SetSilently(QTabWidget* tabs, int index) {
  const QSignalBlocker blocker(tabs);
  tabs->setCurrentIndex(index);
}

}  // namespace qn7::gui
