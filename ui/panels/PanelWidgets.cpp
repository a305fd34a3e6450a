// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelWidgets.h"

#include <QLabel>
#include <QLineEdit>

#include "HighScores.h"
#include "PanelControls.h"
#include "SaveRowLabel.h"
#include "controls/FocusFrame.h"
#include "controls/ImageButton.h"
#include "controls/LinkLabel.h"
#include "controls/RowLabel.h"
#include "sprites/Assets.h"
#include "sprites/BandedPicture.h"

namespace rondelo {

namespace {

constexpr int ItalicOverhang = 2;

QFont Arial(const TextLook& look) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(look.pixels);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString Fixed(const ControlDeclaration& declaration) {
    return declaration.fixedText ? QString::fromUtf8(declaration.fixedText) : QString();
}

// Both leave out the colour of their bottom-left pixel. A frame is a large picture, drawn from
// its packed bands.
ImageButton* MakePicture(QWidget& window, const ControlDeclaration& declaration) {
    auto* picture = new ImageButton(&window);
    picture->setKind(ImageButton::Kind::Picture);
    const QString asset = Fixed(declaration);
    const qreal ratio = picture->devicePixelRatioF();
    if (declaration.kind == ControlKind::Frame) {
        picture->setPicture(BandedPicture(asset, ratio), true);
    } else {
        picture->setPicture(LoadScreenPicture(asset, ratio), true);
    }
    return picture;
}

// Buttons take the keyboard only from Tab, so a mouse click never moves it. Boxes, choices and
// arrows leave Enter to the panel (its OK).
ImageButton* MakeButton(QWidget& window, ControlKind kind) {
    auto* button = new ImageButton(&window);
    button->setFocusPolicy(Qt::TabFocus);
    if (kind == ControlKind::Button) return button;
    button->setEnterClicks(false);
    if (kind == ControlKind::Box) button->setKind(ImageButton::Kind::Box);
    if (kind == ControlKind::Choice) button->setKind(ImageButton::Kind::Choice);
    return button;
}

// Every panel label shows names and texts from files, never markup.
template <typename Label>
Label* Styled(Label* label, const TextLook& look) {
    label->setTextFormat(Qt::PlainText);
    label->setFont(Arial(look));
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wraps);
    label->setAutoFillBackground(false);
    return label;
}

QLabel* MakeCaption(QWidget& window, const ControlDeclaration& declaration) {
    auto* caption = Styled(new QLabel(&window), declaration.look);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(palette);
    return caption;
}

// A row of saved games paints its own background, and Tab reaches it.
QLabel* MakeRow(QWidget& window, const ControlDeclaration& declaration) {
    auto* row = Styled(new SaveRowLabel(&window), declaration.look);
    row->setAutoFillBackground(true);
    row->setFocusPolicy(Qt::TabFocus);
    return row;
}

// Underlined; a margin as wide as the focus frame all round, so the frame never covers the text,
// which stays where its place puts it.
LinkLabel* MakeLink(QWidget& window, const ControlDeclaration& declaration) {
    TextLook look = declaration.look;
    auto* link = Styled(new LinkLabel(Fixed(declaration), &window), look);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    return link;
}

// The high-score list: its rows a frame's margin apart from its edges, so the frame never covers
// the text, which stays where its place puts it.
RowLabel* MakeRows(QWidget& window, const ControlDeclaration& declaration) {
    return Styled(new RowLabel(std::tuple_size_v<decltype(HighScoreTable::Rows)>, &window),
                  declaration.look);
}

// A flat box with a lowered inner bevel: dark above and left, light below and right. It lies in
// its frame, so assistive tools find it in the panel's dialog, and above the window's controls.
QLineEdit* MakeEdit(QWidget& frame, const ControlDeclaration& declaration) {
    auto* edit = new QLineEdit(&frame);
    edit->setFont(Arial(declaration.look));
    edit->setAlignment(declaration.look.alignment);
    edit->setStyleSheet(QStringLiteral(
        "QLineEdit { background: rgb(234,234,255); border: 1px solid;"
        " border-color: rgb(128,128,128) rgb(255,255,255) rgb(255,255,255) rgb(128,128,128); }"));
    return edit;
}

QWidget* MakeWidget(QWidget& window, const ControlDeclaration& declaration, QWidget* frame) {
    switch (declaration.kind) {
        case ControlKind::Frame:
        case ControlKind::Picture:
            return MakePicture(window, declaration);
        case ControlKind::Button:
        case ControlKind::Box:
        case ControlKind::Choice:
        case ControlKind::Arrow:
            return MakeButton(window, declaration.kind);
        case ControlKind::Label: {
            QLabel* label = Styled(new QLabel(&window), declaration.look);
            label->setText(Fixed(declaration));
            return label;
        }
        case ControlKind::Caption:
            return MakeCaption(window, declaration);
        case ControlKind::Link:
            return MakeLink(window, declaration);
        case ControlKind::Row:
            return MakeRow(window, declaration);
        case ControlKind::Rows:
            return MakeRows(window, declaration);
        case ControlKind::Edit:
            return MakeEdit(frame ? *frame : window, declaration);
    }
    return nullptr;
}

}  // namespace

QWidget* MakeControl(QWidget& window, const ControlDeclaration& declaration, QWidget* frame) {
    QWidget* control = MakeWidget(window, declaration, frame);
    SetLinks(*control, {.part = declaration.part, .frame = frame});
    control->setObjectName(QLatin1String(declaration.name));
    control->setGeometry(
        declaration.place.translated(-control->parentWidget()->mapTo(&window, QPoint())));
    if (declaration.kind == ControlKind::Rows) {
        const int margin = RowLabel::FrameMargin();
        control->setGeometry(declaration.place.adjusted(-margin, -margin, margin, margin));
    }
    if (declaration.kind == ControlKind::Link) {
        const int margin = FocusFrameWidth + 1;
        control->setGeometry(declaration.place.adjusted(-margin, -margin, margin, margin));
        static_cast<QLabel*>(control)->setContentsMargins(margin, margin, margin, margin);
        control->resize(control->sizeHint().width(), declaration.place.height() + 2 * margin);
    } else if (auto* label = qobject_cast<QLabel*>(control); label && declaration.look.italic) {
        // Italic glyphs lean past the ends of the line ("Z" at its foot): a margin each side
        // keeps them whole, while the text stays where its place puts it.
        label->setGeometry(declaration.place.adjusted(-ItalicOverhang, 0, ItalicOverhang, 0));
        label->setContentsMargins(ItalicOverhang, 0, ItalicOverhang, 0);
    }
    control->hide();
    return control;
}

}  // namespace rondelo
