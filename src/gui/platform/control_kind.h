#pragma once
// The kind name of a control ("Label", "CommandButton", "TextBox", ...), the one map from Qt
// classes to kinds that translation and form access use.
#include <QString>

class QObject;

namespace qn7::gui {

// The property "Kind", when set, wins; otherwise the nearest Qt class in the map; otherwise the
// object's own class name.
QString ControlKind(const QObject* object);

}  // namespace qn7::gui
