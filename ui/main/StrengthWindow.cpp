// The strength window: its tables are filled from the solver's check through the rows the report
// prints too, numbers in the general format with 4 significant digits and the locale's separator;
// the settings and the grade's data are taken from their fields with either decimal separator.
#include "ui/main/StrengthWindow.h"

#include "model/Numbers.h"
#include "model/Objects.h"
#include "solver/Fatigue.h"
#include "solver/Stop.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/common/Dialogs.h"
#include "ui/main/ResultsEscape.h"
#include "ui/main/StrengthRows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace kordel {

namespace {

// The colour of a verdict that fails and of the state line while the check is old: the summary
// window's dark red; a verdict that holds in a dark green that reads on white.
const QColor kAlarm(176, 0, 0);
const QColor kAlarmBackground(255, 224, 224);
const QColor kFine(0, 112, 0);
// The colour repeats kAlarmBackground as text, since a style sheet takes no QColor; a change of
// one needs the same change of the other.
const QString kRefusedField = QStringLiteral("QLineEdit { background: rgb(255, 224, 224); }");

// How long a check done again after a change of the settings is waited for before the window
// returns to its events; a longer one is shown when it ends.
constexpr std::chrono::milliseconds kRecheckPatience{300};

// The text is also used as a comparison key: eventFilter holds a field to be untouched when its
// text equals g4 of the value in use. What a field shows is therefore rounded, 1.23456 as 1,235,
// while the settings keep the full number.
QString g4(long double v) {
    return QString::fromStdString(formatGeneral(v, 4, localeDecimalSeparator()));
}

// The six values the check takes of a grade, with the rule each one keeps.
struct GradeField {
    // The value gives the index of the field in gradeValues_ and of the typed number in the arrays
    // of entered_.
    GradeValue value;
    const char* name;
    Msg refusal;
    bool zeroAllowed;  // ψσ and ψτ may be zero; the strengths must be above it
};
// The order here is the order of the fields in the grid and of the refusals: takeGradeValues goes
// through it and stops at the first bad field. Poisson's ratio is not listed, so it has no field
// in the window; inputs() gives it a default instead.
constexpr GradeField kGradeFields[] = {
    {GradeValue::SigmaV, "GradeSigmaV", Msg::StrengthUltimateNotPositive, false},
    {GradeValue::SigmaT, "GradeSigmaT", Msg::StrengthYieldNotPositive, false},
    {GradeValue::SigmaM1, "GradeSigmaM1", Msg::StrengthEnduranceSigma, false},
    {GradeValue::TauM1, "GradeTauM1", Msg::StrengthEnduranceTau, false},
    {GradeValue::PsiSigma, "GradePsiSigma", Msg::StrengthPsiSigma, true},
    {GradeValue::PsiTau, "GradePsiTau", Msg::StrengthPsiTau, true},
};

// Makes an empty read-only table with a column per header, each as wide as its contents. A caller
// that wants one column to take the spare width changes that column's mode afterwards.
QTableWidget* table(QWidget* parent, const char* name, const QStringList& headers) {
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().lineSpacing() + 6);
    return t;
}

// Appends one row and returns its items, so that the caller can restyle single cells. The items
// belong to the table, and a later setRowCount(0) deletes them, so the returned pointers must not
// be kept past a refill. Numbers are aligned right; textColumn keeps the default alignment.
QList<QTableWidgetItem*> addRow(QTableWidget* t, const QStringList& cells, int textColumn) {
    const int row = t->rowCount();
    t->insertRow(row);
    QList<QTableWidgetItem*> items;
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        if (c != textColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(row, c, item);
        items.append(item);
    }
    return items;
}

// Sets the palette's WindowText, the role a QLabel draws its text with, and leaves the rest of the
// palette as it was.
void colour(QLabel* label, const QColor& c) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, c);
    label->setPalette(p);
}

// A typed number with either decimal separator, or none.
std::optional<double> typedNumber(const QString& typed) {
    const char sep = localeDecimalSeparator();
    QString text = typed.trimmed();
    // The other separator is turned into the locale's before parsing: where the locale has a
    // comma, 1.5 becomes 1,5 and both spellings give the same number.
    text.replace(QLatin1Char(sep == ',' ? '.' : ','), QLatin1Char(sep));
    long double v = 0;
    // An infinity or a NaN counts as no number, so the caller reports it in the same way as text
    // that does not parse.
    if (!tryStrToFloat(text.toStdString(), sep, v) || !std::isfinite(v)) return std::nullopt;
    return static_cast<double>(v);
}

// Decides whether a new check is needed, by exact comparison. A setting added to StrengthSettings
// has to be compared here too, or a change of it alone would not start a check.
bool sameSettings(const StrengthSettings& a, const StrengthSettings& b) {
    return a.equivalent == b.equivalent && a.kp == b.kp && a.allowableStatic == b.allowableStatic &&
           a.allowableFatigue == b.allowableFatigue && a.torsion == b.torsion && a.rz == b.rz &&
           a.kf == b.kf && a.kv == b.kv && a.anisotropy == b.anisotropy &&
           a.alloySteel == b.alloySteel;
}

}  // namespace

