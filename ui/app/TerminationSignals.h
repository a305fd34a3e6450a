// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP (logout, `kill`, a closed terminal) reach the event loop as a
// plain Qt signal, so the game can write its score table and end in an orderly way.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace rondelo {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace rondelo
