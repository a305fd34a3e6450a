// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveLoadPanel.h"

#include <QLabel>
#include <QLineEdit>

#include "GameEngine.h"
#include "PanelGeometry.h"
#include "PanelWidgets.h"
#include "SavedGames.h"
#include "controls/ImageButton.h"

namespace rondelo {

namespace geo = panel_geometry;

namespace {

constexpr int LoadRows = 9;
constexpr int SaveRowCount = 8;       // the name entry lies where the ninth row would be
constexpr int NameMaxLength = 32767;  // Qt's own limit: a name of any length

}  // namespace

SaveLoadPanel::SaveLoadPanel(PanelFrames& frames, PanelFlow& flow, PlayerFiles& files,
                             GameEngine& engine)
    : frames_(frames),
      flow_(flow),
      files_(files),
      engine_(engine),
      rows_(
          frames, [this](QLabel* row) { SaveOSClick(row); },
          [this](QLabel* row) { SaveLoad(row); }) {}

void SaveLoadPanel::BuildRows() {
    rows_.Build();
}

void SaveLoadPanel::BuildSaveAs() {
    SaveAs = MakeLabel(frames_.Window(), "SaveAs", geo::SaveAs, ArialPixels(13, true, true),
                       Qt::AlignCenter);
}

void SaveLoadPanel::BuildNameEdit() {
    SaveName = MakeEdit(frames_.Window(), "SaveName", geo::SaveName, NameMaxLength);
}

void SaveLoadPanel::OpenLoad() {
    frames_.OpenLarge(TextId::LoadGameCaption);
    frames_.Buttons().Show(frames_.Controls().infook);
    rows_.Open(ListSaveNames(), LoadRows);
}

void SaveLoadPanel::OpenSave() {
    frames_.OpenLarge(TextId::SaveGameCaption);
    frames_.ShowLargeButtons();
    frames_.ShowText(SaveAs, TextId::SaveAs);
    SaveName->setAccessibleName(SaveAs->text());
    SaveName->show();
    SaveName->setFocus();
    rows_.Open(ListSaveNames(), SaveRowCount);
}

void SaveLoadPanel::OpenOverwriteQuestion() {
    frames_.OpenQuestion(TextId::Confirmation, TextId::OverwriteQuestion);
    frames_.SetLargeButtonsEnabled(false);
    SaveName->hide();
    SaveAs->hide();
    rows_.SetArrowsEnabled(false);
}

void SaveLoadPanel::OpenNotASaveFile() {
    frames_.OpenNote(TextId::Error, TextId::NotASaveFile);
    frames_.Buttons().SetEnabled(frames_.Controls().infook, false);
    rows_.SetArrowsEnabled(false);
}

// Creates the folder when it is missing; names come in the order the folder lists them.
std::vector<QString> SaveLoadPanel::ListSaveNames() const {
    std::vector<QString> names;
    for (const std::string& name : files_.ListSaves())
        names.push_back(QString::fromStdString(name));
    return names;
}

void SaveLoadPanel::SaveOSClick(QLabel* row) {
    const QString name = rows_.NameOf(row);
    if (flow_.State() != psSaveGame || name.isEmpty()) return;
    SaveName->setText(name);
    SaveName->setFocus();
}

// The double-clicked row names the file itself, whatever click came before it.
void SaveLoadPanel::SaveLoad(QLabel* row) {
    const QString name = rows_.NameOf(row);
    if (name.isEmpty()) return;
    rows_.SetNormalLook(row);
    if (flow_.State() == psLoadGame) {
        WczytajGre(name.toStdString());
    } else if (flow_.State() == psSaveGame) {
        SaveName->setText(name);
        AskOverwrite();
    }
}

// A name with a path separator or a colon, an empty one, "." or ".." saves nothing and leaves
// the panel open.
void SaveLoadPanel::SaveOk() {
    const std::string name = SaveName->text().toStdString();
    if (!IsValidSaveName(name)) return;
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
    CloseOverwriteQuestion();
    flow_.SetState(psSaveGame);
    SaveName->setText(overwriteName_);
    if (ZapiszGre()) UkryjZapisz();
}

void SaveLoadPanel::OverwriteCancelled() {
    flow_.SetState(psSaveGame);
    CloseOverwriteQuestion();
}

bool SaveLoadPanel::ZapiszGre() {
    const std::string name = SaveName->text().toStdString();
    if (!IsValidSaveName(name)) return false;  // no file beside the one the player named
    return files_.SaveGame(name, engine_.Snapshot());
}

// Only a file that passes every check replaces the running game; a vanished one changes nothing,
// and one that cannot be read is reported with the load panel still open.
void SaveLoadPanel::WczytajGre(const std::string& name) {
    const std::optional<LoadedGame> loaded = files_.LoadGame(name);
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
            engine_.LoadGame(loaded->Game);
            break;
    }
}

void SaveLoadPanel::LoadCancelled() {
    CloseLoadPanel();
    frames_.Resume();
}

void SaveLoadPanel::CloseLoadPanel() {
    frames_.HideLargeWithInfook();
    rows_.Close();
}

void SaveLoadPanel::NotASaveFileClosed() {
    frames_.CloseNote();
    frames_.Controls().infook->setEnabled(true);
    rows_.SetArrowsEnabled(true);
    flow_.SetState(psLoadGame);
}

void SaveLoadPanel::CloseOverwriteQuestion() {
    frames_.Okno2P1klik();
    frames_.SetLargeButtonsEnabled(true);
    SaveName->show();
    SaveName->setFocus();
    SaveAs->show();
    rows_.SetArrowsEnabled(true);
}

void SaveLoadPanel::UkryjZapisz() {
    frames_.HideLargeWithButtons();
    SaveAs->hide();
    SaveName->hide();
    rows_.Close();
    frames_.Resume();
}

}  // namespace rondelo
