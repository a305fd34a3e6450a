// SPDX-License-Identifier: GPL-3.0-or-later
// Closes the message boxes a test makes the window show: while it lives, every modal box that
// turns up is handed to `seen` and then accepted, so the modal loop the code under test runs ends.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <utility>

namespace rondelo::testing {

class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(std::function<void(QMessageBox&)> seen) : seen_(std::move(seen)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen_(*box);
                box->accept();
            }
        });
        poll_.start(5);
    }

private:
    std::function<void(QMessageBox&)> seen_;
    QTimer poll_;
};

}  // namespace rondelo::testing
