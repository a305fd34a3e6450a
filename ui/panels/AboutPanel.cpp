// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutPanel.h"

#include <QDesktopServices>
#include <QUrl>

#include "PanelGeometry.h"
#include "PanelWidgets.h"
#include "app/ProgramName.h"
#include "controls/ImageButton.h"
#include "controls/LinkLabel.h"
#include "panels/AboutFacts.h"

namespace rondelo {

namespace geo = panel_geometry;

namespace {

constexpr QColor LinkBlue(0, 0, 255);
constexpr QColor LinkGreen(0, 128, 0);

}  // namespace

void AboutPanel::Build() {
    QWidget* w = frames_.Window();
    InfoKulka = MakePicture(w, "InfoKulka", u"MAINICON", geo::InfoKulka);
    InfoAppName = MakeLabel(w, "InfoAppName", geo::InfoAppName, ArialPixels(33, false, true),
                            Qt::AlignHCenter | Qt::AlignTop);
    InfoAppName->setWordWrap(true);
    InfoAppName->setText(QString::fromLatin1(ProgramName));
    InfoCopy = MakeLabel(w, "InfoCopy", geo::InfoCopy, ArialPixels(11, false, false),
                         Qt::AlignHCenter | Qt::AlignTop);
    InfoCopy->setText(QString::fromLatin1(about_facts::Copyright));
    infotext =
        MakeLabel(w, "infotext", geo::infotext, ArialPixels(13, false, false), Qt::AlignCenter);
    infotext->setWordWrap(true);
    InfoMail = MakeLink(w, "InfoMail", geo::InfoMail, QString::fromLatin1(about_facts::Mail));
    Infowww = MakeLink(w, "Infowww", geo::Infowww, QString::fromLatin1(about_facts::Website));
    for (LinkLabel* link : {InfoMail, Infowww}) {
        // Each link is as wide as its address and stands in the middle of the panel.
        link->move(geo::Okno1.center().x() + 1 - link->width() / 2, link->y());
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
    for (QWidget* control : OwnControls()) control->show();
}

void AboutPanel::OkClicked() {
    InfoClose();
    frames_.Resume();
}

void AboutPanel::InfoClose() {
    frames_.HideLargeWithInfook();
    for (QWidget* control : OwnControls()) control->hide();
}

std::array<QWidget*, 6> AboutPanel::OwnControls() const {
    return {InfoKulka, InfoAppName, InfoCopy, infotext, InfoMail, Infowww};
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
