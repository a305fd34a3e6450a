#include "PanelControls.h"

#include <QLabel>
#include <QLineEdit>

#include "ScoreNames.h"
#include "controls/ImageButton.h"
#include "panels/NameCharacterFilter.h"
#include "sprites/Assets.h"

namespace rondelo {
namespace {

constexpr int ButtonSize = 48;

QFont ArialPixels(int pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

template <typename Control>
Control* Hidden(Control* control, const char* name, const QRect& geometry) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    control->hide();
    return control;
}

ImageButton* Frame(QWidget* window, const char* name, QStringView asset, const QRect& geometry) {
    auto* frame = Hidden(new ImageButton(window), name, geometry);
    frame->setPicture(LoadBitmapAsset(asset), true);
    return frame;
}

ImageButton* Button(QWidget* window, const char* name, int x, int y) {
    return Hidden(new ImageButton(window), name, QRect(x, y, ButtonSize, ButtonSize));
}

QLabel* Label(QWidget* window, const char* name, const QRect& geometry, const QFont& font,
              Qt::Alignment alignment) {
    auto* label = Hidden(new QLabel(window), name, geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAutoFillBackground(false);
    return label;
}

QLabel* Caption(QWidget* window, const char* name, const QRect& geometry) {
    auto* caption = Label(window, name, geometry, ArialPixels(21, false, true), Qt::AlignCenter);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(palette);
    return caption;
}

QLineEdit* NameEdit(QWidget* window) {
    auto* edit = Hidden(new QLineEdit(window), "NewScoreEdit", QRect(232, 288, 191, 26));
    edit->setMaxLength(static_cast<int>(MaxScoreNameLength));
    edit->setValidator(new NameCharacterFilter(edit));
    edit->setFont(ArialPixels(16, true, false));
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A flat box with a lowered inner bevel: dark above and left, light below and right.
    edit->setStyleSheet(QStringLiteral(
        "QLineEdit { background: rgb(234,234,255); border: 1px solid;"
        " border-color: rgb(128,128,128) rgb(255,255,255) rgb(255,255,255) rgb(128,128,128); }"));
    return edit;
}

}  // namespace

bool PanelControls::DrawnTransparent(const ImageButton* button) const {
    return button == ScoreOK || button == ScoreDelete || button == NewScoreOK;
}

PanelControls BuildPanelControls(QWidget* window) {
    const QFont listFont = ArialPixels(16, true, false);
    PanelControls c;
    c.Okno1 = Frame(window, "Okno1", u"okienko", QRect(177, 88, 300, 400));
    c.infook = Button(window, "infook", 303, 422);
    c.ScoreDelete = Button(window, "ScoreDelete", 351, 422);
    c.ScoreOK = Button(window, "ScoreOK", 254, 422);
    c.ScoreList =
        Label(window, "ScoreList", QRect(190, 180, 0, 0), listFont, Qt::AlignLeft | Qt::AlignTop);
    c.ScorePoints = Label(window, "ScorePoints", QRect(387, 180, 77, 230), listFont,
                          Qt::AlignRight | Qt::AlignTop);
    c.oknocaption = Caption(window, "oknocaption", QRect(200, 98, 255, 30));
    c.okno2 = Frame(window, "okno2", u"okienko2", QRect(177, 178, 300, 219));
    c.okno2caption = Caption(window, "okno2caption", QRect(200, 188, 255, 30));
    c.okno2tekst = Label(window, "okno2tekst", QRect(185, 225, 283, 110),
                         ArialPixels(21, false, false), Qt::AlignCenter);
    c.okno2tekst->setWordWrap(true);
    c.NewScoreOK = Button(window, "NewScoreOK", 303, 333);
    c.okno2ok = Button(window, "okno2ok", 254, 333);
    c.okno2anuluj = Button(window, "okno2anuluj", 351, 333);
    c.NewScoreText = Label(window, "NewScoreText", QRect(186, 243, 283, 43),
                           ArialPixels(21, true, false), Qt::AlignCenter);
    c.NewScoreEdit = NameEdit(window);
    return c;
}

}  // namespace rondelo
