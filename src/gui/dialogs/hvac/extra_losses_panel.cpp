/*
 * Builds a panel of sixteen loss boxes with its switches and carries the values between the boxes
 * and a private copy of the losses. Load takes that copy and fills the controls from it, ShowDay
 * swaps which user day the boxes stand for, and Fetch reads the controls back and returns the
 * result. The boxes hold only the day in `day_`; the other day lives in `losses_` alone, so boxes
 * must be read back before `day_` changes. The two click handlers only change what is enabled,
 * shown or captioned, not the stored values.
 */
#include "gui/dialogs/hvac/extra_losses_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QPalette>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <string>

#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace extra_losses_panel_layout {

// Twips throughout. The grid ends at 1080 + 3600 = 4680, inside the panel's height of 4740, and
// the night boxes end at 5580 + 1080 = 6660, inside the grid's width of 6780.
constexpr double kGridTop = 1080, kGridWidth = 6780, kGridHeight = 3600;
constexpr double kLabelLeft = 120, kLabelWidth = 3240, kUnitLeft = 3420, kUnitWidth = 900;
constexpr double kBoxWidth = 1080, kBoxHeight = 285, kLabelHeight = 255;
constexpr double kDayLeft = 4380, kNightLeft = 5580;
constexpr double kHeadingTops[3] = {300, 1800, 2700};
// Tops of the rows 1..4 of the upper block and of the lower block.
constexpr double kRowTops[2][4] = {{570, 870, 1170, 1470}, {2070, 2370, 2970, 3270}};

// Swedish and English.
constexpr const char* kHeadings[3][2] = {{"VÄRME", "HEATING"}, {"KYLA", "COOLING"}, {"VARMVATTEN", "HOT WATER"}};
// Indexed by block, row and language, whereas the control arrays have the row first:
// kRowLabels[1][2] captions Label_F[2][1].
constexpr const char* kRowLabels[2][4][2] = {
    {{"Absoluta förluster radiatorer", "Absolute losses, radiators"},
     {"Relativa förluster radiatorer", "Relative losses, radiators"},
     {"Absoluta förluster ventilation", "Absolute losses, ventilation"},
     {"Relativa förluster ventilation", "Relative losses, ventilation"}},
    {{"Absoluta förluster ventilation", "Absolute losses, ventilation"},
     {"Relativa förluster ventilation", "Relative losses, ventilation"},
     {"Absoluta förluster varmvatten", "Absolute losses, hot water"},
     {"Relativa förluster varmvatten", "Relative losses, hot water"}}};
// One unit per row, shared by both blocks, so a row must stay absolute or relative in the two
// blocks alike.
constexpr const char* kUnits[4] = {"kWh/m²", "%", "kWh/m²", "%"};
constexpr const char* kRowNames[4] = {"Forlost_1", "Forlost_2", "Forlost_3", "Forlost_4"};
constexpr const char* kLabelNames[4] = {"Label_F1", "Label_F2", "Label_F3", "Label_F4"};
constexpr const char* kUnitNames[4] = {"Label_FS1", "Label_FS2", "Label_FS3", "Label_FS4"};

QLabel* PlacedLabel(QWidget* parent, const char* name, const QString& caption, int index, double left, double top,
                    double width) {
  QLabel* label = NamedControl(new QLabel(caption, parent), name, index);
  PlaceTwips(label, left, top, width, kLabelHeight);
  return label;
}

}  // namespace extra_losses_panel_layout

// Day 1 is the weekday; every other number gets the holiday colour.
std::int32_t UserDayColour(int day) { return day == 1 ? kWeekdayColour : kHolidayColour; }

std::int32_t NeutralColour() {
  const QColor face = QApplication::palette().color(QPalette::Button);
  // Red goes into the lowest byte, as in the two constants: red 212, green 208, blue 200 gives
  // 0xC8D0D4. The palette is read at each call, so a changed system theme is followed.
  return face.red() | (face.green() << 8) | (face.blue() << 16);
}

