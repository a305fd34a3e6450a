// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the panels, declared once: its name, what it is, its place, the frame it is
// drawn in, its place in that frame's Tab chain, the label that names it, the text it shows, and
// the controls it shows and hides with. The controls are built from this table, in its order,
// which is the stacking order; the Tab chains, what assistive tools read of each control's place
// and the panels' show and hide lists are all read from it. A new control is one row here.
#pragma once

#include <QRect>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "controls/ControlLinks.h"
#include "text/TextLookup.h"

class QWidget;

namespace rondelo {

struct GameOptions;

enum class PanelControl : uint8_t {
    // clang-format off
    Okno1, infook, InfoKulka, InfoAppName, InfoCopy, infotext, InfoMail, Infowww,
    ScoreDelete, ScoreOK, DeleteSave, ScoreList, ScorePoints, ScoresNotKept,
    Check1, Opt1, Check2, Opt2, Opt3, Ilek1, kolor5, ilek2, kolor7, Ilek3, kolor9,
    Opt4, langb, optlang, langn, Check3, Opt5,
    OS1, OS2, OS3, OS4, OS5, OS6, OS7, OS8, OS9, OSUp, OSDown,
    oknocaption, okno2, okno2caption, okno2tekst, NewScoreOK, okno2ok, okno2anuluj,
    NewScoreText, SaveAs, SaveName, NewScoreEdit,
    // clang-format on
};

enum class ControlKind : uint8_t {
    Frame,    // a frame picture the panels are drawn in
    Picture,  // a picture that only decorates
    Button,   // a frame button: OK, Cancel, Delete
    Box,      // a tick box
    Choice,   // one of a group of choices
    Arrow,    // a scrolling or stepping arrow
    Label,
    Caption,  // a frame's caption
    Link,
    Row,   // a row of the saved games' list
    Rows,  // lines the keyboard reads one at a time: the high-score list
    Edit,  // in its frame, when it has one
};

// The frame a control is drawn in.
enum class InFrame : uint8_t { None, Large, Small };

// The controls a panel shows and hides together; Alone for a control shown on its own.
enum class ControlGroup : uint8_t { Alone, About, ScoreList, Options, NameEntry, SaveName };

// How a text is set: Arial at a size in pixels, its alignment, and whether it wraps.
struct TextLook {
    int pixels = 13;
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wraps = false;
};

struct ControlDeclaration {
    PanelControl control;
    const char* name;  // the object name
    ControlKind kind;
    QRect place;  // in window pixels
    InFrame frame = InFrame::None;
    int tab = 0;  // the place in its frame's Tab chain, from 1; 0 takes no Tab
    std::optional<PanelControl> label{};  // the label that names it
    std::optional<PanelControl> group{};  // the label over its group
    ControlGroup shownWith = ControlGroup::Alone;
    std::optional<TextId> text{};     // shown in the current language whenever its group shows
    const char* fixedText = nullptr;  // a text that never changes, or the picture's asset name
    TextLook look{};
    ControlPart part = ControlPart::Plain;  // a frame picture's is PanelFrame
    bool GameOptions::*option = nullptr;    // the option a box ticks
};

// The declarations, in stacking order.
std::span<const ControlDeclaration> PanelControlDeclarations();

// The panels' controls, built hidden as children of a window.
class PanelControls {
public:
    PanelControls(QWidget& window, const TextTable& texts);

    QWidget* operator[](PanelControl control) const;
    template <class Control>
    Control* Get(PanelControl control) const {
        return static_cast<Control*>((*this)[control]);
    }

    // Shows the control, with its text in the current language.
    void Show(PanelControl control) const;
    // Shows every control of `group`, each with its text in the current language.
    void Show(ControlGroup group) const;
    void Hide(ControlGroup group) const;
    // The controls drawn in `frame` that take Tab, in Tab order.
    std::vector<QWidget*> TabOrder(InFrame frame) const;

private:
    void Link() const;

    const TextTable& texts_;
    std::vector<QWidget*> widgets_;  // by PanelControl
};

}  // namespace rondelo
