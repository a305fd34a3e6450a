// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in the panels: where it starts, where Tab takes it, what Enter and Space do, and
// that opening and closing a panel move it once each.
#include <QApplication>

#include "NamedRows.h"
#include "save_load_fixture.h"

namespace rondelo::testing {
namespace {

using rondelo::testing::PrintTo;

class PanelFocusTest : public SaveLoadFixture {
protected:
    void SetUp() override {
        SaveLoadFixture::SetUp();
        activate();
    }
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        windowKey(code, modifiers);
    }
    static std::string focusName() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "(none)";
    }
    // Tab from the window to a toolbar button.
    void tabTo(QWidget* target) {
        for (int i = 0; i < 20 && !target->hasFocus(); ++i) key(Qt::Key_Tab);
        ASSERT_TRUE(target->hasFocus()) << focusName();
    }
};

// Counts the controls of the window that receive the keyboard.
class FocusCounter : public QObject {
public:
    explicit FocusCounter(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~FocusCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn && widget && widget->window() == &window_) ++count;
        return false;
    }

private:
    QWidget& window_;
};

struct ChainRow {
    const char* name;
    int toolbarButton;      // opens the panel
    const char* thenClick;  // null, a button to click, or "game01" to double-click that row
    std::vector<std::string> stops;  // the first is where the panel puts the keyboard
};

class TabChain : public PanelFocusTest, public ::testing::WithParamInterface<ChainRow> {};

// Only what shows, is enabled and can show the focus, inside the topmost frame alone, content
// first and OK before Cancel or Delete; Shift+Tab walks back.
TEST_P(TabChain, CyclesThroughWhatTheTopmostFrameOffers) {
    const ChainRow& row = GetParam();
    playAWhile();
    writeSaves(1);
    click(toolbar(row.toolbarButton));
    if (row.thenClick && std::string(row.thenClick) == "game01")
        doubleClick(rowOf("game01"));
    else if (row.thenClick)
        click(button(row.thenClick));
    std::vector<std::string> forward{focusName()};
    for (size_t i = 0; i < row.stops.size(); ++i) {
        key(Qt::Key_Tab);
        forward.push_back(focusName());
    }
    std::vector<std::string> expected = row.stops;
    expected.push_back(row.stops.front());
    EXPECT_EQ(forward, expected);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), row.stops.back());
}

INSTANTIATE_TEST_SUITE_P(
    Panels, TabChain,
    ::testing::Values(ChainRow{"Options",
                               6,
                               nullptr,
                               {"Check1", "Check2", "Ilek1", "ilek2", "Ilek3", "Check3", "ScoreOK",
                                "ScoreDelete"}},
                      ChainRow{"Highscores", 5, nullptr, {"ScoreList", "ScoreOK", "ScoreDelete"}},
                      ChainRow{"Save", 4, nullptr, {"SaveName", "OS1", "ScoreOK", "ScoreDelete"}},
                      ChainRow{"Load", 3, nullptr, {"OS1", "infook", "DeleteSave"}},
                      ChainRow{"About", 9, nullptr, {"infook", "InfoMail", "Infowww"}},
                      ChainRow{"NewGameQuestion", 2, nullptr, {"okno2ok", "okno2anuluj"}},
                      // A question that destroys something starts on Cancel.
                      ChainRow{"OverwriteQuestion", 4, "game01", {"okno2anuluj", "okno2ok"}},
                      ChainRow{"DeleteQuestion", 5, "ScoreDelete", {"okno2anuluj", "okno2ok"}},
                      ChainRow{"DeleteSaveQuestion", 3, "DeleteSave", {"okno2anuluj", "okno2ok"}}),
    RowName);

// Tab to the options button, Space, then the boxes with Space and Tab, and Enter for OK and for
// the new game the colours bring: the choices are made active and the keyboard is back on the
// button.
TEST_F(PanelFocusTest, AnOptionsRoundTripWithTabSpaceAndEnter) {
    playAWhile();
    const TGra before = game();
    tabTo(toolbar(6));
    key(Qt::Key_Space);
    ASSERT_EQ(panels().State(), psOptions);
    key(Qt::Key_Space);  // sound
    key(Qt::Key_Tab);
    key(Qt::Key_Space);  // preview
    const int choice = before.ColorCount == 9 ? 1 : 3;
    for (int i = 0; i < choice; ++i) key(Qt::Key_Tab);
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    ASSERT_EQ(panels().State(), psConfirmColourChange);  // the game in progress would end
    key(Qt::Key_Return);
    EXPECT_FALSE(panels().Frames().FrameVisible());
    EXPECT_EQ(game().Sound, !before.Sound);
    EXPECT_EQ(game().ShowNext, !before.ShowNext);
    EXPECT_EQ(game().ColorCount, before.ColorCount == 9 ? 5 : 9);
    EXPECT_TRUE(toolbar(6)->hasFocus()) << focusName();
}

// Enter is the panel's OK unless a button has the keyboard: on the first box it confirms the
// list of options, on the high-score list it never asks to delete.
TEST_F(PanelFocusTest, EnterIsOkUnlessAButtonHasTheKeyboard) {
    playAWhile();
    const bool sound = game().Sound;
    click(toolbar(6));
    ASSERT_TRUE(control("Check1")->hasFocus()) << focusName();
    key(Qt::Key_Return);
    EXPECT_FALSE(panels().Frames().FrameVisible());
    EXPECT_EQ(game().Sound, sound);

    click(toolbar(5));
    key(Qt::Key_Return);
    EXPECT_FALSE(panels().Frames().FrameVisible());

    click(toolbar(5));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_TRUE(button("ScoreDelete")->hasFocus()) << focusName();
    key(Qt::Key_Return);
    EXPECT_EQ(panels().State(), psConfirmDeleteScores);
}

// From a toolbar button and back: one control takes the keyboard as the panel opens, one as it
// closes, while eleven buttons go grey and come back.
TEST_F(PanelFocusTest, OpeningAndClosingMoveTheKeyboardOnceEach) {
    playAWhile();
    writeSaves(1);
    struct Row {
        int button;
        const char* first;
        Qt::Key close;
    };
    for (const Row& row : {Row{5, "ScoreList", Qt::Key_Return}, Row{6, "Check1", Qt::Key_Escape},
                           Row{4, "SaveName", Qt::Key_Escape}, Row{9, "infook", Qt::Key_Return},
                           Row{3, "OS1", Qt::Key_Escape}}) {
        SCOPED_TRACE(row.first);
        tabTo(toolbar(row.button));
        {
            FocusCounter moves(form());
            key(Qt::Key_Space);
            EXPECT_EQ(moves.count, 1);
            EXPECT_EQ(focusName(), row.first);
        }
        FocusCounter moves(form());
        key(row.close);
        EXPECT_FALSE(panels().Frames().FrameVisible());
        EXPECT_EQ(moves.count, 1);
        EXPECT_TRUE(toolbar(row.button)->hasFocus()) << focusName();
    }
}

}  // namespace
}  // namespace rondelo::testing
