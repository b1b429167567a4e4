// The print window's controls, their wiring, and the report build of "Просмотр".
#include "print/PPrint.h"

#include "model/Numbers.h"
#include "model/Objects.h"
#include "print/PlaneViewsCapture.h"
#include "print/Viewing.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/common/Dialogs.h"
#include "ui/common/WindowFont.h"
#include "ui/main/Main.h"
#include "ui/main/StrengthWindow.h"
#include "ui/main/SummaryWindow.h"
#include "ui/views/Diagrams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace kordel {

namespace {

QCheckBox* checkBox(const char* name, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(true);
    return box;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Restores the views after the preview, also when the preview or the build failed.
class RestoreViews {
public:
    explicit RestoreViews(ViewCapture* capture) : capture_(capture) {}
    ~RestoreViews() {
        if (capture_) guarded([this] { capture_->restore(); });
    }
    RestoreViews(const RestoreViews&) = delete;
    RestoreViews& operator=(const RestoreViews&) = delete;

private:
    ViewCapture* capture_;
};

}  // namespace

TForm9::TForm9(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(tr("Печатаемые элементы"));
    // With a larger font the controls would widen the window past its 227 pixels.
    setFont(windowFont());
    resize(227, 382);

    GroupBox1 = new QGroupBox(tr("Печатать:"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    CheckBox1 = checkBox("CheckBox1", tr("Геометрическую схему"), GroupBox1);
    CheckBox2 = checkBox("CheckBox2", tr("геометрические элементы"), GroupBox1);
    CheckBox3 = checkBox("CheckBox3", tr("Нагрузки"), GroupBox1);
    CheckBox4 = checkBox("CheckBox4", tr("Сводку результатов"), GroupBox1);
    CheckBox4->setChecked(false);
    auto* boxes = new QVBoxLayout(GroupBox1);
    boxes->addWidget(CheckBox1);
    boxes->addWidget(CheckBox2);
    boxes->addWidget(CheckBox3);
    boxes->addWidget(CheckBox4);
    CheckBox5 = checkBox("CheckBox5", tr("Проверку прочности"), GroupBox1);
    CheckBox5->setChecked(false);
    boxes->addWidget(CheckBox5);
    // The fourth and fifth boxes below the written three: the window grows by their height.
    resize(227, 382 + CheckBox4->sizeHint().height() + CheckBox5->sizeHint().height() +
                    2 * boxes->spacing());

    Button1 = button("Button1", tr("Просмотр"), this);
    Button2 = button("Button2", tr("Закрыть"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    Label1 = new QLabel(tr("Список точек (не более 11), мм"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);

    // Plain text only: what the user types is never read as markup.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setPlainText(QString());  // one empty line
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // One position a line: Tab moves on to the next control instead of typing a tab.
    Memo1->setTabChangesFocus(true);

    auto* column = new QVBoxLayout(this);
    column->addWidget(GroupBox1);
    column->addLayout(buttons);
    column->addWidget(Label1);
    column->addWidget(Memo1, /*stretch=*/1);

    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded([this] { Button2Click(); }); });
    // Esc closes the window as "Закрыть" does.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setObjectName(QStringLiteral("CloseShortcut"));
    connect(esc, &QShortcut::activated, this, [this] { guarded([this] { Button2Click(); }); });
}

TForm9::~TForm9() = default;

PrintSelection TForm9::selection() const {
    PrintSelection s;
    s.schemePictures = CheckBox1->isChecked();
    s.segments = CheckBox2->isChecked();
    s.loads = CheckBox3->isChecked();
    s.summary = CheckBox4->isChecked();
    if (mainWindow_ && mainWindow_->summaryWindow) s.limits = mainWindow_->summaryWindow->limits();
    s.strength = CheckBox5->isChecked();
    if (s.strength && mainWindow_ && mainWindow_->strengthWindow) {
        s.strengthShown = mainWindow_->strengthWindow->shown();
    }
    if (mainWindow_) {
        // The footer names the shaft, its material and the step of the results printed.
        const char sep = localeDecimalSeparator();
        s.footer.shaft = mainWindow_->shaftName();
        s.footer.grade = mainWindow_->ComboBox1->currentText();
        const WindowModel& model = mainWindow_->model;
        s.footer.modulus = QString::fromStdString(formatGeneral(model.ModulUpr, 4, sep));
        s.footer.step = QString::fromStdString(formatGeneral(resultStep(model), 4, sep));
        s.footer.date = QLocale().toString(QDate::currentDate(), QStringLiteral("dd.MM.yyyy"));
    }
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next()) s.points << b.text();
    return s;
}

void TForm9::setMainWindow(TForm3* mainWindow) {
    mainWindow_ = mainWindow;
    mainCapture_.reset();
}

void TForm9::setReport(TQuickReport10* report) { report_ = report; }

ViewCapture* TForm9::viewCapture() {
    if (capture_) return capture_;
    if (!mainWindow_) return nullptr;
    if (!mainCapture_)
        mainCapture_ =
            std::make_unique<PlaneViewsCapture>(*mainWindow_->Panel2, mainWindow_->settings);
    return mainCapture_.get();
}

void TForm9::Button1Click() {
    hide();
    if (!report_) return;
    ViewCapture* capture = viewCapture();
    const RestoreViews restore(capture);
    // Without a main window there is nothing to print but an empty shaft.
    static const WindowModel nothing;
    report_->content = buildReportContent(selection(), localeDecimalSeparator(), capture,
                                          mainWindow_ ? mainWindow_->model : nothing);
    report_->preview();
}

void TForm9::Button2Click() { hide(); }

}  // namespace kordel
