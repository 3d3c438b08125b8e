#pragma once
// The life of a window that exists once at a time: how it is made, loaded, found and torn down.
// A window derives from FormWindow<ItsOwnClass> and keeps Q_OBJECT as usual; it has Build(),
// Connect(), Form_Load() and Form_Unload(), and Form_Unload (or the close) sets unloaded_:
//
//   class Kon_wall : public FormWindow<Kon_wall> {
//     Q_OBJECT
//     friend FormWindow;  // the lifecycle calls the window's private steps
//    public:
//     explicit Kon_wall(QWidget* parent = nullptr);
//     ~Kon_wall() override;
//     ...
//   };
//   Kon_wall::Kon_wall(QWidget* parent) : FormWindow(parent) {
//     OpenForm(kKonWallFormName, "Fasader", 1927, kWallInnerWidth, kWallInnerHeight);
//   }
//   Kon_wall::~Kon_wall() { TearDownForm(); }
//
// Loaded() and ShowModeless() then come with it. A window that builds in steps of its own calls
// SetUpForm, builds and connects, then LoadForm (or JoinForm, when its opener loads it after
// setting it up). The destructor calls TearDownForm itself, since by the time a base destructor
// runs the window's own Form_Unload can no longer be reached; a window that unloads only when it
// closes calls ForgetInstance there instead.
#include <QDialog>
#include <QString>

#include <exception>

#include "gui/app/main_window_ref.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

template <class W>
class FormWindow : public QDialog {
 public:
  // The loaded instance, nullptr while none is (or once it has unloaded).
  static W* Loaded() { return instance_ != nullptr && !instance_->unloaded_ ? static_cast<W*>(instance_) : nullptr; }

  // Loads the instance when needed and shows it in front.
  static W* ShowModeless() {
    W* window = Loaded();
    if (window == nullptr) window = new W(MainWindow());
    ShowInFront(window);
    return window;
  }

 protected:
  explicit FormWindow(QWidget* parent) : QDialog(parent) {}
  // Only a net: the window's own destructor has let go of the instance already.
  ~FormWindow() override { ForgetInstance(); }

  // A modeless window that deletes itself on close.
  void SetUpForm(const char* name, const char* title) {
    setObjectName(QString::fromUtf8(name));
    setWindowTitle(QString::fromUtf8(title));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
  }

  // The same with the caption's text number and a fixed inner size given in twips.
  void SetUpForm(const char* name, const char* title, int textNumber, double widthTwips, double heightTwips) {
    SetUpForm(name, title);
    SetTextNumber(this, textNumber);
    setFixedSize(LayoutPixels(widthTwips), LayoutPixels(heightTwips));
  }

  // Joins the open windows and becomes the instance, for a window that loads later.
  void JoinForm() {
    RegisterWindow(this);
    instance_ = this;
  }

  // Joins before Form_Load runs, so that what the load reaches finds the window; an error the load
  // lets out is shown and the window stays.
  void LoadForm() {
    JoinForm();
    try {
      self()->Form_Load();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
    loaded_ = true;
  }

  // SetUpForm, Build, Connect and LoadForm, for a window that needs nothing between them.
  void OpenForm(const char* name, const char* title, int textNumber, double widthTwips, double heightTwips) {
    SetUpForm(name, title, textNumber, widthTwips, heightTwips);
    self()->Build();
    self()->Connect();
    LoadForm();
  }

  // From the window's destructor: unloads when the window was deleted without closing, then
  // leaves the open windows and the instance.
  void TearDownForm() {
    if (!unloaded_) {
      try {
        self()->Form_Unload();
      } catch (...) {
        // A window being destroyed reports nothing more.
      }
    }
    WindowRegistry::Instance().Unregister(this);
    ForgetInstance();
  }

  // From the destructor of a window that has unloaded itself when it closed (or never does).
  void ForgetInstance() {
    if (instance_ == this) instance_ = nullptr;
  }

  bool loaded_ = false;    // Form_Load has run
  bool unloaded_ = false;  // unloaded or closed: Loaded() no longer gives it, a new opening makes a new one

 private:
  W* self() { return static_cast<W*>(this); }

  inline static FormWindow* instance_ = nullptr;
};

}  // namespace qn7::gui
