// The main window: its controls, their wiring, start-up and the window's own commands.
#include "ui/main/Main.h"

#include "model/Numbers.h"
#include "model/Objects.h"
#include "ui/common/Dialogs.h"
#include "ui/common/HelpViewer.h"
#include "ui/common/InstalledData.h"
#include "ui/common/WindowFont.h"
#include "ui/main/EntryPanels.h"
#include "ui/main/ShaftCommands.h"
#include "ui/main/ShaftHistory.h"
#include "ui/main/StepItems.h"
#include "ui/main/SummaryWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kordel {

namespace {

// The window's fixed size at start, in pixels.
constexpr int kFormWidth = 783;
constexpr int kFormHeight = 679;
// A separator of the tool bar is a gap of 8 pixels.
constexpr int kSeparatorGap = 8;

// The grade names the material box holds until the materials table has been read.
const char* const kBuiltInGrades[] = {"Ст 25", "Ст 30", "Ст 35", "Ст 40",
                                      "Ст 45", "35Г2",  "45Г2",  "30ХГС"};

QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

TForm3::TForm3(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Расчет валов"));
    setFont(windowFont());
    // No tool bar context menu: the tool bar is shown and hidden by N37 only.
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(kFormWidth, kFormHeight);

    openDocument = openWithDesktop;

    buildToolBar();
    buildMenu();
    joinHistory();
    buildBody();
    joinStrength();
    wire();
    joinKeyboard();

    // The commands that need a shaft are off until a segment exists.
    EnableCommands(false);

    guarded([this] { FormCreate(); });
    // The shaft of the start is what "unchanged" means until the user opens, saves or loads one.
    history->markClean({}, /*keepSteps=*/false);
}

TForm3::~TForm3() = default;

// ---------------------------------------------------------------- building

void TForm3::buildToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    auto gap = [this] {
        auto* g = new QWidget(ToolBar1);
        g->setFixedWidth(kSeparatorGap);
        return ToolBar1->addWidget(g);
    };
    auto box = [this](const char* name, const QString& hint, int width) {
        auto* c = new QComboBox(ToolBar1);
        c->setObjectName(QString::fromLatin1(name));
        c->setToolTip(hint);
        c->setFixedWidth(width);
        ToolBar1->addWidget(c);
        return c;
    };

    // Left to right as written; each button as the table of commands declares it.
    commandButton("ToolButton9");
    gap();
    commandButton("ToolButton15");
    gap();
    commandButton("ToolButton1");
    commandButton("ToolButton10");
    commandButton("ToolButton8");
    gap();
    commandButton("ToolButton2");
    commandButton("ToolButton4");
    gap();
    commandButton("ToolButton14");
    commandButton("ToolButton6");
    gap();
    commandButton("ToolButton16");
    gap();

    ComboBox1 = box("ComboBox1", tr("Материал"), 63);
    for (const char* grade : kBuiltInGrades) ComboBox1->addItem(QString::fromUtf8(grade));
    ComboBox1->setCurrentIndex(-1);
    gap();

    ComboBox2 = box("ComboBox2", tr("Шаг расчета"), 72);
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    // No completion while typing: Qt's would turn a typed "0" into "0.001 мм", and the step
    // with it, though the user chose no item.
    ComboBox2->setCompleter(nullptr);
    ComboBox2->setMaxVisibleItems(9);
    for (const StepItem& step : kStepItems) ComboBox2->addItem(tr(step.text));
    ComboBox2->setCurrentIndex(-1);
    gap();
    // The scale box of the plane views stands here, between two gaps:
    // ToolBar1->insertWidget(scaleBoxSlot_, Panel2->ComboBox3).
    scaleBoxSlot_ = gap();

    ProgressBar1 = new QProgressBar(ToolBar1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 4);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedSize(57, 16);
    ToolBar1->addWidget(ProgressBar1);
    gap();

    commandButton("ToolButton11");
    // The panels of the further kinds, after the written buttons; while a calculation runs in
    // the background, how far it has got is shown before them (CalculationCommand.cpp).
    furtherButtonsSlot_ = gap();
    commandButton("ExtraSupportButton");
    commandButton("DistributedLoadButton");
    commandButton("MassButton");
    commandButton("SupportStiffnessButton");

