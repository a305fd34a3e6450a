// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting a saved game from the load panel: the question that names it, Cancel first, only that
// file going, and the list closing up in place.
#include <filesystem>

#include "save_load_fixture.h"

namespace rondelo::testing {
namespace {

class SaveLoadDelete : public SaveLoadFixture {
protected:
    void SetUp() override {
        SaveLoadFixture::SetUp();
        activate();
    }
    static QString gameName(int number) { return QString::asprintf("game%02d", number); }
    bool saved(int number) const {
        return std::filesystem::exists(saveFolder() / (gameName(number).toStdString() + ".rlo"));
    }
};

// Delete on the row with the keyboard asks about that game, on Cancel; Enter keeps the game. OK
// takes that file alone, and the list closes up with the keyboard where it was.
TEST_F(SaveLoadDelete, TheDeleteKeyAsksAndOnlyThatFileGoes) {
    writeSaves(12);
    click(toolbar(3));
    windowKey(Qt::Key_Down);
    windowKey(Qt::Key_Down);
    ASSERT_TRUE(row(3)->hasFocus());
    windowKey(Qt::Key_Delete);
    ASSERT_EQ(panels().State(), psConfirmDeleteSave);
    EXPECT_EQ(labelText("okno2caption"), "Confirmation");
    EXPECT_EQ(labelText("okno2tekst"), "Delete the saved game \"game03\"?");
    EXPECT_TRUE(button("okno2anuluj")->hasFocus());
    EXPECT_EQ(shownPanelControls(), Joined(LoadPanel, QuestionControls));
    for (const char* covered : {"infook", "DeleteSave", "OSUp", "OSDown"})
        EXPECT_FALSE(control(covered)->isEnabled()) << covered;

    windowKey(Qt::Key_Return);
    EXPECT_EQ(panels().State(), psLoadGame);
    EXPECT_TRUE(saved(3));
    EXPECT_TRUE(row(3)->hasFocus());
    for (const char* uncovered : {"infook", "DeleteSave", "OSUp", "OSDown"})
        EXPECT_TRUE(control(uncovered)->isEnabled()) << uncovered;

    windowKey(Qt::Key_Delete);
    click(button("okno2ok"));
    EXPECT_EQ(panels().State(), psLoadGame);
    EXPECT_EQ(shownPanelControls(), LoadPanel);
    for (int number = 1; number <= 12; ++number) EXPECT_EQ(saved(number), number != 3) << number;
    QStringList shown;
    for (int number : {1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << gameName(number);
    EXPECT_EQ(rowTexts(9), shown);
    EXPECT_TRUE(row(3)->hasFocus());
}

// With the mouse: a click picks a row, the bin asks about it; the bin goes with the last game and
// does not come back while there is none.
TEST_F(SaveLoadDelete, TheBinDeletesThePickedRowAndGoesWithTheLastGame) {
    writeSaves(2);
    click(toolbar(3));
    EXPECT_EQ(button("DeleteSave")->toolTip(), "Delete the saved game");
    EXPECT_EQ(button("DeleteSave")->accessibleName(), "Delete the saved game");
    click(row(2));
    EXPECT_TRUE(row(2)->hasFocus());
    click(button("DeleteSave"));
    EXPECT_EQ(labelText("okno2tekst"), "Delete the saved game \"game02\"?");
    click(button("okno2ok"));
    EXPECT_FALSE(saved(2));
    EXPECT_TRUE(row(1)->hasFocus()) << "the last row with a name";

    click(button("DeleteSave"));
    click(button("okno2ok"));
    EXPECT_FALSE(saved(1));
    EXPECT_EQ(shownPanelControls(), EmptyLoadPanel);
    EXPECT_EQ(rowTexts(1), QStringList{QString()});
    click(button("infook"));
    click(toolbar(3));
    EXPECT_EQ(shownPanelControls(), EmptyLoadPanel) << "no bin without a game";
}

// A file that cannot go is reported and stays in the list; the save panel deletes nothing.
TEST_F(SaveLoadDelete, WhatCannotGoIsReportedAndTheSavePanelDeletesNothing) {
    playAWhile();
    writeSaves(1);
    std::filesystem::create_directories(saveFolder() / "full.rlo" / "inside");
    click(toolbar(3));
    click(rowOf("full"));
    click(button("DeleteSave"));
    const QString error = fileErrorOf([&] { click(button("okno2ok")); });
    EXPECT_TRUE(error.startsWith("Cannot delete file \"")) << error.toStdString();
    EXPECT_EQ(panels().State(), psLoadGame);
    EXPECT_NE(rowOf("full"), nullptr);
    EXPECT_EQ(form().focusWidget(), rowOf("full"));
    click(button("infook"));

    click(toolbar(4));
    EXPECT_TRUE(button("DeleteSave")->isHidden());
    rowOf("game01")->setFocus();
    windowKey(Qt::Key_Delete);
    EXPECT_EQ(panels().State(), psSaveGame);
    EXPECT_TRUE(saved(1));
}

}  // namespace
}  // namespace rondelo::testing