// What the window and the thread of a check done again share.
struct StrengthWindow::Recheck {
    // Set by the window's thread while the worker runs, hence atomic; it is not covered by the
    // mutex.
    std::atomic<bool> stop{false};
    // Guards done, result and failure, which the worker writes together at its end.
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::optional<StrengthBeside> result;  // none: stopped, or failed with `failure`
    QString failure;
    // The window's serial_ when the check was started. finishRecheck compares the two, and a
    // difference means that the check belongs to an earlier calculation.
    int serial = 0;
    // Filled before the thread starts and not changed afterwards, so both threads read it without
    // the lock.
    StrengthInputs inputs;
};

StrengthWindow::StrengthWindow(const WindowModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model) {
    setObjectName(QStringLiteral("StrengthWindow"));
    setWindowTitle(tr("Проверка прочности"));
    resize(980, 760);
    auto* layout = new QVBoxLayout(this);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("StrengthState"));
    state_->setWordWrap(true);
    state_->setTextFormat(Qt::PlainText);
    layout->addWidget(state_);
    const char* verdictNames[2] = {"StaticVerdict", "FatigueVerdict"};
    for (int k = 0; k < 2; ++k) {
        verdicts_[k] = new QLabel(this);
        verdicts_[k]->setObjectName(QString::fromLatin1(verdictNames[k]));
        verdicts_[k]->setTextFormat(Qt::PlainText);
        QFont bold = verdicts_[k]->font();
        bold.setBold(true);
        verdicts_[k]->setFont(bold);
        layout->addWidget(verdicts_[k]);
    }

    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("StrengthSplitter"));
    split->setChildrenCollapsible(false);
    // The tables take the height that the labels above and the two groups below leave free.
    layout->addWidget(split, 1);
    sections_ = table(split, "SectionsTable", sectionTitles());
    // What is in a section takes the width the numbers leave.
    sections_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    split->addWidget(sections_);
    factors_ = table(split, "FactorsTable", factorTitles());
    factors_->horizontalHeader()->setSectionResizeMode(static_cast<int>(factorTitles().size()) - 1,
                                                       QHeaderView::Stretch);
    factors_->setWordWrap(false);
    split->addWidget(factors_);
    split->setSizes({300, 200});

    auto* below = new QHBoxLayout;
    layout->addLayout(below);
    auto* settingsGroup = new QGroupBox(tr("Параметры проверки"), this);
    settingsGroup->setObjectName(QStringLiteral("StrengthSettingsGroup"));
    buildSettings(settingsGroup);
    below->addWidget(settingsGroup, 3);
    auto* gradeGroup = new QGroupBox(tr("Данные прочности марки"), this);
    gradeGroup->setObjectName(QStringLiteral("GradeGroup"));
    buildGrade(gradeGroup);
    below->addWidget(gradeGroup, 2);

    // Comes last because showNothing writes to the state label, the verdicts and both tables,
    // which must exist by then.
    showNothing(tr("Результатов нет: проведите расчет."));
}

// The thread must be joined before the members go: destroying a joinable std::thread ends the
// program, and the worker posts its last call to this window. The stop flag is raised first so
// that the wait is no longer than the solver needs to notice it. job_ is set whenever worker_ is
// joinable, since recheck sets both and finishRecheck clears both.
StrengthWindow::~StrengthWindow() {
    if (!worker_.joinable()) return;
    job_->stop = true;
    worker_.join();
}

