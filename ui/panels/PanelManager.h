// The overlay panels drawn over the board: which one is open, opening, and their buttons.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string_view>

#include "GameEngine.h"
#include "HighScores.h"
#include "LanguageTexts.h"
#include "PanelControls.h"
#include "PanelState.h"
#include "sprites/SpriteSet.h"

class QWidget;

namespace rondelo {

class ImageButton;

// What the panels need from the window around them.
struct PanelContext {
    QWidget* window = nullptr;  // parent of every panel control
    GameEngine* engine = nullptr;
    const SpriteSet* sprites = nullptr;
    const TextTable* texts = nullptr;  // the current language
    HighScoreTable* highScores = nullptr;
    std::function<void(std::string_view)> playSound;  // GrajDzwiek
    std::function<void(bool)> setToolbarEnabled;
    std::function<void()> saveHighScores;  // writes the table to its file
    std::function<void()> closeGame;  // writes the scores, releases the sprites, ends the program
    // The window's one router of pointer enter/leave; without a window the panels route their
    // buttons themselves.
    std::function<void(QWidget*, bool)> routeHover;
};

class PanelManager : public QObject {
    Q_OBJECT
public:
    // Creates every (hidden) panel control as a child of context.window, in stacking order.
    explicit PanelManager(PanelContext context);

    PanelState State() const { return PanelState_; }
    void SetState(PanelState state) { PanelState_ = state; }
    void PokazOkno();           // shows the panel that State() names
    bool FrameVisible() const;  // the large or the small frame is visible

    // The panel buttons' rows of the pointer enter/leave routing; other controls are ignored.
    void RouteHover(QWidget* control, bool entered);
    void ChangeColorOk(ImageButton* control, bool entered);
    void ChangeColorAnuluj(ImageButton* control, bool entered);

    // Button handlers (public so the window's tests can drive them).
    void Okno2P1klik();
    void okno2okClick();
    void okno2anulujClick();
    void NewScoreOKClick();
    void ScoreOKClick();
    void ScoreDeleteClick();
    void infookClick();

private:
    enum class Family { Ok, Cancel };

    void ConnectButtons();
    Family FamilyOf(const ImageButton* button) const;
    void SetPicture(ImageButton* button, Family family, ButtonState state);
    QString Text(int number) const;

    void ButtonMouseDown(ImageButton* button);
    void ButtonMouseUp(ImageButton* button);

    bool BothFramesVisible() const;
    void OpenSmallFrame(int caption, int text, bool question);
    void OpenNameEntry();
    void OpenLargeFrame(int caption);
    void ShowLargeButtons();
    void ShowButton(ImageButton* button, Family family);
    void ShowText(QLabel* label, int number);
    void OpenHighScores();
    void ShowHighScores();
    void SetLargeButtonsEnabled(bool enabled);
    void SetScoreDeleteHint(bool on);
    void CloseSmallNote();
    void CloseOverwriteQuestion();
    void ReturnToHighScores();
    void HideLargeFrame();
    void HideLargeFrameWithButtons();
    void CloseHighScores();
    void InfoClose();
    void UkryjUstawienia();
    void UkryjZapisz();
    void SaveHighScores();
    void Resume();

    PanelContext ctx_;
    PanelState PanelState_ = 0;
    PanelControls c_;
    QString scoreDeleteHint_;  // set only while the high-score list is open
};

}  // namespace rondelo
