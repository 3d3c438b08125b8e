#pragma once
// The parts that the climate data window ClimateData and the own-climate window ClimateData2 share,
// made in code with the controls' names: the three top panels with their view buttons Mode(0..5),
// help buttons hlp(0..2) and reference lists, the statistics area, and the energy reference
// values. Small makers of named controls for the windows of this folder.
#include <QString>

#include <array>
#include <functional>
#include "runtime/function_ref.h"

class QBoxLayout;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qn7::gui {

QLabel* ClimateLabel(QWidget* parent, const char* name, int index, const char* caption, int textNumber = 0);
QLineEdit* ClimateBox(QWidget* parent, const char* name, int index, const char* text, int textNumber = 0);
QRadioButton* ClimateOption(QWidget* parent, const char* name, int index, const char* caption, int textNumber = 0);
QPushButton* ClimateButton(QWidget* parent, const char* name, int index, const char* caption, int textNumber = 0);
// The window's button Cancel "Avbryt" at the right of a row of its own at the end of `outer`.
QPushButton* AddClimateCancelRow(QWidget* window, QBoxLayout* outer);
// A separator line with a name, shown and hidden with the rows it belongs to.
QFrame* ClimateLine(QWidget* parent, const char* name);
// "ClimateOrigin": where the user picks the typical year, the note that its files are the program's
// own, made from public normals and not measured, and that a measured test year is read in their
// place; in the language in use.
QLabel* ClimateOriginNote(QWidget* parent);
QString ClimateOriginText();
// A site window's list of sites, named "Ortlista": it takes the focus without choosing a site when
// none is chosen (a list view would make its first entry current, which the window would show and
// store at OK as the user's choice).
QListWidget* SiteList(QWidget* parent);
// In the English program, the climate windows' captions that have no text number in English.
void ShowClimateCaptionsInEnglish(QWidget* window);

// Runs a window's event handler; an error it raises is shown, never ends the program.
void RunClimateHandler(FunctionRef<void()> handler);

struct ClimateViewParts {
  QFrame* MydataBox = nullptr;
  QFrame* Relbox2 = nullptr;
  QFrame* RefBox = nullptr;
  std::array<QPushButton*, 6> Mode{};
  std::array<QPushButton*, 3> hlp{};
  QComboBox* EnergyList = nullptr;
  QComboBox* SelectOrt = nullptr;
  // The statistics area, with the frame Measd around it.
  QWidget* statistics = nullptr;
  QFrame* Measd = nullptr;
  // The top panels stacked in one place.
  QWidget* top = nullptr;
};

// The top panels and the statistics area on `window`.
ClimateViewParts MakeClimateViewParts(QWidget* window);

// A degree-hour panel: the inputs UppT and UppTs with their captions, the options Typ(0..1) and the
// results GrTd, GrTn, GrTs (0 degree hours, 1 degree days).
QFrame* MakeClimateDegreeHourPanel(QWidget* parent, const char* name, const char* firstUnit);

// The energy reference values EData with their captions and the source note Kl, into `panel`
// (laid out in `grid` from row 0); returns the next free row.
int MakeEnergyReferenceRows(QWidget* panel, QGridLayout* grid);

}  // namespace qn7::gui