// Builds the fields from the values in settings_, then the table of rules for the typed ones, and
// connects the signals last, so that filling the boxes and ticking the first radio button here
// starts no check.
void StrengthWindow::buildSettings(QWidget* group) {
    auto* form = new QGridLayout(group);
    const auto edit = [this](const char* name, double v) {
        auto* e = new QLineEdit(g4(v), this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0,000000")));
        // Brings the field's loss of focus to eventFilter, where the typed value is taken. Enter
        // has its own connection below.
        e->installEventFilter(this);
        return e;
    };
    const auto label = [this, form](const QString& text, QWidget* field, int row, int column) {
        auto* l = new QLabel(text, this);
        l->setBuddy(field);
        form->addWidget(l, row, column);
        form->addWidget(field, row, column + 1);
    };
    overload_ = edit("Overload", settings_.kp);
    allowableStatic_ = edit("AllowableStatic", settings_.allowableStatic);
    allowableFatigue_ = edit("AllowableFatigue", settings_.allowableFatigue);
    hardening_ = edit("Hardening", settings_.kv);
    roughness_ = edit("Roughness", settings_.rz);
    surfaceFactor_ = edit("SurfaceFactor", surfaceFactorValue_);
    // The roughness is the choice at the start. The handler that switches the two fields is
    // connected later and has not run yet, so the first state is set by hand.
    surfaceFactor_->setEnabled(false);
    label(tr("Коэффициент перегрузки Kп:"), overload_, 0, 0);
    label(tr("Коэффициент упрочнения KV:"), hardening_, 0, 2);
    label(tr("Допускаемый запас [sT]:"), allowableStatic_, 1, 0);
    label(tr("Допускаемый запас [s]:"), allowableFatigue_, 1, 2);

    equivalent_ = new QComboBox(this);
    equivalent_->setObjectName(QStringLiteral("EquivalentBox"));
    // The order matters: the handler below takes index 1 as Tresca and any other as von Mises. The
    // box of the torsion cycle follows the same pattern, with index 1 for the reversed cycle.
    equivalent_->addItems({tr("по Мизесу √(σ² + 3τ²)"), tr("по Треска √(σ² + 4τ²)")});
    torsion_ = new QComboBox(this);
    torsion_->setObjectName(QStringLiteral("TorsionBox"));
    torsion_->addItems({tr("пульсирующий"), tr("симметричный")});
    label(tr("Эквивалентное напряжение:"), equivalent_, 2, 0);
    label(tr("Цикл кручения:"), torsion_, 2, 2);

    byRoughness_ = new QRadioButton(tr("Шероховатость Rz, мкм:"), this);
    byRoughness_->setObjectName(QStringLiteral("ByRoughness"));
    byRoughness_->setChecked(true);
    bySurfaceFactor_ = new QRadioButton(tr("Коэффициент KF:"), this);
    bySurfaceFactor_->setObjectName(QStringLiteral("BySurfaceFactor"));
    form->addWidget(byRoughness_, 3, 0);
    form->addWidget(roughness_, 3, 1);
    form->addWidget(bySurfaceFactor_, 3, 2);
    form->addWidget(surfaceFactor_, 3, 3);

    settingsMessage_ = new QLabel(group);
    settingsMessage_->setObjectName(QStringLiteral("SettingsMessage"));
    settingsMessage_->setWordWrap(true);
    settingsMessage_->setTextFormat(Qt::PlainText);
    colour(settingsMessage_, kAlarm);
    settingsMessage_->hide();
    form->addWidget(settingsMessage_, 4, 0, 1, 4);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    // Each field's value as the check takes it, refused with the check's own words. The
    // roughness is refused where the surface formula of the standard has no value for it (its
    // range does not depend on the grade's σв above the 200 N/mm² the formula needs).
    settingFields_ = {
        {overload_, &StrengthSettings::kp,
         [](double v) {
             // Written as a negated comparison so that a NaN would be refused as well; v <= 0
             // would let it through.
             if (!(v > 0)) throw EStrengthError(Msg::StrengthOverloadNotPositive, {v});
         }},
        {allowableStatic_, &StrengthSettings::allowableStatic,
         [](double v) {
             if (!(v > 0)) throw EStrengthError(Msg::StrengthAllowableStatic, {v});
         }},
        {allowableFatigue_, &StrengthSettings::allowableFatigue,
         [](double v) {
             if (!(v > 0)) throw EStrengthError(Msg::StrengthAllowableFatigue, {v});
         }},
        {hardening_, &StrengthSettings::kv,
         [](double v) {
             if (!(v > 0)) throw EStrengthError(Msg::StrengthHardening, {v});
         }},
        {roughness_, &StrengthSettings::rz,
         [](double v) { surfaceFactorSigma(v, /*sigmaV=*/1000); }},
        {surfaceFactor_, &StrengthSettings::kf,
         [](double v) {
             // KF lies above 0 and goes up to 1 inclusive: 1 is taken, 0 and 1.2 are refused. Zero
             // could not be allowed in any case, because in the settings it means that KF follows
             // from the roughness.
             if (!(v > 0 && v <= 1)) throw EStrengthError(Msg::StrengthSurfaceSigma, {v});
         }},
    };
    for (const SettingField& field : settingFields_) {
        // Enter takes the value; a refused one stays in the field to be mended.
        connect(field.edit, &QLineEdit::returnPressed, this, [this, field] {
            guarded([&] {
                // takeSetting returns true only when the settings in force have changed, so
                // pressing Enter twice on the same value starts one check, not two.
                if (takeSetting(field, /*keepText=*/true)) settingsChanged();
            });
        });
    }
    connect(equivalent_, &QComboBox::currentIndexChanged, this, [this](int index) {
        settings_.equivalent = index == 1 ? EquivalentStress::Tresca : EquivalentStress::VonMises;
        guarded([this] { settingsChanged(); });
    });
    connect(torsion_, &QComboBox::currentIndexChanged, this, [this](int index) {
        settings_.torsion = index == 1 ? TorsionCycle::Reversed : TorsionCycle::Pulsating;
        guarded([this] { settingsChanged(); });
    });
    // Listening to one of the two buttons is enough: they exclude each other, so this one is
    // toggled both when KF is chosen and when the roughness is chosen again.
    connect(bySurfaceFactor_, &QRadioButton::toggled, this, [this](bool factor) {
        roughness_->setEnabled(!factor);
        surfaceFactor_->setEnabled(factor);
        // The settings' 0 stands for "KF from the roughness".
        settings_.kf = factor ? surfaceFactorValue_ : 0;
        guarded([this] { settingsChanged(); });
    });
}

void StrengthWindow::buildGrade(QWidget* group) {
    auto* form = new QGridLayout(group);
    gradeLabel_ = new QLabel(group);
    gradeLabel_->setObjectName(QStringLiteral("GradeLabel"));
    gradeLabel_->setTextFormat(Qt::PlainText);
    gradeLabel_->setWordWrap(true);
    form->addWidget(gradeLabel_, 0, 0, 1, 4);
    int k = 0;
    for (const GradeField& f : kGradeFields) {
        auto* e = new QLineEdit(group);
        e->setObjectName(QString::fromLatin1(f.name));
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000,00")));
        // Placed by the value's own number and not by k, because the other methods look the field
        // up by GradeValue.
        gradeValues_[static_cast<std::size_t>(f.value)] = e;
        // The values that may be zero are also the ones without a unit, so one flag serves both
        // purposes.
        const QString unit = f.zeroAllowed ? QString() : tr(", Н/мм²");
        auto* l = new QLabel(QString::fromUtf8(gradeValueSymbol(f.value)) + unit + ':', group);
        l->setBuddy(e);
        // Two values to a row, each with a label and a field, starting at row 1 below the grade's
        // label. For k = 3 the row is 1 + 3 / 2 = 2 and the columns are 2 and 3. Six values fill
        // rows 1 to 3; a seventh would fall on row 4, where the message is.
        form->addWidget(l, 1 + k / 2, (k % 2) * 2);
        form->addWidget(e, 1 + k / 2, (k % 2) * 2 + 1);
        ++k;
    }
    gradeMessage_ = new QLabel(group);
    gradeMessage_->setObjectName(QStringLiteral("GradeMessage"));
    gradeMessage_->setWordWrap(true);
    gradeMessage_->setTextFormat(Qt::PlainText);
    form->addWidget(gradeMessage_, 4, 0, 1, 4);
    useForRun_ = new QPushButton(tr("Принять для расчета"), group);
    useForRun_->setObjectName(QStringLiteral("UseForRun"));
    useForRun_->setToolTip(
        tr("Введенные значения действуют, пока программа не закрыта; таблица "
           "материалов не меняется."));
    writeToTable_ = new QPushButton(tr("Записать в таблицу материалов"), group);
    writeToTable_->setObjectName(QStringLiteral("WriteToTable"));
    writeToTable_->setToolTip(
        tr("Введенные значения записываются в таблицу материалов; поля, "
           "которых в ней нет, добавляются."));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(useForRun_);
    buttons->addWidget(writeToTable_);
    buttons->addStretch(1);
    form->addLayout(buttons, 5, 0, 1, 4);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    form->setRowStretch(6, 1);
    connect(useForRun_, &QPushButton::clicked, this,
            [this] { guarded([this] { takeGradeValues(/*intoTable=*/false); }); });
    connect(writeToTable_, &QPushButton::clicked, this,
            [this] { guarded([this] { takeGradeValues(/*intoTable=*/true); }); });
}

// Any of the three functions may be empty: without grade no grade is chosen, without read every
// value counts as missing, and without write the button for the table is disabled.
void StrengthWindow::setGradeSource(GradeSource source) {
    source_ = std::move(source);
    showGrade();
}

// Merges three sources: the settings in force, the table's data and the values typed for this
// grade. A typed value is used only where the table has none, so a value that later appears in the
// table takes precedence over it.
StrengthInputs StrengthWindow::inputs() const {
    StrengthInputs in;
    in.settings = settings_;
    in.grade = source_.grade ? source_.grade().toStdString() : std::string();
    GradeStrengthRead read;
    try {
        if (source_.read) {
            read = source_.read();
        } else {
            for (std::size_t k = 0; k < kGradeValueCount; ++k) {
                // Without a reader every value is reported missing, which lets typed values take
                // their place in the loop below.
                read.missing.push_back(static_cast<GradeValue>(k));
            }
        }
    } catch (const std::exception&) {
        // A table that cannot be read gives no data; the check says what the grade lacks, and
        // the table's own failure is shown where the table is used.
        read = {};
        // The result was emptied just before, so that the list holds each value once even if
        // something had been filled in already.
        for (std::size_t k = 0; k < kGradeValueCount; ++k) {
            read.missing.push_back(static_cast<GradeValue>(k));
        }
    }
    in.data = read.data;
    // For a grade with nothing typed, value() returns a default array whose entries are all empty,
    // and does not insert one into the hash.
    const auto entered = entered_.value(QString::fromStdString(in.grade));
    for (const GradeValue v : read.missing) {
        const std::optional<double>& typed = entered[static_cast<std::size_t>(v)];
        if (typed) {
            in.data[v] = *typed;
        } else if (checkNeeds(v)) {
            // A missing value is reported as lacking only if the check needs it; one it can do
            // without is passed over in silence.
            in.lacking.push_back(v);
        }
    }
    const bool hasPoisson = std::find(read.missing.begin(), read.missing.end(),
                                      GradeValue::Poisson) == read.missing.end();
    // Poisson's ratio has no field in the window, so where the table lacks it the check goes on
    // with 0.3 instead of being refused for it.
    in.poisson = hasPoisson ? read.data.poisson : 0.3L;
    return in;
}

// ---------------------------------------------------------------- following the calculation

void StrengthWindow::showState() {
    state_->setText(stateText_);
    colour(state_, stale_ ? kAlarm : QWidget::palette().color(QPalette::WindowText));
}

// Drops the check itself along with the display, so that shown() afterwards gives the reason and
// no strength. It also clears the stale mark; a caller that still needs the mark has to save it
// first.
void StrengthWindow::showNothing(const QString& why) {
    strength_.reset();
    stale_ = false;
    stateText_ = why;
    showState();
    for (QLabel* v : verdicts_) v->clear();
    sections_->setRowCount(0);
    factors_->setRowCount(0);
}

void StrengthWindow::dropRecheck() {
    // A check under way belongs to the calculation before: its result is void.
    ++serial_;
    // A check still waiting its turn is dropped as well: calculated() compares the settings again
    // when the new calculation ends.
    pending_ = false;
    if (job_) job_->stop = true;
}

void StrengthWindow::calculationStarted() {
    // While this is set, recheck and follow return at once, so that neither disturbs the message
    // of the running calculation.
    running_ = true;
    haveResults_ = false;
    dropRecheck();
    showNothing(tr("Расчет идет… Esc — остановить расчет."));
}

void StrengthWindow::calculationEnded(const QString& why) {
    running_ = false;
    haveResults_ = false;
    showNothing(tr("Результатов нет: ") + why);
}

void StrengthWindow::calculated(const StrengthBeside& result) {
    running_ = false;
    // The model may already be without results when the check arrives; this is then handled like a
    // calculation that left none.
    if (!model_.results) {
        calculationEnded(tr("проведите расчет."));
        return;
    }
    haveResults_ = true;
    // A copy, not a reference: follow compares the edited shaft with it, and a check done again
    // works on it, so that it stays the check of the shaft that was calculated.
    calculated_ = model_.shaft;
    used_ = result.inputs;
    // Empty when the check was refused. The results still count as present, so a change of the
    // settings or the data can lead to a check that succeeds.
    strength_ = result.outcome.strength;
    if (strength_) {
        stale_ = false;
        showCheck();
    } else {
        showNothing(refusalText(result.outcome.refusals));
    }
    showGrade();
    // Settings changed while the calculation ran: checked again with them.
    if (!sameSettings(used_.settings, settings_)) recheck();
}

// Called on repaints, so it has to be cheap in effect: the tables are filled again only when the
// stale mark changes. It works in both directions, and a change of the shaft that is undone makes
// the check current again.
void StrengthWindow::follow() {
    if (running_ || !haveResults_) return;
    if (!model_.results) {
        haveResults_ = false;
        dropRecheck();
        showNothing(tr("Результатов нет: они сброшены после изменения вала. Проведите расчет."));
        return;
    }
    const bool stale = !(model_.shaft == calculated_);
    if (stale == stale_) return;
    stale_ = stale;
    if (strength_) {
        showCheck();
    } else {
        showState();
    }
}

// Fills the window from strength_, which must be set, and from used_, the inputs that check was
// made with. settings_ is not read here, because it may already hold values that have not been
// checked yet.
void StrengthWindow::showCheck() {
    const ShaftStrength& s = *strength_;
    const QString about =
        tr("Опасные сечения вала по ГОСТ 25.504-82: напряжения номинальные (σэкв пик — с "
           "концентрацией), запасы статической прочности sT и сопротивления усталости s.") +
        QLatin1Char(' ') +
        dataLines(QString::fromStdString(used_.grade), used_.data, used_.settings, g4)
            .join(QStringLiteral(". ")) +
        QLatin1Char('.');
    stateText_ = stale_ ? tr("Вал изменен после расчета: здесь проверка вала до изменения. "
                             "Проведите расчет заново. ") +
                              about
                        : about;
    showState();
    const QList<VerdictLine> lines = verdictLines(s, used_.settings, g4);
    for (int k = 0; k < 2; ++k) {
        // There may be fewer than two verdict lines; a label without one is emptied so that the
        // text of the previous check does not stay.
        verdicts_[k]->setText(k < lines.size() ? lines[k].text : QString());
        colour(verdicts_[k], k < lines.size() && !lines[k].ok ? kAlarm : kFine);
    }
    // The rows are appended one by one, so the old ones must go first.
    sections_->setRowCount(0);
    for (const SectionRow& row : sectionRows(s, g4)) {
        // Column 1 names what is in the section and keeps its left alignment. The last cell holds
        // the verdict and is restyled below, since addRow has aligned it right like a number.
        const QList<QTableWidgetItem*> cells = addRow(sections_, row.cells, 1);
        cells[1]->setToolTip(row.cells[1]);  // a long list of what is there cut short in its cell
        QTableWidgetItem* verdict = cells.back();
        QFont bold = verdict->font();
        bold.setBold(true);
        verdict->setFont(bold);
        verdict->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (row.ok) {
            verdict->setForeground(kFine);
        } else {
            verdict->setForeground(kAlarm);
            verdict->setBackground(kAlarmBackground);
        }
    }
    factors_->setRowCount(0);
    const int source = static_cast<int>(factorTitles().size()) - 1;
    for (const QStringList& row : factorRows(s, used_.settings, g4)) {
        const QList<QTableWidgetItem*> cells = addRow(factors_, row, source);
        // These rows have two text columns: addRow leaves the last one alone, and this one is set
        // back to the left.
        cells[1]->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        cells.back()->setToolTip(row.back());
    }
}

// Grade, data and settings come from used_, so that the report prints the inputs that belong to
// the shown numbers even when a field has been changed since and the new check has not ended.
StrengthWindow::Shown StrengthWindow::shown() const {
    Shown out;
    out.strength = strength_;
    out.grade = QString::fromStdString(used_.grade);
    out.data = used_.data;
    out.settings = used_.settings;
    out.why = strength_ ? QString() : stateText_;
    out.stale = stale_;
    return out;
}

// ---------------------------------------------------------------- the settings

QString StrengthWindow::refusalText(const std::vector<Message>& refusals) {
    QStringList why;
    // Each message loses its capital letter because it continues the sentence begun by the prefix;
    // several are joined with semicolons.
    for (const Message& m : refusals) why << QString::fromStdString(lowerFirst(m.text()));
    return tr("Проверка прочности не проведена: ") + why.join(QStringLiteral("; ")) +
           QLatin1Char('.');
}

// Parses the field's text, tests it by the field's rule and stores it, or explains the refusal and
// leaves the setting as it was. keepText chooses what a refused field shows: the typed text on a
// red ground after Enter, the value in use when the field is left. Returns whether the settings in
// force differ from before.
bool StrengthWindow::takeSetting(const SettingField& field, bool keepText) {
    const StrengthSettings before = settings_;
    const std::optional<double> typed = typedNumber(field.edit->text());
    QString reason;
    if (!typed) {
        reason = tr("это не число");
    } else {
        try {
            field.check(*typed);
        } catch (const EStrengthError& e) {
            reason = QString::fromStdString(lowerFirst(e.text(localeDecimalSeparator())));
        }
    }
    // The factor KF is kept while the roughness is chosen; the settings take it when it is.
    double& target =
        field.value == &StrengthSettings::kf ? surfaceFactorValue_ : settings_.*field.value;
    const double inUse = target;
    if (reason.isEmpty()) {
        target = *typed;
        // A new KF enters the settings only while its button is chosen; otherwise settings_.kf has
        // to stay 0, so that the roughness keeps its effect.
        if (field.value == &StrengthSettings::kf && bySurfaceFactor_->isChecked()) {
            settings_.kf = *typed;
        }
        // The number is kept as typed and shown with 4 digits: after 1.23456 the settings hold
        // 1.23456 and the field reads 1,235.
        field.edit->setText(g4(*typed));
        field.edit->setStyleSheet(QString());
        settingsMessage_->hide();
        return !sameSettings(before, settings_);
    }
    // Built before the field is reset below, since it quotes the typed text. The three arguments
    // go in by one arg call, so a %1 or %2 typed into the field is not taken for a placeholder.
    settingsMessage_->setText(tr("Значение «%1» не принято: %2. Действует %3.")
                                  .arg(field.edit->text(), reason, g4(inUse)));
    settingsMessage_->show();
    if (keepText) {
        field.edit->setStyleSheet(kRefusedField);
    } else {
        field.edit->setText(g4(inUse));
        field.edit->setStyleSheet(QString());
    }
    return false;
}

bool StrengthWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // The field left: its value is taken, or the value in use shown again.
        for (const SettingField& field : settingFields_) {
            if (watched != field.edit) continue;
            const double inUse =
                field.value == &StrengthSettings::kf ? surfaceFactorValue_ : settings_.*field.value;
            // An untouched field must not be parsed again, because its text is rounded. With
            // 1.23456 in use and 1,235 shown, taking the text would change the setting to 1.235
            // and start a check merely because the focus moved on.
            if (field.edit->text() == g4(inUse)) {
                field.edit->setStyleSheet(QString());
                break;
            }
            guarded([&] {
                if (takeSetting(field, /*keepText=*/false)) settingsChanged();
            });
            break;
        }
    }
    // The event is passed on in every case, so that the line edit still does its own work on
    // losing the focus.
    return QWidget::eventFilter(watched, event);
}

