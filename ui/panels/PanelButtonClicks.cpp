// What the OK and Cancel buttons of both frames do in each panel state.
#include <QLabel>
#include <QLineEdit>

#include "PanelManager.h"
#include "controls/ImageButton.h"

namespace rondelo {

// Lets the game run again by turning the engine's pause off.
void PanelManager::Resume() {
    ctx_.engine->Pauza(false);
}

// Every change of the table passes through here, so the file never lags behind.
void PanelManager::SaveHighScores() {
    // Does nothing while no save callback is set, so the table in memory can still change without
    // reaching a file.
    if (ctx_.saveHighScores) ctx_.saveHighScores();
}

// Closes the small frame with its caption, text and both question buttons; NewScoreOK is left to
// CloseSmallNote.
void PanelManager::Okno2P1klik() {
    c_.okno2ok->hide();
    c_.okno2anuluj->hide();
    c_.okno2->hide();
    c_.okno2caption->hide();
    c_.okno2tekst->hide();
}

// Plays the click, then acts on the question the current state says is open; any state not named
// below only clicks.
void PanelManager::okno2okClick() {
    ctx_.playSound("klik");
    switch (PanelState_) {
        case psConfirmNewGame:
            Okno2P1klik();
            ctx_.engine->NowaGra();
            break;
        case psConfirmClose:
            ctx_.closeGame();
            break;
        case psGameOver:
            Okno2P1klik();
            ctx_.setToolbarEnabled(true);
            ctx_.engine->NowaGra();
            break;
        // The order matters: the table is cleared and written before the list is redrawn from it,
        // and the question closes before the list gets its buttons back.
        case psConfirmDeleteScores:
            ctx_.highScores->KasujWyniki();
            SaveHighScores();
            ShowHighScores();
            Okno2P1klik();
            ReturnToHighScores();
            break;
        case psConfirmOverwrite:
            // Writing the game and closing the save panel come with the saved games.
            CloseOverwriteQuestion();
            // The state goes back to the save panel, whose buttons CloseOverwriteQuestion has just
            // enabled again.
            PanelState_ = psSaveGame;
            break;
        default:
            break;
    }
}

void PanelManager::okno2anulujClick() {
    ctx_.playSound("klik");
    switch (PanelState_) {
        case psConfirmNewGame:
        case psConfirmClose:
            Okno2P1klik();
            Resume();
            break;
        case psGameOver:
            // No resume: the final position stays on view and only the toolbar works.
            Okno2P1klik();
            ctx_.setToolbarEnabled(true);
            break;
        case psConfirmDeleteScores:
            Okno2P1klik();
            ReturnToHighScores();
            break;
        case psConfirmOverwrite:
            PanelState_ = psSaveGame;
            CloseOverwriteQuestion();
            break;
        default:
            break;
    }
}

// One button serves both notes and the name entry; any state not named below is taken as the name
// entry.
void PanelManager::NewScoreOKClick() {
    ctx_.playSound("klik");
    switch (PanelState_) {
        case psHelpMissing:
            CloseSmallNote();
            Resume();
            break;
        case psNotASaveFile:
            CloseSmallNote();
            // The load panel's infook comes back into use as the state returns to that panel.
            c_.infook->setEnabled(true);
            PanelState_ = psLoadGame;
            break;
        default:
            // The typed text goes in with the game's score and is written at once, then the name
            // entry closes and the list opens as psHighscores.
            ctx_.highScores->Insert(c_.NewScoreEdit->text().toStdString(),
                                    ctx_.engine->Game().Score);
            SaveHighScores();
            c_.NewScoreOK->hide();
            c_.okno2->hide();
            c_.okno2caption->hide();
            c_.NewScoreText->hide();
            c_.NewScoreEdit->hide();
            PanelState_ = psHighscores;
            PokazOkno();
            break;
    }
}

void PanelManager::ScoreOKClick() {
    ctx_.playSound("klik");
    switch (PanelState_) {
        case psHighscores:
            CloseHighScores();
            // A new high score came from a game over: the flag is cleared before the game-over
            // question opens, so a later OK on the list resumes instead.
            if (ctx_.engine->Game().NewHighScore) {
                ctx_.engine->ClearNewHighScore();
                PanelState_ = psGameOver;
                PokazOkno();
            } else {
                Resume();
            }
            break;
        case psOptions:
            // Applying the chosen options comes with the options controls.
            UkryjUstawienia();
            break;
        default:
            break;
    }
}

// In the options and save panels this button acts as cancel: the panel closes and the game
// resumes.
void PanelManager::ScoreDeleteClick() {
    ctx_.playSound("klik");
    switch (PanelState_) {
        case psHighscores:
            PanelState_ = psConfirmDeleteScores;
            PokazOkno();
            break;
        case psOptions:
            UkryjUstawienia();
            break;
        case psSaveGame:
            UkryjZapisz();
            break;
        default:
            break;
    }
}

// Outside psAbout the same button closes the large frame and infook alone; the game resumes either
// way.
void PanelManager::infookClick() {
    ctx_.playSound("klik");
    if (PanelState_ == psAbout) {
        InfoClose();
    } else {
        HideLargeFrame();
        c_.infook->hide();
    }
    Resume();
}

// Unlike Okno2P1klik this hides NewScoreOK, the note's only button, and leaves okno2ok and
// okno2anuluj as they are.
void PanelManager::CloseSmallNote() {
    c_.NewScoreOK->hide();
    c_.okno2->hide();
    c_.okno2caption->hide();
    c_.okno2tekst->hide();
}

void PanelManager::CloseOverwriteQuestion() {
    Okno2P1klik();
    SetLargeButtonsEnabled(true);
}

// Gives the list its buttons and delete hint back and makes psHighscores the state again.
void PanelManager::ReturnToHighScores() {
    SetLargeButtonsEnabled(true);
    SetScoreDeleteHint(true);
    PanelState_ = psHighscores;
}

void PanelManager::HideLargeFrame() {
    c_.Okno1->hide();
    c_.oknocaption->hide();
}

void PanelManager::HideLargeFrameWithButtons() {
    HideLargeFrame();
    c_.ScoreOK->hide();
    c_.ScoreDelete->hide();
}

void PanelManager::CloseHighScores() {
    HideLargeFrameWithButtons();
    c_.ScoreList->hide();
    c_.ScorePoints->hide();
    // The stored hint is cleared before SetScoreDeleteHint runs, so the hint it applies is the
    // emptied one.
    scoreDeleteHint_.clear();
    SetScoreDeleteHint(true);
}

void PanelManager::InfoClose() {
    HideLargeFrame();
    c_.infook->hide();
}

// Nothing is written here: the frame and its buttons are hidden and the game resumes.
void PanelManager::UkryjUstawienia() {
    HideLargeFrameWithButtons();
    Resume();
}

void PanelManager::UkryjZapisz() {
    HideLargeFrameWithButtons();
    Resume();
}

}  // namespace rondelo
