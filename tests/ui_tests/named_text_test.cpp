// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game's name in a question: whole when the question then fits its label, else cut in
// the middle to one line; a translation without a place for it still names it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

#include "panels/NamedText.h"
#include "panels/PanelControls.h"
#include "panels/PanelWidgets.h"

namespace rondelo::testing {
namespace {

// The question's label as the small frame has it.
class NamedTextTest : public ::testing::Test {
protected:
    static const ControlDeclaration& Question() {
        return PanelControlDeclarations()[static_cast<size_t>(PanelControl::okno2tekst)];
    }

    // Whether the word that holds the cut name (with its quotes) fits a line of the label.
    bool cutNameFits(const QString& text) const {
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("[ \n]")))) {
            if (word.contains(QChar(0x2026)))
                return QFontMetrics(label_.font()).horizontalAdvance(word) <= label_.width();
        }
        return false;
    }

    QWidget window_;
    QLabel& label_ = *static_cast<QLabel*>(MakeControl(window_, Question(), nullptr));
};

TEST_F(NamedTextTest, ShortNamesStayWholeAndLongOnesAreCutInTheMiddleToFit) {
    const QString question = QStringLiteral("Delete the saved game \"%s\"?");
    for (const QString& name : {QStringLiteral("alpha"), QStringLiteral("my saved game 2"),
                                QStringLiteral("<b>bold</b>")}) {
        EXPECT_EQ(FillInName(question, name, label_), "Delete the saved game \"" + name + "\"?");
    }
    const QString longName = QStringLiteral("Start") + QString(200, u'W') + QStringLiteral("End");
    const QString cut = FillInName(question, longName, label_);
    EXPECT_TRUE(cut.startsWith("Delete the saved game \"Start")) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith("End\"?")) << cut.toStdString();
    EXPECT_TRUE(cutNameFits(cut));

    // The name on a line of its own below a question of two lines, quoted.
    const QString below = QStringLiteral("File already exist. Do you want to replace it?\n\"%s\"");
    const QString cutBelow = FillInName(below, longName, label_);
    EXPECT_TRUE(cutBelow.startsWith("File already exist. Do you want to replace it?\n\"Start"));
    EXPECT_TRUE(cutNameFits(cutBelow)) << cutBelow.toStdString();
}

TEST_F(NamedTextTest, APatternWithoutAPlaceNamesTheGameOnALineOfItsOwn) {
    EXPECT_EQ(FillInName(QStringLiteral("Delete it?"), QStringLiteral("alpha"), label_),
              "Delete it?\nalpha");
}

}  // namespace
}  // namespace rondelo::testing
