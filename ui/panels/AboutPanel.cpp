// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutPanel.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

#include "PanelControls.h"
#include "PanelFrames.h"
#include "controls/ImageButton.h"
#include "controls/LinkLabel.h"
#include "panels/AboutFacts.h"

namespace rondelo {

namespace {

constexpr int AboutTextSmallestPixels = 10;
constexpr int AboutTextMargin = 3;  // keeps the words off the frame's edges
constexpr QColor LinkBlue(0, 0, 255);
constexpr QColor LinkGreen(0, 128, 0);

// Steps the label's font down from `largest` pixels until its wrapped text fits its place, but
// never below `smallest`.
void FitTextToLabel(QLabel& label, int largest, int smallest) {
    QFont font = label.font();
    for (int size = largest; size >= smallest; --size) {
        font.setPixelSize(size);
        label.setFont(font);
        if (label.heightForWidth(label.width()) <= label.height()) return;
    }
}

}  // namespace

AboutPanel::AboutPanel(PanelFrames& frames)
    : frames_(frames),
      infotext(frames.All().Get<QLabel>(PanelControl::infotext)),
      InfoMail(frames.All().Get<LinkLabel>(PanelControl::InfoMail)),
      Infowww(frames.All().Get<LinkLabel>(PanelControl::Infowww)),
      textPixels_(infotext->font().pixelSize()) {
    infotext->setContentsMargins(AboutTextMargin, 0, AboutTextMargin, 0);
    const QRect panel = frames.Controls().Okno1->geometry();
    for (LinkLabel* link : {InfoMail, Infowww}) {
        // Each link is as wide as its address and stands in the middle of the panel.
        link->move(panel.center().x() + 1 - link->width() / 2, link->y());
        LabelColor(link, false);
        connect(link, &LinkLabel::entered, this, [link] { LabelColor(link, true); });
        connect(link, &LinkLabel::left, this, [link] { LabelColor(link, false); });
    }
    connect(InfoMail, &LinkLabel::clicked, this, &AboutPanel::InfoMailClick);
    connect(Infowww, &LinkLabel::clicked, this, &AboutPanel::InfowwwClick);
}

// The three lines come from the text table at every opening, so they follow the language.
void AboutPanel::Open() {
    frames_.OpenLarge(TextId::AboutCaption);
    frames_.Buttons().Show(frames_.Controls().infook);
    infotext->setText(frames_.Text(TextId::AboutMadeWith) + QStringLiteral("\n\n") +
                      frames_.Text(TextId::AboutTerms) + QStringLiteral("\n") +
                      frames_.Text(TextId::AboutDisclaimer));
    // A language whose three lines need more room than the panel has gets smaller letters.
    FitTextToLabel(*infotext, textPixels_, AboutTextSmallestPixels);
    frames_.All().Show(ControlGroup::About);
}

void AboutPanel::OkClicked() {
    InfoClose();
    frames_.Resume();
}

void AboutPanel::InfoClose() {
    frames_.HideLargeWithInfook();
    frames_.All().Hide(ControlGroup::About);
}

// The desktop's answer is not ours to report: a link that cannot be opened does nothing.
void AboutPanel::InfoMailClick() {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QLatin1String(about_facts::Mail)));
}

void AboutPanel::InfowwwClick() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(about_facts::Website)));
}

void AboutPanel::LabelColor(QLabel* link, bool entered) {
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, entered ? LinkGreen : LinkBlue);
    link->setPalette(palette);
}

}  // namespace rondelo
