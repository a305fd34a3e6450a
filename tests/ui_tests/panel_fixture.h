// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with helpers for its overlay panels: which panel controls show, their texts
// and pictures, opening a panel as the toolbar does, ending a game, and answering a file error.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <functional>
#include <set>
#include <string>

#include "MessageBoxAnswerer.h"
#include "WindowFixture.h"

namespace rondelo::testing {

class PanelFixture : public WindowFixture {
protected:
    using Names = std::set<std::string>;

    inline static const Names QuestionControls{"okno2", "okno2caption", "okno2tekst", "okno2ok",
                                               "okno2anuluj"};
    inline static const Names NoteControls{"okno2", "okno2caption", "okno2tekst", "NewScoreOK"};
    inline static const Names NameEntryControls{"okno2", "okno2caption", "NewScoreText",
                                                "NewScoreEdit", "NewScoreOK"};
    inline static const Names ListControls{"Okno1",       "oknocaption", "ScoreOK",
                                           "ScoreDelete", "ScoreList",   "ScorePoints"};

    static Names Joined(Names a, const Names& b) {
        a.insert(b.begin(), b.end());
        return a;
    }

    // The panel controls that are not hidden.
    Names shownPanelControls() {
        static const char* const all[] = {
            "Okno1",       "infook",      "ScoreDelete", "ScoreOK",      "ScoreList",
            "ScorePoints", "oknocaption", "okno2",       "okno2caption", "okno2tekst",
            "NewScoreOK",  "okno2ok",     "okno2anuluj", "NewScoreText", "NewScoreEdit",
            "OS1",         "OS2",         "OS3",         "OS4",          "OS5",
            "OS6",         "OS7",         "OS8",         "OS9",          "OSUp",
            "OSDown",      "SaveAs",      "SaveName",    "DeleteSave",   "ScoresNotKept"};
        Names shown;
        for (const char* name : all) addIfShown(shown, name);
        return shown;
    }

    void addIfShown(Names& shown, const std::string& name) {
        QWidget* widget = control(name.c_str());
        if (widget == nullptr) ADD_FAILURE() << "no control " << name;
        if (widget != nullptr && !widget->isHidden()) shown.insert(name);
    }

    QString labelText(const char* name) { return control<QLabel>(name)->text(); }
    QStringList labelLines(const char* name) {
        return labelText(name).split(QRegularExpression(QStringLiteral("\r?\n")));
    }
    ImageButton* button(const char* name) { return control<ImageButton>(name); }
    bool toolbarEnabled() { return toolbar(2)->isEnabled() && toolbar(12)->isEnabled(); }

    // Keys reach the active window only.
    void activate() {
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }
    // A key as the window system delivers it: to the focused control, shortcuts first.
    void windowKey(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form().windowHandle(), code, modifiers);
    }

    // What a toolbar button that opens a panel does: pause, then open.
    void open(PanelState state) {
        engine().Pauza(true);
        panels().SetState(state);
        panels().PokazOkno();
    }

    // Ends the game with the given final score the way play does: the last free cell fills.
    // The board is full but for (8, 8) and no two neighbours share a colour, so the ball rolled
    // from (7, 8) into it and the new ball in (7, 8) complete no line.
    void endGame(int32_t score) {
        loadPosition([score](SavedGameState& position) {
            for (int x = 0; x < BoardSize; ++x) {
                for (int y = 0; y < BoardSize; ++y) position.Board[x][y] = (x + 2 * y) % 5 + 1;
            }
            position.Board[8][8] = 0;
            position.Score = score;
        });
        pressCell(7, 8);
        pressCell(8, 8);
        settle();
    }

    // Runs `act`, closing the file error it shows; returns the error's text, empty when none.
    static QString fileErrorOf(const std::function<void()>& act) {
        QString text;
        const MessageBoxAnswerer answer([&](QMessageBox& box) { text = box.text(); });
        act();
        return text;
    }
};

}  // namespace rondelo::testing
