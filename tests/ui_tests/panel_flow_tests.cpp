// SPDX-License-Identifier: GPL-3.0-or-later
// The panels as a state machine: what each answer opens, closes, starts or resumes.
#include <QSignalSpy>
#include <QWidget>

#include "NamedRows.h"
#include "WindowProbe.h"
#include "panel_fixture.h"

namespace rondelo::testing {
namespace {

using rondelo::testing::PrintTo;

class PanelFlow : public PanelFixture {};

// A small-question case: the state to reach, the question text expected, which button answers, and
// what the answer should leave behind.
struct QuestionAnswer {
    const char* name;
    PanelState state;
    const char* question;
    bool ok;
    // True expects the score to reset to 0 and the PokazNowe timer to run. False expects the score
    // of 5 and the board to stay unchanged.
    bool newGame;
    // The expected boardEnabled() after the answer; only the row that cancels the game over
    // expects false.
    bool resumed;
};

class SmallQuestion : public PanelFixture, public ::testing::WithParamInterface<QuestionAnswer> {};

TEST_P(SmallQuestion, AnswerClosesTheFrameAndActs) {
    const QuestionAnswer& row = GetParam();
    startNewGame();
    // Game over is reached through play. The other states come from toolbar button 2 (new game) or
    // 12 (close).
    if (row.state == psGameOver) {
        endGame(5);  // below the tenth row: straight to the prompt
    } else {
        // A score of 5 lets a restarted game be told apart by its score of 0.
        loadPosition([](SavedGameState& position) { position.Score = 5; });
        click(toolbar(row.state == psConfirmNewGame ? 2 : 12));
    }
    const TBoard board = game().Board;
    ASSERT_EQ(panels().State(), row.state);
    EXPECT_EQ(shownPanelControls(), QuestionControls);
    EXPECT_EQ(labelText("okno2caption"), "Confirmation");
    EXPECT_EQ(labelText("okno2tekst"), row.question);
    EXPECT_FALSE(toolbarEnabled());
    EXPECT_FALSE(boardEnabled());

    // The spy starts just before the click, so the first sound it records is the click's Klik.
    QSignalSpy sounds(&SoundsOf(form()), &SoundPlayer::played);
    click(button(row.ok ? "okno2ok" : "okno2anuluj"));

    ASSERT_GE(sounds.count(), 1);
    EXPECT_EQ(sounds.first().first().value<Sound>(), Sound::Klik);
    // An empty set means every listed panel control is hidden.
    EXPECT_EQ(shownPanelControls(), Names{});
    EXPECT_TRUE(toolbarEnabled());
    EXPECT_EQ(boardEnabled(), row.resumed);
    if (row.newGame) {
        EXPECT_EQ(game().Score, 0);
        EXPECT_TRUE(engine().TimerOn(Timer::PokazNowe));
    } else {
        EXPECT_EQ(game().Score, 5);
        EXPECT_EQ(game().Board, board);
    }
}

// No row answers the close question with OK. The next test covers that case through a recording
// host instead of the real window.
INSTANTIATE_TEST_SUITE_P(
    Answers, SmallQuestion,
    ::testing::Values(QuestionAnswer{"NewGameOk", psConfirmNewGame,
                                     "Do you want to quit the current game?", true, true, true},
                      QuestionAnswer{"NewGameCancel", psConfirmNewGame,
                                     "Do you want to quit the current game?", false, false, true},
                      QuestionAnswer{"CloseCancel", psConfirmClose, "Do you want to close Rondelo?",
                                     false, false, true},
                      QuestionAnswer{"GameOverOk", psGameOver,
                                     "Game over. Do you want to play again?", true, true, true},
                      QuestionAnswer{"GameOverCancel", psGameOver,
                                     "Game over. Do you want to play again?", false, false, false}),
    RowName);

// The close question over a manager whose window end is recorded instead of quitting.
TEST_F(PanelFlow, CloseConfirmedEndsTheProgramAndStatesWithoutARowOnlyClick) {
    // Stands in for the window: it records sounds and counts CloseGame calls instead of closing.
    // The toolbar and options callbacks do nothing.
    struct RecordingHost : PanelHost {
        std::vector<Sound> sounds;
        int closes = 0;
        void GrajDzwiek(Sound sound) override { sounds.push_back(sound); }
        void SetToolbarEnabled(bool) override {}
        void CloseGame() override { ++closes; }
        void ShowActiveOptions() override {}
    } host;
    const std::vector<Sound>& sounds = host.sounds;
    const int& closes = host.closes;
    // A bare parent window, so shown() counts only this manager's controls.
    QWidget window;
    PanelManager manager(window, host, engine(), form().Files(), sprites(), form().Texts(),
                         LanguagesOf(form()));
    const auto shown = [&] {
        int count = 0;
        for (const QWidget* child : window.findChildren<QWidget*>()) count += !child->isHidden();
        return count;
    };

    // A state for which, as the checks show, the manager shows nothing and leaves the state
    // unchanged on every button.
    const PanelState noPanel{200};
    manager.SetState(noPanel);
    manager.PokazOkno();
    EXPECT_EQ(shown(), 0);
    // Each of the four clicks keeps the state and plays one Klik, which gives four Klik sounds and
    // no close.
    for (FrameButton button : {FrameButton::okno2ok, FrameButton::okno2anuluj, FrameButton::ScoreOK,
                               FrameButton::ScoreDelete}) {
        manager.Click(button);
        EXPECT_EQ(manager.State(), noPanel);
    }
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(sounds, std::vector<Sound>(4, Sound::Klik));
    EXPECT_EQ(closes, 0);

    manager.SetState(psConfirmClose);
    manager.PokazOkno();
    // The close question shows five controls, as many as QuestionControls.
    EXPECT_EQ(shown(), 5);
    // OK on the close question calls CloseGame exactly once.
    manager.Click(FrameButton::okno2ok);
    EXPECT_EQ(closes, 1);
}

// Cancelling game over leaves the board disabled. Opening and closing About afterwards must not
// resume play or start any timer.
TEST_F(PanelFlow, AfterACancelledGameOverOtherPanelsRestartNothing) {
    startNewGame();
    endGame(5);
    click(button("okno2anuluj"));
    const TBoard board = game().Board;

    // Toolbar button 9 opens About.
    click(toolbar(9));
    ASSERT_EQ(panels().State(), psAbout);
    EXPECT_EQ(shownPanelControls(), (Names{"Okno1", "oknocaption", "infook"}));
    EXPECT_EQ(labelText("oknocaption"), "About");
    click(button("infook"));

    EXPECT_EQ(shownPanelControls(), Names{});
    EXPECT_TRUE(toolbarEnabled());
    EXPECT_FALSE(boardEnabled());
    // The five engine timers are checked; none may run.
    for (Timer timer :
         {Timer::PokazNowe, Timer::Podskoki, Timer::Ruch, Timer::UsunLinie, Timer::PokazNastepne}) {
        EXPECT_FALSE(engine().TimerOn(timer));
    }
    EXPECT_EQ(game().Board, board);
}

// The note's only button is NewScoreOK. Because open() paused the game, closing the note must
// re-enable both the board and the toolbar.
TEST_F(PanelFlow, HelpMissingNoteClosesAndResumes) {
    startNewGame();
    open(psHelpMissing);
    EXPECT_EQ(shownPanelControls(), NoteControls);
    EXPECT_EQ(labelText("okno2caption"), "Error");
    EXPECT_EQ(labelText("okno2tekst"), "Help file not found!");

    click(button("NewScoreOK"));
    EXPECT_EQ(shownPanelControls(), Names{});
    EXPECT_TRUE(boardEnabled());
    EXPECT_TRUE(toolbarEnabled());
}

TEST_F(PanelFlow, QualifyingScoreGoesThroughNameEntryListAndPrompt) {
    startNewGame();
    // A final score of 95 qualifies for the table, so the name entry opens before the list.
    endGame(95);
    ASSERT_EQ(panels().State(), psNewHighscore);
    EXPECT_EQ(shownPanelControls(), NameEntryControls);
    EXPECT_EQ(labelText("okno2caption"), "New High Score!");
    EXPECT_EQ(labelText("NewScoreText"), "Enter your name:");

    auto* edit = control<QLineEdit>("NewScoreEdit");
    QTest::keyClicks(edit, "Joanna Maria Kowalska");
    // The field keeps only 15 characters: the 21 typed become "Joanna Maria Ko".
    EXPECT_EQ(edit->text(), "Joanna Maria Ko");
    click(button("NewScoreOK"));

    ASSERT_EQ(panels().State(), psHighscores);
    EXPECT_EQ(shownPanelControls(), ListControls);
    EXPECT_EQ(labelText("oknocaption"), "High Scores");
    const HighScoreTable& table = form().Files().Scores();
    // The first stored row stays above 95. The new entry lands second, and its points are stored
    // as the text "95".
    EXPECT_EQ(table.Rows[0].Name, "Tarvik");
    EXPECT_EQ(table.Rows[1].Name, "Joanna Maria Ko");
    EXPECT_EQ(table.Rows[1].Points, "95");
    const QStringList names = labelLines("ScoreList");
    const QStringList points = labelLines("ScorePoints");
    // The list always shows ten lines, each prefixed with a two-digit rank. The tenth line, 20
    // points, stays in place after the insert.
    ASSERT_EQ(names.size(), 10);
    ASSERT_EQ(points.size(), 10);
    EXPECT_EQ(names[0], "01. Tarvik");
    EXPECT_EQ(names[1], "02. Joanna Maria Ko");
    EXPECT_EQ(names[9], "10. Tarvik");
    EXPECT_EQ(points[1], "95");
    EXPECT_EQ(points[9], "20");

    // After a new high score, OK on the list goes on to the game-over question instead of closing.
    // It also clears NewHighScore, so the list is not offered again.
    click(button("ScoreOK"));
    EXPECT_EQ(panels().State(), psGameOver);
    EXPECT_EQ(shownPanelControls(), QuestionControls);
    EXPECT_FALSE(game().NewHighScore);
    EXPECT_FALSE(toolbarEnabled());

    // The next qualifying game offers the name typed last time.
    click(button("okno2ok"));
    // OK starts a new game. settle() lets its start finish before the next game is ended.
    settle();
    endGame(50);
    // The name entry shown for the next game holds the name typed last time.
    EXPECT_EQ(edit->text(), "Joanna Maria Ko");
}

// The parameter is true to answer OK and false to answer Cancel.
class DeleteQuestion : public PanelFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(DeleteQuestion, AnswerReturnsToAWorkingList) {
    const bool ok = GetParam();
    startNewGame();
    // Ala with 95 lands in the second row. A confirmed delete leaves a table whose second row is
    // Tarvik, while a cancel keeps Ala.
    form().Files().Scores().Insert("Ala", 95);
    click(toolbar(5));
    ASSERT_EQ(panels().State(), psHighscores);
    click(button("ScoreDelete"));

