// SPDX-License-Identifier: GPL-3.0-or-later
// The About panel in the large frame, closed by infook: the program, its copyright, three lines
// of the text table and two links.
#pragma once

#include <QObject>
#include <array>

#include "PanelFrames.h"

class QLabel;

namespace rondelo {

class LinkLabel;

class AboutPanel : public QObject {
    Q_OBJECT
public:
    explicit AboutPanel(PanelFrames& frames) : frames_(frames) {}

    // Creates the panel's own controls; called at their place in the stacking order, just above
    // Okno1 and infook.
    void Build();

    void Open();
    void OkClicked();  // infook

    void InfoMailClick();
    void InfowwwClick();

private:
    void InfoClose();
    std::array<QWidget*, 6> OwnControls() const;
    // The links are green while the pointer is over them and blue otherwise.
    static void LabelColor(QLabel* link, bool entered);

    PanelFrames& frames_;
    ImageButton* InfoKulka = nullptr;
    QLabel* InfoAppName = nullptr;
    QLabel* InfoCopy = nullptr;
    QLabel* infotext = nullptr;
    LinkLabel* InfoMail = nullptr;
    LinkLabel* Infowww = nullptr;
};

}  // namespace rondelo
