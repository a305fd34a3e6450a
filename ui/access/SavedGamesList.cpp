// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGamesList.h"

#include <QLabel>
#include <QWidget>

#include "ChildlessInterface.h"
#include "GameView.h"
#include "PanelTree.h"
#include "SpokenTexts.h"
#include "controls/ControlLinks.h"

namespace rondelo {

namespace {

// A saved game scrolled out of sight: named, but not shown.
class HiddenSavedGame : public ChildlessInterface {
public:
    // The list is held by reference and the index is fixed when the item is made.
    HiddenSavedGame(const SavedGamesList& list, int index) : list_(list), index_(index) {}

    int Index() const { return index_; }
    const SavedGamesList* List() const { return &list_; }

    bool isValid() const override { return list_.isValid(); }
    QWindow* window() const override { return list_.window(); }
    // parent() has to return a non-const interface, so the const reference is cast.
    QAccessibleInterface* parent() const override { return const_cast<SavedGamesList*>(&list_); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? list_.NameAt(index_) : QString();
    }
    // No row shows this game, so it has an empty rect and is marked both invisible and offscreen.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        state.offscreen = true;
        return state;
    }

private:
    const SavedGamesList& list_;
    int index_;
};

const std::vector<QString>& Names(const QWidget* frame) {
    // A static empty vector keeps the returned reference valid when there is no frame or no view.
    static const std::vector<QString> none;
    const GameView* view = frame ? ViewOf(frame) : nullptr;
    return view ? view->SavedGameNames() : none;
}

}  // namespace

// frame_ is a QPointer, so it becomes null when the frame is destroyed, and isValid then turns
// false.
SavedGamesList::SavedGamesList(QWidget* frame) : frame_(frame) {}

SavedGamesList::~SavedGamesList() {
    // Only items that were registered (id other than 0) are deleted.
    for (QAccessible::Id id : items_) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
}

QString SavedGamesList::NameAt(int index) const {
    const std::vector<QString>& names = Names(frame_);
    // Any index out of range, negative included, gives an empty string.
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : QString();
}

QList<QWidget*> SavedGamesList::Rows() const {
    QList<QWidget*> rows;
    if (!frame_) return rows;
    // Rows are the frame's saved-game controls, in the order FirstFrameChildren gives them.
    for (QWidget* control : FrameChildren(frame_)) {
        if (LinksOf(*control).part == ControlPart::SavedGame) rows << control;
    }
    return rows;
}

int SavedGamesList::FirstShown() const {
    const GameView* view = frame_ ? ViewOf(frame_) : nullptr;
    // Without a view, the first row is taken to show game 0.
    return view ? view->FirstShownSavedGame() : 0;
}

QWidget* SavedGamesList::RowShowing(int index) const {
    const QList<QWidget*> rows = Rows();
    // A game's row is its index minus the first game shown: with 5 shown first, game 7 sits in
    // rows[2]. The result is null past the number of games, outside the rows, or for a hidden row.
    const int row = index - FirstShown();
    if (index >= childCount() || row < 0 || row >= rows.size() || rows[row]->isHidden())
        return nullptr;
    return rows[row];
}

QAccessibleInterface* SavedGamesList::Item(int index) const {
    // items_ grows to reach `index`, and the new slots are 0; an item is made and registered only
    // the first time it is asked for, and its id is reused after that.
    if (items_.size() <= static_cast<size_t>(index)) items_.resize(static_cast<size_t>(index) + 1);
    QAccessible::Id& id = items_[static_cast<size_t>(index)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new HiddenSavedGame(*this, index));
    return QAccessible::accessibleInterface(id);
}

QWindow* SavedGamesList::window() const {
    // The handle of the frame's top-level window, or null once the frame is gone.
    return frame_ ? frame_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* SavedGamesList::parent() const {
    return frame_ ? QAccessible::queryAccessibleInterface(frame_) : nullptr;
}

QAccessibleInterface* SavedGamesList::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    QWidget* row = RowShowing(index);
    // A row that shows the game stands for it through the row's own interface; otherwise the
    // hidden item answers.
    return row ? QAccessible::queryAccessibleInterface(row) : Item(index);
}

int SavedGamesList::childCount() const {
    return static_cast<int>(Names(frame_).size());
}

int SavedGamesList::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    if (const auto* hidden = dynamic_cast<const HiddenSavedGame*>(child))
        return hidden->List() == this && hidden->Index() < childCount() ? hidden->Index() : -1;
    const QList<QWidget*> rows = Rows();
    // For any other child, its widget is looked up among the rows and turned into a game index:
    // with FirstShown 3, rows[1] gives 4. The index counts only if that row still shows it.
    const auto row = static_cast<int>(rows.indexOf(qobject_cast<QWidget*>(child->object())));
    const int index = FirstShown() + row;
    return row >= 0 && RowShowing(index) ? index : -1;
}

QAccessibleInterface* SavedGamesList::childAt(int x, int y) const {
    // The walk starts at the first game shown and stops at the first index that has no row showing
    // it; the screen point is mapped into each row before the test.
    for (int index = FirstShown(); QWidget* row = RowShowing(index); ++index) {
        if (row->rect().contains(row->mapFromGlobal(QPoint(x, y))))
            return QAccessible::queryAccessibleInterface(row);
    }
    return nullptr;
}

// Named as its panel is: "Load Game", "Save Game".
QString SavedGamesList::text(QAccessible::Text t) const {
    // Only the name is given, taken from the frame's caption with its layout characters removed.
    if (t != QAccessible::Name || !frame_) return {};
    const auto* caption = qobject_cast<const QLabel*>(LabelOf(frame_));
    return caption ? Readable(caption->text()) : QString();
}

QRect SavedGamesList::rect() const {
    QRect shown;
    for (QWidget* row : Rows()) {
        // The union of the screen rectangles of the rows that are not hidden; it is empty while no
        // row is shown.
        if (!row->isHidden()) shown |= QRect(row->mapToGlobal(QPoint()), row->size());
    }
    return shown;
}

QAccessible::State SavedGamesList::state() const {
    QAccessible::State state;
    const QList<QWidget*> rows = Rows();
    // The list counts as invisible when there are no rows or when the first row is not visible.
    state.invisible = rows.isEmpty() || !rows.first()->isVisible();
    return state;
}

}  // namespace rondelo
