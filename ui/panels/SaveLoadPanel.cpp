// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveLoadPanel.h"

#include <QCollator>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

#include "GameEngine.h"
#include "NamedText.h"
#include "PanelControls.h"
#include "PanelFlow.h"
#include "PanelFrames.h"
#include "PanelHost.h"
#include "PlayerFiles.h"
#include "SavedGames.h"
#include "controls/ImageButton.h"

namespace rondelo {

namespace {

constexpr int LoadRows = 9;
constexpr int SaveRowCount = 8;       // the name entry lies where the ninth row would be
constexpr int NameMaxLength = 32767;  // Qt's own limit: a name of any length

}  // namespace

SaveLoadPanel::SaveLoadPanel(PanelFrames& frames, PanelFlow& flow, PanelHost& host,
                             PlayerFiles& files, GameEngine& engine)
    : frames_(frames),
      flow_(flow),
      host_(host),
      files_(files),
      engine_(engine),
      rows_(frames, *this),
      SaveAs(frames.All().Get<QLabel>(PanelControl::SaveAs)),
      SaveName(frames.All().Get<QLineEdit>(PanelControl::SaveName)) {
    SaveName->setMaxLength(NameMaxLength);
    SaveAs->setBuddy(SaveName);
    ImageButton* deleteSave = frames_.Controls().DeleteSave;
    QObject::connect(deleteSave, &ImageButton::clicked, deleteSave, [this] { DeleteSaveClick(); });
}

// The delete button shows while there is a game to delete.
void SaveLoadPanel::OpenLoad() {
    frames_.OpenLarge(TextId::LoadGameCaption);
    frames_.Buttons().Show(frames_.Controls().infook);
    rows_.Open(ListSaveNames(), LoadRows);
    if (!rows_.Empty()) frames_.Buttons().Show(frames_.Controls().DeleteSave);
}

void SaveLoadPanel::OpenSave() {
    frames_.OpenLarge(TextId::SaveGameCaption);
    frames_.ShowLargeButtons();
    frames_.All().Show(ControlGroup::SaveName);
    SaveName->setAccessibleName(SaveAs->text());
    SaveName->setFocus();
    rows_.Open(ListSaveNames(), SaveRowCount);
}

// The question names the file it would replace, on a line of its own.
void SaveLoadPanel::OpenOverwriteQuestion() {
    frames_.OpenQuestion(TextId::Confirmation, TextId::OverwriteQuestion);
    QLabel* body = frames_.Controls().okno2tekst;
    const QString question =
        frames_.Text(TextId::OverwriteQuestion) + u'\n' + frames_.Text(TextId::QuotedName);
    body->setText(FillInName(question, overwriteName_, *body));
    CoverSavePanel(true);
}

void SaveLoadPanel::OpenNotASaveFile() {
    frames_.OpenNote(TextId::Error, TextId::NotASaveFile);
    CoverLoadPanel(true);
}

void SaveLoadPanel::OpenDeleteQuestion() {
    frames_.OpenQuestion(TextId::Confirmation, TextId::DeleteSaveQuestion);
    QLabel* body = frames_.Controls().okno2tekst;
    body->setText(FillInName(frames_.Text(TextId::DeleteSaveQuestion), deleteName_, *body));
    CoverLoadPanel(true);
}

void SaveLoadPanel::OpenBadNameNote() {
    frames_.OpenNote(TextId::Error, TextId::BadSaveName);
    CoverSavePanel(true);
}

// In natural order without regard to case, "game 2" before "game 10", as the player's language
// sorts; names that differ only in case keep one order whatever order the folder lists them in.
// Creates the folder when missing.
std::vector<QString> SaveLoadPanel::ListSaveNames() const {
    std::vector<QString> names;
    for (const std::string& name : files_.ListSaves())
        names.push_back(QString::fromStdString(name));
    // The C locale compares code points and knows no numbers.
    const QLocale system;
    QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::ranges::sort(names, [&](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

// In the save panel a click takes the row's name; in the load panel it picks the row for the
// delete button, as the keyboard does.
void SaveLoadPanel::SaveOSClick(QLabel* row) {
    const QString name = rows_.NameOf(row);
    if (name.isEmpty()) return;
    if (flow_.State() == psLoadGame) {
        row->setFocus(Qt::MouseFocusReason);
    } else if (flow_.State() == psSaveGame) {
        SaveName->setText(name);
        SaveName->setFocus();
    }
}

// The double-clicked row names the file itself, whatever click came before it.
void SaveLoadPanel::SaveLoad(QLabel* row) {
    const QString name = rows_.NameOf(row);
    if (name.isEmpty()) return;
    rows_.SetNormalLook(row);
    if (flow_.State() == psLoadGame) {
        WczytajGre(name);
    } else if (flow_.State() == psSaveGame) {
        SaveName->setText(name);
        AskOverwrite();
    }
}

void SaveLoadPanel::DeleteKey(QLabel* row) {
    if (flow_.State() == psLoadGame) AskDelete(rows_.NameOf(row));
}

void SaveLoadPanel::DeleteSaveClick() {
    host_.GrajDzwiek(Sound::Klik);
    AskDelete(rows_.NameOf(rows_.Picked()));
}

void SaveLoadPanel::AskDelete(const QString& name) {
    if (name.isEmpty()) return;
    deleteName_ = name;
    flow_.SetState(psConfirmDeleteSave);
    flow_.PokazOkno();
}

// The whole name, when the game was saved and its score; a file that cannot be read as a saved
// game shows its name alone.
QString SaveLoadPanel::TipFor(const QString& name) const {
    const std::optional<SaveSummary> summary = files_.DescribeSave(name.toStdString());
    if (!summary) return name;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(summary->SavedAt.time_since_epoch());
    const QString savedAt =
        QDateTime::fromSecsSinceEpoch(seconds.count()).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return name + u'\n' + FillIn(frames_.Text(TextId::SavedAt), {savedAt}) + u'\n' +
           frames_.Text(TextId::ScoreLabel) + QStringLiteral(": ") +
           QString::number(summary->Score);
}

// A name with a character no file name may hold is refused with a note; an empty name, "." and
// ".." save nothing either. The panel stays open with the name for editing.
void SaveLoadPanel::SaveOk() {
    const std::string name = SaveName->text().toStdString();
    if (!IsValidSaveName(name)) {
        if (HasForbiddenCharacter(name)) {
            flow_.SetState(psBadSaveName);
            flow_.PokazOkno();
        }
        return;
    }
    if (files_.SaveExists(name)) {
        AskOverwrite();
        return;
    }
    if (ZapiszGre()) UkryjZapisz();
}

// The question is about the name shown now; its OK writes that file and no other.
void SaveLoadPanel::AskOverwrite() {
    overwriteName_ = SaveName->text();
    flow_.SetState(psConfirmOverwrite);
    flow_.PokazOkno();
}

// A failed write leaves the save panel open and the old file as it was.
void SaveLoadPanel::OverwriteConfirmed() {
    frames_.Okno2P1klik();
    CoverSavePanel(false);
    flow_.SetState(psSaveGame);
    SaveName->setText(overwriteName_);
    if (ZapiszGre()) UkryjZapisz();
}

void SaveLoadPanel::OverwriteCancelled() {
    flow_.SetState(psSaveGame);
    frames_.Okno2P1klik();
    CoverSavePanel(false);
}

void SaveLoadPanel::BadNameNoteClosed() {
    frames_.CloseNote();
    CoverSavePanel(false);
    flow_.SetState(psSaveGame);
}

bool SaveLoadPanel::ZapiszGre() {
    const std::string name = SaveName->text().toStdString();
    if (!IsValidSaveName(name)) return false;  // no file beside the one the player named
    return files_.SaveGame(name, engine_.Snapshot());
}

// Only a file that passes every check replaces the running game; a vanished one changes nothing,
// and one that cannot be read is reported with the load panel still open. A loaded game is saved
// back under its own name: the name box takes it, so Save never offers another game's file.
void SaveLoadPanel::WczytajGre(const QString& name) {
    const std::optional<LoadedGame> loaded = files_.LoadGame(name.toStdString());
    if (!loaded) return;
    switch (loaded->Outcome) {
        case LoadOutcome::FileMissing:
            break;
        case LoadOutcome::NotASaveFile:
            flow_.SetState(psNotASaveFile);
            flow_.PokazOkno();
            break;
        case LoadOutcome::Loaded:
            CloseLoadPanel();
            SaveName->setText(name);
            engine_.LoadGame(loaded->Game, name.toStdString());
            break;
    }
}

// Only that file goes; the list closes up in place and the keyboard stays where it was.
void SaveLoadPanel::DeleteConfirmed() {
    frames_.Okno2P1klik();
    CoverLoadPanel(false);
    flow_.SetState(psLoadGame);
    QLabel* next = rows_.Picked();
    if (files_.DeleteSave(deleteName_.toStdString())) {
        next = rows_.Remove(deleteName_);
        if (rows_.Empty()) frames_.Controls().DeleteSave->hide();
    }
    ReturnToList(next);
}

void SaveLoadPanel::DeleteCancelled() {
    frames_.Okno2P1klik();
    CoverLoadPanel(false);
    flow_.SetState(psLoadGame);
    ReturnToList(rows_.Picked());
}

void SaveLoadPanel::ReturnToList(QLabel* row) {
    if (row && !row->text().isEmpty()) row->setFocus(Qt::OtherFocusReason);
}

void SaveLoadPanel::LoadCancelled() {
    CloseLoadPanel();
    frames_.Resume();
}

void SaveLoadPanel::CloseLoadPanel() {
    frames_.HideLargeWithInfook();
    frames_.Controls().DeleteSave->hide();
    rows_.Close();
}

void SaveLoadPanel::NotASaveFileClosed() {
    frames_.CloseNote();
    CoverLoadPanel(false);
    flow_.SetState(psLoadGame);
}

void SaveLoadPanel::CoverLoadPanel(bool covered) {
    frames_.Buttons().SetEnabled(frames_.Controls().infook, !covered);
    frames_.Buttons().SetEnabled(frames_.Controls().DeleteSave, !covered);
    rows_.SetArrowsEnabled(!covered);
}

void SaveLoadPanel::CoverSavePanel(bool covered) {
    frames_.SetLargeButtonsEnabled(!covered);
    if (covered) {
        frames_.All().Hide(ControlGroup::SaveName);
    } else {
        frames_.All().Show(ControlGroup::SaveName);
    }
    rows_.SetArrowsEnabled(!covered);
    if (!covered) SaveName->setFocus();
}

void SaveLoadPanel::UkryjZapisz() {
    frames_.HideLargeWithButtons();
    frames_.All().Hide(ControlGroup::SaveName);
    rows_.Close();
    frames_.Resume();
}

}  // namespace rondelo
