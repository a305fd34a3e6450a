// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests look at inside the main window, found as any code outside it would find it:
// through the interface the engine calls, or among the window's children by type and name.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "GameHost.h"
#include "LanguageTexts.h"
#include "board/PictureView.h"
#include "controls/ImageButton.h"
#include "controls/TGraphicHintWindow.h"
#include "sound/SoundPlayer.h"
#include "window/AnimationTimers.h"
#include "window/Unit1.h"

namespace rondelo::testing {

// The window as the engine sees it.
inline GameHost& HostOf(TForm1& form) {
    return form;
}

inline SoundPlayer& SoundsOf(TForm1& form) {
    return *form.findChild<SoundPlayer*>();
}

inline TGraphicHintWindow& HintWindowOf(TForm1& form) {
    return *form.findChild<TGraphicHintWindow*>();
}

// Image1 is the background; Image2 .. Image12 the toolbar.
inline ImageButton* ImageOf(TForm1& form, int number) {
    return form.findChild<ImageButton*>(QStringLiteral("Image%1").arg(number));
}

// A toolbar button's click as the button reports it, whether the window is shown or not.
inline void ClickImage(TForm1& form, int number) {
    emit ImageOf(form, number)->clicked();
}

// What the board shows: its own picture, or while it has none, the empty grid of the background.
inline QImage BoardPictureOf(const TForm1& form) {
    return form.Plansza()->picture();
}

inline QImage PreviewPictureOf(const TForm1& form) {
    return form.Nastepne()->picture();
}

inline bool AnimationTimerRunning(TForm1& form, Timer timer) {
    return form.findChild<AnimationTimers*>()->Running(timer);
}

// The languages the options panel offers: the files of the data folder's "lang".
inline const std::vector<std::string>& LanguagesOf(TForm1& form) {
    return form.Languages();
}

}  // namespace rondelo::testing
