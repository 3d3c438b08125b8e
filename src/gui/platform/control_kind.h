#pragma once
// The kind name of a control ("Label", "CommandButton", "TextBox", ...), the one map from Qt
// classes to kinds that translation and form access use; and the making of controls in code so
// that translation and form access find them as a designed window has them.
#include <QString>
#include <QVariant>
#include <string_view>

class QFrame;
class QLabel;
class QObject;
class QPushButton;
class QWidget;

namespace qn7::gui {

// A property the program gives its controls ("Kind", "Index", "Form"), which no class declares:
// an object never given it answers at once, without QObject::property's search through every
// property its classes declare (most controls are never given one).
QVariant DesignProperty(const QObject* object, const char* name);

// The property "Kind", when set, wins; otherwise the nearest Qt class in the map; otherwise the
// object's own class name.
QString ControlKind(const QObject* object);

// A new widget of an input kind: "TextBox", "CheckBox", "OptionButton", "ComboBox" or
// "CommandButton" (never the dialog's default button); nullptr for any other kind.
QWidget* MakeInputControl(std::string_view kind, const QString& caption, QWidget* parent);

// Marks the control with the number of its language text (the property "Tag"), which the form
// translation puts in place of the design caption.
void SetTextNumber(QObject* control, int number);

// Names a control: its object name, its element of a control array (the property "Index"; none
// below 0) and the number of the language text that translation puts in place of its caption
// (the property "Tag"; none at 0). A command button never becomes the dialog's default button.
void NameControl(QObject* control, const char* name, int index = -1, int textNumber = 0);
template <class W>
W* NamedControl(W* control, const char* name, int index = -1, int textNumber = 0) {
  NameControl(control, name, index, textNumber);
  return control;
}

// A named command button or label with its design caption (UTF-8).
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption = "", int index = -1,
                        int textNumber = 0);
QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption = "", int textNumber = 0);

// A raised panel of the kind "PictureBox" that covers what lies beneath it.
QFrame* MakeRaisedPanel(QWidget* parent, const char* name);

}  // namespace qn7::gui