ExtraLossesPanel::ExtraLossesPanel(QWidget* parent, bool daySetHidesNight)
    : QFrame(parent), daySetHidesNight_(daySetHidesNight) {
  using namespace extra_losses_panel_layout;
  NameControl(this, "ExtraEnergy_Picture");
  setProperty("Kind", QStringLiteral("PictureBox"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  // A child widget otherwise lets its parent's background show through, and a back colour set in
  // the panel's palette would not be painted.
  setAutoFillBackground(true);
  PlaceTwips(this, 0, 0, kWidth, kHeight);

  Lossis_Aktivated = NamedControl(new QCheckBox(TextByLanguage("Aktivera energiförluster", "Activate energy losses"), this), "Lossis_Aktivated");
  PlaceTwips(Lossis_Aktivated, 120, 120, 3360, 300);
  Lossis_DaySet = NamedControl(new QCheckBox(TextByLanguage("Ange för dag och natt separat", "Enter day and night separately"), this), "Lossis_DaySet");
  PlaceTwips(Lossis_DaySet, 120, 420, 3360, 300);
  Lossis_WeekSet =
      NamedControl(new QCheckBox(TextByLanguage("Ange för vardag och helg separat", "Enter workdays and holidays separately"), this),
                   "Lossis_WeekSet");
  PlaceTwips(Lossis_WeekSet, 120, 720, 3360, 300);
  Distrub[0] = NamedControl(new QRadioButton(TextByLanguage("Samma andel året om", "The same share all year"), this), "Distrub", 0);
  PlaceTwips(Distrub[0], 3600, 420, 6240, 300);
  // The losses dialog names the exception of hot water; the frame of KlimateControl is narrower.
  const QString byDifference =
      daySetHidesNight ? TextByLanguage("Fördelning efter temperaturdifferens ute och inne (gäller ej för varmvatten)",
                                        "Distributed by the difference of outdoor and indoor temperature (not for hot water)")
                       : TextByLanguage("Fördelning efter temperaturdifferens ute och inne",
                                        "Distributed by the difference of outdoor and indoor temperature");
  Distrub[1] = NamedControl(new QRadioButton(byDifference, this), "Distrub", 1);
  PlaceTwips(Distrub[1], 3600, 720, 6240, 300);

  Picture1 = new QFrame(this);
  NameControl(Picture1, "Picture1");
  Picture1->setProperty("Kind", QStringLiteral("PictureBox"));
  PlaceTwips(Picture1, 0, kGridTop, kGridWidth, kGridHeight);
  Head_1[0] = PlacedLabel(Picture1, "Head_1", TextByLanguage("Dag", "Day"), 0, kDayLeft, 0, kBoxWidth);
  Head_1[1] = PlacedLabel(Picture1, "Head_1", TextByLanguage("Natt", "Night"), 1, kNightLeft, 0, kBoxWidth);
  for (int h = 0; h < 3; ++h) {
    HLab[h] = PlacedLabel(Picture1, "HLab", TextByLanguage(kHeadings[h][0], kHeadings[h][1]), h, kLabelLeft, kHeadingTops[h], kLabelWidth);
    QFont bold = HLab[h]->font();
    bold.setBold(true);
    HLab[h]->setFont(bold);
  }
  // Row r of block b sits in Forlost[r] at j = 2 * b + dp, with dp 0 for day and 1 for night: the
  // lower block's night box is j = 3. Odd j is therefore the night column, which the other methods
  // rely on.
  for (int r = 0; r < 4; ++r) {
    for (int b = 0; b < 2; ++b) {
      const double top = kRowTops[b][r];
      Label_F[r][b] = PlacedLabel(Picture1, kLabelNames[r], TextByLanguage(kRowLabels[b][r][0], kRowLabels[b][r][1]), b, kLabelLeft, top, kLabelWidth);
      Label_FS[r][b] = PlacedLabel(Picture1, kUnitNames[r], QString::fromUtf8(kUnits[r]), b, kUnitLeft, top, kUnitWidth);
      for (int dp = 0; dp < 2; ++dp) {
        const int j = 2 * b + dp;
        QLineEdit* box = NamedControl(new QLineEdit(Picture1), kRowNames[r], j);
        PlaceTwips(box, dp == 0 ? kDayLeft : kNightLeft, top, kBoxWidth, kBoxHeight);
        Forlost[r][j] = box;
      }
    }
  }
  // Made after the column headings and so stacked above them: while visible, this strip of height
  // 270 covers the headings (height 255) and ends before the first group heading at 300.
  ActivationPB = MakeRaisedPanel(Picture1, "ActivationPB");
  PlaceTwips(ActivationPB, 0, 0, kGridWidth, 270);
  Actvating_Label = MakeLabel(ActivationPB, "Actvating_Label", "");
  Actvating_Label->setText(TextByLanguage("Extra förluster avaktiverade", "Extra losses deactivated"));
  PlaceTwips(Actvating_Label, kLabelLeft, 0, kGridWidth - 2 * kLabelLeft, kLabelHeight);

  // `toggled` also fires when the program changes a box, so Load reaches these handlers too, but
  // it stays silent when the state is already the wanted one.
  connect(Lossis_Aktivated, &QCheckBox::toggled, this, [this] { Lossis_Aktivated_Click(); });
  connect(Lossis_DaySet, &QCheckBox::toggled, this, [this] {
    if (daySetHidesNight_) Lossis_DaySet_Click();
  });
  connect(Lossis_WeekSet, &QCheckBox::toggled, this, [this] {
    // Tested when the signal comes, so the owner can assign the callback after construction or
    // leave it empty; calling an empty std::function would throw.
    if (WeekSetChanged) WeekSetChanged();
  });
}

void ExtraLossesPanel::Load(const ExtraLosses& losses, int day) {
  losses_ = losses;
  day_ = day;
  // The boxes are filled before the switches are set, because a change of Lossis_WeekSet runs
  // WeekSetChanged within this call. A ShowDay from there then reads back the new values and not
  // the previous ones. Lossis_Aktivated still has its old state at that moment.
  WriteBoxes();
  // Any value other than 1 selects the first option, and Fetch then returns it as 0.
  Distrub[losses.Distrub == 1 ? 1 : 0]->setChecked(true);
  Lossis_DaySet->setChecked(losses.DaySet != 0);
  Lossis_WeekSet->setChecked(losses.WeekSet != 0);
  Lossis_Aktivated->setChecked(losses.Aktivated != 0);
  // Called outright because setChecked sends no signal when the state stays the same: a new panel
  // loaded with Aktivated 0 would otherwise keep its boxes enabled.
  Lossis_Aktivated_Click();
  if (daySetHidesNight_) Lossis_DaySet_Click();
}

std::vector<RangedBox> ExtraLossesPanel::RangedBoxes() const {
  std::vector<RangedBox> boxes;
  for (int r = 1; r <= 4; ++r)
    for (int j = 0; j <= 3; ++j) {
      // By the heading over its rows too: the cooling's ventilation rows read as the heating's.
      const int block = j / 2;
      // The lower block has two headings, cooling over rows 1 and 2 and hot water over rows 3 and
      // 4. For r = 3, j = 3 the block is 1 and the heading 2, so in English the name is "HOT
      // WATER, Absolute losses, hot water, Night".
      const int heading = block == 0 ? 0 : r <= 2 ? 1 : 2;
      QString name = HLab[heading]->text().trimmed() + ", " + Label_F[r - 1][block]->text().trimmed();
      // Lossis_DaySet_Click blanks the headings when day and night are not apart; the name then
      // ends with the row.
      if (!Head_1[j % 2]->text().isEmpty()) name += ", " + Head_1[j % 2]->text();
      boxes.emplace_back(Forlost[r - 1][j], ExtraLossField(r), name.toStdString());
    }
  return boxes;
}

void ExtraLossesPanel::ShowDay(int day) {
  if (day == day_) return;
  // ReadBoxes files the texts under `day_`, so it has to run before the assignment; the other way
  // round, the old day's texts would overwrite the new day's values.
  ReadBoxes();
  day_ = day;
  WriteBoxes();
}

ExtraLosses ExtraLossesPanel::Fetch() {
  ReadBoxes();
  // Two separate tests: with neither option checked, as before the first Load, the stored value is
  // kept.
  if (Distrub[0]->isChecked()) losses_.Distrub = 0;
  if (Distrub[1]->isChecked()) losses_.Distrub = 1;
  losses_.DaySet = Lossis_DaySet->isChecked() ? 1 : 0;
  losses_.WeekSet = Lossis_WeekSet->isChecked() ? 1 : 0;
  losses_.Aktivated = Lossis_Aktivated->isChecked() ? 1 : 0;
  return losses_;
}

void ExtraLossesPanel::Lossis_Aktivated_Click() {
  const bool on = Lossis_Aktivated->isChecked();
  for (auto& row : Forlost)
    for (QLineEdit* box : row) box->setEnabled(on);
  // Lossis_Aktivated itself is left out, or the losses could not be switched on again. Disabling
  // leaves the texts as they are.
  for (QRadioButton* option : Distrub) option->setEnabled(on);
  Lossis_DaySet->setEnabled(on);
  Lossis_WeekSet->setEnabled(on);
  ActivationPB->setVisible(!on);
}

void ExtraLossesPanel::Lossis_DaySet_Click() {
  const bool apart = Lossis_DaySet->isChecked();
  // The headings are emptied, not hidden, since RangedBoxes takes an empty text as the sign to
  // leave out the part of the day.
  Head_1[0]->setText(apart ? TextByLanguage("Dag", "Day") : QString());
  Head_1[1]->setText(apart ? TextByLanguage("Natt", "Night") : QString());
  for (auto& row : Forlost) {
    row[1]->setVisible(apart);
    row[3]->setVisible(apart);
  }
}

// Hidden and disabled boxes are read too: what they hold is stored as it stands.
void ExtraLossesPanel::ReadBoxes() {
  // Rows count from 1 for the loss functions and from 0 in the array, hence r - 1.
  for (int r = 1; r <= 4; ++r)
    for (int j = 0; j <= 3; ++j) SetLossBoxFromText(losses_, day_, r, j, Forlost[r - 1][j]->text().toStdString());
}

// Replaces whatever is typed. ShowDay reads the boxes first to keep it; Load drops it on purpose
// of taking new losses.
void ExtraLossesPanel::WriteBoxes() {
  for (int r = 1; r <= 4; ++r)
    for (int j = 0; j <= 3; ++j) Forlost[r - 1][j]->setText(QString::fromStdString(LossBoxText(losses_, day_, r, j)));
}

}  // namespace qn7::gui

#include "moc_extra_losses_panel.cpp"
