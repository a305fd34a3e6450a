// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "AnimationTimers.h"
#include "BoardCells.h"
#include "KeyboardPlay.h"
#include "Settings.h"
#include "SystemLanguage.h"
#include "Toolbar.h"
#include "ToolbarKeys.h"
#include "TrayHider.h"
#include "TrayMenu.h"
#include "WindowGeometry.h"
#include "WindowMover.h"
#include "WindowPlacement.h"
#include "WindowShape.h"
#include "access/AccessibilityFactory.h"
#include "board/BoardInvitation.h"
#include "board/BoardPainter.h"
#include "board/BoardView.h"
#include "board/PictureView.h"
#include "controls/ControlLinks.h"
#include "controls/ImageButton.h"
#include "controls/TGraphicHintWindow.h"
#include "controls/TooltipFilter.h"
#include "panels/PanelManager.h"
#include "sound/SoundPlayer.h"
#include "sprites/Assets.h"
#include "sprites/MemoryShortage.h"
#include "text/LanguageOrder.h"
#include "text/ProgramName.h"
#include "text/TextLookup.h"

namespace rondelo {

namespace geo = window_geometry;

namespace {

constexpr QColor LabelBlue(0, 0, 255);
constexpr QColor BoxSilver(192, 192, 192);  // inside the score and preview boxes

// The score changes as the game goes. Its label covers just the silver inside of its box, so it
// paints that silver itself, and the window's background is not unpacked under every new score.
void FillWithBoxSilver(QLabel& label) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, BoxSilver);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

// The window's labels: blue Arial, centred, drawn antialiased whatever the desktop's smoothing
// setting.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, int pixelSize, bool italic,
                  bool bold) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);  // the texts come from language files
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, LabelBlue);
    label->setPalette(palette);
    return label;
}

// A message over the window. The messages name files, whose names are the player's and never
// markup.
void ShowBox(QWidget& window, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, window.windowTitle(), text, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// X11 cuts the outline from the window's shape by itself, with or without a compositor.
bool ShapedBySystem() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Elsewhere (Wayland) only an alpha channel shows the desktop beside the curved corners; so too
// under an X11 compositor, which may ignore the shape (XWayland does) and then shows black there.
bool OutlineByAlpha() {
    static const bool byAlpha = !ShapedBySystem() || X11CompositorRunning();
    return byAlpha;
}

}  // namespace

TForm1::TForm1(WindowOptions options)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      files_(std::move(options.folders), FileNotices()),
      ratio_(devicePixelRatioF()),
      engine_(*this, options.random ? std::move(options.random) : MakeClockRandom()),
      sprites_(ratio_),
      painter_(std::make_unique<BoardPainter>(sprites_, engine_.Game(), ratio_)) {
    setWindowTitle(QString::fromLatin1(ProgramName));
    InstallAccessibility();
    setFixedSize(geo::Window);
    setAttribute(Qt::WA_TranslucentBackground, OutlineByAlpha());
    sounds_ = new SoundPlayer(files_.Folders().modules, this);
    timers_ =
        new AnimationTimers([this](Timer timer) { engine_.Tick(timer); }, options.runTimers, this);
    CreateControls();
    ConnectToolbar();
    FormCreate();
    placement_ = std::make_unique<WindowPlacement>(*this, files_.Folders().config);
    placement_->Place();
    winId();  // the native window, so its first expose can be seen
    if (!deviceShape_.isEmpty() && ShapedBySystem()) SetDeviceShape(*this, deviceShape_);
    windowHandle()->installEventFilter(this);
}

// Work the first frame does not need waits until it is on the screen. The sound module waits for
// the player's first move in the window: a game started and left alone never loads the audio
// stack, and one the player reaches for has it ready before the first click.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose && !firstFrameShown_) {
            firstFrameShown_ = true;
            QTimer::singleShot(0, this, &TForm1::AfterFirstFrame);
        }
        if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
            type == QEvent::KeyPress) {
            playerArrived_ = true;
            if (sounds_->On()) sounds_->Open();
        }
        if (firstFrameShown_ && playerArrived_) windowHandle()->removeEventFilter(this);
    }
    return QWidget::eventFilter(watched, event);
}

// The pointer and the task-bar icon: decoded pictures the first frame can do without; and the
// files a first start writes.
void TForm1::AfterFirstFrame() {
    setCursor(LoadCursorAsset(ratio_));
    const QIcon icon = LoadMainIcon(ratio_);
    RequireMemory(IconCopyBytes(icon, ratio_), "cannot give the window its icon");
    setWindowIcon(icon);
    files_.FinishStart();
}

// The child controls and the panels call back into the engine, the painter and the toolbar, and
// show their pictures: they go first, while all of those still exist.
TForm1::~TForm1() {
    panels_.reset();
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
    toolbar_.reset();
}

