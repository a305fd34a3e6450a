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
    for (int s = 0; s < ButtonStateCount; ++s) {
        const auto look = static_cast<ButtonState>(s);
        for (int number = 1; number <= ToolbarPictureCount; ++number) {
            assets.push_back(
                {ToolbarAssetName(number, look), [=] { return ToolbarButton(number, look); }});
        }
        assets.push_back({OkAssetName(look), [=] { return OkButton(look); }});
        assets.push_back({CancelAssetName(look), [=] { return CancelButton(look); }});
    }
    assets.push_back({"CHECK0", [] { return CheckBox(false); }});
    assets.push_back({"CHECK1", [] { return CheckBox(true); }});
    for (int d = 0; d < ArrowDirectionCount; ++d) {
        for (int s = 0; s < ArrowStateCount; ++s) {
            const auto way = static_cast<ArrowDirection>(d);
            const auto look = static_cast<ArrowState>(s);
            assets.push_back({ArrowAssetName(way, look), [=] { return ArrowButton(way, look); }});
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