void StrengthWindow::settingsChanged() { recheck(); }

// ---------------------------------------------------------------- the grade's data

void StrengthWindow::gradeChanged() { showGrade(); }

// Rewrites every field of the grade from the table and from entered_, so text typed but not yet
// taken is replaced. A value the table has is read-only, one typed for the run can be edited
// again, and one that is still lacking is empty and red.
void StrengthWindow::showGrade() {
    const QString grade = source_.grade ? source_.grade() : QString();
    GradeStrengthRead read;
    QString unreadable;
    try {
        if (source_.read) read = source_.read();
    } catch (const std::exception& e) {
        unreadable = QString::fromUtf8(e.what());
        // With an unreadable table every value counts as missing, so the fields open for typing
        // and the check can still be done with typed data.
        for (std::size_t k = 0; k < kGradeValueCount; ++k) {
            read.missing.push_back(static_cast<GradeValue>(k));
        }
    }
    const auto entered = entered_.value(grade);
    std::vector<GradeValue> lacking, given;
    for (const GradeField& f : kGradeFields) {
        QLineEdit* e = gradeValues_[static_cast<std::size_t>(f.value)];
        const bool missing =
            std::find(read.missing.begin(), read.missing.end(), f.value) != read.missing.end();
        const std::optional<double>& typed = entered[static_cast<std::size_t>(f.value)];
        e->setReadOnly(!missing);
        e->setStyleSheet(missing && !typed ? kRefusedField : QString());
        if (!missing) {
            e->setText(g4(read.data[f.value]));
            e->setToolTip(tr("из таблицы материалов"));
        } else if (typed) {
            e->setText(g4(*typed));
            e->setToolTip(tr("введено для расчета"));
            given.push_back(f.value);
        } else {
            e->clear();
            e->setToolTip(tr("нет в таблице материалов: введите"));
            lacking.push_back(f.value);
        }
    }
    // The buttons stay while typed values are in use, and not just while some are lacking, so that
    // these can still be corrected or written into the table.
    const bool asks = !lacking.empty() || !given.empty();
    useForRun_->setVisible(asks);
    writeToTable_->setVisible(asks);
    writeToTable_->setEnabled(static_cast<bool>(source_.write));
    if (grade.isEmpty()) {
        gradeLabel_->setText(tr("Марка не выбрана."));
    } else {
        gradeLabel_->setText(tr("Марка «%1»: данные таблицы материалов.").arg(grade));
    }
    colour(gradeMessage_,
           lacking.empty() ? QWidget::palette().color(QPalette::WindowText) : kAlarm);
    // The failure to read comes first, since it is the cause of the missing values that the next
    // branch would otherwise list.
    if (!unreadable.isEmpty()) {
        gradeMessage_->setText(tr("Таблица материалов не прочитана: %1").arg(unreadable));
    } else if (!lacking.empty()) {
        gradeMessage_->setText(tr("Для марки «%1» нет данных прочности: %2. Введите их и "
                                  "примите для расчета или запишите в таблицу материалов.")
                                   .arg(grade, QString::fromStdString(valueSymbols(lacking))));
    } else if (!given.empty()) {
        gradeMessage_->setText(tr("%1 введены для расчета; в таблице материалов их нет.")
                                   .arg(QString::fromStdString(valueSymbols(given))));
    } else {
        gradeMessage_->clear();
    }
}

