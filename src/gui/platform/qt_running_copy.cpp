/*
 * Finds and answers other running copies through a local socket whose name both sides derive from
 * the same key. A starting copy should try OtherAnswers first, then either send its line with
 * AskOtherToFront or begin listening with AnswerLaterCopies. Listening relies on Qt's event loop,
 * which delivers the connections and lines.
 */
#include "gui/platform/qt_running_copy.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace qn7::gui {

namespace {

constexpr char kToFront[] = "front\n";
// A local connection is made or refused at once; the limit only ends a wait on a hung peer.
constexpr int kConnectMs = 1000;

}  // namespace

QtRunningCopy::QtRunningCopy() = default;

// Defined here because the header only forward-declares QLocalServer, and unique_ptr needs the
// full type to delete it.
QtRunningCopy::~QtRunningCopy() = default;

QString QtRunningCopy::ServerName(const std::string& key) {
  // Hashing gives a key of any length or characters a fixed 28-character name: "qn7-" and 24 hex
  // digits.
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256);
  return QStringLiteral("qn7-") + QString::fromLatin1(hash.toHex().left(24));
}

bool QtRunningCopy::OtherAnswers(const std::string& key) {
  // A copy already listening under this key would otherwise connect to itself and report another.
  if (server_ != nullptr && server_->serverName() == ServerName(key)) return false;
  QLocalSocket socket;
  socket.connectToServer(ServerName(key));
  const bool answered = socket.waitForConnected(kConnectMs);
  socket.abort();
  return answered;
}

bool QtRunningCopy::AskOtherToFront(const std::string& key) {
  QLocalSocket socket;
  socket.connectToServer(ServerName(key));
  if (!socket.waitForConnected(kConnectMs)) return false;
  socket.write(kToFront);
  // True means the line was written, not that the other copy came forward.
  const bool sent = socket.waitForBytesWritten(kConnectMs);
  socket.disconnectFromServer();
  return sent;
}

bool QtRunningCopy::AnswerLaterCopies(const std::string& key, std::function<void()> toFront) {
  toFront_ = std::move(toFront);
  server_ = std::make_unique<QLocalServer>();
  // Must be set before listen, which creates the socket with these access rights.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  const QString name = ServerName(key);
  if (!server_->listen(name)) {
    // Nobody answered under the name: what is left is the socket file of a copy that ended
    // without closing it.
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
      server_.reset();
      return false;
    }
  }
  connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // A partial line stays buffered until its newline arrives with a later readyRead.
        while (socket->canReadLine())
          if (socket->readLine() == kToFront && toFront_) toFront_();
      });
    }
  });
  return true;
}

void InstallQtRunningCopy() {
  static QtRunningCopy copy;
  setRunningCopy(&copy);
}

}  // namespace qn7::gui

#include "moc_qt_running_copy.cpp"