    // The strength check's panels after the further kinds' ones, on a row of their own: the
    // written window's width holds no more on the first.
    addToolBarBreak(Qt::TopToolBarArea);
    StrengthToolBar = new QToolBar(this);
    StrengthToolBar->setObjectName(QStringLiteral("StrengthToolBar"));
    StrengthToolBar->setMovable(false);
    StrengthToolBar->setFloatable(false);
    StrengthToolBar->setIconSize(QSize(16, 16));
    addToolBar(Qt::TopToolBarArea, StrengthToolBar);
    commandButton("TorquesButton", StrengthToolBar);
    commandButton("AxialForcesButton", StrengthToolBar);
    commandButton("ConcentratorsButton", StrengthToolBar);
}

void TForm3::buildBody() {
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("Body"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addLayout(row, 1);

    Panel2 = new PlaneViews(settings, model, body);
    row->addWidget(Panel2, 1);

    Panel1 = new EntryPanels(body);  // 127 wide, hidden at start
    row->addWidget(Panel1);
    EntryPanelsBinding panels;
    panels.ToolButton1 = ToolButton1;
    panels.ToolButton10 = ToolButton10;
    panels.ToolButton8 = ToolButton8;
    panels.ToolButton2 = ToolButton2;
    panels.ToolButton4 = ToolButton4;
    panels.N13 = N13;
    panels.N39 = N39;
    panels.N14 = N14;
    panels.N15 = N15;
    panels.N16 = N16;
    panels.N45 = N45;
    panels.ExtraSupportButton = ExtraSupportButton;
    panels.DistributedLoadButton = DistributedLoadButton;
    panels.MassButton = MassButton;
    panels.SupportStiffnessButton = SupportStiffnessButton;
    panels.ExtraSupportItem = ExtraSupportItem;
    panels.DistributedLoadItem = DistributedLoadItem;
    panels.MassItem = MassItem;
    panels.SupportStiffnessItem = SupportStiffnessItem;
    panels.settings = &settings;
    panels.commands = &shaftCommands();
    panels.repaintViews = [this] { repaintViews(); };
    panels.relayout = [this] { relayout(); };
    Panel1->bind(panels);

    StatusBar1 =
        new StatusBar(QStringLiteral("StatusBar1"), {100, 100, 100, 100, 100, 100}, 21, body);
    StatusBar2 = new StatusBar(QStringLiteral("StatusBar2"), {120, 120, 120, 120, 150}, 19, body);
    column->addWidget(StatusBar1);
    column->addWidget(StatusBar2);
    setCentralWidget(body);
    joinViews();

    // Floats over the view area: a child of the window outside every layout, hidden at start.
    Panel7 = new MaterialsPanel(this);
    Panel7->setModulusTarget(model.ModulUpr);
}

void TForm3::wire() {
    wireCommands();
    // Every handler runs through the general error reporting: no failure reaches Qt.
    auto on = [this](auto* sender, auto signal, void (TForm3::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
    };
    on(ComboBox1, &QComboBox::activated, &TForm3::ComboBox1Change);
    on(Panel7->Button9, &QPushButton::clicked, &TForm3::Button9Click);
    // The step box applies whatever it holds: a chosen item or typed text.
    on(ComboBox2, &QComboBox::currentIndexChanged, &TForm3::ComboBox2Change);
    on(ComboBox2, &QComboBox::editTextChanged, &TForm3::ComboBox2Change);
    on(ComboBox2->lineEdit(), &QLineEdit::editingFinished, &TForm3::ComboBox2Exit);
}

// ---------------------------------------------------------------- life of the window

void TForm3::FormCreate() {
    settings = Settings{};
    // The materials panel is centred on the window once; it stays there.
    Panel7->move(int(Round(width() * 0.5L - Panel7->width() * 0.5L)),
                 int(Round(height() * 0.5L - Panel7->height() * 0.5L)));
    Panel7->raise();
    // The grades of the table, the first one chosen. A table that cannot be had ends the
    // start-up here: no step, no modulus, no shaft.
    FillMaterials();
    if (ComboBox1->currentIndex() < 0) Panel7->chooseFirstGrade(ComboBox1);
    // The step 1 mm.
    if (ComboBox2->currentIndex() < 0) {
        const QSignalBlocker quiet(ComboBox2);
        ComboBox2->setCurrentIndex(kStartStepItem);
        model.Shag = kStepItems[kStartStepItem].value;
    }
    // The scale "Авто", not applied yet (the first layout applies it).
    selectAutoScale();
    writeModulus();
    writeStep();
    shaftCommands().startWithSample(1);
}

void TForm3::FormActivate() {
    setBlackAndWhite(false);
    repaintViews();
}

void TForm3::FormClose() { Panel7->closeTable(); }

void TForm3::FormResize() { layoutViews(); }

void TForm3::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        guarded([this] { FormActivate(); });
    }
}

