// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelWidgets.h"

#include <QLabel>
#include <QLineEdit>

#include "controls/FocusFrame.h"
#include "controls/ImageButton.h"
#include "controls/LinkLabel.h"
#include "sprites/Assets.h"
#include "sprites/BandedPicture.h"

namespace rondelo {
namespace {

template <typename Control>
Control* Hidden(Control* control, const char* name, const QRect& geometry) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    control->setProperty(PanelControlProperty, true);
    control->hide();
    return control;
}

template <typename Label>
Label* Styled(Label* label, const QFont& font, Qt::Alignment alignment) {
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAutoFillBackground(false);
    return label;
}

ImageButton* MakeHiddenPicture(QWidget* window, const char* name, const QRect& geometry) {
    auto* picture = Hidden(new ImageButton(window), name, geometry);
    picture->setKind(ImageButton::Kind::Picture);
    return picture;
}

}  // namespace

QFont ArialPixels(int pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

ImageButton* MakeFrame(QWidget* window, const char* name, QStringView asset,
                       const QRect& geometry) {
    auto* frame = MakeHiddenPicture(window, name, geometry);
    frame->setPicture(BandedPicture(asset, frame->devicePixelRatioF()), true);
    return frame;
}

ImageButton* MakePicture(QWidget* window, const char* name, QStringView asset,
                         const QRect& geometry) {
    auto* picture = MakeHiddenPicture(window, name, geometry);
    picture->setPicture(LoadScreenPicture(asset, picture->devicePixelRatioF()), true);
    return picture;
}

// Buttons take the keyboard only from Tab, so a mouse click never moves it.
ImageButton* MakeButton(QWidget* window, const char* name, const QRect& geometry) {
    auto* button = Hidden(new ImageButton(window), name, geometry);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QLabel* MakeLabel(QWidget* window, const char* name, const QRect& geometry, const QFont& font,
                  Qt::Alignment alignment) {
    return SetUpLabel(new QLabel(window), name, geometry, font, alignment);
}

// Every panel label shows names and texts from files, never markup.
QLabel* SetUpLabel(QLabel* label, const char* name, const QRect& geometry, const QFont& font,
                   Qt::Alignment alignment) {
    Styled(Hidden(label, name, geometry), font, alignment);
    label->setTextFormat(Qt::PlainText);
    return label;
}

LinkLabel* MakeLink(QWidget* window, const char* name, const QRect& geometry, const QString& text) {
    QFont font = ArialPixels(13, false, false);
    font.setUnderline(true);
    // A margin as wide as the focus frame all round, so the frame never covers the text, which
    // stays where the geometry puts it.
    const int margin = FocusFrameWidth + 1;
    auto* link = Styled(Hidden(new LinkLabel(text, window), name,
                               geometry.adjusted(-margin, -margin, margin, margin)),
                        font, Qt::AlignLeft | Qt::AlignTop);
    link->setContentsMargins(margin, margin, margin, margin);
    link->resize(link->sizeHint().width(), geometry.height() + 2 * margin);
    return link;
}

QLabel* MakeCaption(QWidget* window, const char* name, const QRect& geometry) {
    auto* caption =
        MakeLabel(window, name, geometry, ArialPixels(21, false, true), Qt::AlignCenter);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(palette);
    return caption;
}

QLineEdit* MakeEdit(QWidget* window, const char* name, const QRect& geometry, int maxLength) {
    auto* edit = Hidden(new QLineEdit(window), name, geometry);
    edit->setMaxLength(maxLength);
    edit->setFont(ArialPixels(16, true, false));
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A flat box with a lowered inner bevel: dark above and left, light below and right.
    edit->setStyleSheet(QStringLiteral(
        "QLineEdit { background: rgb(234,234,255); border: 1px solid;"
        " border-color: rgb(128,128,128) rgb(255,255,255) rgb(255,255,255) rgb(128,128,128); }"));
    return edit;
}

}  // namespace rondelo
