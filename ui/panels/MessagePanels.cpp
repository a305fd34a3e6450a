// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessagePanels.h"

#include <QLabel>

#include "GameEngine.h"
#include "PanelFrames.h"
#include "PanelHost.h"

namespace rondelo {

namespace {

// A path has no spaces; a zero-width space after each separator lets the note wrap it there.
QString Wrappable(QString path) {
    return path.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
}

}  // namespace

void MessagePanels::OpenNewGameQuestion() {
    frames_.OpenQuestion(TextId::Confirmation, TextId::NewGameQuestion);
}

void MessagePanels::OpenCloseQuestion() {
    frames_.OpenQuestion(TextId::Confirmation, TextId::CloseQuestion);
}

void MessagePanels::OpenGameOverQuestion() {
    frames_.OpenQuestion(TextId::Confirmation, TextId::GameOverQuestion);
}

void MessagePanels::OpenHelpMissing() {
    frames_.OpenNote(TextId::Error, TextId::HelpMissing);
}

void MessagePanels::OpenHelpCannotOpen(const QString& path) {
    OpenHelpMissing();
    QString text = frames_.Text(TextId::HelpCannotOpen);
    // A translation without the placeholder still names the page.
    if (!text.contains(QStringLiteral("%s"))) text += QStringLiteral("\n%s");
    frames_.Controls().okno2tekst->setText(text.replace(QStringLiteral("%s"), Wrappable(path)));
}

void MessagePanels::NewGameConfirmed() {
    frames_.Okno2P1klik();
    engine_.NowaGra();
}

void MessagePanels::QuestionCancel() {
    frames_.Okno2P1klik();
    frames_.Resume();
}

void MessagePanels::CloseConfirmed() {
    host_.CloseGame();
}

void MessagePanels::PlayAgain() {
    frames_.Okno2P1klik();
    host_.SetToolbarEnabled(true);
    engine_.NowaGra();
}

// No resume: the final position stays on view and only the toolbar works.
void MessagePanels::GameOverCancel() {
    frames_.Okno2P1klik();
    host_.SetToolbarEnabled(true);
}

void MessagePanels::NoteOk() {
    frames_.CloseNote();
    frames_.Resume();
}

}  // namespace rondelo
