/*
 * Builds the heating-zone dialog from fixed twip coordinates and hands its clicks to a Qt-free
 * logic object, which works on the controls through the form access. The constructor creates the
 * controls, turns the captions into English where needed, registers the window and only then loads
 * the data. A modal run ends through Ok, which closes the window only when the logic accepts the
 * input, or through a cancel that stores nothing. The caller reads the stored flag before the
 * window goes away and starts the recalculation afterwards.
 */
#include "gui/regulation/heating_zone_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <string>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace {

constexpr double kClientWidth = 20130, kClientHeight = 5145;
// Row r, counted from 1, has its boxes at 1200 + 720 * (r - 1) and its label 240 above them: row 3
// has boxes at 2640 and its label at 2400.
constexpr double kRowTop = 1200, kRowStep = 720, kLabelAbove = 240;
constexpr double kBoxHeight = 285, kCheckSize = 255, kLabelHeight = 240, kButtonHeight = 375;
constexpr double kShareLeft[kHeatingZoneUses] = {4200, 5160, 6120};
constexpr double kShareWidth = 855;
// A check box lies at 7440 + 1920 * unit + 600 * use, both counted from 0: the second unit's third
// use is at 7440 + 1920 + 1200 = 10560. Three uses take 1800 of the 1920, which leaves a gap of
// 120 before the next unit.
constexpr double kUnitLeft = 7440, kUnitStep = 1920, kUseStep = 600;
constexpr double kUnitNameLeft[kHeatingZoneUnits] = {7320, 9360, 11160, 13200, 15000};
constexpr const char* kUseHeadings[kHeatingZoneUses] = {"värme", "ventilation", "vvatten"};
// The position in this list is the index given to Command1_Click, so the order is part of the
// contract with the logic: 0 for all rows, 1 to 4 for one area, 5 to cancel.
constexpr const char* kAdjustCaptions[6] = {"Justera alla rader till samma förhållande",
                                            "Justera area 1", "Justera area 2", "Justera area 3",
                                            "Justera area 4", "avbryt"};
constexpr double kAdjustTop[6] = {1560, 2400, 2760, 3120, 3480, 4200};
// Here the cancel button comes first, at index 0; FitHelpToTheWindow relies on that when it moves
// Command2[0].
constexpr const char* kHelpCaptions[3] = {"Avbryt", "Sätt in exempel 1", "Sätt in exempel 2"};
constexpr double kHelpLeft[3] = {8040, 240, 3000};

// The Swedish side repeats the captions set in the constructor and in Build, so a caption changed
// there must be changed here too. Texts that go through ByLanguage have no entry, nor has
// "ventilation", which is the same word in both languages.
constexpr CaptionPair kHeatingZoneEnglish[] = {
    {"Fördelning av värme från uppvärmningsenheter", "Distribution of heat from the heating units"},
    {"Andel av energi [%]", "Share of energy [%]"},
    {"värme", "heating"},
    {"vvatten", "hot water"},
    {"Läs om inställningar...", "Read about the settings..."},
    {"Använd zonfördelning av värme", "Use a zone distribution of heat"},
    {"Avbryt", "Cancel"},
    {"Ok", "OK"},
    {"Fel på fördelning! Summan måste vara 1 för såväl värme som varmvatten och ventilation.",
     "Wrong distribution! The sum must be 1 for heating as well as for hot water and ventilation."},
    {"Justera alla rader till samma förhållande", "Adjust all rows to the same ratio"},
    {"Justera area 1", "Adjust area 1"},
    {"Justera area 2", "Adjust area 2"},
    {"Justera area 3", "Adjust area 3"},
    {"Justera area 4", "Adjust area 4"},
    {"avbryt", "cancel"},
    {"Sätt in exempel 1", "Insert example 1"},
    {"Sätt in exempel 2", "Insert example 2"},
};

// Hands back the same pointer with its own type, so that a control can be created, named and kept
// in one expression. The "Index" property is set for members of a control array only.
template <class W>
W* Named(W* widget, const char* name, int index = kNoIndex) {
  widget->setObjectName(QString::fromUtf8(name));
  if (index != kNoIndex) widget->setProperty("Index", index);
  return widget;
}

QPushButton* Button(QWidget* parent, const char* caption, const char* name, int index = kNoIndex) {
  auto* button = Named(new QPushButton(QString::fromUtf8(caption), parent), name, index);
  // In a QDialog a push button is auto-default, so Enter in a text box could otherwise press it.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

HeatingZone_Form::HeatingZone_Form(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kHeatingZoneFormName));
  setWindowTitle(QString::fromUtf8("Fördelning av värme från uppvärmningsenheter"));
  // ShowHeatingZoneForm keeps the window on the stack, so Qt must not delete it on closing.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setModal(true);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  // Before the load, which shows the project's names of its heating units as they stand.
  ShowCaptionsInEnglish(this, kHeatingZoneEnglish);
  RegisterWindow(this);
  // The load needs the finished controls, so it comes after Build.
  logic_.Form_Load(*form_);
}

