// SPDX-License-Identifier: GPL-3.0-or-later
// Where the panel controls sit in the window, in window pixels.
#pragma once

#include <QRect>

namespace rondelo::panel_geometry {

inline constexpr int ButtonSize = 48;

// The large frame and its row of buttons.
inline constexpr QRect Okno1{177, 88, 300, 400};
inline constexpr QRect oknocaption{200, 98, 255, 30};
inline constexpr QRect infook{303, 422, ButtonSize, ButtonSize};
inline constexpr QRect ScoreDelete{351, 422, ButtonSize, ButtonSize};
inline constexpr QRect ScoreOK{254, 422, ButtonSize, ButtonSize};
// The load panel's delete button, where the save panel has its Cancel.
inline constexpr QRect DeleteSave{351, 422, ButtonSize, ButtonSize};

// The high-score list; ScoreList takes the width of its names.
inline constexpr QRect ScoreList{190, 180, 0, 0};
inline constexpr QRect ScorePoints{387, 180, 77, 230};
// Between the caption and the list, while changes to the list are not kept.
inline constexpr QRect ScoresNotKept{190, 134, 274, 40};

// The small frame, drawn over the large one.
inline constexpr QRect okno2{177, 178, 300, 219};
inline constexpr QRect okno2caption{200, 188, 255, 30};
inline constexpr QRect okno2tekst{185, 225, 283, 110};
inline constexpr QRect NewScoreOK{303, 333, ButtonSize, ButtonSize};
inline constexpr QRect okno2ok{254, 333, ButtonSize, ButtonSize};
inline constexpr QRect okno2anuluj{351, 333, ButtonSize, ButtonSize};

// The new-score name entry.
inline constexpr QRect NewScoreText{186, 243, 283, 43};
inline constexpr QRect NewScoreEdit{232, 288, 191, 26};

// The saved-game lists: OS1 here, each further row RowStep lower; OSUp beside OS1 and OSDown
// beside the last row in use, the name entry of the save panel where a ninth row would be.
inline constexpr QRect OS1{187, 147, 250, 24};
inline constexpr int RowStep = 30;
inline constexpr QRect OSUp{443, 147, 25, 25};
inline constexpr QRect SaveAs{185, 390, 90, 16};
inline constexpr QRect SaveName{275, 385, 191, 26};

// The options panel: two boxes, three colour choices and the language arrows, with their labels.
inline constexpr QRect Check1{192, 171, 30, 30};
inline constexpr QRect Opt1{229, 177, 225, 18};
inline constexpr QRect Check2{192, 207, 30, 30};
inline constexpr QRect Opt2{229, 213, 225, 18};
inline constexpr QRect Opt3{186, 261, 281, 18};
inline constexpr QRect Ilek1{243, 288, 30, 30};
inline constexpr QRect kolor5{279, 295, 7, 16};
inline constexpr QRect ilek2{304, 288, 30, 30};
inline constexpr QRect kolor7{340, 295, 7, 16};
inline constexpr QRect Ilek3{365, 288, 30, 30};
inline constexpr QRect kolor9{401, 295, 7, 16};
inline constexpr QRect Opt4{186, 336, 281, 18};
inline constexpr QRect langb{193, 358, 25, 25};
inline constexpr QRect optlang{227, 362, 200, 18};
inline constexpr QRect langn{436, 358, 25, 25};
// Below the language, the box that puts symbols on the balls.
inline constexpr QRect Check3{192, 388, 30, 30};
inline constexpr QRect Opt5{229, 394, 225, 18};

// The About panel; the two links take the width of their text.
inline constexpr QRect InfoKulka{210, 148, 32, 32};
inline constexpr QRect InfoAppName{265, 146, 180, 38};
inline constexpr QRect InfoCopy{226, 187, 201, 14};
inline constexpr QRect infotext{185, 225, 283, 134};
inline constexpr QRect InfoMail{283, 375, 89, 16};
inline constexpr QRect Infowww{240, 393, 174, 16};

}  // namespace rondelo::panel_geometry
