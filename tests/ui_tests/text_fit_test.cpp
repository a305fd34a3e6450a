// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every shipped language file fits the control that shows it, in the fonts the
// package brings. Built into ui_tests and into ui_hidpi_tests, so it runs at scales 1 and 2: the
// glyphs are hinted differently at each.
#include <QFontInfo>
#include <QPainter>
#include <QRawFont>

#include "ShippedLanguages.h"
#include "board/BoardInvitation.h"
#include "options_fixture.h"
#include "panels/PanelControls.h"
#include "window/TrayMenu.h"

namespace rondelo::testing {
namespace {

// fontconfig maps "Arial" to it; the package depends on fonts-liberation.
const QString PackageFont = QStringLiteral("Liberation Sans");

// Characters that are never drawn, such as the zero-width space that lets a path wrap.
bool Drawn(char32_t c) {
    return QChar::category(c) != QChar::Other_Format && c != U'\n' && c != U'\r';
}

// Where a control sets its text: laid out in `layout`, cut off at the edges of `clip` (both in
// the control's pixels), drawn at the screen's density.
struct Place {
    QRect layout;
    QRect clip;
    int flags;
    qreal ratio;
};

// The text drawn as its control draws it, on a larger transparent picture: a pixel inked past the
// clip is a pixel the control cuts off. Faint antialiasing at a glyph's edge is not counted.
QString InkOutside(const QString& text, const QFont& font, const Place& place) {
    const QSize laidOut = QFontMetrics(font).boundingRect(place.layout, place.flags, text).size();
    const int pad = std::max(laidOut.width(), laidOut.height()) + 8;
    const QRect canvas = place.clip.adjusted(-pad, -pad, pad, pad);
    QImage picture(canvas.size() * place.ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(place.ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.translate(-canvas.topLeft());
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(place.layout, place.flags | Qt::TextDontClip, text);
    }
    const QRect inside(QPoint(pad, pad) * place.ratio, place.clip.size() * place.ratio);
    constexpr int Faint = 64;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(line[x]) > Faint && !inside.contains(x, y)) {
                return QStringLiteral("needs %1 x %2, has %3 x %4")
                    .arg(laidOut.width())
                    .arg(laidOut.height())
                    .arg(place.layout.width())
                    .arg(place.layout.height());
            }
        }
    }
    return {};
}

