#include "AssetCatalog.h"

#include "BallSprites.h"
#include "BoardPieces.h"
#include "ButtonPictures.h"
#include "PointerAndIcon.h"
#include "SoundSynth.h"
#include "WindowPictures.h"

namespace rondelo {

namespace {

void AddBoardPieces(std::vector<BitmapAsset>& assets) {
    const std::pair<const char*, CellKind> kCells[] = {{"PUSTY", CellKind::Plain},
                                                       {"PUSTYLG", CellKind::TopLeft},
                                                       {"PUSTYPG", CellKind::TopRight},
                                                       {"PUSTYLD", CellKind::BottomLeft},
                                                       {"PUSTYPD", CellKind::BottomRight}};
    for (const auto& [name, kind] : kCells) {
        assets.push_back({name, [kind](int scale) { return EmptyCell(kind, scale); }});
    }
    assets.push_back({"NOK", NoNextSprite});
    assets.push_back({"EH", [](int scale) { return GridLineSprite(false, scale); }});
    assets.push_back({"EV", [](int scale) { return GridLineSprite(true, scale); }});
}

void AddBalls(std::vector<BitmapAsset>& assets) {
    for (int colour = 1; colour <= 9; ++colour) {
        for (int frame = 1; frame <= 5; ++frame) {
            assets.push_back({QString("B%1%2").arg(colour).arg(frame),
                              [=](int scale) { return BallSprite(colour, frame, scale); }});
        }
    }
    for (int colour = 1; colour <= 9; ++colour) {
        for (bool vertical : {false, true}) {
            assets.push_back({QString("B%1").arg(colour) + (vertical ? "2V" : "2H"),
                              [=](int scale) { return HalfStepSprite(colour, vertical, scale); }});
        }
    }
}

void AddButtons(std::vector<BitmapAsset>& assets) {
    const std::pair<const char*, ButtonLook> kLooks[] = {
        {"L", ButtonLook::Normal}, {"E", ButtonLook::Over}, {"D", ButtonLook::Pressed}};
    for (int number = 1; number <= 11; ++number) {
        for (const auto& [letter, look] : kLooks) {
            assets.push_back({QString("%1%2").arg(letter).arg(number),
                              [=](int scale) { return ToolbarButton(number, look, scale); }});
        }
    }
    for (const auto& [letter, look] : kLooks) {
        assets.push_back(
            {QString("OK%1").arg(letter), [=](int scale) { return OkButton(look, scale); }});
    }
    for (const auto& [letter, look] : kLooks) {
        assets.push_back(
            {QString("AN%1").arg(letter), [=](int scale) { return CancelButton(look, scale); }});
    }
    assets.push_back({"CHECK0", [](int scale) { return CheckBox(false, scale); }});
    assets.push_back({"CHECK1", [](int scale) { return CheckBox(true, scale); }});
    const std::pair<char, ArrowWay> kWays[] = {
        {'D', ArrowWay::Down}, {'U', ArrowWay::Up}, {'L', ArrowWay::Left}, {'R', ArrowWay::Right}};
    const std::pair<char, ArrowLook> kArrowLooks[] = {
        {'D', ArrowLook::Pressed}, {'U', ArrowLook::Normal}, {'G', ArrowLook::Grey}};
    for (const auto& [wayLetter, way] : kWays) {
        for (const auto& [lookLetter, look] : kArrowLooks) {
            assets.push_back({QString("%1%2").arg(wayLetter).arg(lookLetter),
                              [=](int scale) { return ArrowButton(way, look, scale); }});
        }
    }
    assets.push_back({"HINT", HintIcon});
}

}  // namespace

std::vector<BitmapAsset> BitmapAssets() {
    std::vector<BitmapAsset> assets{
        {"PLANSZA", WindowBackground},
        {"SIATKA", EmptyBoard},
        {"OKIENKO", LargePanelFrame},
        {"OKIENKO2", SmallPanelFrame},
    };
    AddBoardPieces(assets);
    AddBalls(assets);
    AddButtons(assets);
    assets.push_back({"KURSOR", PointerArrow});
    assets.push_back({"MAINICON", [](int scale) { return ApplicationIcon(32 * scale); }});
    for (int size : {64, 128, 256}) {
        assets.push_back(
            {QString("MAINICON%1").arg(size), [=](int) { return ApplicationIcon(size); }, false});
    }
    return assets;
}

std::vector<SoundAsset> SoundAssets() {
    return {{"ENTER", EnterSound},
            {"KLIK", KlikSound},
            {"NOWAY", NowaySound},
            {"POKAZ", PokazSound},
            {"USUN", UsunSound}};
}

}  // namespace rondelo
