/*
 * Fills and shows the game's two message frames, the large Okno1 and the small okno2, with
 * captions and texts picked by number. Text looks each number up in the language table and falls
 * back to the built-in table. PokazOkno reads PanelState_ and picks the frame, the text numbers
 * and the buttons for that state through the Open helpers. The constructor builds the controls on
 * the context's window and then wires their buttons.
 */
#include "PanelManager.h"

#include <QLabel>
#include <QLineEdit>

#include "ImageButton.h"

namespace rondelo {

// c_ is built from the member ctx_.window, because context has already been moved from.
PanelManager::PanelManager(PanelContext context)
    : ctx_(std::move(context)), c_(BuildPanelControls(ctx_.window)) {
    ConnectButtons();
}

// True when either frame is shown; BothFramesVisible needs both.
bool PanelManager::FrameVisible() const {
    return !c_.Okno1->isHidden() || !c_.okno2->isHidden();
}

bool PanelManager::BothFramesVisible() const {
    return !c_.Okno1->isHidden() && !c_.okno2->isHidden();
}

// ctx_.texts may be null and is then skipped; with a 20 entry language table, number 27 falls
// through to the built-in table, and a number past both gives an empty string.
QString PanelManager::Text(int number) const {
    // A short language file leaves entries out; the built-in text stands in for them.
    for (const TextTable* table : {ctx_.texts, &BuiltInTexts()}) {
        if (table && number < static_cast<int>(table->size())) {
            return QString::fromStdString((*table)[number]);
        }
    }
    return {};
}

void PanelManager::PokazOkno() {
    // Each question or note gets its caption and text numbers; the last argument chooses OK and
    // Cancel over OK alone.
    switch (PanelState_) {
        case psConfirmNewGame:
            OpenSmallFrame(13, 14, true);
            break;
        case psConfirmClose:
            OpenSmallFrame(13, 26, true);
            break;
        case psGameOver:
            OpenSmallFrame(13, 29, true);
            break;
        case psConfirmDeleteScores:
            OpenSmallFrame(13, 16, true);
            // The large frame's buttons are switched off while this question is open over it.
            SetLargeButtonsEnabled(false);
            SetScoreDeleteHint(false);
            break;
        case psConfirmOverwrite:
            OpenSmallFrame(30, 34, true);
            SetLargeButtonsEnabled(false);
            break;
        case psHelpMissing:
            OpenSmallFrame(30, 32, false);
            break;
        case psNotASaveFile:
            OpenSmallFrame(30, 31, false);
            c_.infook->setEnabled(false);
            break;
        case psNewHighscore:
            OpenNameEntry();
            break;
        case psHighscores:
            OpenHighScores();
            break;
        case psOptions:
            OpenLargeFrame(17);
            ShowLargeButtons();
            break;
        case psAbout:
        case psLoadGame:
            // About and Load Game share one body; only the caption number differs.
            OpenLargeFrame(PanelState_ == psAbout ? 22 : 3);
            SetPicture(c_.infook, FamilyOf(c_.infook), ButtonState::Normal);
            c_.infook->show();
            break;
        case psSaveGame:
            OpenLargeFrame(4);
            ShowLargeButtons();
            break;
        default:
            break;
    }
}

// A question has OK and Cancel; a note has the single OK.
void PanelManager::OpenSmallFrame(int caption, int text, bool question) {
    // A note reuses NewScoreOK as its single OK, the same button the name entry shows.
    if (question) {
        SetPicture(c_.okno2ok, Family::Ok, ButtonState::Normal);
        c_.okno2ok->show();
        SetPicture(c_.okno2anuluj, Family::Cancel, ButtonState::Normal);
        c_.okno2anuluj->show();
    } else {
        SetPicture(c_.NewScoreOK, Family::Ok, ButtonState::Normal);
        c_.NewScoreOK->show();
    }
    c_.okno2->show();
    c_.okno2caption->setText(Text(caption));
    c_.okno2caption->show();
    c_.okno2tekst->setText(Text(text));
    c_.okno2tekst->show();
}

void PanelManager::OpenNameEntry() {
    SetPicture(c_.NewScoreOK, Family::Ok, ButtonState::Normal);
    c_.NewScoreOK->show();
    c_.okno2->show();
    c_.okno2caption->setText(Text(27));
    c_.okno2caption->show();
    c_.NewScoreText->setText(Text(28));
    c_.NewScoreText->show();
    c_.NewScoreEdit->show();
    // Focus goes to the edit so the player can type the name at once.
    c_.NewScoreEdit->setFocus();
}

void PanelManager::OpenLargeFrame(int caption) {
    c_.Okno1->show();
    c_.oknocaption->setText(Text(caption));
    c_.oknocaption->show();
}

void PanelManager::ShowLargeButtons() {
    SetPicture(c_.ScoreOK, Family::Ok, ButtonState::Normal);
    c_.ScoreOK->show();
    SetPicture(c_.ScoreDelete, Family::Cancel, ButtonState::Normal);
    c_.ScoreDelete->show();
}

void PanelManager::OpenHighScores() {
    // Emptied before the frame shows, so an earlier list never appears before ShowHighScores
    // refills it.
    c_.ScoreList->clear();
    c_.ScorePoints->clear();
    OpenLargeFrame(5);
    ShowLargeButtons();
    // The hint text is stored before SetScoreDeleteHint(true) is called.
    scoreDeleteHint_ = Text(15);
    SetScoreDeleteHint(true);
    c_.ScoreList->show();
    c_.ScorePoints->show();
    ShowHighScores();
}

void PanelManager::ShowHighScores() {
    // ctx_.highScores must be set. Names and points fill two labels; only the names label resizes
    // to its longest line.
    const HighScoreColumns columns = ShowHighScoresTexts(*ctx_.highScores);
    c_.ScoreList->setText(QString::fromStdString(columns.Names));
    c_.ScoreList->adjustSize();
    c_.ScorePoints->setText(QString::fromStdString(columns.Points));
}

void PanelManager::SetLargeButtonsEnabled(bool enabled) {
    c_.ScoreDelete->setEnabled(enabled);
    c_.ScoreOK->setEnabled(enabled);
}

}  // namespace rondelo
