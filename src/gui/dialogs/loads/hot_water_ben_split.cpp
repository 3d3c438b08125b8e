// The day and week split of the 2017 hot-water dialog: the four shares, the energy of each part
// of the week and day, the two small pictures and the even-split boxes that fold their frames.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "dialogs/loads/hot_water_ii_store.h"
#include "gui/dialogs/loads/hot_water_ben.h"
#include "gui/dialogs/loads/hot_water_controls.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_ben_pictures.h"
#include "model/loads/hot_water_chain.h"
#include "model/loads/hot_water_dialog_pictures.h"
#include "runtime/format.h"
#include "settings/language_texts.h"

namespace qn7::gui {

namespace hot_water_ben_split {

constexpr Integer kWholeMwhText = 9662, kWeekdayMwhText = 9663, kHolidayMwhText = 9664;
constexpr Integer kWholeKwhText = 9665, kWeekdayKwhText = 9666, kHolidayKwhText = 9667;
constexpr Integer kWeekdayNamesText = 9670;
constexpr int kBuildingEnergyEntry = 0;
// The dash is also a marker: ShowSplitEnergy reads the label back and, where it finds this text,
// gives the day and night of that part a dash too. It must not be a text that PartOf's "0.00"
// format can give.
constexpr const char* kNoShare = "-";

// The fixed size keeps the grid from stretching the canvas; only the width differs between the two
// pictures.
CanvasWidget* SplitPicture(QWidget* parent, const char* name, double widthTwips) {
  auto* picture = NamedControl(new CanvasWidget(parent), name);
  picture->setProperty("Kind", QStringLiteral("PictureBox"));
  picture->setFixedSize(LayoutPixels(widthTwips), LayoutPixels(375));
  return picture;
}

// A share's part of an energy; a share outside 0..100 gives none.
QString PartOf(Single energy, Single share) {
  using namespace hot_water_dialog;
  if (!HotWaterShareInRange(share)) return QString::fromLatin1(kNoShare);
  // An energy of 12.5 at a share of 40 gives 5.00.
  return Q(Format(static_cast<Single>(energy * share / 100), "0.00"));
}

}  // namespace hot_water_ben_split

void HotWater_BEN::BuildDayAndWeek(QBoxLayout* columns) {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_split;
  auto* column = new QVBoxLayout;

  DayFrame = NamedControl(new QGroupBox(QString::fromUtf8("Fördelning över dagen"), this), "DayFrame", -1, 9513);
  auto* dg = new QGridLayout(DayFrame);
  Same_DayDistrub = NamedControl(new QCheckBox(QString::fromUtf8("Jämt fördelat på dygnet"), DayFrame), "Same_DayDistrub",
                                 -1, 3456);
  Label5 = Label(DayFrame, "Label5", "Fördelning av tappvarmvatten [%]", -1, 2810);
  QLabel* hours = Label(DayFrame, "Label7", "(Dag=10 tim Natt =14 tim)", -1, 7551);
  Label6[0] = Label(DayFrame, "Label6", "Dag", 0, 481);
  Label6[1] = Label(DayFrame, "Label6", "Natt", 1, 480);
  // The numbers follow use, not position: 0, 1 and 2 are the caption, day and night of the first
  // row, and 8, 6 and 7 the same for the weekend row, which ShowSplitEnergy fills only while the
  // week is split unevenly.
  for (int i : {0, 1, 2, 8, 6, 7}) Energi[i] = Label(DayFrame, "Energi", "-", i);
  Visu = SplitPicture(DayFrame, "Visu", 4215);
  Label9 = Label(DayFrame, "Label9", "Natt | Dag | Natt", -1, 7553);
  dg->addWidget(Same_DayDistrub, 0, 0, 1, 3);
  dg->addWidget(Label5, 1, 0, 1, 3);
  dg->addWidget(hours, 2, 0, 1, 3);
  dg->addWidget(Label6[0], 3, 1);
  dg->addWidget(Label6[1], 3, 2);

  WeekFrame = NamedControl(new QGroupBox(QString::fromUtf8("Fördelning över veckan"), this), "WeekFrame", -1, 9514);
  auto* wg = new QGridLayout(WeekFrame);
  Same_WeekDistrub = NamedControl(new QCheckBox(QString::fromUtf8("Jämt fördelat över veckan"), WeekFrame),
                                  "Same_WeekDistrub", -1, 9515);
  Label14 = Label(WeekFrame, "Label14", "Fördelning av tappvarmvatten [%]", -1, 2810);
  QLabel* days = Label(WeekFrame, "Label13", "(Vardag=5 dagar,Helg=2 dagar)", -1, 9518);
  // Label6 and ford run opposite ways here: Label6[3] heads ford[2], the weekdays, and Label6[2]
  // heads ford[3], the weekend.
  Label6[3] = Label(WeekFrame, "Label6", "Vardagar", 3, 9516);
  Label6[2] = Label(WeekFrame, "Label6", "Helgdagar", 2, 9517);
  for (int i : {3, 4, 5}) Energi[i] = Label(WeekFrame, "Energi", "-", i);
  Visw = SplitPicture(WeekFrame, "Visw", 2800);
  Label12 = Label(WeekFrame, "Label12", "mån  tis  ons  tor  fre  lör  sön", -1, kWeekdayNamesText);
  wg->addWidget(Same_WeekDistrub, 0, 0, 1, 3);
  wg->addWidget(Label14, 1, 0, 1, 3);
  wg->addWidget(days, 2, 0, 1, 3);
  wg->addWidget(Label6[3], 3, 1);
  wg->addWidget(Label6[2], 3, 2);

  for (int i = 0; i < 4; ++i) {
    ford[i] = Box(i < 2 ? static_cast<QWidget*>(DayFrame) : WeekFrame, "ford", i);
    ford[i]->setText(QStringLiteral("50"));
  }
  dg->addWidget(ford[0], 4, 1);
  dg->addWidget(ford[1], 4, 2);
  dg->addWidget(Energi[0], 5, 0);
  dg->addWidget(Energi[1], 5, 1);
  dg->addWidget(Energi[2], 5, 2);
  dg->addWidget(Energi[8], 6, 0);
  dg->addWidget(Energi[6], 6, 1);
  dg->addWidget(Energi[7], 6, 2);
  dg->addWidget(Visu, 7, 0, 1, 3, Qt::AlignLeft);
  dg->addWidget(Label9, 8, 0, 1, 3, Qt::AlignLeft);
  wg->addWidget(ford[2], 4, 1);
  wg->addWidget(ford[3], 4, 2);
  wg->addWidget(Energi[3], 5, 0);
  wg->addWidget(Energi[4], 5, 1);
  wg->addWidget(Energi[5], 5, 2);
  wg->addWidget(Visw, 6, 0, 1, 3, Qt::AlignLeft);
  wg->addWidget(Label12, 7, 0, 1, 3, Qt::AlignLeft);
  // The even-split boxes are left out of these lists, since they must stay in view to unfold the
  // frame again. FitHeightToFrames looks at the first entry to see whether a frame is folded, so
  // neither list may be empty.
  dayFold_ = {Label5, hours, Label6[0], Label6[1], ford[0], ford[1], Energi[0], Energi[1], Energi[2],
              Energi[8], Energi[6], Energi[7], Visu, Label9};
  weekFold_ = {Label14, days, Label6[3], Label6[2], ford[2], ford[3], Energi[3], Energi[4], Energi[5], Visw, Label12};

  column->addWidget(DayFrame);
  column->addWidget(WeekFrame);
  column->addStretch(1);
  // Beside the energy it splits.
  columns->insertLayout(1, column);
}

void HotWater_BEN::ford_Change(int index) {
  using namespace hot_water_dialog;
  // Each pair makes 100 %; a share outside 0..100 is refused: its partner keeps its text and
  // the pictures and energies show no split for it.
  if (index == 0) {
    // A typed 37.5 puts 62.50 in the night box. Index 1 and 3 change no partner and go straight on
    // to the pictures and energies.
    const Single day = Number(ford[0]->text());
    if (HotWaterShareInRange(day)) ford[1]->setText(Q(Format(static_cast<Single>(100 - day), "0.00")));
  }
  DrawVisu();
  if (index == 2) {
    const Single weekdays = Number(ford[2]->text());
    if (HotWaterShareInRange(weekdays)) ford[3]->setText(Q(Format(static_cast<Single>(100 - weekdays), "0.00")));
  }
  ShowSplitEnergy();
}

void HotWater_BEN::ShowSplitEnergy() {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_split;
  const bool building = Energy_DataType->currentIndex() == kBuildingEnergyEntry;
  // The building's energy is in MWh and the specific one in kWh, so one choice selects both the
  // box read here and the captions below.
  const Single x = Number((building ? Energy_Building : Energy_Spec)->text());
  const std::string end = YearWord() + "]";
  const QString unit = Q(Text(building ? kWholeMwhText : kWholeKwhText) + end);
  const Single p0 = Number(ford[0]->text()), p1 = Number(ford[1]->text());
  const Single p2 = Number(ford[2]->text()), p3 = Number(ford[3]->text());
  Energi[3]->setText(unit);
  Energi[4]->setText(PartOf(x, p2));
  Energi[5]->setText(PartOf(x, p3));
  // With the week split evenly the day frame divides the whole energy, and the weekend row stays
  // blank.
  if (Same_WeekDistrub->isChecked()) {
    Energi[0]->setText(unit);
    Energi[1]->setText(PartOf(x, p0));
    Energi[2]->setText(PartOf(x, p1));
    for (int i : {8, 6, 7}) Energi[i]->clear();
    return;
  }
  // The day and night of each part of the week split what that part shows.
  auto dayNight = [&](int part, int day, int night) {
    // The part's energy is read from its label, so the figure divided is the one rounded to two
    // decimals. With an energy of 10, 70 % weekdays and 60 % day, Energi[4] shows 7.00 and
    // Energi[1] and Energi[2] show 4.20 and 2.80.
    const bool known = Energi[part]->text() != QString::fromLatin1(kNoShare);
    const Single w = Number(Energi[part]->text());
    Energi[day]->setText(known ? PartOf(w, p0) : QString::fromLatin1(kNoShare));
    Energi[night]->setText(known ? PartOf(w, p1) : QString::fromLatin1(kNoShare));
  };
  Energi[0]->setText(Q(Text(building ? kWeekdayMwhText : kWeekdayKwhText) + end));
  dayNight(4, 1, 2);
  Energi[8]->setText(Q(Text(building ? kHolidayMwhText : kHolidayKwhText) + end));
  dayNight(5, 6, 7);
}

void HotWater_BEN::DrawVisu() {
  using namespace hot_water_dialog;
  DrawHotWaterDay(Visu->canvas(), Number(ford[0]->text()), Number(ford[1]->text()));
  const auto& days = Lv().Lv_DaysPerWeek;
  DrawHotWaterWeek(Visw->canvas(), Number(ford[2]->text()), Number(ford[3]->text()), days[1], days[2]);
  // The drawing above reaches the screen with the next paint event, which these calls request.
  Visu->update();
  Visw->update();
}

void HotWater_BEN::Same_DayDistrub_MouseUp() {
  using namespace hot_water_dialog;
  const bool even = Same_DayDistrub->isChecked();
  if (even) {
    // Only a tick rewrites the shares; clearing the box unfolds the frame and leaves the last
    // shares as a start for typing.
    ford[0]->setText(Q(Format(kHotWaterEvenDayShare, "00.00")));
    ford[1]->setText(Q(Format(kHotWaterEvenNightShare, "00.00")));
  }
  for (QWidget* w : dayFold_) w->setVisible(!even);
  // Needed even when the texts have not changed: it sets the night share to 100 less the day share
  // and refreshes the pictures and energies.
  ford_Change(0);
  FitHeightToFrames();
}

void HotWater_BEN::Same_WeekDistrub_MouseUp() {
  using namespace hot_water_dialog;
  const bool even = Same_WeekDistrub->isChecked();
  if (even) {
    // Equal use a day over the week the run weights: its working days against its weekend.
    ford[2]->setText(Q(Format(static_cast<double>(WorkingDayShare()) * 100, "00.00")));
    // For a week weighted 5 to 2 the boxes get 71.43 and 28.57. ford_Change(2) then writes the
    // second again as 100 less the first, so the pair still makes 100 after rounding.
    ford[3]->setText(Q(Format(static_cast<double>(WeekendDayShare()) * 100, "00.00")));
  }
  for (QWidget* w : weekFold_) w->setVisible(!even);
  // ShowSplitEnergy, reached through this call, reads the same check box, so folding the week also
  // changes what the day frame divides.
  ford_Change(2);
  FitHeightToFrames();
}

// The dialog takes the height its frames now need: shorter with a folded frame.
void HotWater_BEN::FitHeightToFrames() {
  for (QGroupBox* frame : {DayFrame, WeekFrame}) {
    // isVisibleTo asks about the label's state inside its frame, so the answer holds even while
    // the dialog itself is not shown.
    const bool folded = !(frame == DayFrame ? dayFold_ : weekFold_).front()->isVisibleTo(frame);
    // Without this the frame could report a height worked out before its widgets were shown or
    // hidden.
    frame->layout()->invalidate();
    frame->setMaximumHeight(folded ? frame->minimumSizeHint().height() : QWIDGETSIZE_MAX);
  }
  // The layout has to take in the new frame limits before sizeHint is read; the width stays as it
  // is.
  layout()->activate();
  resize(width(), sizeHint().height());
}

}  // namespace qn7::gui
