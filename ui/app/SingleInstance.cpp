#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include "GameFolders.h"

namespace rondelo {

namespace {

constexpr QByteArrayView ShowRequest = "show\n";

QString LockPath(const std::filesystem::path& playerDir) {
    return QString::fromStdString((playerDir / "rondelo.lock").string());
}

// The socket lives in the temporary folder, whose paths stay short; its name is tied to the
// player's folder, so two players (or two portable copies) never meet.
QString ServerName(const std::filesystem::path& playerDir) {
    const QByteArray folder = QByteArray::fromStdString(playerDir.string());
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("rondelo-") + QString::fromLatin1(hash.left(24));
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& playerDir, QObject* parent)
    : QObject(parent), lock_(LockPath(playerDir)), serverName_(ServerName(playerDir)) {
    CreateFolderOnFirstNeed(playerDir);
    // The lock is held for the whole game: only a dead owner makes it stale, never its age.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::TakeLock() {
    return lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError;
}

// The first game may still be starting: its socket comes up right after its window.
bool SingleInstance::AskRunningGameToShow() {
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(500)) {
            socket.write(ShowRequest.data(), ShowRequest.size());
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::Listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a crashed game would block the name; the lock says it is ours now.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_)) return;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().startsWith(ShowRequest.data())) emit showRequested();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

}  // namespace rondelo