// Takes all the missing values or none: they are gathered in local variables, and the first bad
// field ends the method before anything is stored. An exception from reading or writing the table
// passes to the caller, which runs this inside guarded.
void StrengthWindow::takeGradeValues(bool intoTable) {
    const QString grade = source_.grade ? source_.grade() : QString();
    if (grade.isEmpty()) return;
    GradeStrengthRead read;
    if (source_.read) read = source_.read();
    // The fields of the values the table lacks, each taken by the rule of the check.
    std::array<std::optional<double>, kGradeValueCount> values{};
    std::vector<GradeValue> taken;
    // Starts from the table's own data and is completed with the typed values, so write receives
    // the full set together with the list of those that are new.
    GradeStrength data = read.data;
    for (const GradeField& f : kGradeFields) {
        if (std::find(read.missing.begin(), read.missing.end(), f.value) == read.missing.end()) {
            continue;
        }
        QLineEdit* e = gradeValues_[static_cast<std::size_t>(f.value)];
        const std::optional<double> typed = typedNumber(e->text());
        QString reason;
        if (!typed) {
            reason = e->text().trimmed().isEmpty() ? tr("значение не введено")
                                                   : tr("«%1» — не число").arg(e->text());
        } else if (f.zeroAllowed ? !(*typed >= 0) : !(*typed > 0)) {
            reason = QString::fromStdString(
                lowerFirst(EStrengthError(f.refusal, {*typed}).text(localeDecimalSeparator())));
        }
        if (!reason.isEmpty()) {
            e->setStyleSheet(kRefusedField);
            e->setFocus();
            colour(gradeMessage_, kAlarm);
            gradeMessage_->setText(
                tr("%1 не принято: %2.").arg(QString::fromUtf8(gradeValueSymbol(f.value)), reason));
            return;
        }
        values[static_cast<std::size_t>(f.value)] = *typed;
        data[f.value] = *typed;
        taken.push_back(f.value);
    }
    // Nothing was missing, so there is nothing to store and no reason to check again.
    if (taken.empty()) return;
    if (intoTable) {
        // Written before the typed values are forgotten: if the write throws, they stay in
        // entered_ and nothing else has changed.
        source_.write(data, taken);
        entered_.remove(grade);
    } else {
        entered_[grade] = values;
    }
    showGrade();
    recheck();
}

