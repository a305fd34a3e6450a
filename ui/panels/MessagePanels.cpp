// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessagePanels.h"

#include <QLabel>

namespace rondelo {

namespace {

// A path has no spaces; a zero-width space after each separator lets the note wrap it there.
QString Wrappable(QString path) {
    return path.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
}

}  // namespace

void MessagePanels::Open(PanelState state) {
    switch (state) {
        case psConfirmNewGame:
            frames_.OpenQuestion(TextId::Confirmation, TextId::NewGameQuestion);
            break;
        case psConfirmClose:
            frames_.OpenQuestion(TextId::Confirmation, TextId::CloseQuestion);
            break;
        case psGameOver:
            frames_.OpenQuestion(TextId::Confirmation, TextId::GameOverQuestion);
            break;
        case psHelpMissing:
            frames_.OpenNote(TextId::Error, TextId::HelpMissing);
            break;
        default:
            break;
    }
}

void MessagePanels::OpenHelpCannotOpen(const QString& path) {
    frames_.OpenNote(TextId::Error, TextId::HelpMissing);
    QString text = frames_.Text(TextId::HelpCannotOpen);
    // A translation without the placeholder still names the page.
    if (!text.contains(QStringLiteral("%s"))) text += QStringLiteral("\n%s");
    frames_.Controls().okno2tekst->setText(text.replace(QStringLiteral("%s"), Wrappable(path)));
}

void MessagePanels::QuestionOk() {
    const PanelContext& ctx = frames_.Context();
    if (flow_.State() == psConfirmClose) {
        ctx.closeGame();
        return;
    }
    frames_.Okno2P1klik();
    if (flow_.State() == psGameOver) ctx.setToolbarEnabled(true);
    ctx.engine->NowaGra();
}

void MessagePanels::QuestionCancel() {
    frames_.Okno2P1klik();
    if (flow_.State() == psGameOver) {
        // No resume: the final position stays on view and only the toolbar works.
        frames_.Context().setToolbarEnabled(true);
    } else {
        frames_.Resume();
    }
}

void MessagePanels::NoteOk() {
    frames_.CloseNote();
    frames_.Resume();
}

}  // namespace rondelo
