// The controls of both panel frames, created hidden over the board.
#pragma once

class QLabel;
class QLineEdit;
class QWidget;

namespace rondelo {

class ImageButton;

struct PanelControls {
    // The large frame and its buttons and labels.
    ImageButton* Okno1 = nullptr;
    ImageButton* infook = nullptr;
    ImageButton* ScoreDelete = nullptr;
    ImageButton* ScoreOK = nullptr;
    QLabel* ScoreList = nullptr;
    QLabel* ScorePoints = nullptr;
    QLabel* oknocaption = nullptr;
    // The small frame, drawn over the large one.
    ImageButton* okno2 = nullptr;
    QLabel* okno2caption = nullptr;
    QLabel* okno2tekst = nullptr;
    ImageButton* NewScoreOK = nullptr;
    ImageButton* okno2ok = nullptr;
    ImageButton* okno2anuluj = nullptr;
    QLabel* NewScoreText = nullptr;
    QLineEdit* NewScoreEdit = nullptr;

    // Buttons that leave out their silver background so the frame shows around the picture.
    bool DrawnTransparent(const ImageButton* button) const;
};

// Creates every control as a hidden child of `window`, bottom of the stack first; each
// carries its control name as objectName.
PanelControls BuildPanelControls(QWidget* window);

}  // namespace rondelo