void TForm1::CreateControls() {
    image1_ = new ImageButton(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(geo::Image1);
    image1_->setKind(ImageButton::Kind::Picture);
    toolbar_ = std::make_unique<Toolbar>(*this, sprites_);
    auto* board = new BoardView(this, painter_->SharedBoard());
    plansza_ = board;
    plansza_->setObjectName(QStringLiteral("Plansza"));
    plansza_->setGeometry(geo::Plansza);
    connect(plansza_, &PictureView::pressed, this,
            [this](QPoint at) { engine_.PlanszaMouseDown(at.x(), at.y()); });
    invitation_ = new BoardInvitation(this);
    invitation_->setGeometry(geo::Plansza);
    connect(invitation_, &BoardInvitation::clicked, this, &TForm1::Image2Click);
    labels_[0] = MakeLabel(this, "Label1", geo::Labels[0], 24, true, false);
    labels_[1] = MakeLabel(this, "Label2", geo::Labels[1], 24, true, false);
    labels_[2] = MakeLabel(this, "Label3", geo::Labels[2], 24, true, false);
    labels_[3] = MakeLabel(this, "Label4", geo::Labels[3], 27, false, true);
    // Before anything makes assistive tools look at the score.
    SetLinks(*labels_[3], {.part = ControlPart::Score, .label = labels_[1]});
    labels_[0]->setText(QString::fromLatin1(ProgramName));
    labels_[3]->setText(QStringLiteral("0"));
    FillWithBoxSilver(*labels_[3]);
    nastepne_ = new PictureView(this, painter_->SharedPreview());
    SetLinks(*nastepne_, {.part = ControlPart::NextColours});
    nastepne_->setObjectName(QStringLiteral("Nastepne"));
    nastepne_->setGeometry(geo::Nastepne);
    painter_->Attach(plansza_, nastepne_);
    new WindowMover(*labels_[0], *this);
    tray_ = new TrayHider(
        *this, [this](bool on) { engine_.Pauza(on); }, [this] { return new TrayMenu(*this); });
    new KeyboardPlay(*this, *toolbar_, *board);
}

void TForm1::FormCreate() {
    InstallHintWindow();
    plansza_->setEnabled(false);
    hintWindow_->SetIcon(sprites_.Hint());
    const BandedPicture background(u"plansza", ratio_);
    image1_->setPicture(background, OutlineByAlpha());
    ShapeWindow(background);
    toolbar_->ShowNormalPictures();
    LoadSettings();
    ZmienJezyk();
    ListLanguageFiles();
    WyczyscPlansze();
    files_.LoadScores();
}

// At a ratio above 1 the outline is cut in device pixels, so its curves are as fine as the
// screen; a widget mask would cut it in whole pixels of the layout and make them step.
void TForm1::ShapeWindow(const BandedPicture& background) {
    const QRegion shape = BuildWindowShape(background, ShapeKey);
    if (ratio_ > 1) {
        deviceShape_ = shape;
    } else {
        setMask(shape);
    }
}

PlayerFiles::Notices TForm1::FileNotices() {
    return {.fileError =
                [this](const std::string& message) {
                    ShowBox(*this, QMessageBox::Critical, QString::fromStdString(message));
                },
            .scoresNotKept =
                [this](const std::string& why) {
                    ShowBox(*this, QMessageBox::Warning,
                            Text(TextId::ScoresNotKept) + QStringLiteral("\n\n") +
                                QString::fromStdString(why));
                }};
}

void TForm1::InstallHintWindow() {
    hintWindow_ = new TGraphicHintWindow(this);
    tooltipFilter_ = new TooltipFilter(*hintWindow_, this);
}

void TForm1::LoadSettings() {
    const GameOptions settings = StartingOptions(files_.Folders());
    // Only the choice of symbols: the balls with symbols load when the first ball is drawn.
    engine_.ApplyOptions(settings);
}

// Loads the texts of the current language and applies those the window always shows.
void TForm1::ZmienJezyk() {
    texts_ = rondelo::ZmienJezyk(files_.Folders().data, engine_.Game().Language);
    labels_[1]->setText(Text(TextId::ScoreLabel));
    labels_[2]->setText(Text(TextId::NextLabel));
    for (int n = Toolbar::FirstImage; n <= Toolbar::LastImage; ++n) {
        // Each button's hint is the entry of its number.
        toolbar_->SetHint(n, TextAt(texts_, n), KeyText(texts_, n));
    }
    if (invitation_) invitation_->setText(FillIn(Text(TextId::Invitation), {KeyText(texts_, 2)}));
}

void TForm1::EndInvitation() {
    // Its own press may have started the game: it goes once that press is over.
    invitation_->hide();
    invitation_->deleteLater();
    invitation_ = nullptr;
}

void TForm1::ListLanguageFiles() {
    languages_ = ListLanguages(files_.Folders().data, engine_.Game().Language).Languages;
    SortByOwnName(languages_);
}

// The panels are built when the first one opens: the first frame does not need them.
PanelManager& TForm1::Panels() {
    if (!panels_) CreatePanels();
    return *panels_;
}

// Before the first panel opens no list of saved games has either.
const std::vector<QString>& TForm1::SavedGameNames() const {
    static const std::vector<QString> none;
    return panels_ ? panels_->SavedGameRows().Names() : none;
}

int TForm1::FirstShownSavedGame() const {
    return panels_ ? panels_->SavedGameRows().FirstShown() : 0;
}

void TForm1::CreatePanels() {
    panels_ =
        std::make_unique<PanelManager>(*this, *this, engine_, files_, sprites_, texts_, languages_);
}

void TForm1::CloseGame() {
    // The table was written at every change already; a failure here is reported and the game
    // still ends, so the player is never kept from closing it.
    files_.SaveScores();
    Quit();
}

QString TForm1::Text(TextId id) const {
    return TextAt(texts_, id);
}

QLabel* TForm1::Label(int number) const {
    return (number >= 1 && number <= int(labels_.size())) ? labels_[number - 1] : nullptr;
}

}  // namespace rondelo
