// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelManager.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "PanelHost.h"
#include "controls/ImageButton.h"

namespace rondelo {

// Owns every panel family and routes their frame buttons and keys through the table that RowOf
// reads. Members are built in declaration order, so controls_ exists before frames_, the families
// and focus_ use it. focus_ reads which frame shows from the frames' hidden state. PanelState_ is
// the shared state: SetState must be followed by PokazOkno to open the panel it names. Mouse
// clicks and the Enter and Escape keys both end in Click, which plays the sound, runs the open
// row's step for that button, and then settles the keyboard.
PanelManager::PanelManager(QWidget& window, PanelHost& host, GameEngine& engine, PlayerFiles& files,
                           const SpriteSet& sprites, const TextTable& texts,
                           const std::vector<std::string>& languages)
    : host_(host),
      controls_(window, texts),
      frames_(controls_, sprites, texts, engine, [this] { return InfookFamily(); }),
      messages_(frames_, engine, host),
      highScores_(frames_, *this, files, engine),
      options_(frames_, *this, engine, host, files, languages),
      about_(frames_),
      saveLoad_(frames_, *this, host, files, engine),
      focus_(
          &window, sprites, [this] { return !frames_.Controls().okno2->isHidden(); },
          [this] { return !frames_.Controls().Okno1->isHidden(); }) {
    // The body runs after every member is built: the Tab orders need controls_, and the clicks and
    // watched name boxes come from frames_ and the families.
    focus_.Collect(controls_);
    ConnectClicks();
    WatchKeys(window);
}

void PanelManager::ConnectClicks() {
    // FrameButton::None is left out because Button returns null for it.
    for (FrameButton button :
         {FrameButton::okno2ok, FrameButton::okno2anuluj, FrameButton::NewScoreOK,
          FrameButton::ScoreOK, FrameButton::ScoreDelete, FrameButton::infook}) {
        connect(frames_.Button(button), &ImageButton::clicked, this,
                [this, button] { Click(button); });
    }
}

// The window hears the keys no control took; the name boxes would otherwise report Enter and
// pass it on as well.
void PanelManager::WatchKeys(QWidget& window) {
    for (QObject* watched :
         {static_cast<QObject*>(&window), static_cast<QObject*>(saveLoad_.NameEdit()),
          static_cast<QObject*>(highScores_.NameEdit())}) {
        watched->installEventFilter(this);
    }
}

void PanelManager::Click(FrameButton button) {
    host_.GrajDzwiek(Sound::Klik);
    // In a state with no row, a click only plays the sound and settles the focus.
    if (const PanelRow* row = RowOf(PanelState_)) {
        // OK is checked before Cancel, and the first match stops the loop. For example, in
        // psLoadGame OK is empty and infook matches Cancel, so LoadCancelled runs; a button in
        // neither slot does nothing.
        for (const PanelAnswer& answer : {row->ok, row->cancel}) {
            if (answer.button == button && answer.step) {
                answer.step(families_);
                break;
            }
        }
    }
    // Runs after the step, which may have closed the frame (Settle then finds no chain) or opened
    // another panel.
    focus_.Settle();
}

// A question whose Enter is its Cancel puts the keyboard on Cancel, so Enter alone never
// destroys anything.
void PanelManager::PokazOkno() {
    const PanelRow* row = RowOf(PanelState_);
    // An unknown state opens nothing.
    if (!row) return;
    row->open(families_);
    // For example, psConfirmDeleteScores answers Enter with Cancel, so okno2anuluj gets the focus;
    // other rows pass null and their first control gets it.
    focus_.Settle(row->enter == KeyAnswer::Cancel ? frames_.Button(row->cancel.button) : nullptr);
}

void PanelManager::ShowHelpCannotOpen(const QString& path) {
    // The state is set before the note opens, so the key and button lookups already see
    // psHelpMissing.
    PanelState_ = psHelpMissing;
    messages_.OpenHelpCannotOpen(path);
    focus_.Settle();
}

std::optional<ButtonFamily> PanelManager::InfookFamily() const {
    const PanelRow* row = RowOf(PanelState_);
    if (!row) return std::nullopt;
    // psAbout gives Ok and psLoadGame gives Cancel, because those rows hold infook as OK and as
    // Cancel respectively.
    if (row->ok.button == FrameButton::infook) return ButtonFamily::Ok;
    if (row->cancel.button == FrameButton::infook) return ButtonFamily::Cancel;
    return std::nullopt;
}

// A key the open panel does not answer goes on as before. A focused button, link or saved-game
// row takes Enter itself.
bool PanelManager::eventFilter(QObject*, QEvent* event) {
    // Only key presses while a frame shows are considered; returning true consumes the key.
    if (event->type() != QEvent::KeyPress || !frames_.FrameVisible()) return false;
    return AnswerKey(static_cast<QKeyEvent*>(event)->key());
}

bool PanelManager::AnswerKey(int key) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const PanelRow* row = RowOf(PanelState_);
    // Any other key, or a state with no row, goes on to the control.
    if ((!enter && key != Qt::Key_Escape) || !row) return false;
    switch (enter ? row->enter : row->escape) {
        case KeyAnswer::Ok:
            // Keys go through Click, so they get the same sound and focus handling as a mouse
            // click.
            Click(row->ok.button);
            return true;
        case KeyAnswer::Cancel:
            Click(row->cancel.button);
            return true;
        // PassOn, such as Escape in the name entry or Enter in the load panel, returns false so
        // the focused control gets the key.
        case KeyAnswer::PassOn:
            break;
    }
    return false;
}

}  // namespace rondelo
