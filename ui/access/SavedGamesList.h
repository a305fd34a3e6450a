// SPDX-License-Identifier: GPL-3.0-or-later
// The saved games of the load and save panels as assistive tools see them: one list of every
// saved game, shown or scrolled out of sight. The rows show a stretch of it and stand for its
// items there; a name out of sight is an item of its own. So the list's size is the number of
// saved games, and an item's place in it is the game's, whichever row shows it.
#pragma once

#include <QAccessibleInterface>
#include <QList>
#include <QPointer>
#include <vector>

class QWidget;

namespace rondelo {

class SavedGamesList : public QAccessibleInterface {
public:
    // `frame` is the panel frame the rows are drawn in.
    explicit SavedGamesList(QWidget* frame);
    ~SavedGamesList() override;
    SavedGamesList(const SavedGamesList&) = delete;
    SavedGamesList& operator=(const SavedGamesList&) = delete;

    // The saved game at `index`; "" past the end.
    QString NameAt(int index) const;

    bool isValid() const override { return frame_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override;

private:
    QList<QWidget*> Rows() const;  // OS1 .. OS9, shown or not
    int FirstShown() const;
    // The row that shows the game at `index`, or null while it is out of sight.
    QWidget* RowShowing(int index) const;
    QAccessibleInterface* Item(int index) const;

    QPointer<QWidget> frame_;
    mutable std::vector<QAccessible::Id> items_;  // 0 until the item is asked for
};

}  // namespace rondelo
