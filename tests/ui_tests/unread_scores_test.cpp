// SPDX-License-Identifier: GPL-3.0-or-later
// A score table that is there but cannot be read is left as it is for the whole run. The changes
// the player makes to the list are then not kept: the player hears so at the first one, and the
// list says so for as long as it lasts.
#include <sys/stat.h>

#include <QAccessible>
#include <QTest>
#include <filesystem>

#include "panel_fixture.h"

namespace rondelo::testing {
namespace {

class UnreadScores : public PanelFixture {
protected:
    // A pipe where the table belongs: refused at start, never written over.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_EQ(mkfifo(table().c_str(), 0600), 0);
        PanelFixture::SetUp();
    }

    std::filesystem::path table() const { return dir_.path().toStdString() + "/wyniki.dat"; }
};

TEST_F(UnreadScores, TheFirstChangeNotKeptIsToldAndTheListSaysSo) {
    QStringList boxes;
    const MessageBoxAnswerer answer([&](QMessageBox& box) { boxes << box.text(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.size() == 1; }, 2000));
    EXPECT_TRUE(boxes[0].contains("wyniki.dat")) << boxes[0].toStdString();  // at start, as ever

    startNewGame();
    endGame(95);
    ASSERT_EQ(panels().State(), psNewHighscore);
    click(button("NewScoreOK"));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].startsWith("The high scores are not saved")) << boxes[1].toStdString();
    EXPECT_TRUE(boxes[1].contains(QString::fromStdString(table().string())))
        << boxes[1].toStdString();

    // The list shows the change, and says that it is not kept.
    ASSERT_EQ(panels().State(), psHighscores);
    EXPECT_EQ(shownPanelControls(), Joined(ListControls, {"ScoresNotKept"}));
    EXPECT_EQ(labelText("ScoresNotKept"), "Changes are not saved: the file could not be read.");
    // Screen readers find it in the list's frame.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(control("ScoresNotKept"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(QAccessible::Name), labelText("ScoresNotKept"));
    ASSERT_NE(line->parent(), nullptr);
    EXPECT_EQ(line->parent()->object(), control("Okno1"));
    EXPECT_EQ(form().Files().Scores().Rows[1].Points, "95");

    // Told once: deleting the list is not kept either, in silence now.
    click(button("ScoreDelete"));
    click(button("okno2ok"));
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(shownPanelControls(), Joined(ListControls, {"ScoresNotKept"}));
    click(button("ScoreOK"));
    EXPECT_EQ(shownPanelControls(), QuestionControls);  // the game-over prompt
    EXPECT_EQ(std::filesystem::symlink_status(table()).type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace rondelo::testing