HeatingZone_Form::~HeatingZone_Form() = default;

// Qt stacks sibling widgets in the order of their creation, so moving a block in here changes what
// covers what.
void HeatingZone_Form::Build() {
  PlaceTwips(this, 0, 0, kClientWidth, kClientHeight);

  // Drawn first, so that they lie under the cover.
  auto* shareHead = Named(new QLabel(QString::fromUtf8("Andel av energi [%]"), this), "UnitName", kHeatingZoneUnits);
  PlaceTwips(shareHead, 4320, 0, 2700, kLabelHeight);
  // The units take the indexes from 0; the share heading above has the first index after them.
  for (int u = 0; u < kHeatingZoneUnits; ++u) {
    auto* name = Named(new QLabel(QString::fromUtf8("- - - - - - - - - "), this), "UnitName", u);
    PlaceTwips(name, kUnitNameLeft[u], 0, 1695, kLabelHeight);
  }
  // One running index goes through both loops: 0 to 2 for the share columns, then 3 + 3 * u + t
  // for the units, so that u = 1, t = 2 gets 8.
  int head = 0;
  for (int t = 0; t < kHeatingZoneUses; ++t) {
    auto* label = Named(new QLabel(QString::fromUtf8(kUseHeadings[t]), this), "TabHead_Label", head++);
    PlaceTwips(label, kShareLeft[t], 360, kShareWidth, kLabelHeight);
  }
  for (int u = 0; u < kHeatingZoneUnits; ++u)
    for (int t = 0; t < kHeatingZoneUses; ++t) {
      auto* label = Named(new QLabel(QString::fromUtf8(kUseHeadings[t]), this), "TabHead_Label", head++);
      PlaceTwips(label, kUnitLeft + kUnitStep * u + kUseStep * t, 360, kUseStep, kLabelHeight);
    }

  // Rows, uses and units count from 1 here, as GetTB and GetCB take them, while the labels and
  // name boxes are indexed from 0.
  for (int r = 1; r <= kHeatingZoneRows; ++r) {
    const double top = kRowTop + kRowStep * (r - 1);
    auto* label = Named(new QLabel(QString::fromUtf8(ByLanguage("Zon %1", "Zone %1")).arg(r), this), "Zon_Label", r - 1);
    PlaceTwips(label, 240, top - kLabelAbove, 1200, kLabelHeight);
    auto* name = Named(new QLineEdit(this), "Zon_Text", r - 1);
    PlaceTwips(name, 240, top, 3855, kBoxHeight);
    for (int t = 1; t <= kHeatingZoneUses; ++t) {
      // Name and index come from GetTB, and below from GetCB, so the numbering of the grid is not
      // repeated here.
      const ZoneGridControl id = GetTB(r, t);
      auto* share = Named(new QLineEdit(QStringLiteral("0.00"), this), id.name.c_str(), id.index);
      PlaceTwips(share, kShareLeft[t - 1], top, kShareWidth, kBoxHeight);
      for (int u = 1; u <= kHeatingZoneUnits; ++u) {
        const ZoneGridControl cb = GetCB(r, t, u);
        auto* check = Named(new QCheckBox(this), cb.name.c_str(), cb.index);
        PlaceTwips(check, kUnitLeft + kUnitStep * (u - 1) + kUseStep * (t - 1), top, kCheckSize, kCheckSize);
      }
    }
  }

  // Option i stands for i + 1 zones: 1 to 3 offer 2 to 4 zones. Element 0 of the array stays null.
  for (int i = 1; i <= 3; ++i) {
    ZoneNr_Option[i] = Named(new QRadioButton(QString::fromUtf8(ByLanguage("%1 Zoner", "%1 zones")).arg(i + 1), this), "ZoneNr_Option", i);
    PlaceTwips(ZoneNr_Option[i], 240, 4080 + 240 * (i - 1), 1200, kCheckSize);
    // The clicked signal does not come from setChecked, so a state set by code does not call the
    // handler.
    connect(ZoneNr_Option[i], &QRadioButton::clicked, this, [this, i] { logic_.ZoneNr_Option_Click(*form_, i); });
  }
  Command3 = Button(this, "Läs om inställningar...", "Command3");
  PlaceTwips(Command3, 1800, 4440, 2400, kButtonHeight);
  Ok = Button(this, "Ok", "Ok");
  PlaceTwips(Ok, 7440, 4440, 1695, kButtonHeight);

  // The stacking from the bottom: the grid and Ok, the cover, the zone check box, "Avbryt", the
  // adjust panel, the help panel.
  Hide_PB = Named(new PictureBox(this), "Hide_PB");
  // Without a filled background the grid beneath would show through the cover.
  Hide_PB->setAutoFillBackground(true);
  PlaceTwips(Hide_PB, 0, 0, 16215, 7575);
  UseZone_Check = Named(new QCheckBox(QString::fromUtf8("Använd zonfördelning av värme"), this), "UseZone_Check");
  PlaceTwips(UseZone_Check, 360, 360, 3600, kCheckSize);
  // Created after the cover, like the check box above, so both can still be used while it shows;
  // Ok lies beneath it.
  Cancel = Button(this, "Avbryt", "Cancel");
  PlaceTwips(Cancel, 9360, 4440, 1695, kButtonHeight);

  NotOne = Named(new PictureBox(this), "NotOne");
  NotOne->setAutoFillBackground(true);
  NotOne->setFrameShape(QFrame::Box);
  PlaceTwips(NotOne, 0, 0, 17055, 5175);
  auto* message = Named(new QLabel(QString::fromUtf8("Fel på fördelning! Summan måste vara 1 för såväl värme som "
                                                     "varmvatten och ventilation."),
                                   NotOne),
                        "Label1");
  message->setWordWrap(true);
  PlaceTwips(message, 960, 600, 9000, 600);
  for (int i = 0; i < 6; ++i) {
    Command1[i] = Button(NotOne, kAdjustCaptions[i], "Command1", i);
    PlaceTwips(Command1[i], 1680, kAdjustTop[i], 4335, 345);
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { logic_.Command1_Click(*form_, i); });
  }

  Help_PB = Named(new PictureBox(this), "Help_PB");
  Help_PB->setAutoFillBackground(true);
  Help_PB->setFrameShape(QFrame::Box);
  PlaceTwips(Help_PB, 0, 0, 17175, 5175);
  Help_RichTextBox = Named(new QTextEdit(Help_PB), "Help_RichTextBox");
  Help_RichTextBox->setReadOnly(true);
  PlaceTwips(Help_RichTextBox, 240, 240, 16600, 4200);
  for (int i = 0; i < 3; ++i) {
    Command2[i] = Button(Help_PB, kHelpCaptions[i], "Command2", i);
    PlaceTwips(Command2[i], kHelpLeft[i], 4560, 2600, kButtonHeight);
    connect(Command2[i], &QPushButton::clicked, this, [this, i] { logic_.Command2_Click(*form_, i); });
  }

  connect(UseZone_Check, &QCheckBox::clicked, this, [this] { logic_.UseZone_Check_Click(*form_); });
  // The fit comes after the logic's handler because it measures the window as it is at that
  // moment.
  connect(Command3, &QPushButton::clicked, this, [this] {
    logic_.Command3_Click(*form_);
    FitHelpToTheWindow();
  });
  connect(Ok, &QPushButton::clicked, this, &HeatingZone_Form::Ok_Click);
  connect(Cancel, &QPushButton::clicked, this, &HeatingZone_Form::Cancel_Click);
}

