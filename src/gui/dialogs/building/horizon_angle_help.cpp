/*
 * Builds the panel that works out an angle from two heights and a distance for the horizon
 * dialogs. MakeAngleHelpPanel lays out the boxes and labels and hides the panel; from then on a
 * changed text, a click or a new showing leads to Recompute. That checks the boxes through Typed()
 * and, when they hold lengths in range, fills the three AngleText labels with what AngleHelpTexts
 * returns.
 */
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <array>
#include <exception>
#include <string_view>
#include <vector>

#include "gui/common/ranged_boxes.h"
#include "gui/dialogs/building/horizon_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "model/input/field_ranges.h"
#include "model/shading/horizon_angle_help.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

constexpr double kAngleHelpWidth = 5880;
constexpr double kAngleHelpHeight = 2820;
constexpr int kAngleHelpBuildingText = 9027;
constexpr int kAngleHelpShadowText = 9028;
constexpr int kAngleHelpDistanceText = 9029;
constexpr int kAngleHelpCancelText = 5020;

// A click on the panel recomputes, as a change of a box does.
class AngleHelpFrame : public QFrame {
 public:
  explicit AngleHelpFrame(QWidget* parent) : QFrame(parent) {}
  // Filled by MakeAngleHelpPanel and null until then. Slot i of boxes belongs to slot i of
  // captions, and Typed() takes slot 2 as the distance, the others as heights.
  std::array<QLineEdit*, 3> boxes{};  // Buildingheight, Shaddowheight, Distance
  std::array<QLabel*, 3> AngleText{};
  std::array<QLabel*, 3> captions{};

  // The heights and the distance, named as captioned when checked: the leaving's check is made
  // before the window's translation gives the captions their language.
  std::vector<gui::RangedBox> Typed() const {
    std::vector<gui::RangedBox> typed;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const RangedField field = i == 2 ? RangedField::ObstructionDistance : RangedField::ObstructionHeight;
      const QLabel* caption = captions[i];
      typed.emplace_back(boxes[i], [field, caption](std::string_view text) {
        return CheckFieldText(field, text, caption->text().simplified().toStdString());
      });
    }
    return typed;
  }

  void Recompute() {
    // No angle on a text that is no length in range; leaving its box names it.
    if (!gui::BoxesQuietlyInRange(Typed())) {
      AngleText[0]->setText(QStringLiteral("-"));
      // The two lower lines are emptied too, so no part of an earlier angle stays beside a text
      // out of range.
      for (std::size_t i = 1; i < AngleText.size(); ++i) AngleText[i]->clear();
      return;
    }
    const std::array<std::string, 3> texts =
        AngleHelpTexts(boxes[0]->text().toStdString(), boxes[1]->text().toStdString(), boxes[2]->text().toStdString(),
                       CaptionByLanguage("Vinkel är", "The angle is"), CaptionByLanguage("grader", "degrees"));
    for (std::size_t i = 0; i < texts.size(); ++i) AngleText[i]->setText(QString::fromStdString(texts[i]));
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QFrame::mousePressEvent(event);
    try {
      // An exception must not leave a Qt event handler, so it is reported here.
      Recompute();
    } catch (...) {
      gui::ReportUnhandledError(std::current_exception());
    }
  }
  void showEvent(QShowEvent* event) override {
    QFrame::showEvent(event);
    // The words come from CaptionByLanguage at the time of the call, so a new showing follows the
    // language then in use.
    Recompute();
  }
};

}  // namespace

QWidget* MakeAngleHelpPanel(QWidget* parent) {
  using namespace gui;
  auto* panel = new AngleHelpFrame(parent);
  NameControl(panel, "AngleHelp");
  panel->setProperty("Kind", QStringLiteral("PictureBox"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setAutoFillBackground(true);
  PlaceTwips(panel, 0, 0, kAngleHelpWidth, kAngleHelpHeight);

  struct Row {
    const char* box;
    const char* caption;
    int text;
  };
  const Row rows[3] = {{"Buildingheight", "Höjd på simulerad byggnad [m]", kAngleHelpBuildingText},
                       {"Shaddowheight", "Höjd på skuggande föremål [m]", kAngleHelpShadowText},
                       {"Distance", "Avstånd till skuggande föremål [m]", kAngleHelpDistanceText}};
  for (int i = 0; i < 3; ++i) {
    // The rows start at 120, 540 and 960 twips, above the answer lines that begin at 1440.
    const double top = 120 + i * 420;
    QLabel* label = MakeLabel(panel, "AngleHelpLabel", rows[i].caption, rows[i].text);
    NameControl(label, "AngleHelpLabel", i, rows[i].text);
    PlaceTwips(label, 120, top + 30, 3840, 285);
    panel->captions[static_cast<std::size_t>(i)] = label;
    // The start text goes in through the constructor, before textChanged is connected: Recompute
    // reads all three boxes, and in the first rounds the later ones are still null.
    auto* box = NamedControl(new QLineEdit(QStringLiteral("40"), panel), rows[i].box);
    PlaceTwips(box, 4080, top, 1200, 315);
    panel->boxes[static_cast<std::size_t>(i)] = box;
    QObject::connect(box, &QLineEdit::textChanged, panel, [panel] {
      try {
        panel->Recompute();
      } catch (...) {
        ReportUnhandledError(std::current_exception());
      }
    });
  }
  for (int i = 0; i < 3; ++i) {
    QLabel* label = MakeLabel(panel, "AngleText");
    NameControl(label, "AngleText", i);
    PlaceTwips(label, 120, 1440 + i * 300, 4200, 285);
    panel->AngleText[static_cast<std::size_t>(i)] = label;
  }
  QPushButton* close = MakeButton(panel, "Command2", "Avbryt", -1, kAngleHelpCancelText);
  PlaceTwips(close, 4440, 2280, 1200, 375);
  // Hiding keeps the typed numbers for the next showing.
  QObject::connect(close, &QPushButton::clicked, panel, [panel] { panel->hide(); });
  // Typed() copies the box and caption pointers, so this must come after the loop that fills them.
  gui::RefuseWhenLeft(parent->window(), panel->Typed());
  panel->Recompute();
  panel->hide();
  return panel;
}

}  // namespace qn7
