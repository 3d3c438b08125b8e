#pragma once
// The program's open windows by name, in the order they were opened: what core code reaches
// through the Forms collection. A window joins when it is registered (a form calls
// RegisterWindow when it loads) or, once automatic registration is on, when it is first shown;
// it leaves when it is destroyed (unloaded).
//
// A top-level window with an object name counts as a form; so does any widget with the property
// "Form" set to true (a form shown inside the main window). Qt's own dialogs and popup menus
// never count.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace qn7::gui {

class WindowRegistry : public QObject {
  Q_OBJECT

 public:
  static WindowRegistry& Instance();

  void Register(QWidget* window);
  void Unregister(QWidget* window);
  // Open windows in the order they joined.
  QList<QWidget*> Windows() const;
  // The first open window of that name, compared without regard to case; nullptr when none.
  QWidget* Find(const QString& name) const;
  bool Contains(const QWidget* window) const;

  // Registers windows as they are shown and makes Escape a dialog's Cancel (an event filter on the
  // application).
  void InstallAutoRegistration();
  static bool CountsAsForm(const QWidget* widget);

 signals:
  void windowRemoved(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowRegistry() = default;
  QList<QPointer<QWidget>> windows_;
  bool autoInstalled_ = false;
};

inline void RegisterWindow(QWidget* window) { WindowRegistry::Instance().Register(window); }

// The open window of that name as a W; nullptr while none is open.
template <class W>
W* OpenWindow(const char* name) {
  return qobject_cast<W*>(WindowRegistry::Instance().Find(QString::fromUtf8(name)));
}

// Shows a window brought to the front and made the active one.
void ShowInFront(QWidget* window);

// The one window of that name, made on first use under `parent`, shown in front.
template <class W>
W* ShowSingleWindow(const char* name, QWidget* parent) {
  W* window = OpenWindow<W>(name);
  if (window == nullptr) window = new W(parent);
  ShowInFront(window);
  return window;
}

}  // namespace qn7::gui
