// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score name entry: it offers the name typed last time, gives an empty name a sensible
// one, marks the new row in the list that follows, and keeps control characters out of the name,
// typed or pasted, so that a name can never break the score file's rows.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>

#include "HighScores.h"
#include "Remembered.h"
#include "ScoreNames.h"
#include "app/UserAccount.h"
#include "controls/RowLabel.h"
#include "panel_fixture.h"

namespace rondelo::testing {
namespace {

class NameEntry : public PanelFixture {
protected:
    // The list's row that assistive tools hear as selected, -1 for none.
    int selectedRow() {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(control("ScoreList"));
        const QList<int> rows = list->tableInterface()->selectedRows();
        const bool cellSelected =
            !rows.isEmpty() && list->tableInterface()->cellAt(rows[0], 1)->state().selected;
        return cellSelected ? rows[0] : -1;
    }
    // The row drawn on the mark's band, -1 for none: its fill shows in the margin before the
    // rank, where the list itself paints nothing.
    int markedRow() {
        auto* list = control<RowLabel>("ScoreList");
        const QImage drawn = list->grab().toImage();
        int marked = -1;
        for (int row = 0; row < list->RowCount(); ++row) {
            const QRect band = list->RowRect(row);
            const QPointF inMargin(band.left() + 2, band.center().y());
            const QColor margin = drawn.pixelColor((inMargin * drawn.devicePixelRatio()).toPoint());
            if (margin != QColor(234, 234, 255)) continue;
            EXPECT_EQ(marked, -1) << "one marked row at most";
            marked = row;
        }
        return marked;
    }
};

// The first time an empty name becomes the login name; afterwards the name typed last time is
// offered, chosen whole, so typing replaces it. Each new row is marked until the list closes.
TEST_F(NameEntry, TheLastNameIsOfferedAndTheNewRowMarked) {
    const QString login = QString::fromStdString(NameFromFile(LoginName()));
    ASSERT_FALSE(login.isEmpty());
    startNewGame();
    endGame(95);
    ASSERT_EQ(panels().State(), psNewHighscore);
    auto* edit = control<QLineEdit>("NewScoreEdit");
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(edit->placeholderText(), login);  // what an empty name becomes
    click(button("NewScoreOK"));
    ASSERT_EQ(panels().State(), psHighscores);
    EXPECT_EQ(form().Files().Scores().Rows[1].Name, login.toStdString());
    EXPECT_EQ(markedRow(), 1);
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(control<RowLabel>("ScoreList")->CurrentRow(), 1) << "the keyboard starts on it";
    click(button("ScoreOK"));  // on to the game-over question
    click(button("okno2anuluj"));
    click(toolbar(5));
    EXPECT_EQ(markedRow(), -1);
    EXPECT_EQ(selectedRow(), -1);
    EXPECT_EQ(control<RowLabel>("ScoreList")->CurrentRow(), 0);
    click(button("ScoreOK"));

    startNewGame();
    endGame(300);
    ASSERT_EQ(panels().State(), psNewHighscore);
    EXPECT_EQ(edit->text(), login);
    EXPECT_EQ(edit->selectedText(), login);
    QTest::keyClicks(edit, "Ann");
    click(button("NewScoreOK"));
    EXPECT_EQ(form().Files().Scores().Rows[0].Name, "Ann");
    EXPECT_EQ(markedRow(), 0);
    EXPECT_EQ(selectedRow(), 0);
    // The next start offers it too.
    EXPECT_EQ(LoadScoreName(form().Files().Folders().config), "Ann");

    // A reset leaves no row to mark.
    click(button("ScoreDelete"));
    click(button("okno2ok"));
    EXPECT_EQ(markedRow(), -1);
    EXPECT_EQ(selectedRow(), -1);
}

TEST_F(NameEntry, PastedControlCharactersAreDropped) {
    startNewGame();
    endGame(95);
    ASSERT_EQ(panels().State(), psNewHighscore);
    auto* edit = control<QLineEdit>("NewScoreEdit");
    const struct {
        QString pasted;
        QString kept;
    } cases[] = {
        {QStringLiteral("Ann\r\nBob"), QStringLiteral("AnnBob")},
        {QStringLiteral("Ann\nBob;10"), QStringLiteral("AnnBob;10")},
        {QString::fromUtf16(u"Ann\0Bob", 7), QStringLiteral("AnnBob")},
        {QStringLiteral("\tAnn\x1b\x7f"), QStringLiteral("Ann")},
        {QString::fromUtf16(u"Ann\u0085\u2028\u2029Bob"), QStringLiteral("AnnBob")},
        {QString::fromUtf16(u"Żółć ąę"), QString::fromUtf16(u"Żółć ąę")},
    };
    for (const auto& c : cases) {
        edit->clear();
        QGuiApplication::clipboard()->setText(c.pasted);
        edit->paste();
        EXPECT_EQ(edit->text(), c.kept) << c.pasted.toStdString();
        edit->clear();
        edit->insert(c.pasted);
        EXPECT_EQ(edit->text(), c.kept) << c.pasted.toStdString();
    }

    // A pasted line break stays out of the table and out of the file read at the next start.
    edit->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Eve\r\nMal;999"));
    edit->paste();
    click(button("NewScoreOK"));
    const HighScoreTable reread = WczytajWyniki(playerDir());
    EXPECT_EQ(reread.Rows[1].Name, "EveMal;999");
    EXPECT_EQ(reread.Rows[1].Points, "95");
    EXPECT_EQ(reread.Rows[9].Points, "20");
}

}  // namespace
}  // namespace rondelo::testing
