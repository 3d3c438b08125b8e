#pragma once
// The older internal-loads dialog User ("Internvärme") over its core UserDialog: made once and
// kept while the program runs (closing keeps its tables, the next opening loads over them),
// modeless, from the main window's internal-loads item while LoadsDialogVersion names it.
#include <QDialog>

#include <memory>
#include <string>

#include "dialogs/loads/user_dialog.h"

class QEvent;

namespace qn7::gui {

class QtFormAccess;

class User : public QDialog, public UserHost {
  Q_OBJECT

 public:
  explicit User(QWidget* parent = nullptr);
  ~User() override;

  // Loads (Form_Load) and shows the kept window, or brings it in front when it is loaded.
  static User* ShowModeless();
  // The loaded window; nullptr while none is.
  static User* Loaded();

  UserDialog& Core() { return *core_; }

  // ---- UserHost.
  void Unload() override;
  void LoadHidden() override;
  void LockMainWindow(bool lock) override;
  void EnableResultsInFigures() override;
  void SetBusyPointer(bool busy) override;
  void CenterInMainWindow(int widthTwips, int heightTwips) override;
  void OpenLoadsDialog() override;
  void SetLeft(const ControlId& id, int left) override;
  void SetTop(const ControlId& id, int top) override;
  void SetSize(const ControlId& id, int width, int height) override;
  void SetFillColor(const ControlId& id, std::int32_t colour) override;
  std::int32_t FillColor(const ControlId& id) const override;
  void SetForeColor(const ControlId& id, std::int32_t colour) override;
  void SetBold(const ControlId& id, bool bold) override;
  void DrawSchedule(int slot, const Shema& schedule, const std::string& dayAverage,
                    const std::string& nightAverage) override;
  int ShareBarWidth() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void reject() override;

 private:
  void Build();
  void Connect();
  void Fire(const QObject* control, const std::string& event);
  void Fire(const std::string& name, int index, const std::string& event);
  QWidget* Widget(const ControlId& id) const;
  // The OK's refusal of a shown load, diversity factor or person heat that is no number in its
  // range, before the core reads any.
  bool LoadsInRange();
  bool RoomTypeLeftInRange();
  // The place of a control of the form in its own scale (pixels of a 15-twips screen); the
  // local-cooling panel's controls are placed in twips.
  double Scale(const ControlId& id) const;

  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<UserDialog> core_;
  bool loaded_ = false;
  // Its captions are built in the language in force when it was made.
  bool english_ = false;
};

// Installs the window: the main window's internal-loads item opens it for its version, the
// schedule editor opens from its schedule buttons and returns to it.
void InstallUserWindow();

}  // namespace qn7::gui
