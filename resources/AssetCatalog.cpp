// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetCatalog.h"

#include "Sound.h"

#include "BallSprites.h"
#include "BoardPieces.h"
#include "ButtonPictures.h"
#include "PointerAndIcon.h"
#include "SoundSynth.h"
#include "WindowPictures.h"

namespace rondelo {

namespace {

// Appends the five empty cells, the no-preview sign and the two grid-line sprites; each of the
// five cell names is tied to the CellKind that EmptyCell cuts from the board.
void AddBoardPieces(std::vector<BitmapAsset>& assets) {
    const std::pair<const char*, CellKind> kCells[] = {{"PUSTY", CellKind::Plain},
                                                       {"PUSTYLG", CellKind::TopLeft},
                                                       {"PUSTYPG", CellKind::TopRight},
                                                       {"PUSTYLD", CellKind::BottomLeft},
                                                       {"PUSTYPD", CellKind::BottomRight}};
    for (const auto& [name, kind] : kCells) {
        // Structured bindings cannot be captured by a lambda before C++20, so the init-capture
        // copies the kind into each closure.
        assets.push_back({name, [kind = kind](int scale) { return EmptyCell(kind, scale); }});
    }
    assets.push_back({"NOK", NoNextSprite});
    assets.push_back({"EH", [](int scale) { return GridLineSprite(false, scale); }});
    assets.push_back({"EV", [](int scale) { return GridLineSprite(true, scale); }});
}

// Names a ball frame "B", colour, frame, so colour 3 in frame 5 is "B35"; the 9 x 5 frames and the
// 9 x 2 half steps give 63 entries per call.
void AddBalls(std::vector<BitmapAsset>& assets, bool withSymbol) {
    for (int colour = 1; colour <= 9; ++colour) {
        for (int frame = 1; frame <= 5; ++frame) {
            // Capturing by value gives each drawer its own colour, frame and withSymbol after the
            // loops move on.
            assets.push_back({QString("B%1%2").arg(colour).arg(frame), [=](int scale) {
                                  return BallSprite(colour, frame, scale, withSymbol);
                              }});
        }
    }
    for (int colour = 1; colour <= 9; ++colour) {
        for (bool vertical : {false, true}) {
            // Half steps get a fourth letter, so colour 4 vertical is "B42V"; it cannot clash with
            // a three-letter frame name such as "B42".
            assets.push_back(
                {QString("B%1").arg(colour) + (vertical ? "2V" : "2H"),
                 [=](int scale) { return HalfStepSprite(colour, vertical, scale, withSymbol); }});
        }
    }
}

// Appends, for each ButtonState, every toolbar picture plus OK, Cancel and Delete; then both check
// boxes, one arrow per direction and state, and the hint icon.
void AddButtons(std::vector<BitmapAsset>& assets) {
    for (int state = 0; state < ButtonStateCount; ++state) {
        // The cast reaches every ButtonState only if its values run 0..ButtonStateCount-1 without
        // gaps; the arrow casts below rely on the same.
        const auto look = static_cast<ButtonState>(state);
        for (int number = 1; number <= ToolbarPictureCount; ++number) {
            assets.push_back({ToolbarAssetName(number, look),
                              [=](int scale) { return ToolbarButton(number, look, scale); }});
        }
        assets.push_back({OkAssetName(look), [=](int scale) { return OkButton(look, scale); }});
        assets.push_back(
            {CancelAssetName(look), [=](int scale) { return CancelButton(look, scale); }});
        assets.push_back(
            {DeleteAssetName(look), [=](int scale) { return DeleteButton(look, scale); }});
    }
    assets.push_back({"CHECK0", [](int scale) { return CheckBox(false, scale); }});
    assets.push_back({"CHECK1", [](int scale) { return CheckBox(true, scale); }});
    for (int direction = 0; direction < ArrowDirectionCount; ++direction) {
        for (int state = 0; state < ArrowStateCount; ++state) {
            const auto way = static_cast<ArrowDirection>(direction);
            const auto look = static_cast<ArrowState>(state);
            assets.push_back({ArrowAssetName(way, look),
                              [=](int scale) { return ArrowButton(way, look, scale); }});
        }
    }
    assets.push_back({"HINT", HintIcon});
}

}  // namespace

// The three frames marked true, true are stored as bands and drawn at 2x; the board and everything
// appended after use the defaults, doubled and not banded.
std::vector<BitmapAsset> BitmapAssets() {
    std::vector<BitmapAsset> assets{
        {"PLANSZA", WindowBackground, true, true},
        {"SIATKA", EmptyBoard},
        {"OKIENKO", LargePanelFrame, true, true},
        {"OKIENKO2", SmallPanelFrame, true, true},
    };
    AddBoardPieces(assets);
    AddBalls(assets, false);
    AddButtons(assets);
    assets.push_back({"KURSOR", PointerArrow});
    // The icon's size follows the scale: 32 pixels at 1x, 64 at 2x.
    assets.push_back({"MAINICON", [](int scale) { return ApplicationIcon(32 * scale); }});
    for (int size : {64, 128}) {
        // These two ignore the scale and set doubled to false, so they exist at scale 1 only,
        // always 64 or 128 pixels wide.
        assets.push_back(
            {QString("MAINICON%1").arg(size), [=](int) { return ApplicationIcon(size); }, false});
    }
    return assets;
}

// Fills the same 63 ball names as BitmapAssets, with withSymbol set, so the symbol set can stand
// in for the plain one name for name.
std::vector<BitmapAsset> SymbolBallAssets() {
    std::vector<BitmapAsset> assets;
    AddBalls(assets, true);
    return assets;
}

// Every sound of the game's table has its maker here, or the generator does not compile.
std::vector<SoundAsset> SoundAssets() {
    std::vector<SoundAsset> assets;
    // Each sound's name is upper-cased from SoundName; passing the length means the string_view
    // need not end in a NUL.
    for (const Sound sound : AllSounds) {
        const std::string_view name = SoundName(sound);
        assets.push_back({QString::fromLatin1(name.data(), qsizetype(name.size())).toUpper(),
                          [sound] { return MakeSound(sound); }});
    }
    return assets;
}

}  // namespace rondelo
