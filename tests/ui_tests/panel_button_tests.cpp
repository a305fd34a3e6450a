// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the panel buttons under the pointer and the mouse, and the hint of ScoreDelete.
#include "NamedRows.h"
#include "SavedGames.h"
#include "panel_fixture.h"

namespace rondelo::testing {
namespace {

using rondelo::testing::PrintTo;

// One parameter row: the panel state to open, the object name of a button shown in that panel, and
// the sprite family it draws from. The name labels the instantiated test through RowName.
struct ButtonCase {
    const char* name;
    PanelState state;
    const char* button;
    // True expects the Ok sprites and false the Cancel sprites; ScoreDelete, okno2anuluj and the
    // load panel's infook use the Cancel set.
    bool okFamily;
};

class PanelButtonPictures : public PanelFixture, public ::testing::WithParamInterface<ButtonCase> {
protected:
    // Looks up the expected picture for a button state in the current row's family, so one test
    // body checks both sprite families.
    const QImage& picture(ButtonState state) {
        return GetParam().okFamily ? sprites().Ok(state) : sprites().Cancel(state);
    }
};

TEST_P(PanelButtonPictures, FollowPointerAndMouse) {
    const ButtonCase& row = GetParam();
    startNewGame();
    // Opens the panel the way a toolbar button does: pause first, then set the state and show it.
    open(row.state);
    ImageButton* b = button(row.button);
    // A hidden button gets no pointer events, so the remaining checks would mean nothing.
    ASSERT_FALSE(b->isHidden());
    EXPECT_EQ(b->picture(), picture(ButtonState::Normal));

    hover(b, true);
    EXPECT_EQ(b->picture(), picture(ButtonState::Over));
    // The press goes to the centre of the button, inside it, so the picture turns Pressed.
    QTest::mousePress(b, Qt::RightButton, Qt::NoModifier, b->rect().center());
    EXPECT_EQ(b->picture(), picture(ButtonState::Pressed));
    // Released beside the button: no click, the panel stays as it is.
    QTest::mouseRelease(b, Qt::RightButton, Qt::NoModifier, QPoint(-5, -5));
    // The hover is still on, because hover(b, false) has not been sent yet, so the picture returns
    // to Over rather than Normal.
    EXPECT_EQ(b->picture(), picture(ButtonState::Over));
    EXPECT_EQ(panels().State(), row.state);
    hover(b, false);
    EXPECT_EQ(b->picture(), picture(ButtonState::Normal));
}

// infook appears twice: About expects the Ok sprites and Load expects the Cancel sprites, so that
// control changes family with the panel.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PanelButtonPictures,
    ::testing::Values(ButtonCase{"QuestionOk", psConfirmNewGame, "okno2ok", true},
                      ButtonCase{"QuestionCancel", psConfirmNewGame, "okno2anuluj", false},
                      ButtonCase{"NoteOk", psHelpMissing, "NewScoreOK", true},
                      ButtonCase{"ListOk", psHighscores, "ScoreOK", true},
                      ButtonCase{"ListDelete", psHighscores, "ScoreDelete", false},
                      ButtonCase{"AboutOk", psAbout, "infook", true},
                      ButtonCase{"LoadCancel", psLoadGame, "infook", false}),
    RowName);

class PanelHover : public PanelFixture {};

// The list's ScoreDelete hint is present only while the list is the top panel. While the small
// question frame covers the list, only the frame's own buttons light under the pointer.
TEST_F(PanelHover, OnlyTheSmallFrameLightsWhileItCoversTheList) {
    startNewGame();
    // Toolbar button 5 opens the high-score list.
    click(toolbar(5));
    ImageButton* scoreOk = button("ScoreOK");
    ImageButton* scoreDelete = button("ScoreDelete");
    EXPECT_EQ(scoreDelete->toolTip(), "Delete High Scores");
    click(scoreDelete);
    ASSERT_EQ(panels().State(), psConfirmDeleteScores);
    EXPECT_EQ(scoreDelete->toolTip(), "");

    // The colour changers are called directly on the covered list buttons. The checks below show
    // both buttons keep their Normal picture while the question is up.
    panels().Frames().Buttons().ChangeColorOk(scoreOk, true);
    panels().Frames().Buttons().ChangeColorAnuluj(scoreDelete, true);
    EXPECT_EQ(scoreOk->picture(), sprites().Ok(ButtonState::Normal));
    EXPECT_EQ(scoreDelete->picture(), sprites().Cancel(ButtonState::Normal));
    hover(button("okno2ok"), true);
    hover(button("okno2anuluj"), true);
    EXPECT_EQ(button("okno2ok")->picture(), sprites().Ok(ButtonState::Over));
    EXPECT_EQ(button("okno2anuluj")->picture(), sprites().Cancel(ButtonState::Over));
    // Lighting the frame's buttons does not spill over to the list's OK.
    EXPECT_EQ(scoreOk->picture(), sprites().Ok(ButtonState::Normal));
    EXPECT_EQ(scoreDelete->toolTip(), "");

    // Cancel returns to the list, which makes the list the top panel again, so the hint comes back
    // and ScoreOK lights.
    click(button("okno2anuluj"));
    EXPECT_EQ(scoreDelete->toolTip(), "Delete High Scores");
    hover(scoreOk, true);
    EXPECT_EQ(scoreOk->picture(), sprites().Ok(ButtonState::Over));

    // Other panels give the same button no hint.
    click(scoreOk);
    EXPECT_EQ(scoreDelete->toolTip(), "");
    // Toolbar button 6 opens the options panel, which reuses ScoreDelete. It lights there with the
    // Cancel sprites but carries no hint.
    click(toolbar(6));
    ASSERT_EQ(panels().State(), psOptions);
    hover(scoreDelete, true);
    EXPECT_EQ(scoreDelete->picture(), sprites().Cancel(ButtonState::Over));
    EXPECT_EQ(scoreDelete->toolTip(), "");
}

// The button clicked under the pointer is lit; the question it opens disables it, and a disabled
// button hears no pointer leaving, so it drops the light at once and stays unlit after the answer.
TEST_F(PanelHover, AButtonDisabledUnderAQuestionIsUnlit) {
    startNewGame();
    // A save named kept already exists, so pressing OK in the save panel with that name raises a
    // question instead of saving at once.
    ZapiszGre(SaveFolder(playerDir()), "kept", engine().Snapshot());
    struct Row {
        int toolbarButton;
        const char* button;
        bool okFamily;
    };
    // Two cases: the list's Delete (toolbar 5) and the save panel's OK (toolbar 4). Each opens a
    // question that covers its button.
    for (const Row& row : {Row{5, "ScoreDelete", false}, Row{4, "ScoreOK", true}}) {
        SCOPED_TRACE(row.button);
        click(toolbar(row.toolbarButton));
        control<QLineEdit>("SaveName")->setText("kept");
        ImageButton* b = button(row.button);
        const QImage& normal = row.okFamily ? sprites().Ok(ButtonState::Normal)
                                            : sprites().Cancel(ButtonState::Normal);
        // The hover comes first, so the button is lit at the moment the question disables it.
        hover(b, true);
        click(b);
        ASSERT_FALSE(button("okno2ok")->isHidden());
        EXPECT_FALSE(b->isEnabled());
        // Becoming disabled drops the light to Normal at once, with no hover-off event.
        EXPECT_EQ(b->picture(), normal);
        // After Cancel re-enables the button, it stays Normal even though the test never moved the
        // pointer off it.
        click(button("okno2anuluj"));
        EXPECT_EQ(b->picture(), normal);
        // The panel's other button closes it, so the next row starts with no panel open.
        click(button(row.toolbarButton == 5 ? "ScoreOK" : "ScoreDelete"));
    }
}

// In the missing-help note the frame's button is NewScoreOK. infook reacts to the pointer only in
// About and Load.
TEST_F(PanelHover, InfookIgnoresThePointerOutsideAboutAndLoad) {
    startNewGame();
    open(psHelpMissing);
    ImageButton* infook = button("infook");
    // Pressed is set by hand because neither hovering in nor hovering out would produce it, so any
    // reaction would show.
    infook->setPicture(sprites().Ok(ButtonState::Pressed));
    hover(infook, true);
    hover(infook, false);
    EXPECT_EQ(infook->picture(), sprites().Ok(ButtonState::Pressed));
}

}  // namespace
}  // namespace rondelo::testing
