#pragma once
// Each window's controls by object name, so that finding one costs a hash lookup rather than a
// walk of all the window's children (a translation asks for every control in turn). The answer
// is the walk's: the first object, in the order QObject::findChildren lists them, named exactly
// so, else named so without regard to case, that `accepts` takes.
#include <QString>

class QObject;
class QWidget;

namespace qn7::gui {

// Whether `o` is the control asked for by its array index `index` in `window`; it may read only
// the objects' names, types and their "Index" and "Form" properties, which the index watches.
using ControlAcceptor = bool (*)(const QObject* o, int index, const QWidget* window);

// The walk itself: what FindControlByName answers.
QObject* WalkForControl(QWidget* window, const QString& name, int index, ControlAcceptor accepts);

// Through the window's index, kept until something in the window changes what the walk finds
// (a child added, removed, moved or restacked, a name changed, an "Index" or "Form" property
// set). Off the application's thread, or without an application, it walks.
QObject* FindControlByName(QWidget* window, const QString& name, int index, ControlAcceptor accepts);

}  // namespace qn7::gui