    ASSERT_EQ(panels().State(), psConfirmDeleteScores);
    // The question frame sits over the list, so both sets show, and the list's buttons are
    // disabled until the answer.
    EXPECT_EQ(shownPanelControls(), Joined(ListControls, QuestionControls));
    EXPECT_EQ(labelText("okno2tekst"), "Do you want to delete the high scores?");
    EXPECT_FALSE(button("ScoreOK")->isEnabled());
    EXPECT_FALSE(button("ScoreDelete")->isEnabled());

    click(button(ok ? "okno2ok" : "okno2anuluj"));
    EXPECT_EQ(panels().State(), psHighscores);
    EXPECT_EQ(shownPanelControls(), ListControls);
    EXPECT_TRUE(button("ScoreOK")->isEnabled());
    EXPECT_TRUE(button("ScoreDelete")->isEnabled());
    const std::string second = ok ? "Tarvik" : "Ala";
    EXPECT_EQ(form().Files().Scores().Rows[1].Name, second);
    EXPECT_EQ(labelLines("ScoreList").value(1), "02. " + QString::fromStdString(second));

    click(button("ScoreOK"));
    EXPECT_EQ(shownPanelControls(), Names{});
    EXPECT_TRUE(boardEnabled());
    EXPECT_TRUE(toolbarEnabled());
}

// The generator names the instances Ok and Cancel after the parameter.
INSTANTIATE_TEST_SUITE_P(Answers, DeleteQuestion, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Ok" : "Cancel"; });

// Names show as typed, one row each, and a wide one ends in an ellipsis before its points; the
// table keeps the whole name. No label of the window reads its text as markup.
TEST_F(PanelFlow, ScoreNamesArePlainAndStayInTheirColumn) {
    startNewGame();
    HighScoreTable& table = form().Files().Scores();
    // A name that looks like markup must show as typed.
    table.Rows[0].Name = "<u>Ann</u>";
    // Fifteen W's: the longest name the field accepts, made of a wide glyph, forces elision.
    table.Rows[1].Name = std::string(15, 'W');
    // Nine-digit points take the most room in the points column.
    table.Rows[2].Points = "999999999";
    click(toolbar(5));
    QLabel* names = control<QLabel>("ScoreList");
    QLabel* points = control<QLabel>("ScorePoints");
    const QStringList rows = labelLines("ScoreList");
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0], "01. <u>Ann</u>");
    // The second row is cut and ends in U+2026, the ellipsis.
    EXPECT_TRUE(rows[1].startsWith("02. WWW") && rows[1].endsWith(QChar(0x2026)))
        << rows[1].toStdString();
    EXPECT_EQ(table.Rows[1].Name, std::string(15, 'W'));
    const QFontMetrics metrics(points->font());
    int widestName = 0;
    for (const QString& row : rows)
        widestName = std::max(widestName, metrics.horizontalAdvance(row));
    // The widest name line must end before the space the nine-digit points take at the right edge
    // of the points label.
    EXPECT_LT(names->x() + widestName,
              points->geometry().right() - metrics.horizontalAdvance("999999999"));
    // Ten line spacings minus one leading, because no leading follows the last line.
    EXPECT_GE(names->height(), 10 * metrics.lineSpacing() - metrics.leading());
    for (const QLabel* label : form().findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

// Selecting a ball starts the Podskoki timer. Opening the list must stop it, and closing the list
// must restart it.
TEST_F(PanelFlow, SelectedBallBouncesAgainAfterTheList) {
    startNewGame();
    int ballX = -1, ballY = -1;
    // Scans row-major with i / BoardSize as x and i % BoardSize as y. The loop stops at the first
    // non-empty cell once ballX is set.
    for (int i = 0; i < BoardSize * BoardSize && ballX < 0; ++i) {
        if (game().Board[i / BoardSize][i % BoardSize] != 0) {
            ballX = i / BoardSize;
            ballY = i % BoardSize;
        }
    }
    ASSERT_GE(ballX, 0);
    // Pressing a cell that holds a ball selects that ball, which the next assertion sees as the
    // running Podskoki timer.
    pressCell(ballX, ballY);
    ASSERT_TRUE(engine().TimerOn(Timer::Podskoki));

    click(toolbar(5));
    EXPECT_FALSE(engine().TimerOn(Timer::Podskoki));
    click(button("ScoreOK"));
    EXPECT_TRUE(engine().TimerOn(Timer::Podskoki));
    EXPECT_TRUE(boardEnabled());
}

}  // namespace
}  // namespace rondelo::testing
