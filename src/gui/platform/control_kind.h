#pragma once
// The kind name of a control ("Label", "CommandButton", "TextBox", ...), the one map from Qt
// classes to kinds that translation and form access use.
#include <QString>
#include <string_view>

class QObject;
class QWidget;

namespace qn7::gui {

// The property "Kind", when set, wins; otherwise the nearest Qt class in the map; otherwise the
// object's own class name.
QString ControlKind(const QObject* object);

// A new widget of an input kind: "TextBox", "CheckBox", "OptionButton", "ComboBox" or
// "CommandButton" (never the dialog's default button); nullptr for any other kind.
QWidget* MakeInputControl(std::string_view kind, const QString& caption, QWidget* parent);

}  // namespace qn7::gui
