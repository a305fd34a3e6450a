// SPDX-License-Identifier: GPL-3.0-or-later
// The table every panel control is built from holds together: what a row links a control to is
// there and fits, so a slip in a new row cannot leave a control unnamed, mislabelled or out of the
// Tab chain.
#include <QLabel>
#include <set>
#include <utility>

#include "WindowFixture.h"
#include "controls/ControlLinks.h"
#include "panels/PanelControls.h"

namespace rondelo::testing {
namespace {

class PanelControlsTest : public WindowFixture {};

TEST_F(PanelControlsTest, EveryDeclaredControlIsBuiltWithWhatItsRowLinks) {
    panels();  // the panels are built when first asked for
    std::set<std::pair<InFrame, int>> tabStops;
    for (const ControlDeclaration& row : PanelControlDeclarations()) {
        SCOPED_TRACE(row.name);
        QWidget* control = form().findChild<QWidget*>(QLatin1String(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isHidden()) << "panels open hidden";
        const ControlLinks links = LinksOf(*control);
        EXPECT_EQ(links.frame != nullptr, row.frame != InFrame::None);
        if (links.frame) {
            EXPECT_EQ(LinksOf(*links.frame).part, ControlPart::PanelFrame);
        }
        // A label names a control of its own frame; a frame is named by its caption.
        QWidget* ownFrame = row.kind == ControlKind::Frame ? control : links.frame;
        for (QWidget* label : {links.label, links.group}) {
            if (!label) continue;
            EXPECT_NE(qobject_cast<QLabel*>(label), nullptr) << label->objectName().toStdString();
            EXPECT_EQ(LinksOf(*label).frame, ownFrame) << label->objectName().toStdString();
        }
        EXPECT_EQ(links.label != nullptr, row.label.has_value());
        if (row.text) {
            EXPECT_NE(qobject_cast<QLabel*>(control), nullptr);
        }
        if (row.option) {
            EXPECT_EQ(row.kind, ControlKind::Box);
        }
        if (row.tab > 0) {
            EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus);
            EXPECT_TRUE(tabStops.emplace(row.frame, row.tab).second) << "Tab stop " << row.tab;
        }
    }
}

}  // namespace
}  // namespace rondelo::testing
