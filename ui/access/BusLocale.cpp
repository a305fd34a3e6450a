// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusLocale.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <utility>

namespace rondelo {

namespace {

// Where Qt's bridge keeps the game's objects: its own connection to the accessibility bus, and
// one tree of objects under one path.
const QString QtConnection = QStringLiteral("a11y");
const QString ObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");

bool AsksForLocale(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    return message.type() == QDBusMessage::MethodCallMessage &&
           message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
           message.member() == QLatin1String("Get") && arguments.size() == 2 &&
           arguments[0].toString() == QLatin1String("org.a11y.atspi.Accessible") &&
           arguments[1].toString() == QLatin1String("Locale");
}

}  // namespace

BusLocale::BusLocale(QObject* owner, std::function<QString()> language)
    : QDBusVirtualObject(owner), language_(std::move(language)) {
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive()) accessibilityActiveChanged(true);
}

// Qt's objects go back on the bus as they were.
BusLocale::~BusLocale() {
    QAccessible::removeActivationObserver(this);
    QDBusConnection bus(QtConnection);
    if (!bus.isConnected() || bus.objectRegisteredAt(ObjectsPath) != this) return;
    bus.unregisterObject(ObjectsPath);
    if (qtObjects_) bus.registerVirtualObject(ObjectsPath, qtObjects_, QDBusConnection::SubPath);
}

// Qt says accessibility is on before it puts its objects on the bus, in the same step.
void BusLocale::accessibilityActiveChanged(bool active) {
    if (active) QMetaObject::invokeMethod(this, &BusLocale::StepInFront, Qt::QueuedConnection);
}

void BusLocale::StepInFront() {
    QDBusConnection bus(QtConnection);
    if (!bus.isConnected() || bus.objectRegisteredAt(ObjectsPath) == this) return;
    auto* qtObjects = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(ObjectsPath));
    if (!qtObjects) return;
    bus.unregisterObject(ObjectsPath);
    if (bus.registerVirtualObject(ObjectsPath, this, QDBusConnection::SubPath))
        qtObjects_ = qtObjects;
    else
        bus.registerVirtualObject(ObjectsPath, qtObjects, QDBusConnection::SubPath);
}

QString BusLocale::introspect(const QString& path) const {
    return qtObjects_ ? qtObjects_->introspect(path) : QString();
}

bool BusLocale::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (AsksForLocale(message)) {
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(language_()))));
        return true;
    }
    return qtObjects_ && qtObjects_->handleMessage(message, connection);
}

}  // namespace rondelo
