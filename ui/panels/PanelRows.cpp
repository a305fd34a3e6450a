// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelRows.h"

#include "AboutPanel.h"
#include "HighScorePanels.h"
#include "MessagePanels.h"
#include "OptionsPanel.h"
#include "SaveLoadPanel.h"

namespace rondelo {

namespace {

template <class Handler>
struct FamilyOf;
template <class Family>
struct FamilyOf<void (Family::*)()> {
    using Type = Family;
};

// A family's handler as a step: the family is the one the handler belongs to.
template <auto Handler>
constexpr PanelStep Do = [](const PanelFamilies& families) {
    (std::get<typename FamilyOf<decltype(Handler)>::Type*>(families)->*Handler)();
};

using enum FrameButton;
using enum KeyAnswer;
using M = MessagePanels;
using H = HighScorePanels;
using O = OptionsPanel;
using A = AboutPanel;
using S = SaveLoadPanel;

// The high-score list's second button deletes the table, so Escape closes the list as its OK.
// infook is the About panel's OK and the load panel's Cancel. A question that destroys something
// (the table, a saved game) answers Enter with its Cancel.
// clang-format off
constexpr PanelRow Rows[] = {
//   state                  opened by                    OK                                       Cancel                                      Enter   Escape
    {psConfirmNewGame,      Do<&M::OpenNewGameQuestion>,  {okno2ok, Do<&M::NewGameConfirmed>},     {okno2anuluj, Do<&M::QuestionCancel>},      Ok,     Cancel},
    {psHighscores,          Do<&H::OpenList>,             {ScoreOK, Do<&H::ListOk>},               {ScoreDelete, Do<&H::DeleteAsked>},         Ok,     Ok},
    {psNewHighscore,        Do<&H::OpenNameEntry>,        {NewScoreOK, Do<&H::NameEntered>},       {},                                         Ok,     PassOn},
    {psOptions,             Do<&O::Open>,                 {ScoreOK, Do<&O::SaveSettings>},         {ScoreDelete, Do<&O::UkryjUstawienia>},     Ok,     Cancel},
    {psAbout,               Do<&A::Open>,                 {infook, Do<&A::OkClicked>},             {},                                         Ok,     Ok},
    {psHelpMissing,         Do<&M::OpenHelpMissing>,      {NewScoreOK, Do<&M::NoteOk>},            {},                                         Ok,     Ok},
    {psConfirmClose,        Do<&M::OpenCloseQuestion>,    {okno2ok, Do<&M::CloseConfirmed>},       {okno2anuluj, Do<&M::QuestionCancel>},      Ok,     Cancel},
    {psGameOver,            Do<&M::OpenGameOverQuestion>, {okno2ok, Do<&M::PlayAgain>},            {okno2anuluj, Do<&M::GameOverCancel>},      Ok,     Cancel},
    {psConfirmDeleteScores, Do<&H::OpenDeleteQuestion>,   {okno2ok, Do<&H::DeleteConfirmed>},      {okno2anuluj, Do<&H::DeleteCancelled>},     Cancel, Cancel},
    {psNotASaveFile,        Do<&S::OpenNotASaveFile>,     {NewScoreOK, Do<&S::NotASaveFileClosed>}, {},                                        Ok,     Ok},
    {psLoadGame,            Do<&S::OpenLoad>,             {},                                      {infook, Do<&S::LoadCancelled>},            PassOn, Cancel},
    {psSaveGame,            Do<&S::OpenSave>,             {ScoreOK, Do<&S::SaveOk>},               {ScoreDelete, Do<&S::UkryjZapisz>},         Ok,     Cancel},
    {psConfirmOverwrite,    Do<&S::OpenOverwriteQuestion>, {okno2ok, Do<&S::OverwriteConfirmed>},  {okno2anuluj, Do<&S::OverwriteCancelled>},  Cancel, Cancel},
    {psConfirmColourChange, Do<&O::OpenColourQuestion>,   {okno2ok, Do<&O::ColourChangeConfirmed>}, {okno2anuluj, Do<&O::ColourChangeCancelled>}, Ok,   Cancel},
    {psConfirmDeleteSave,   Do<&S::OpenDeleteQuestion>,   {okno2ok, Do<&S::DeleteConfirmed>},      {okno2anuluj, Do<&S::DeleteCancelled>},     Cancel, Cancel},
    {psBadSaveName,         Do<&S::OpenBadNameNote>,      {NewScoreOK, Do<&S::BadNameNoteClosed>}, {},                                         Ok,     Ok},
};
// clang-format on

}  // namespace

const PanelRow* RowOf(PanelState state) {
    for (const PanelRow& row : Rows) {
        if (row.state == state) return &row;
    }
    return nullptr;
}

}  // namespace rondelo
