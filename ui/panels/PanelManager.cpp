#include "PanelManager.h"

#include <QLabel>
#include <QLineEdit>

#include "controls/ImageButton.h"
#include "controls/TextLookup.h"

namespace rondelo {

PanelManager::PanelManager(PanelContext context)
    : ctx_(std::move(context)), c_(BuildPanelControls(ctx_.window)) {
    ConnectButtons();
}

bool PanelManager::FrameVisible() const {
    return !c_.Okno1->isHidden() || !c_.okno2->isHidden();
}

bool PanelManager::BothFramesVisible() const {
    return !c_.Okno1->isHidden() && !c_.okno2->isHidden();
}

QString PanelManager::Text(int number) const {
    return TextAt(*ctx_.texts, number);
}

void PanelManager::PokazOkno() {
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
            OpenLargeFrame(PanelState_ == psAbout ? 22 : 3);
            ShowButton(c_.infook, FamilyOf(c_.infook));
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
    if (question) {
        ShowButton(c_.okno2ok, Family::Ok);
        ShowButton(c_.okno2anuluj, Family::Cancel);
    } else {
        ShowButton(c_.NewScoreOK, Family::Ok);
    }
    c_.okno2->show();
    ShowText(c_.okno2caption, caption);
    ShowText(c_.okno2tekst, text);
}

void PanelManager::OpenNameEntry() {
    ShowButton(c_.NewScoreOK, Family::Ok);
    c_.okno2->show();
    ShowText(c_.okno2caption, 27);
    ShowText(c_.NewScoreText, 28);
    c_.NewScoreEdit->show();
    c_.NewScoreEdit->setFocus();
}

void PanelManager::OpenLargeFrame(int caption) {
    c_.Okno1->show();
    ShowText(c_.oknocaption, caption);
}

void PanelManager::ShowLargeButtons() {
    ShowButton(c_.ScoreOK, Family::Ok);
    ShowButton(c_.ScoreDelete, Family::Cancel);
}

// Every panel opens its buttons with their normal picture.
void PanelManager::ShowButton(ImageButton* button, Family family) {
    SetPicture(button, family, ButtonState::Normal);
    button->show();
}

// Texts are looked up when a panel opens, so it always speaks the current language.
void PanelManager::ShowText(QLabel* label, int number) {
    label->setText(Text(number));
    label->show();
}

void PanelManager::OpenHighScores() {
    c_.ScoreList->clear();
    c_.ScorePoints->clear();
    OpenLargeFrame(5);
    ShowLargeButtons();
    scoreDeleteHint_ = Text(15);
    SetScoreDeleteHint(true);
    c_.ScoreList->show();
    c_.ScorePoints->show();
    ShowHighScores();
}

void PanelManager::ShowHighScores() {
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