// ---------------------------------------------------------------- checking again

void StrengthWindow::recheck() {
    // Without finished results there is no shaft to check. A setting changed during a calculation
    // is not lost, because calculated() compares the settings at its end.
    if (running_ || !haveResults_ || !model_.results) return;
    if (worker_.joinable()) {
        // The check under way is of the settings before: stopped, then this one.
        pending_ = true;
        job_->stop = true;
        return;
    }
    auto job = std::make_shared<Recheck>();
    job->serial = serial_;
    // Gathered here in the window's thread, because inputs() calls the grade source and reads
    // members that the worker must not touch.
    job->inputs = inputs();
    const Results& results = *model_.results;
    CalcSettings settings{results.Shem.step, results.ModulUpr, false, localeDecimalSeparator()};
    // A density that is not positive is left out, so the calculation settings keep their own
    // default.
    if (results.density > 0.0L) settings.density = results.density.value();
    const std::int64_t count = results.Shem.count();
    job_ = job;
    stateText_ = tr("Проверка прочности с новыми параметрами идет…");
    showState();
    // The worker gets copies of the shaft, the settings and the count: model_ and calculated_ may
    // change while it runs. It uses this only to post the call at its end.
    worker_ = std::thread([this, job, shaft = calculated_, settings, count] {
        // Ties the solver's stop to this job's flag, so that raising it ends this check and no
        // other.
        const StopOnRequest stoppable(job->stop);
        std::optional<StrengthBeside> result;
        QString failure;
        try {
            result = strengthBeside(shaft, settings, count, job->inputs);
        } catch (const CalculationStopped&) {
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        {
            // The three fields are written under one lock, so whoever sees done also sees the
            // result or the failure. After a stop both are empty, and finishRecheck then shows
            // neither.
            const std::lock_guard lock(job->mutex);
            job->result = std::move(result);
            job->failure = failure;
            job->done = true;
        }
        job->ended.notify_all();
        // Qt drops the call should the window have gone (its destructor joins this thread).
        QMetaObject::invokeMethod(
            this, [this, job] { guarded([&] { finishRecheck(job); }); }, Qt::QueuedConnection);
    });
    std::unique_lock lock(job->mutex);
    // Two ways lead to finishRecheck. A check of 100 ms ends within the wait and is shown here at
    // once; one of 2 s outlasts it, and the queued call shows it. In the first case the queued
    // call still arrives and finds the job taken. The test of done also covers a wake-up without
    // cause and a worker that ended before the wait began.
    if (job->ended.wait_for(lock, kRecheckPatience, [&job] { return job->done; })) {
        lock.unlock();
        finishRecheck(job);
    }
}

void StrengthWindow::finishRecheck(const std::shared_ptr<Recheck>& job) {
    // The first caller joins the thread and clears job_; for the second one the job no longer
    // matches, or there is nothing to join, and it returns.
    if (job != job_ || !worker_.joinable()) return;  // taken already
    // Also done for a void result: until the worker is joined, recheck can start no other.
    worker_.join();
    job_.reset();
    // A result is used only if no calculation has started since and its results are still there.
    const bool current = job->serial == serial_ && haveResults_ && model_.results;
    if (current && job->result) {
        // Replaced together with strength_, so that the inputs shown are those of the check shown.
        used_ = job->inputs;
        strength_ = job->result->outcome.strength;
        if (strength_) {
            showCheck();
        } else {
            const bool stale = stale_;
            showNothing(refusalText(job->result->outcome.refusals));
            stale_ = stale;
        }
        // Called for a refused check too: the values along the shaft come with the result whether
        // or not there is a strength.
        if (onRechecked) onRechecked(job->result->along);
    } else if (current && !job->failure.isEmpty()) {
        showNothing(tr("Проверка прочности прервана ошибкой: ") + job->failure);
    }
    if (pending_) {
        // Cleared before the call, since recheck may set it again.
        pending_ = false;
        recheck();
    }
}

void StrengthWindow::waitForRecheck() {
    while (job_) {
        {
            std::unique_lock lock(job_->mutex);
            job_->ended.wait(lock, [this] { return job_->done; });
        }
        finishRecheck(job_);
    }
}

void StrengthWindow::keyPressEvent(QKeyEvent* event) {
    // Esc is offered to the shared handler first, which is told whether a calculation runs and how
    // to ask for a stop; a key it does not take goes on to QWidget.
    if (takeResultsEscape(*this, event, running_, [this] { emit stopRequested(); })) return;
    QWidget::keyPressEvent(event);
}

}  // namespace kordel
