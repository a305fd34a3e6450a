// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibilityFactory.h"

#include <QAccessible>
#include <QLabel>

#include "AccessibleBoard.h"
#include "AccessibleButton.h"
#include "AccessibleLabel.h"
#include "AccessiblePanel.h"
#include "AccessiblePreview.h"
#include "AccessibleScoreTable.h"
#include "AccessibleWindow.h"
#include "GameView.h"
#include "PanelTree.h"
#include "board/BoardView.h"
#include "controls/ControlLinks.h"
#include "controls/ImageButton.h"
#include "controls/LinkLabel.h"
#include "controls/RowLabel.h"

namespace rondelo {

namespace {

// A link is asked for as it is made, when it takes its text: before it is named or marked as a
// panel's control, so its class alone says what it is.
QAccessibleInterface* ForLabel(QLabel* label) {
    if (auto* rows = qobject_cast<RowLabel*>(label)) return new AccessibleScoreTable(rows);
    if (qobject_cast<LinkLabel*>(label) || LinksOf(*label).frame ||
        LinksOf(*label).part == ControlPart::Score)
        return new AccessibleLabel(label);
    return nullptr;  // the window's headings are Qt's own labels
}

// Qt asks once for each class of an object, from the most derived one up, until one answers.
QAccessibleInterface* GameInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->isWindow() && dynamic_cast<GameView*>(widget)) return new AccessibleWindow(widget);
    if (className == QLatin1String("rondelo::ImageButton")) {
        if (IsPanelFrame(widget)) return new AccessiblePanel(widget);
        return new AccessibleButton(static_cast<ImageButton*>(widget));
    }
    if (className == QLatin1String("rondelo::BoardView"))
        return new AccessibleBoard(static_cast<BoardView*>(widget));
    if (className == QLatin1String("rondelo::PictureView") &&
        LinksOf(*widget).part == ControlPart::NextColours)
        return new AccessiblePreview(widget);
    if (className == QLatin1String("rondelo::LinkLabel") ||
        className == QLatin1String("rondelo::RowLabel") || className == QLatin1String("QLabel"))
        return ForLabel(static_cast<QLabel*>(widget));
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(&GameInterface);
}

}  // namespace rondelo
