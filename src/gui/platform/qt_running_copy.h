#pragma once
// RunningCopy over a local socket: the first copy listens under a name made from the key (the
// user's backup area), only for this user; a later copy finds it by connecting and asks it to the
// front with one line.
#include <QObject>

#include <functional>
#include <memory>
#include <string>

#include "platform/running_copy.h"

QT_BEGIN_NAMESPACE
class QLocalServer;
QT_END_NAMESPACE

namespace qn7::gui {

class QtRunningCopy : public QObject, public RunningCopy {
  Q_OBJECT

 public:
  QtRunningCopy();
  ~QtRunningCopy() override;

  bool OtherAnswers(const std::string& key) override;
  bool AskOtherToFront(const std::string& key) override;
  bool AnswerLaterCopies(const std::string& key, std::function<void()> toFront) override;

  // The socket name of a key.
  static QString ServerName(const std::string& key);

 private:
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> toFront_;
};

// The program's copy, installed for the rest of the run.
void InstallQtRunningCopy();

}  // namespace qn7::gui
