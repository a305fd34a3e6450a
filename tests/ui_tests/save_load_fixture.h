// SPDX-License-Identifier: GPL-3.0-or-later
// The window with saved games in its save folder, and the load and save panels' controls.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "SavedGames.h"
#include "panel_fixture.h"

namespace rondelo::testing {

class SaveLoadFixture : public PanelFixture {
protected:
    static Names Rows(int count) {
        Names rows;
        for (int k = 1; k <= count; ++k) rows.insert("OS" + std::to_string(k));
        return rows;
    }
    // The load panel with no saved game, and with games to delete.
    inline static const Names EmptyLoadPanel =
        Joined(Rows(9), {"Okno1", "oknocaption", "infook", "OSUp", "OSDown"});
    inline static const Names LoadPanel = Joined(EmptyLoadPanel, {"DeleteSave"});
    inline static const Names SavePanel = Joined(
        Rows(8),
        {"Okno1", "oknocaption", "ScoreOK", "ScoreDelete", "OSUp", "OSDown", "SaveAs", "SaveName"});
    inline static const Names SavePanelUnderQuestion =
        Joined(Rows(8), {"Okno1", "oknocaption", "ScoreOK", "ScoreDelete", "OSUp", "OSDown"});

    std::filesystem::path saveFolder() const { return SaveFolder(playerDir()); }

    // A game in progress: the first five balls placed, then one roll to its end.
    void playAWhile() {
        startNewGame();
        ASSERT_TRUE(startRoll());
        settle();
    }

    // Sends a ball down by one cell; false when no ball has an empty cell below it.
    bool startRoll() {
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y + 1 < 9; ++y) {
                if (game().Board[x][y] > 0 && game().Board[x][y + 1] == 0) {
                    pressCell(x, y);
                    pressCell(x, y + 1);
                    return engine().TimerOn(Timer::Ruch);
                }
            }
        }
        return false;
    }

    void writeSave(const std::string& name, const SavedGameState& saved) {
        ZapiszGre(saveFolder(), name, saved);
    }
    void writeBytes(const std::string& file, const std::string& bytes) {
        std::filesystem::create_directories(saveFolder());
        std::ofstream(saveFolder() / file, std::ios::binary) << bytes;
    }
    // Saved games named game01, game02, ... holding a one-ball board.
    void writeSaves(int count) {
        SavedGameState saved;
        saved.Board[4][4] = 1;
        saved.Next = {0, 1, 2, 3};
        for (int i = 1; i <= count; ++i)
            writeSave(QString::asprintf("game%02d", i).toStdString(), saved);
    }

    QLabel* row(int k) { return control<QLabel>(("OS" + std::to_string(k)).c_str()); }
    QLineEdit* saveName() { return control<QLineEdit>("SaveName"); }
    QStringList rowTexts(int count) {
        QStringList texts;
        for (int k = 1; k <= count; ++k) texts << row(k)->text();
        return texts;
    }
    // The row showing `name`, or null.
    QLabel* rowOf(const QString& name) {
        for (int k = 1; k <= 9; ++k) {
            if (!row(k)->isHidden() && row(k)->text() == name) return row(k);
        }
        return nullptr;
    }
    // A player's double click: press, release, the second press, then its release, which goes
    // to what lies under the pointer by then (the window, when the row has gone).
    void doubleClick(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        const QPoint at = widget->rect().center();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        if (widget->isVisible()) {
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
        } else {
            QTest::mouseRelease(&form(), Qt::LeftButton, Qt::NoModifier,
                                widget->mapTo(&form(), at));
        }
    }
    void key(QWidget* widget, Qt::Key k) { QTest::keyClick(widget, k); }
};

}  // namespace rondelo::testing
