// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelControls.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <array>

#include "Game.h"
#include "PanelWidgets.h"
#include "panels/AboutFacts.h"
#include "text/ProgramName.h"

namespace rondelo {

namespace {

using C = PanelControl;
using K = ControlKind;
using G = ControlGroup;
using enum InFrame;

constexpr int ButtonSize = 48;
constexpr int RowStep = 30;  // from one row of saved games to the next

constexpr Qt::Alignment TopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment TopCentre = Qt::AlignHCenter | Qt::AlignTop;
constexpr TextLook OptionText{13, true, true, TopLeft};
constexpr TextLook OptionHeading{13, true, true, TopCentre};
constexpr TextLook Digit{13, true, false, TopLeft};
constexpr TextLook ScoreNames{16, true, false, TopLeft};
constexpr TextLook ScoreNumbers{16, true, false, Qt::AlignRight | Qt::AlignTop};
constexpr TextLook Note{13, true, false, Qt::AlignCenter, true};
constexpr TextLook Caption{21, false, true, Qt::AlignCenter};
constexpr TextLook Message{21, false, false, Qt::AlignCenter, true};
constexpr TextLook Heading{21, true, false, Qt::AlignCenter};
constexpr TextLook AppName{33, false, true, TopCentre, true};
constexpr TextLook SmallPrint{11, false, false, TopCentre};
constexpr TextLook AboutText{13, false, false, Qt::AlignCenter, true};
constexpr TextLook LinkText{13, false, false, TopLeft};
constexpr TextLook SaveRow{21, false, false, Qt::AlignCenter};
constexpr TextLook SaveAsText{13, true, true, Qt::AlignCenter};
constexpr TextLook EditText{16, true, false, Qt::AlignLeft | Qt::AlignVCenter};

// The rows of the saved-game lists: OS1 here, each further row RowStep lower; the arrows beside
// OS1 (OSDown moves beside the last row in use).
constexpr QRect OS1{187, 147, 250, 24};
constexpr QRect SaveRowPlace(int index) {
    return OS1.translated(0, index * RowStep);
}
constexpr QRect OSUp{443, 147, 25, 25};

constexpr ControlDeclaration SaveRowDeclaration(C control, const char* name, int index) {
    return {.control = control,
            .name = name,
            .kind = K::Row,
            .place = SaveRowPlace(index),
            .frame = Large,
            .tab = 10 + index,
            .look = SaveRow,
            .part = ControlPart::SavedGame};
}

// In stacking order: a later control lies above an earlier one. The small frame covers a large
// panel's controls built before it, but not the large frame's buttons (row 422, below it) nor
// anything built after it. Tab runs through a panel's content first, then OK before Cancel or
// Delete, and the buttons in the order they stand; in the About panel OK comes before the links,
// so Enter right after opening closes it.
// clang-format off
constexpr ControlDeclaration Declarations[] = {
    // The large frame and its OK of the About and load panels.
    {.control = C::Okno1, .name = "Okno1", .kind = K::Frame, .place = {177, 88, 300, 400},
     .label = C::oknocaption, .fixedText = "okienko", .part = ControlPart::PanelFrame},
    {.control = C::infook, .name = "infook", .kind = K::Button,
     .place = {303, 422, ButtonSize, ButtonSize}, .frame = Large, .tab = 23},
    // The About panel.
    {.control = C::InfoKulka, .name = "InfoKulka", .kind = K::Picture, .place = {210, 148, 32, 32},
     .frame = Large, .shownWith = G::About, .fixedText = "MAINICON"},
    {.control = C::InfoAppName, .name = "InfoAppName", .kind = K::Label,
     .place = {265, 146, 180, 38}, .frame = Large, .shownWith = G::About, .fixedText = ProgramName,
     .look = AppName},
    {.control = C::InfoCopy, .name = "InfoCopy", .kind = K::Label, .place = {226, 187, 201, 14},
     .frame = Large, .shownWith = G::About, .fixedText = about_facts::Copyright, .look = SmallPrint},
    // The text takes all the height between the copyright line and the links, so a long
    // translation still shows its last words.
    {.control = C::infotext, .name = "infotext", .kind = K::Label, .place = {185, 205, 283, 167},
     .frame = Large, .shownWith = G::About, .look = AboutText},
    // The links take the width of their text.
    {.control = C::InfoMail, .name = "InfoMail", .kind = K::Link, .place = {283, 375, 89, 16},
     .frame = Large, .tab = 24, .shownWith = G::About, .fixedText = about_facts::Mail,
     .look = LinkText},
    {.control = C::Infowww, .name = "Infowww", .kind = K::Link, .place = {240, 393, 174, 16},
     .frame = Large, .tab = 25, .shownWith = G::About, .fixedText = about_facts::Website,
     .look = LinkText},
    // The large frame's Cancel (or Delete) and OK.
    {.control = C::ScoreDelete, .name = "ScoreDelete", .kind = K::Button,
     .place = {351, 422, ButtonSize, ButtonSize}, .frame = Large, .tab = 26},
    {.control = C::ScoreOK, .name = "ScoreOK", .kind = K::Button,
     .place = {254, 422, ButtonSize, ButtonSize}, .frame = Large, .tab = 22},
    // The load panel's delete button, where the save panel has its Cancel.
    {.control = C::DeleteSave, .name = "DeleteSave", .kind = K::Button,
     .place = {351, 422, ButtonSize, ButtonSize}, .frame = Large, .tab = 27},
    // The high-score list: the names take their width; the points are part of the names' table.
    {.control = C::ScoreList, .name = "ScoreList", .kind = K::Rows, .place = {190, 180, 0, 0},
     .frame = Large, .tab = 21, .shownWith = G::ScoreList, .look = ScoreNames,
     .part = ControlPart::ScoreTable},
    {.control = C::ScorePoints, .name = "ScorePoints", .kind = K::Label,
     .place = {387, 180, 77, 230}, .frame = Large, .shownWith = G::ScoreList,
     .look = ScoreNumbers, .part = ControlPart::Decoration},
    // Between the caption and the list, while changes to the list are not kept.
    {.control = C::ScoresNotKept, .name = "ScoresNotKept", .kind = K::Label,
     .place = {190, 134, 274, 40}, .frame = Large, .text = TextId::ScoresNotKeptLine,
     .look = Note},
    // The options: two boxes, three colour choices, the language arrows, and the symbols box.
    {.control = C::Check1, .name = "Check1", .kind = K::Box, .place = {192, 171, 30, 30},
     .frame = Large, .tab = 2, .label = C::Opt1, .shownWith = G::Options,
     .option = &GameOptions::Sound},
    {.control = C::Opt1, .name = "Opt1", .kind = K::Label, .place = {229, 177, 225, 18},
     .frame = Large, .shownWith = G::Options, .text = TextId::PlaySounds, .look = OptionText},
    {.control = C::Check2, .name = "Check2", .kind = K::Box, .place = {192, 207, 30, 30},
     .frame = Large, .tab = 3, .label = C::Opt2, .shownWith = G::Options,
     .option = &GameOptions::ShowNext},
    {.control = C::Opt2, .name = "Opt2", .kind = K::Label, .place = {229, 213, 225, 18},
     .frame = Large, .shownWith = G::Options, .text = TextId::ShowNextColors,
     .look = OptionText},
    {.control = C::Opt3, .name = "Opt3", .kind = K::Label, .place = {186, 261, 281, 18},
     .frame = Large, .shownWith = G::Options, .text = TextId::NumberOfColors,
     .look = OptionHeading},
    {.control = C::Ilek1, .name = "Ilek1", .kind = K::Choice, .place = {243, 288, 30, 30},
     .frame = Large, .tab = 4, .label = C::kolor5, .group = C::Opt3, .shownWith = G::Options},
    {.control = C::kolor5, .name = "kolor5", .kind = K::Label, .place = {279, 295, 7, 16},
     .frame = Large, .shownWith = G::Options, .fixedText = "5", .look = Digit},
    {.control = C::ilek2, .name = "ilek2", .kind = K::Choice, .place = {304, 288, 30, 30},
     .frame = Large, .tab = 5, .label = C::kolor7, .group = C::Opt3, .shownWith = G::Options},
    {.control = C::kolor7, .name = "kolor7", .kind = K::Label, .place = {340, 295, 7, 16},
     .frame = Large, .shownWith = G::Options, .fixedText = "7", .look = Digit},
    {.control = C::Ilek3, .name = "Ilek3", .kind = K::Choice, .place = {365, 288, 30, 30},
     .frame = Large, .tab = 6, .label = C::kolor9, .group = C::Opt3, .shownWith = G::Options},
    {.control = C::kolor9, .name = "kolor9", .kind = K::Label, .place = {401, 295, 7, 16},
     .frame = Large, .shownWith = G::Options, .fixedText = "9", .look = Digit},
    {.control = C::Opt4, .name = "Opt4", .kind = K::Label, .place = {186, 336, 281, 18},
     .frame = Large, .shownWith = G::Options, .text = TextId::LanguageLabel,
     .look = OptionHeading},
    {.control = C::langb, .name = "langb", .kind = K::Arrow, .place = {193, 358, 25, 25},
     .frame = Large, .tab = 7, .shownWith = G::Options},
    {.control = C::optlang, .name = "optlang", .kind = K::Label, .place = {227, 362, 200, 18},
     .frame = Large, .label = C::Opt4, .shownWith = G::Options, .look = OptionHeading},
    {.control = C::langn, .name = "langn", .kind = K::Arrow, .place = {436, 358, 25, 25},
     .frame = Large, .tab = 8, .shownWith = G::Options},
    {.control = C::Check3, .name = "Check3", .kind = K::Box, .place = {192, 388, 30, 30},
     .frame = Large, .tab = 9, .label = C::Opt5, .shownWith = G::Options,
     .option = &GameOptions::Symbols},
    {.control = C::Opt5, .name = "Opt5", .kind = K::Label, .place = {229, 394, 225, 18},
     .frame = Large, .shownWith = G::Options, .text = TextId::SymbolsOnBalls,
     .look = OptionText},
    // The saved games of the load and save panels, and their arrows.
    SaveRowDeclaration(C::OS1, "OS1", 0),
    SaveRowDeclaration(C::OS2, "OS2", 1),
    SaveRowDeclaration(C::OS3, "OS3", 2),
    SaveRowDeclaration(C::OS4, "OS4", 3),
    SaveRowDeclaration(C::OS5, "OS5", 4),
    SaveRowDeclaration(C::OS6, "OS6", 5),
    SaveRowDeclaration(C::OS7, "OS7", 6),
    SaveRowDeclaration(C::OS8, "OS8", 7),
    SaveRowDeclaration(C::OS9, "OS9", 8),
    {.control = C::OSUp, .name = "OSUp", .kind = K::Arrow, .place = OSUp, .frame = Large,
     .tab = 19},
    {.control = C::OSDown, .name = "OSDown", .kind = K::Arrow, .place = OSUp, .frame = Large,
     .tab = 20},
    // The large frame's caption, and the small frame with its caption, text and buttons.
    {.control = C::oknocaption, .name = "oknocaption", .kind = K::Caption,
     .place = {200, 98, 255, 30}, .frame = Large, .look = Caption},
    {.control = C::okno2, .name = "okno2", .kind = K::Frame, .place = {177, 178, 300, 219},
     .label = C::okno2caption, .fixedText = "okienko2", .part = ControlPart::PanelFrame},
    {.control = C::okno2caption, .name = "okno2caption", .kind = K::Caption,
     .place = {200, 188, 255, 30}, .frame = Small, .look = Caption},
    {.control = C::okno2tekst, .name = "okno2tekst", .kind = K::Label,
     .place = {185, 225, 283, 110}, .frame = Small, .look = Message,
     .part = ControlPart::FrameText},
    {.control = C::NewScoreOK, .name = "NewScoreOK", .kind = K::Button,
     .place = {303, 333, ButtonSize, ButtonSize}, .frame = Small, .tab = 2},
    {.control = C::okno2ok, .name = "okno2ok", .kind = K::Button,
     .place = {254, 333, ButtonSize, ButtonSize}, .frame = Small, .tab = 3},
    {.control = C::okno2anuluj, .name = "okno2anuluj", .kind = K::Button,
     .place = {351, 333, ButtonSize, ButtonSize}, .frame = Small, .tab = 4},
    // The new score's name entry, over the small frame.
    {.control = C::NewScoreText, .name = "NewScoreText", .kind = K::Label,
     .place = {186, 243, 283, 43}, .frame = Small, .shownWith = G::NameEntry,
     .text = TextId::NewHighScoreText, .look = Heading},
    // The save panel's name entry, where a ninth row would be, above everything.
    {.control = C::SaveAs, .name = "SaveAs", .kind = K::Label, .place = {185, 390, 90, 16},
     .frame = Large, .shownWith = G::SaveName, .text = TextId::SaveAs, .look = SaveAsText},
    {.control = C::SaveName, .name = "SaveName", .kind = K::Edit, .place = {275, 385, 191, 26},
     .frame = Large, .tab = 1, .shownWith = G::SaveName, .look = EditText},
    {.control = C::NewScoreEdit, .name = "NewScoreEdit", .kind = K::Edit,
     .place = {232, 288, 191, 26}, .frame = Small, .tab = 1, .shownWith = G::NameEntry,
     .look = EditText},
};
// clang-format on

constexpr bool InControlOrder() {
    for (size_t i = 0; i < std::size(Declarations); ++i) {
        if (static_cast<size_t>(Declarations[i].control) != i) return false;
    }
    return true;
}
static_assert(InControlOrder(), "one declaration per control, in the order of PanelControl");

}  // namespace

std::span<const ControlDeclaration> PanelControlDeclarations() {
    return Declarations;
}

PanelControls::PanelControls(QWidget& window, const TextTable& texts) : texts_(texts) {
    widgets_.reserve(std::size(Declarations));
    for (const ControlDeclaration& declaration : Declarations) {
        QWidget* frame = nullptr;
        if (declaration.frame != None)
            frame = widgets_[static_cast<size_t>(declaration.frame == Large ? C::Okno1 : C::okno2)];
        widgets_.push_back(MakeControl(window, declaration, frame));
    }
    Link();
}

// A label may come after the control it names, so the labels are linked once all exist.
void PanelControls::Link() const {
    for (const ControlDeclaration& declaration : Declarations) {
        QWidget& control = *(*this)[declaration.control];
        ControlLinks links = LinksOf(control);
        if (declaration.label) links.label = (*this)[*declaration.label];
        if (declaration.group) links.group = (*this)[*declaration.group];
        SetLinks(control, links);
    }
}

QWidget* PanelControls::operator[](PanelControl control) const {
    return widgets_[static_cast<size_t>(control)];
}

void PanelControls::Show(PanelControl control) const {
    const ControlDeclaration& declaration = Declarations[static_cast<size_t>(control)];
    QWidget* widget = (*this)[control];
    if (declaration.text) static_cast<QLabel*>(widget)->setText(TextAt(texts_, *declaration.text));
    widget->show();
}

void PanelControls::Show(ControlGroup group) const {
    for (const ControlDeclaration& declaration : Declarations) {
        if (declaration.shownWith == group) Show(declaration.control);
    }
}

void PanelControls::Hide(ControlGroup group) const {
    for (const ControlDeclaration& declaration : Declarations) {
        if (declaration.shownWith == group) (*this)[declaration.control]->hide();
    }
}

std::vector<QWidget*> PanelControls::TabOrder(InFrame frame) const {
    std::vector<const ControlDeclaration*> stops;
    for (const ControlDeclaration& declaration : Declarations) {
        if (declaration.frame == frame && declaration.tab > 0) stops.push_back(&declaration);
    }
    std::ranges::sort(stops, {}, &ControlDeclaration::tab);
    std::vector<QWidget*> order;
    for (const ControlDeclaration* stop : stops) order.push_back((*this)[stop->control]);
    return order;
}

}  // namespace rondelo