// The help is designed for the widest window, of five units: in a narrower one its lines and
// its cancel button would run past the right edge.
void HeatingZone_Form::FitHelpToTheWindow() {
  // The text box's left edge serves as the margin on both sides: with a window 900 pixels wide and
  // a margin of 16, the text gets 868 and the button ends at 884. The edge itself never moves, so
  // repeated calls give the same result.
  const int margin = Help_RichTextBox->x();
  Help_PB->resize(width(), Help_PB->height());
  Help_RichTextBox->resize(width() - 2 * margin, Help_RichTextBox->height());
  QPushButton* cancel = Command2[0];
  cancel->move(width() - margin - cancel->width(), cancel->y());
}

void HeatingZone_Form::Ok_Click() {
  // When the logic returns false, the window stays open and nothing is marked as stored.
  if (!logic_.Ok_Click(*form_)) return;
  stored_ = true;
  accept();
}

// Leaves stored_ false, so no recalculation follows.
void HeatingZone_Form::Cancel_Click() { reject(); }

void HeatingZone_Form::ShowHeatingZoneForm() {
  bool stored = false;
  {
    // The inner block destroys the window before the recalculation starts, which is why the flag
    // is copied out first.
    HeatingZone_Form window(MainWindow());
    window.exec();
    stored = window.Stored();
  }
  if (stored) HeatingZone_Recalculate();
}

void RegisterHeatingZoneMenuCommand() {
  RegisterMenuCommand("mnu_DistrubHeatgeneration", [] { HeatingZone_Form::ShowHeatingZoneForm(); });
}

}  // namespace qn7::gui

#include "moc_heating_zone_form.cpp"
