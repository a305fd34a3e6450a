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
    assets.push_back({"PUSTY", [] { return EmptyCell(CellKind::Plain); }});
    assets.push_back({"PUSTYLG", [] { return EmptyCell(CellKind::TopLeft); }});
    assets.push_back({"PUSTYPG", [] { return EmptyCell(CellKind::TopRight); }});
    assets.push_back({"PUSTYLD", [] { return EmptyCell(CellKind::BottomLeft); }});
    assets.push_back({"PUSTYPD", [] { return EmptyCell(CellKind::BottomRight); }});
    assets.push_back({"NOK", NoNextSprite});
    assets.push_back({"EH", [] { return GridLineSprite(false); }});
    assets.push_back({"EV", [] { return GridLineSprite(true); }});
}

void AddBalls(std::vector<BitmapAsset>& assets) {
    for (int colour = 1; colour <= 9; ++colour) {
        for (int frame = 1; frame <= 5; ++frame) {
            assets.push_back({QString("B%1%2").arg(colour).arg(frame),
                              [=] { return BallSprite(colour, frame); }});
        }
    }
    for (int colour = 1; colour <= 9; ++colour) {
        for (bool vertical : {false, true}) {
            assets.push_back({QString("B%1").arg(colour) + (vertical ? "2V" : "2H"),
                              [=] { return HalfStepSprite(colour, vertical); }});
        }
    }
}

void AddButtons(std::vector<BitmapAsset>& assets) {
    const std::pair<const char*, ButtonLook> kLooks[] = {
        {"L", ButtonLook::Normal}, {"E", ButtonLook::Over}, {"D", ButtonLook::Pressed}};
    for (int number = 1; number <= 11; ++number) {
        for (const auto& [letter, look] : kLooks) {
            assets.push_back({QString("%1%2").arg(letter).arg(number),
                              [number, look = look] { return ToolbarButton(number, look); }});
        }
    }
    for (const auto& [letter, look] : kLooks) {
        assets.push_back({QString("OK%1").arg(letter), [look = look] { return OkButton(look); }});
    }
    for (const auto& [letter, look] : kLooks) {
        assets.push_back(
            {QString("AN%1").arg(letter), [look = look] { return CancelButton(look); }});
    }
    assets.push_back({"CHECK0", [] { return CheckBox(false); }});
    assets.push_back({"CHECK1", [] { return CheckBox(true); }});
    const std::pair<char, ArrowWay> kWays[] = {
        {'D', ArrowWay::Down}, {'U', ArrowWay::Up}, {'L', ArrowWay::Left}, {'R', ArrowWay::Right}};
    const std::pair<char, ArrowLook> kArrowLooks[] = {
        {'D', ArrowLook::Pressed}, {'U', ArrowLook::Normal}, {'G', ArrowLook::Grey}};
    for (const auto& [wayLetter, way] : kWays) {
        for (const auto& [lookLetter, look] : kArrowLooks) {
            assets.push_back({QString("%1%2").arg(wayLetter).arg(lookLetter),
                              [way = way, look = look] { return ArrowButton(way, look); }});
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
    assets.push_back({"MAINICON", [] { return ApplicationIcon(32); }});
    for (int size : {64, 128, 256}) {
        assets.push_back({QString("MAINICON%1").arg(size), [=] { return ApplicationIcon(size); }});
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
