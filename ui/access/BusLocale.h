// SPDX-License-Identifier: GPL-3.0-or-later
// The language of every accessible object on the accessibility bus (AT-SPI's Locale property),
// so that screen readers speak the game's texts with a voice of their language. Qt 6.4 answers
// every other question about the game's objects but not that one: this stands in front of Qt's
// objects on the bus, answers it and passes everything else on untouched.
#pragma once

#include <QAccessible>
#include <QDBusVirtualObject>
#include <QPointer>
#include <functional>

namespace rondelo {

class BusLocale : public QDBusVirtualObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // `language` is asked at every question, so the answer follows the language the game shows.
    // Qt reaches the bus some time after accessibility comes on; this takes its place then.
    BusLocale(QObject* owner, std::function<QString()> language);
    ~BusLocale() override;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    void accessibilityActiveChanged(bool active) override;

private:
    void StepInFront();

    QPointer<QDBusVirtualObject> qtObjects_;
    std::function<QString()> language_;
};

}  // namespace rondelo
