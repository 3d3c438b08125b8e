#pragma once
// The message and information boxes as windows: one program-wide instance of each, made when a
// caller first needs it and gone when it is unloaded.
#include <QPointer>

#include "dialogs/common/message_windows.h"

namespace qn7::gui {

class Message;
class Message_ok;
class Ok_Form;
class Infobox;
class nci_box;

class QtMessageWindows : public MessageWindows {
 public:
  void MessageText(const std::string& text, int fontSize) override;
  void MessageHide() override;
  void MessageUnload() override;
  void MessageCloseLater() override;
  bool MessageLoaded() const override;
  void MessageOkWait(const std::string& text) override;
  void OkFormAsk(const OkFormQuestion& question) override;
  void InfoboxShow(const std::string& text, const std::string& windowCaption) override;
  void NciBoxShow(const std::string& text) override;

  // The loaded windows (nullptr when not loaded), for the main window and for tests.
  Message* message() const;
  Message_ok* messageOk() const;
  Ok_Form* okForm() const;
  Infobox* infobox() const;

 private:
  QPointer<Message> message_;
  QPointer<Message_ok> messageOk_;
  QPointer<Ok_Form> okForm_;
  QPointer<Infobox> infobox_;
};

// Puts the windows in place of the scripted boxes for the rest of the program. Called once at
// program start, after the application object exists; calling it again changes nothing.
void InstallMessageWindows();

}  // namespace qn7::gui