void TForm3::closeEvent(QCloseEvent* event) {
    // Every way out (the menu's "Выход", the tool button, the close box) asks about a changed
    // shaft; Отмена keeps the window open.
    bool leave = true;
    guarded([&] { leave = maySaveChanges(); });
    if (!leave) {
        event->ignore();
        return;
    }
    guarded([this] { FormClose(); });
    event->accept();
}

void TForm3::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    guarded([this] { FormResize(); });
}

void TForm3::writeModulus() { StatusBar1->setPanelText(4, modulusText(model.ModulUpr)); }

void TForm3::writeStep() {
    StatusBar1->setPanelText(
        5, tr("Шаг: %1 мм").arg(fromUtf8(formatGeneral(model.Shag, 4, localeDecimalSeparator()))));
}

// ---------------------------------------------------------------- commands

void TForm3::N6Click() { ToolButton9->click(); }
void TForm3::N7Click() { ToolButton15->click(); }

void TForm3::N28Click() {
    if (showPrintSelection) showPrintSelection();
}

void TForm3::N110Click() {
    if (!maySaveChanges()) return;
    shaftCommands().loadSample(1);
    repaintViews();
}
void TForm3::N210Click() {
    if (!maySaveChanges()) return;
    shaftCommands().loadSample(2);
    repaintViews();
}
void TForm3::N310Click() {
    if (!maySaveChanges()) return;
    shaftCommands().loadSample(3);
    repaintViews();
}

void TForm3::N8Click() { close(); }

void TForm3::ToolButton11Click() {
    if (dialogs().confirm(tr("   Выйти?"))) close();
}

void TForm3::ToolButton16Click() {
    if (!dialogs().confirm(tr("Удалить всё?"))) return;
    shaftCommands().clear();
}

void TForm3::ToolButton14Click() {
    model.results.reset();
    if (showEditor) showEditor();
    // Released by the editor when it closes.
    ToolButton14->setDown(true);
}

QString TForm3::locateHelp() {
    // The help of the language the windows speak.
    const QString name = textLanguage() == Language::English ? QStringLiteral("help_en.htm")
                                                             : QStringLiteral("help.htm");
    if (QFileInfo(QDir::current().filePath(name)).isFile()) {
        return QDir::current().absoluteFilePath(name);
    }
    // The installed document, where the program has been installed.
    const QString installed = installedDataFile(name);
    if (!installed.isEmpty()) return installed;
    // The shipped copy, placed where a browser can read it; refreshed when the program's own
    // copy differs, so the help always matches the program.
    QFile shipped(QStringLiteral(":/help/") + name);
    if (!shipped.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = shipped.readAll();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    const QString path = QDir(folder).filePath(name);
    QFile placed(path);
    if (placed.open(QIODevice::ReadOnly) && placed.readAll() == text) return path;
    placed.close();
    if (!placed.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        placed.write(text) != text.size()) {
        return {};
    }
    return path;
}

void TForm3::N50Click() {
    // Nothing is reported when the document is missing. Where the desktop has no program for it,
    // the program shows it in a viewer of its own.
    const QString path = locateHelp();
    if (path.isEmpty()) return;
    const QUrl url = QUrl::fromLocalFile(path);
    if (openDocument && openDocument(url)) return;
    auto* viewer = findChild<HelpViewer*>(QStringLiteral("HelpViewer"));
    if (!viewer) viewer = new HelpViewer(this);
    viewer->showDocument(url);
}

void TForm3::N19Click() {
    if (showAbout) showAbout();
}

}  // namespace kordel
