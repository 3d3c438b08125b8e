// Finding a control through a window's name index answers as a walk of the window's children
// does, after every kind of change that can move the walk's answer: a control renamed, added,
// deleted (also without telling its parent), restacked, moved to another panel, given an array
// index, or a panel made a form of its own.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/platform/control_kind.h"
#include "gui/platform/control_name_index.h"
#include "gui/platform/qt_form_access.h"

namespace qn7::gui {
namespace {

// What form access counts as the control asked for: a named control object (not one of the
// toolkit's own "qt_" parts) with that array index, outside any form shown within the window.
bool AcceptedAsFormAccessDoes(const QObject* o, int index, const QWidget* window) {
  const QString name = o->objectName();
  if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return false;
  if (!o->isWidgetType() && qobject_cast<const QAction*>(o) == nullptr && qobject_cast<const QTimer*>(o) == nullptr)
    return false;
  const QVariant i = o->property("Index");
  if ((i.isValid() ? i.toInt() : kNoIndex) != index) return false;
  for (const QObject* p = o->parent(); p != nullptr && p != window; p = p->parent())
    if (p->isWidgetType() && p->property("Form").toBool()) return false;
  return true;
}

class GuiControlNameIndex : public ::testing::Test {
 protected:
  GuiControlNameIndex() {
    window.setObjectName("Bygg_kon");
    panelA = NamedControl(new QFrame(&window), "Panel");
    labelA = NamedControl(new QLabel(panelA), "Label1");
    texts[0] = NamedControl(new QLineEdit(panelA), "Text1", 0);
    texts[1] = NamedControl(new QLineEdit(panelA), "Text1", 1);
    NamedControl(new QPushButton(panelA), "cmdOK");
    panelB = NamedControl(new QFrame(&window), "Panel");
    lower = NamedControl(new QLabel(&window), "label1");
    NamedControl(new QAction(&window), "mnuFile");
    NamedControl(new QTimer(&window), "Timer1");
    inner = NamedControl(new QWidget(&window), "Inner");
    inner->setProperty("Form", true);
    NamedControl(new QLabel(inner), "Label1");
    // A name beyond ASCII, found in any case as the case-insensitive comparison finds it.
    NamedControl(new QLabel(&window), "Ändra_ÅR");
    unnamed = new QLabel(panelB);
  }

  // Every probe, through the index and through the walk; `step` names the change before it.
  void ExpectTheWalksAnswers(const std::string& step) {
    for (const char* name : {"Label1", "label1", "LABEL1", "Panel", "Text1", "text1", "cmdOK", "mnuFile", "MNUFILE",
                             "Timer1", "Other", "Inner", "Absent", "qt_hidden", "panel", "Ändra_ÅR", "ändra_år",
                             "ÄNDRA_ÅR", "andra_ar"}) {
      for (const int index : {kNoIndex, 0, 1, 5}) {
        const QString n = QString::fromUtf8(name);
        QObject* walked = WalkForControl(&window, n, index, &AcceptedAsFormAccessDoes);
        // Twice: the second answer comes from what the first one kept.
        EXPECT_EQ(FindControlByName(&window, n, index, &AcceptedAsFormAccessDoes), walked) << step << ": " << name << "(" << index << ")";
        EXPECT_EQ(FindControlByName(&window, n, index, &AcceptedAsFormAccessDoes), walked) << step << ": " << name << "(" << index << ") again";
        EXPECT_EQ(form.FindControl({name, index}), walked) << step << ": form access " << name << "(" << index << ")";
      }
    }
  }

  QWidget window;
  QtFormAccess form{&window};
  QFrame* panelA = nullptr;
  QFrame* panelB = nullptr;
  QLabel* labelA = nullptr;
  QLabel* lower = nullptr;
  QLineEdit* texts[2] = {};
  QWidget* inner = nullptr;
  QLabel* unnamed = nullptr;
};

TEST_F(GuiControlNameIndex, AnswersAsTheWalkAfterEachKindOfChange) {
  QPointer<QLabel> quiet;
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"as built", [] {}},
      // The exact name gone, the name in other case is found in its place.
      {"renamed away", [&] { labelA->setObjectName("Other"); }},
      {"added at the end", [&] { NamedControl(new QLabel(&window), "Label1"); }},
      {"an unnamed control given an index", [&] { unnamed->setProperty("Index", 0); }},
      {"renamed to a name", [&] { unnamed->setObjectName("Text1"); }},
      {"renamed to a toolkit part", [&] { lower->setObjectName("qt_hidden"); }},
      // Raising a panel puts it last among its siblings, so the other one is met first.
      {"raised", [&] { panelA->raise(); }},
      {"lowered", [&] { panelA->lower(); }},
      {"stacked under", [&] { panelA->stackUnder(panelB); }},
      {"renamed back", [&] { lower->setObjectName("label1"); }},
      {"given an index", [&] { lower->setProperty("Index", 5); }},
      {"index removed", [&] { lower->setProperty("Index", QVariant()); }},
      {"form no more", [&] { inner->setProperty("Form", false); }},
      {"form again", [&] { inner->setProperty("Form", true); }},
      {"moved to the other panel", [&] { texts[0]->setParent(panelB); }},
      {"deleted", [&] { delete texts[1]; }},
      // A control that asks its parent to hear nothing of it comes and goes all the same.
      {"added quietly", [&] {
         quiet = new QLabel;
         quiet->setAttribute(Qt::WA_NoChildEventsForParent);
         quiet->setObjectName("Panel");
         quiet->setParent(&window);
       }},
      {"deleted quietly", [&] { delete quiet.data(); }},
      {"deleted later", [&] {
         panelB->deleteLater();
         QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
       }},
      {"panel deleted with its controls", [&] { delete panelA; }},
  };
  for (const auto& [step, change] : steps) {
    change();
    ExpectTheWalksAnswers(step);
  }
}

// A window's index outlives the form access that made it, and another window at the same place
// in memory starts from nothing.
TEST(GuiControlNameIndexWindows, AWindowDeletedTakesItsIndexWithIt) {
  for (int round = 0; round < 3; ++round) {
    auto window = std::make_unique<QWidget>();
    auto* box = NamedControl(new QLineEdit(window.get()), round == 1 ? "Text2" : "Text1");
    const QObject* expected = round == 1 ? nullptr : box;
    EXPECT_EQ(QtFormAccess(window.get()).FindControl("Text1"), expected) << round;
    EXPECT_EQ(QtFormAccess(window.get()).FindControl("Text1"), expected) << round;
  }
}

}  // namespace
}  // namespace qn7::gui
