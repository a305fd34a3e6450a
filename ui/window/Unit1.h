// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one window: the board, the toolbar, the labels, and the host the engine paints
// through.
#pragma once

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameEngine.h"
#include "GameEvents.h"
#include "GameHost.h"
#include "LanguageTexts.h"
#include "PlayerFiles.h"
#include "access/GameView.h"
#include "panels/PanelHost.h"
#include "sprites/SpriteSet.h"

class QLabel;

namespace rondelo {

class AnimationTimers;
class BandedPicture;
class BoardInvitation;
class BoardPainter;
class ImageButton;
class PanelManager;
class PictureView;
class SoundPlayer;
class TGraphicHintWindow;
class TooltipFilter;
enum class TextId : int;
class TrayHider;
class Toolbar;
class WindowPlacement;

struct WindowOptions {
    GameFolders folders;                   // from ChooseGameFolders at start, or the tests'
    std::unique_ptr<RandomSource> random;  // null: seeded from the clock
    bool runTimers = true;                 // false: ticks come only through Engine().Tick (tests)
};

class TForm1 : public QWidget, public GameHost, public PanelHost, public GameView {
    Q_OBJECT
public:
    explicit TForm1(WindowOptions options);
    ~TForm1() override;

    // --- Parts, for the desktop's requests, assistive tools and the tests.
    GameEngine& Engine() { return engine_; }
    const GameEngine& Engine() const { return engine_; }
    PanelManager& Panels();
    // The sprite set the board is drawn with.
    const SpriteSet& Sprites() const { return sprites_; }
    // The player's settings, score table and saved games.
    PlayerFiles& Files() { return files_; }
    const TextTable& Texts() const override { return texts_; }
    // The languages the options panel offers, in the order its arrows step through them.
    const std::vector<std::string>& Languages() const { return languages_; }

    // --- Controls.
    PictureView* Plansza() const { return plansza_; }
    PictureView* Nastepne() const { return nastepne_; }
    QLabel* Label(int number) const;  // Label1 .. Label4; null otherwise
    // The device pixels per pixel the pictures were loaded for, and above 1 the window's outline
    // in device pixels (below it the outline is the widget's mask).
    qreal PixelRatio() const { return ratio_; }
    const QRegion& DeviceShape() const { return deviceShape_; }

    // Tab (next) or Shift+Tab: through the open panel, or else through the toolbar and the board.
    void TabStep(bool next);

    // --- The desktop's requests.
    // Another start of the game asked for this one: back from the notification area or the task
    // bar, in front and focused.
    void BringToFront();
    // The notification-area menu's New Game: the window back in front, then New Game as the
    // toolbar's.
    void NewGameFromTray();
    // The notification-area menu's Quit: the score table is written (a failure is shown) and the
    // game ends unasked.
    void QuitFromTray();
    // Logout or a termination signal: the score table is written and the game ends unasked.
    void EndSession();
    // The session manager's call to keep the data: nobody is there to read an error box, so a
    // failed write is dropped.
    void WriteScoresQuietly();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window manager's close (Alt+F4, the task bar) asks like the close button.
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // --- GameHost: what the engine asks of the window.
    void Zamaluj(int X, int Y, int Colour, int Frame, std::string_view Mode) override;
    void Zamaluj2(int Frame) override;
    void Zamaluj3(int Column, int Row, int Colour, int Frame) override;
    void WyczyscPlansze() override;
    void NoNextShow() override;
    void ZamalujLoadedNext() override;
    void GrajDzwiek(Sound sound) override;
    void ShowScore(int32_t score) override;
    void SetBoardEnabled(bool enabled) override;
    void SetToolbarEnabled(bool enabled) override;
    void TimerSwitched(Timer timer, bool on) override;
    void PokazOkno(PanelState state) override;
    int32_t TenthHighScore() override;
    void Report(const GameEvent& event) override;
    void TakeOptions(const GameOptions& options);

    // --- GameView: what assistive tools read of the game.
    const TGra& Game() const override { return engine_.Game(); }
    TBallCell Selection() const override { return engine_.Selection(); }
    const HighScoreTable& Scores() const override { return files_.Scores(); }
    const std::vector<QString>& SavedGameNames() const override;
    int FirstShownSavedGame() const override;
    GameEventStream& Events() override { return events_; }

    // --- PanelHost: what the panels ask of the window.
    void CloseGame() override;
    void ShowActiveOptions() override;

    // --- Toolbar handlers.
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void Image6Click();
    void Image7Click();
    void Image8Click();
    void Image9Click();
    void Image10Click();
    void Image11Click();
    void Image12Click();
    void MyszDol(ImageButton* control);
    void MyszGora(ImageButton* control);
    void ChangeColor(ImageButton* control, bool entered);

    void AfterFirstFrame();
    // How the player's files tell the player: message boxes over the window.
    PlayerFiles::Notices FileNotices();
    // The invitation goes for good once a game is started or loaded.
    void EndInvitation();
    void CreateControls();
    void ConnectToolbar();
    void FormCreate();
    void InstallHintWindow();
    void LoadSettings();
    void ZmienJezyk();
    void ListLanguageFiles();
    void CreatePanels();
    // Closes the window unasked and ends the game.
    void Quit();
    void OpenPanel(PanelState state);
    QString Text(TextId id) const;
    void ShapeWindow(const BandedPicture& background);

    PlayerFiles files_;
    qreal ratio_;
    QRegion deviceShape_;
    GameEventStream events_;  // before the engine, which tells it what happens
    GameEngine engine_;
    SpriteSet sprites_;
    TextTable texts_;
    std::vector<std::string> languages_;

    ImageButton* image1_ = nullptr;
    std::unique_ptr<Toolbar> toolbar_;
    std::unique_ptr<WindowPlacement> placement_;
    PictureView* plansza_ = nullptr;
    PictureView* nastepne_ = nullptr;
    BoardInvitation* invitation_ = nullptr;  // null once the first game runs
    std::array<QLabel*, 4> labels_{};

    std::unique_ptr<BoardPainter> painter_;
    SoundPlayer* sounds_ = nullptr;
    TGraphicHintWindow* hintWindow_ = nullptr;
    TooltipFilter* tooltipFilter_ = nullptr;
    AnimationTimers* timers_ = nullptr;
    TrayHider* tray_ = nullptr;
    std::unique_ptr<PanelManager> panels_;
    bool ending_ = false;  // the game is ending: a close goes through unasked
    bool firstFrameShown_ = false;
    bool playerArrived_ = false;  // the pointer moved in the window, or a key or button went down
};

}  // namespace rondelo
