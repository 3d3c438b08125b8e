#pragma once
// The developer test menu TestFunctionForm ("Test av nya menyer"): a panel of buttons Meny(0..52)
// that open new, experimental or hidden windows or run one action each, and the text-file
// converter behind "Make a". An entry is run by the caption the button had in the design, kept
// in the caption table, never by the one shown (a number there is a language text). After an
// entry the window closes, except after one that is not implemented. Entries whose window is
// not built yet are disabled with the "not available yet" tool tip. From the main menu's
// MNU_TESTNEW, modeless.
#include <array>
#include <string>
#include <vector>

#include "gui/platform/form_window.h"

class QCloseEvent;
class QPushButton;

namespace qn7::gui {

class TestFunctionForm : public FormWindow<TestFunctionForm> {
  Q_OBJECT
  friend FormWindow;

 public:
  static constexpr int kEntries = 63;

  explicit TestFunctionForm(QWidget* parent = nullptr);
  ~TestFunctionForm() override;

  std::array<QPushButton*, kEntries> Meny{};
  QPushButton* makea = nullptr;

  // Fills the caption table from the buttons' captions and shows the numbered ones' texts.
  void Form_Load();
  void Meny_Click(int Index);
  void makea_Click();
  // The caption the entry runs by.
  const std::string& StoredCaption(int Index) const { return captions_[static_cast<std::size_t>(Index)]; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs the entry of a stored caption; false when the window is to stay open.
  bool RunEntry(const std::string& caption);

  std::array<std::string, 100> captions_{};
};

void RegisterTestFunctionMenuCommand();

}  // namespace qn7::gui