// The first character of `text` that `font` has no glyph for, or "".
QString MissingGlyph(const QString& text, const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t c : text.toUcs4()) {
        if (Drawn(c) && !raw.supportsCharacter(c))
            return QStringLiteral("no glyph for U+%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
    return {};
}

// What is wrong with `text` in its place, in `font`, or "" when nothing is.
QString Misfit(const QString& text, const QFont& font, const Place& place) {
    const QFontInfo resolved(font);
    if (resolved.family() != PackageFont) return QStringLiteral("drawn in ") + resolved.family();
    const QString missing = MissingGlyph(text, font);
    return missing.isEmpty() ? InkOutside(text, font, place) : missing;
}

// One of the controls the panels show, rather than the window's own.
bool IsPanelControl(const QWidget& widget) {
    const std::span<const ControlDeclaration> declared = PanelControlDeclarations();
    return std::ranges::any_of(declared, [&](const ControlDeclaration& declaration) {
        return widget.objectName() == QLatin1String(declaration.name);
    });
}

// A label lays out its text in its contents, by its alignment and wrapping, and cuts it off at
// its edges. The invitation sets its text on a plaque it sizes to the text; it must stay on the
// board the invitation covers.
QString Misfit(const QLabel& label) {
    if (const auto* invitation = qobject_cast<const BoardInvitation*>(&label)) {
        return Misfit(label.text(), label.font(),
                      {invitation->Plaque(), label.rect(), Qt::AlignCenter | Qt::TextWordWrap,
                       label.devicePixelRatioF()});
    }
    const int margin = label.margin();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const Place place{label.contentsRect().adjusted(margin, margin, -margin, -margin), label.rect(),
                      flags, label.devicePixelRatioF()};
    return Misfit(label.text(), label.font(), place);
}

class TextFit : public PreparedFolderFixture {
protected:
    std::string language_;

    std::vector<std::pair<std::string, std::string>> Files() const override {
        return {
            {"lang/" + language_ + ".txt", FileBytes(ShippedLanguageFolder / (language_ + ".txt"))},
            {"settings.ini", "[SETTINGS]\r\nlanguage=" + language_ + "\r\n"}};
    }

    void SetUp() override {}  // one window per language, started by Start()

    void Start(const std::string& language) {
        form_.reset();
        language_ = language;
        PreparedFolderFixture::SetUp();
    }

    void ExpectFits(const QLabel* label, const QString& where) {
        const QString misfit = Misfit(*label);
        EXPECT_TRUE(misfit.isEmpty())
            << language_ << ", " << where.toStdString() << ", " << label->objectName().toStdString()
            << " \"" << label->text().toStdString() << "\": " << misfit.toStdString();
    }

    // Every label in view with a text, of the panels or of the window itself.
    void ExpectShownLabelsFit(const QString& where, bool panelControls) {
        for (const QLabel* label : form().findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty() &&
                IsPanelControl(*label) == panelControls)
                ExpectFits(label, where);
        }
    }

    // A tooltip wraps its long lines; its tip is never wider than the game.
    void ExpectTooltipFits(const QString& text, const QString& owner) {
        TGraphicHintWindow& hint = HintWindowOf(form());
        hint.ActivateHint(hint.ProposedBounds(QPoint(), text), text);
        const QRect room = hint.TextRect();
        const QRect clip = room & QRect(0, 0, form().width(), room.height());
        const QString misfit =
            Misfit(text, hint.font(),
                   {room, clip, TGraphicHintWindow::TextFlags, hint.devicePixelRatioF()});
        EXPECT_TRUE(misfit.isEmpty())
            << language_ << ", tooltip of " << owner.toStdString() << " \"" << text.toStdString()
            << "\": " << misfit.toStdString();
        hint.hide();
    }

    // The tooltips of the toolbar, or of the panel controls in view.
    void ExpectTooltipsFit(bool panelControls) {
        for (const QWidget* widget : form().findChildren<QWidget*>()) {
            if (!widget->toolTip().isEmpty() && widget->isVisible() &&
                IsPanelControl(*widget) == panelControls)
                ExpectTooltipFits(widget->toolTip(), widget->objectName());
        }
    }

    // The tray's menu sizes itself to its texts, in the desktop's font: every letter must be in it.
    void ExpectTrayMenuTextsDrawn() {
        const TrayMenu menu(form());
        for (const QAction* action : menu.actions()) {
            const QString missing = MissingGlyph(action->text(), menu.font());
            EXPECT_TRUE(missing.isEmpty())
                << language_ << ", tray menu \"" << action->text().toStdString()
                << "\": " << missing.toStdString();
        }
    }

    // Each panel opened as its button or the game opens it, checked, and closed again.
    void ExpectPanelTextsFit() {
        const struct {
            PanelState state;
            const char* name;
        } shown[] = {
            {psConfirmNewGame, "new-game question"},
            {psHighscores, "high scores"},
            {psNewHighscore, "name entry"},
            {psOptions, "options"},
            {psAbout, "About"},
            {psHelpMissing, "missing help note"},
            {psConfirmClose, "close question"},
            {psGameOver, "game-over question"},
            {psConfirmDeleteScores, "delete question"},
            {psNotASaveFile, "foreign file note"},
            {psLoadGame, "load panel"},
            {psSaveGame, "save panel"},
            {psConfirmOverwrite, "overwrite question"},
            {psConfirmColourChange, "colour question"},
            {psConfirmDeleteSave, "saved-game delete question"},
            {psBadSaveName, "refused name note"},
        };
        // A saved game in the lists, with its tooltip; its long name of wide letters is elided in
        // the rows and the questions that name it.
        startNewGame();
        ASSERT_TRUE(form().Files().SaveGame(std::string(120, 'W'), engine().Snapshot()));
        for (const auto& panel : shown) {
            open(panel.state);
            ExpectShownLabelsFit(QString::fromLatin1(panel.name), true);
            ExpectTooltipsFit(true);
            if (panel.state == psOptions) ExpectLanguageNamesFit();
            if (panel.state == psHighscores) ExpectUnreadScoresLineFits();
            HidePanels();
        }
        panels().ShowHelpCannotOpen(
            QString::fromStdString("/usr/share/rondelo/help/" + language_ + ".htm"));
        ExpectShownLabelsFit(QStringLiteral("help page that cannot be opened"), true);
        HidePanels();
    }

    // The language label shows every language's own name in turn.
    void ExpectLanguageNamesFit() {
        QLabel* optlang = control<QLabel>("optlang");
        for (const std::string& name : ShippedLanguages()) {
            optlang->setText(QString::fromStdString(name));
            ExpectFits(optlang, QStringLiteral("language list"));
        }
    }

    // The line under the list while a table that could not be read is kept as it is.
    void ExpectUnreadScoresLineFits() {
        QLabel* line = control<QLabel>("ScoresNotKept");
        line->setText(TextAt(form().Texts(), TextId::ScoresNotKeptLine));
        line->show();
        ExpectFits(line, QStringLiteral("high scores not kept"));
    }

    void HidePanels() {
        for (QWidget* widget : form().findChildren<QWidget*>()) {
            if (IsPanelControl(*widget)) widget->hide();
        }
    }
};

TEST_F(TextFit, EveryShippedTextFitsItsPlace) {
    const std::vector<std::string> languages = ShippedLanguages();
    ASSERT_GE(languages.size(), 12u);
    for (const std::string& language : languages) {
        Start(language);
        ASSERT_EQ(game().Language, language);
        ExpectShownLabelsFit(QStringLiteral("window"), false);  // the invitation among them
        ExpectTooltipsFit(false);
        ExpectTrayMenuTextsDrawn();
        ExpectPanelTextsFit();
    }
}

}  // namespace
}  // namespace rondelo::testing
