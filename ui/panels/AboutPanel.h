// SPDX-License-Identifier: GPL-3.0-or-later
// The About panel in the large frame, closed by infook: the program, its copyright, three lines
// of the text table and two links.
#pragma once

#include <QObject>

class QLabel;

namespace rondelo {

class LinkLabel;
class PanelFrames;

class AboutPanel : public QObject {
    Q_OBJECT
public:
    explicit AboutPanel(PanelFrames& frames);

    void Open();
    void OkClicked();  // infook

    void InfoMailClick();
    void InfowwwClick();

private:
    void InfoClose();
    // The links are green while the pointer is over them and blue otherwise.
    static void LabelColor(QLabel* link, bool entered);

    PanelFrames& frames_;
    QLabel* infotext;
    LinkLabel* InfoMail;
    LinkLabel* Infowww;
    int textPixels_;  // the text's declared size, from which a long one shrinks to fit
};

}  // namespace rondelo
