// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score name entry keeps control characters out of the name, typed or pasted, so that
// a name can never break the score file's rows.
#include <QClipboard>
#include <QGuiApplication>

#include "HighScores.h"
#include "panel_fixture.h"

namespace rondelo::testing {
namespace {

class NameEntry : public PanelFixture {};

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
