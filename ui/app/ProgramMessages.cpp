// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramMessages.h"

#include <QMessageBox>

#include "text/ProgramName.h"
#include "window/SystemLanguage.h"

namespace rondelo {

QString PlayerText(const GameFolders& folders, TextId id) {
    // The language is read from the folders' starting options.
    return TextAt(ZmienJezyk(folders.data, StartingOptions(folders).Language), id);
}

void ShowProgramMessage(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(ProgramName), text, QMessageBox::Ok);
    // Plain text, so a message holding a path with "<" or "&" shows literally.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace rondelo
