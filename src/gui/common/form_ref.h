#pragma once
// Window references of the program-wide state (CurrentForm, PreviousForm, StartForm, VentForm):
// the form access of a window, cleared from the state when the window is destroyed.
class QWidget;

namespace qn7 {
class FormAccess;
}

namespace qn7::gui {

// The form access that stands for the window in the program-wide references (the one the Forms
// collection gives for it); nullptr for no window. A reference to the window in the program-wide
// state becomes nullptr when the window is destroyed.
FormAccess* FormRef(QWidget* window);

// The window a reference stands for; nullptr for nullptr or a form that is not a Qt window.
QWidget* WindowOf(const FormAccess* form);

// A window that runs work of its own (with events pumped inside it) and must outlive that work.
class DeferredUnload {
 public:
  // True when the window's destruction is to wait for its work; the window then ends itself.
  virtual bool DeferUnload() = 0;

 protected:
  ~DeferredUnload() = default;
};

// Unloads a window: closes it and destroys it once control is back in the event loop, or, for a
// window whose own work still runs, once that work ends. The window must be one that nothing else
// owns (made with new, without a parent that outlives the wish).
void UnloadForm(QWidget* window);

}  // namespace qn7::gui
