// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessiblePreview.h"

#include "GameView.h"
#include "SpokenTexts.h"
#include "text/TextLookup.h"

namespace rondelo {

namespace {

// One colour of the preview, read from the game each time.
class PreviewItem : public QAccessibleInterface {
public:
    // Keeps only the list and its slot number; text and position are asked of the list on every
    // call.
    PreviewItem(AccessiblePreview& list, int index) : list_(list), index_(index) {}

    // An item is valid exactly as long as its list is.
    bool isValid() const override { return list_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_.window(); }
    QAccessibleInterface* parent() const override { return &list_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? list_.ItemText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The list's rect is cut into Slots equal columns. With a width of 90, each slot is 30 wide
    // and slot 2 starts 60 from the left edge; what integer division leaves over falls in no slot.
    QRect rect() const override {
        const QRect area = list_.rect();
        const int width = area.width() / AccessiblePreview::Slots;
        return {area.left() + index_ * width, area.top(), width, area.height()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override { return {}; }

private:
    AccessiblePreview& list_;
    int index_;
};

}  // namespace

AccessiblePreview::AccessiblePreview(QWidget* preview)
    : QAccessibleWidget(preview, QAccessible::List) {}

// Only slots that were asked for were registered, so only non-zero ids are deleted.
AccessiblePreview::~AccessiblePreview() {
    for (QAccessible::Id id : items_) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
}

// The preview counts as shown only when a game view is found and the game has ShowNext set.
bool AccessiblePreview::Shown() const {
    const GameView* view = ViewOf(widget());
    return view && view->Game().ShowNext;
}

QString AccessiblePreview::text(QAccessible::Text t) const {
    const GameView* view = ViewOf(widget());
    if (t == QAccessible::Name && view) return TextAt(view->Texts(), TextId::NextLabel);
    return QAccessibleWidget::text(t);
}

int AccessiblePreview::childCount() const {
    // While the preview is off there is a single item, which reads "hidden".
    return Shown() ? Slots : 1;
}

QAccessibleInterface* AccessiblePreview::child(int index) const {
    // Out-of-range indices get null. While the preview is off, only index 0 can be reached.
    if (index < 0 || index >= childCount()) return nullptr;
    QAccessible::Id& id = const_cast<AccessiblePreview*>(this)->items_[static_cast<size_t>(index)];
    // Each item is made and registered the first time it is asked for, and its id is kept, so the
    // same interface comes back afterwards.
    if (id == 0) {
        auto* self = const_cast<AccessiblePreview*>(this);
        id = QAccessible::registerAccessibleInterface(new PreviewItem(*self, index));
    }
    return QAccessible::accessibleInterface(id);
}

int AccessiblePreview::indexOfChild(const QAccessibleInterface* child) const {
    // Only slots already registered are compared, so a slot never asked for can never match.
    for (int i = 0; i < childCount(); ++i) {
        if (items_[static_cast<size_t>(i)] != 0 &&
            QAccessible::accessibleInterface(items_[static_cast<size_t>(i)]) == child)
            return i;
    }
    return -1;
}

// Left to right, as drawn: Next[3] leftmost, the first to be placed. A slot without a colour
// (no game yet) is empty.
QString AccessiblePreview::ItemText(int index) const {
    // Without a game view there is nothing to read.
    const GameView* view = ViewOf(widget());
    if (!view) return {};
    if (!Shown()) return TextAt(view->Texts(), TextId::Hidden);
    // The slot index counts down into Next: slot 0 reads Next[3] and slot 2 reads Next[1]. A
    // colour of 0 is read as an empty cell.
    const int colour = view->Game().Next[static_cast<size_t>(Slots - index)];
    return colour == 0 ? TextAt(view->Texts(), TextId::EmptyCell)
                       : ColourName(view->Texts(), colour);
}

}  // namespace rondelo
