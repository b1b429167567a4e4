// The summary window: its tables are filled from the summary of the solver, numbers in the general
// format with 4 significant digits and the locale's separator, deflections in micrometres in both
// tables, the exact value before the stepwise one in both.
#include "ui/main/SummaryWindow.h"

#include "model/Numbers.h"
#include "model/Objects.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/main/ResultsEscape.h"
#include "ui/main/ShaftHistory.h"
#include "ui/main/SummaryRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kordel {

namespace {

// The colour of what is exceeded (the verdict, and the state line when the figures are old): a
// dark red that reads on white and in the window's selection alike.
const QColor kAlarm(176, 0, 0);
// The style sheet in takeLimit spells out the same three numbers for a refused field; change both
// together.
const QColor kAlarmBackground(255, 224, 224);

// Asks for the separator at each call, so a text follows the locale in force when it is written.
// eventFilter compares field texts with this result, which makes the format part of its logic and
// not just of the display.
QString g4(long double v) {
    return QString::fromStdString(formatGeneral(v, 4, localeDecimalSeparator()));
}

QTableWidget* table(QWidget* parent, const char* name, const QStringList& headers) {
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    // The names take the width the numbers leave.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for the whole header, which would otherwise set column 0 back to the
    // width of its contents.
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Rows as high as a line of text: the checks of a shaft with several forces in sight.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().lineSpacing() + 6);
    return t;
}

// Appends below the existing rows, so the callers empty the table before refilling it. The
// returned items are in column order; a row shorter than the header leaves the remaining columns
// without items.
QList<QTableWidgetItem*> addRow(QTableWidget* t, const QStringList& cells) {
    const int row = t->rowCount();
    t->insertRow(row);
    QList<QTableWidgetItem*> items;
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item. The pointers handed back are for immediate
        // styling and dangle once setRowCount(0) has removed the rows.
        t->setItem(row, c, item);
        items.append(item);
    }
    return items;
}

}  // namespace

// Shown at the start and when a calculation is reported while the model holds no results.
QString SummaryWindow::noResultsText() { return tr("Результатов нет: проведите расчет."); }

QString SummaryWindow::runningText() { return tr("Расчет идет… Esc — остановить расчет."); }

// Builds the widgets from the top down and ends in showNoResults. The order matters in several
// places, because the handlers connected here reach fillChecks, which needs the check table made
// near the end.
SummaryWindow::SummaryWindow(const WindowModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model) {
    setObjectName(QStringLiteral("SummaryWindow"));
    setWindowTitle(tr("Сводка результатов"));
    resize(760, 720);
    auto* layout = new QVBoxLayout(this);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("StateLabel"));
    state_->setWordWrap(true);
    state_->setTextFormat(Qt::PlainText);
    errorX_ = new QLabel(this);
    errorX_->setObjectName(QStringLiteral("StepErrorX"));
    errorY_ = new QLabel(this);
    errorY_->setObjectName(QStringLiteral("StepErrorY"));
    errorX_->setWordWrap(true);
    errorY_->setWordWrap(true);
    // The critical speed and the further supports' reactions, under the step's error.
    criticalSpeed_ = new QLabel(this);
    criticalSpeed_->setObjectName(QStringLiteral("CriticalSpeed"));
    criticalSpeed_->setWordWrap(true);
    criticalSpeed_->setTextFormat(Qt::PlainText);
    criticalSpeed_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    extraReactions_ = new QLabel(this);
    extraReactions_->setObjectName(QStringLiteral("ExtraReactions"));
    extraReactions_->setWordWrap(true);
    extraReactions_->setTextFormat(Qt::PlainText);
    extraReactions_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    extraReactions_->hide();
    layout->addWidget(state_);
    layout->addWidget(errorX_);
    layout->addWidget(errorY_);
    layout->addWidget(criticalSpeed_);
    layout->addWidget(extraReactions_);

    // The two tables share the height the window has, the line between them movable.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("SummarySplitter"));
    // Keeps either table from being dragged down to nothing with the line between them.
    split->setChildrenCollapsible(false);
    layout->addWidget(split, 1);
    // The six columns are fixed for the window's life. A summary without shear fills the first
    // four and leaves the other two blank.
    table_ = table(split, "SummaryTable", summaryTitles(/*withShear=*/true));
    split->addWidget(table_);

    auto* group = new QGroupBox(tr("Проверка жесткости"), split);
    group->setObjectName(QStringLiteral("StiffnessGroup"));
    split->addWidget(group);
    // The allowable values in three rows of two, so that the check table keeps the height.
    auto* form = new QGridLayout;
    // Puts the text in `column` and its field in the next one. The labels start as children of the
    // window and move to the group box when the grid is added to its layout. The buddy ties a
    // label to its field for keyboard and accessibility use.
    const auto label = [this, form](const QString& text, QWidget* field, int row, int column) {
        auto* l = new QLabel(text, this);
        l->setBuddy(field);
        form->addWidget(l, row, column);
        form->addWidget(field, row, column + 1);
    };
    const auto edit = [this](const char* name, long double v) {
        auto* e = new QLineEdit(g4(v), this);
        e->setObjectName(QString::fromLatin1(name));
        // Room for about ten characters, measured in the field's own font, so that small slopes
        // are not cut off.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0,00000000")));
        // Leaving a field gives no returnPressed, so the filter watches for the loss of focus and
        // eventFilter takes the value there.
        e->installEventFilter(this);
        // Enter takes the value; a refused one stays in the field to be mended.
        connect(e, &QLineEdit::returnPressed, this, [this, e] {
            // The target is looked up when Enter is pressed, since the members are still
            // unassigned while `edit` runs. The last branch catches whatever the others do not, so
            // a further field made with `edit` needs a branch of its own or it would write into
            // freeSlopeB.
            long double* target = e == span_      ? &limits_.spanFraction
                                  : e == force_   ? &limits_.underForce
                                  : e == free_[0] ? &limits_.freeSlopeA
                                                  : &limits_.freeSlopeB;
            if (takeLimit(e, *target, /*keepText=*/true)) limitsChanged();
        });
        return e;
    };
    span_ = edit("SpanFraction", limits_.spanFraction);
    force_ = edit("UnderForce", limits_.underForce);
    label(tr("Наибольший прогиб в пролете, доля пролета:"), span_, 0, 0);
    label(tr("Прогиб под силой (зубчатым колесом), мм:"), force_, 0, 2);
    const char* bearingNames[2] = {"BearingA", "BearingB"};
    const char* freeNames[2] = {"FreeSlopeA", "FreeSlopeB"};
    for (int k = 0; k < 2; ++k) {
        bearing_[k] = new QComboBox(this);
        bearing_[k]->setObjectName(QString::fromLatin1(bearingNames[k]));
        // Items are added in the numeric order of BearingKind, so an item's index is its kind. The
        // handler below casts it straight back; sorting the list or inserting a heading would
        // break that.
        for (int kind = 0; kind < kBearingKinds; ++kind) {
            const auto b = static_cast<BearingKind>(kind);
            const std::optional<long double> slope = handbookSlope(b);
            // Kinds for which handbookSlope gives a value show it after the name; the others show
            // the name alone.
            bearing_[k]->addItem(QString::fromStdString(bearingName(b).text()) +
                                 (slope ? tr(", %1 рад").arg(g4(*slope)) : QString()));
        }
        free_[k] = edit(freeNames[k], k == 0 ? limits_.freeSlopeA : limits_.freeSlopeB);
        free_[k]->setEnabled(false);
        // Connected after the items are in: adding the first one moves the index from -1 to 0, and
        // the signal would then run fillChecks before checks_ exists.
        connect(bearing_[k], &QComboBox::currentIndexChanged, this, [this, k](int index) {
            // The user's own slope can be edited just for the Free kind. Its value is kept in
            // limits_ while another kind is chosen.
            free_[k]->setEnabled(static_cast<BearingKind>(index) == BearingKind::Free);
            (k == 0 ? limits_.bearingA : limits_.bearingB) = static_cast<BearingKind>(index);
            limitsChanged();
        });
        // The bearings take grid rows 1 and 2, between the deflection limits in row 0 and the
        // check box in row 3.
        label(k == 0 ? tr("Подшипник опоры A:") : tr("Подшипник опоры B:"), bearing_[k], k + 1, 0);
        label(tr("свой допускаемый угол, рад:"), free_[k], k + 1, 2);
    }
    // Bending alone by default: the values the stepwise calculation has too.
    judgeWithShear_ = new QCheckBox(tr("Проверять по значениям с учетом сдвига"), this);
    judgeWithShear_->setObjectName(QStringLiteral("JudgeWithShear"));
    judgeWithShear_->setToolTip(
        tr("Иначе проверяются значения только от изгиба; проверяемое значение выделено."));
    form->addWidget(judgeWithShear_, 3, 0, 1, 4);
    connect(judgeWithShear_, &QCheckBox::toggled, this, [this](bool on) {
        limits_.withShear = on;
        limitsChanged();
    });
    // Columns 1 and 3 hold the fields and share the spare width, while the label columns keep to
    // their texts.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    limitsMessage_ = new QLabel(group);
    limitsMessage_->setObjectName(QStringLiteral("LimitsMessage"));
    limitsMessage_->setWordWrap(true);
    limitsMessage_->setTextFormat(Qt::PlainText);
    QPalette alarm = limitsMessage_->palette();
    alarm.setColor(QPalette::WindowText, kAlarm);
    limitsMessage_->setPalette(alarm);
    limitsMessage_->hide();
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(form);
    groupLayout->addWidget(limitsMessage_);
    checks_ = table(group, "StiffnessTable", checkTitles(/*withShear=*/true));
    // The check table takes what the fields leave of the group, and grows with the window.
    groupLayout->addWidget(checks_, 1);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    // At the start the check table has room for its rows of a shaft with a few forces (below the
    // critical speed's lines and the box that chooses the judged values); the summary above
    // scrolls.
    split->setSizes({250, 450});
    // Has to come last, since it writes to the labels and empties both tables.
    showNoResults(noResultsText());
}

// Draws stateText_ and stale_ as they stand, so callers set both before calling it.
void SummaryWindow::showState() {
    state_->setText(stateText_);
    QPalette palette = state_->palette();
    // The normal colour comes from the window's palette. The label's own may still hold the red of
    // an earlier stale state and would keep it.
    palette.setColor(QPalette::WindowText,
                     stale_ ? kAlarm : QWidget::palette().color(QPalette::WindowText));
    state_->setPalette(palette);
}

// Brings the window back to its empty state with `why` in the state line. It leaves running_ to
// the callers and keeps the limits, so values the user has entered survive from one calculation to
// the next.
void SummaryWindow::showNoResults(const QString& why) {
    // An empty summary_ is what follow and fillChecks take as the sign that there is nothing to
    // show.
    summary_.reset();
    stale_ = false;
    calculated_ = Shaft{};
    stateText_ = why;
    showState();
    errorX_->clear();
    errorY_->clear();
    // fillSummary hides this label for a summary with exact points, so it is shown again here.
    errorY_->show();
    criticalSpeedText_.clear();
    extraReactionsShown_.clear();
    criticalSpeed_->clear();
    extraReactions_->clear();
    extraReactions_->hide();
    table_->setRowCount(0);
    checks_->setRowCount(0);
}

// Opens a run: from here until calculated or calculationEnded clears running_, progressed writes
// the state line and follow stays out of it.
void SummaryWindow::calculationStarted() {
    running_ = true;
    showNoResults(runningText());
}

void SummaryWindow::progressed(int stage, int pointsDone) {
    // A progress report that arrives after the end is dropped; it would otherwise overwrite the
    // state line of the finished results.
    if (!running_) return;
    // Stages count from 0 and points in thousandths: stage 1 with 437 reads "этап 2 из 4, пройдено
    // 43 %", the integer division dropping the rest.
    stateText_ = tr("Расчет идет: этап %1 из 4, пройдено %2 % точек. Esc — остановить расчет.")
                     .arg(stage + 1)
                     .arg(pointsDone / 10);
    showState();
}

// Ends a run without a summary. The old tables were already emptied at its start, so what changes
// on screen is the reason in the state line.
void SummaryWindow::calculationEnded(const QString& why) {
    running_ = false;
    showNoResults(tr("Результатов нет: %1").arg(why));
}

// Ends a run with its outcome. Missing results and a missing exact solution leave early with a
// message; past both tests, the data of this run is stored first and the tables are filled from
// it.
void SummaryWindow::calculated(const CalculationSummary& result) {
    running_ = false;
    if (!model_.results) {
        showNoResults(noResultsText());
        return;
    }
    if (!result.summary) {
        showNoResults(tr("Точное решение не найдено: %1")
                          .arg(QString::fromStdString(
                              result.refusals.empty() ? "" : result.refusals[0].text())));
        return;
    }
    // za_ and zb_ are kept with the summary because checkRows needs them again whenever a limit
    // changes, long after `result` is gone.
    summary_ = result.summary;
    za_ = result.za;
    zb_ = result.zb;
    // Written once and kept as text, unlike the reactions, which are stored as numbers and
    // formatted in fillSummary.
    criticalSpeedText_ = criticalSpeedLines(
        result.criticalSpeed, result.criticalSpeedRefusals, model_.results->density,
        [](long double v) {
            return QString::fromStdString(formatGeneral(v, 4, localeDecimalSeparator()));
        });
    extraReactionsShown_ = model_.results->extraReactions;
    // A snapshot of the shaft these results belong to; follow compares the edited shaft with it.
    calculated_ = model_.shaft;
    stale_ = false;
    // X stands for the vertical plane and Y for the horizontal one, hence false and true.
    // fillSummary pairs errorX and errorY with the same flags, and the two places must agree.
    loadedX_ = planeLoaded(model_.shaft, false);
    loadedY_ = planeLoaded(model_.shaft, true);
    fillSummary();
    fillChecks();
    showState();
}

// Brings the window in line with the model after an edit: it empties the window if the results are
// gone, or marks them as old if the shaft differs from the one calculated.
void SummaryWindow::follow() {
    if (running_) return;
    if (!model_.results) {
        // Without a summary the state line may hold the reason a run failed, and that text stays.
        if (summary_) {
            showNoResults(
                tr("Результатов нет: они сброшены после изменения вала. Проведите расчет."));
        }
        return;
    }
    if (!summary_) return;
    // Compares contents, so taking an edit back until the shaft equals the snapshot clears the
    // mark again.
    const bool stale = !(model_.shaft == calculated_);
    // Refills on a change of the mark alone; further edits of an already stale shaft leave the
    // table and its scroll position be.
    if (stale == stale_) return;
    stale_ = stale;
    // The checks need no refill: they depend on the stored summary, the supports' positions and
    // the limits, not on the edited shaft.
    fillSummary();
}

// Needs both summary_ and model_.results, the latter for the step. calculated and follow test for
// them before calling.
void SummaryWindow::fillSummary() {
    const ResultsSummary& s = *summary_;
    const QString about =
        (s.exactPoints
             ? tr("Расчет с шагом %1 мм: вал рассчитан точно, значения по шагу (в точке схемы, как "
                  "их показывает строка состояния) — точное решение в ней. Прогибы в мкм.")
                   .arg(g4(model_.results->Shem.step))
             : tr("Расчет с шагом %1 мм: значения точные и по шагу (в точке схемы, как "
                  "их показывает строка состояния). Прогибы в мкм.")
                   .arg(g4(model_.results->Shem.step))) +
        (s.poisson ? tr(" Со сдвигом — с учетом деформации сдвига при ν = %1.").arg(g4(*s.poisson))
                   : QString());
    // The plus binds tighter than the choice, so the warning is put before `about` in the stale
    // case alone.
    stateText_ = stale_ ? tr("Вал изменен после расчета: здесь результаты вала до изменения. "
                             "Проведите расчет заново. ") +
                              about
                        : about;
    showState();
    const NumberText percent = [](long double v) {
        return QString::fromStdString(formatGeneral(v, 3, localeDecimalSeparator()));
    };
    if (s.exactPoints) {
        // One line for both planes: there is no step error to show, and it says why.
        errorX_->setText(exactPointsLines().join(QLatin1Char(' ')));
        errorY_->clear();
        errorY_->hide();
    } else {
        errorX_->setText(stepErrorText(/*horizontal=*/false, s.errorX, loadedX_, percent));
        errorY_->setText(stepErrorText(/*horizontal=*/true, s.errorY, loadedY_, percent));
        errorY_->show();
    }
    criticalSpeed_->setText(criticalSpeedText_.join(QLatin1Char('\n')));
    // Formatted on each fill from the stored reactions, with the separator in force at that
    // moment.
    const QStringList reactions =
        extraReactionLines(extraReactionsShown_, localeDecimalSeparator());
    extraReactions_->setText(reactions.isEmpty()
                                 ? QString()
                                 : tr("Реакции промежуточных опор:") + QLatin1Char('\n') +
                                       reactions.join(QLatin1Char('\n')));
    // Hiding the label, rather than just emptying it, keeps the layout from leaving a gap for it.
    extraReactions_->setVisible(!reactions.isEmpty());
    table_->setRowCount(0);
    for (const QStringList& row : summaryRows(s, loadedX_, loadedY_, g4)) addRow(table_, row);
}

// Reads a limit from `field` into `value`, which stays untouched on a refusal. The result says
// whether the text was accepted, not whether the number changed; callers who care compare for
// themselves.
bool SummaryWindow::takeLimit(QLineEdit* field, long double& value, bool keepText) {
    // Either separator: the point under a comma locale as the comma, and the other way round.
    const char sep = localeDecimalSeparator();
    QString text = field->text().trimmed();
    // Under a comma locale "0.002" becomes "0,002", and under a point locale the other way round,
    // so the parser meets one separator.
    text.replace(QLatin1Char(sep == ',' ? '.' : ','), QLatin1Char(sep));
    long double v = 0;
    // The test for being positive turns away zero, negative numbers and NaN; isfinite turns away
    // infinity, which would pass as positive.
    const bool ok = tryStrToFloat(text.toStdString(), sep, v) && v > 0 && std::isfinite(v);
    if (ok) {
        value = v;
        // The field shows four digits while `value` keeps the full entry: 0.00123456 is stored as
        // typed and displayed as 0.001235.
        field->setText(g4(v));
        field->setStyleSheet(QString());
        limitsMessage_->hide();
        return true;
    }
    // Composed before the field may be reset below, since it quotes the refused text. The single
    // arg call also keeps a "%2" typed by the user from being filled in.
    limitsMessage_->setText(tr("Значение «%1» не принято: допускаемое значение — "
                               "положительное число. Действует %2.")
                                .arg(field->text(), g4(value)));
    limitsMessage_->show();
    if (keepText) {
        field->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 224, 224); }"));
    } else {
        field->setText(g4(value));
        field->setStyleSheet(QString());
    }
    return false;
}

// The limits enter the check table alone, so the summary is not refilled. Before the first
// calculation this just leaves the checks empty.
void SummaryWindow::limitsChanged() { fillChecks(); }

// Acts on the loss of focus and passes the event on in every case, so the line edit still does its
// own work on leaving.
bool SummaryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // The field left: its value is taken, or the value in use shown again.
        for (auto [field, target] :
             {std::pair{span_, &limits_.spanFraction}, std::pair{force_, &limits_.underForce},
              std::pair{free_[0], &limits_.freeSlopeA}, std::pair{free_[1], &limits_.freeSlopeB}}) {
            if (watched != field) continue;
            // Copied before takeLimit writes through `target`, so that old and new can be compared
            // afterwards.
            const long double before = *target;
            // An untouched field must not be read back: with 0.00123456 stored and 0.001235 shown,
            // taking the text would replace the limit by its rounded form.
            if (field->text() == g4(before)) {
                // Clears the tint a refused Enter may have left, once the user has typed the value
                // in use again.
                field->setStyleSheet(QString());
                break;
            }
            // A different spelling of the same number is accepted but changes nothing, and the
            // checks are then not rebuilt.
            if (takeLimit(field, *target, /*keepText=*/false) && *target != before) {
                limitsChanged();
            }
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SummaryWindow::keyPressEvent(QKeyEvent* event) {
    // The helper sees the key first, and what it declines goes to the base class. The callback
    // merely asks for a stop: running_ stays set until the end of the run is reported.
    if (takeResultsEscape(*this, event, running_, [this] { emit stopRequested(); })) return;
    QWidget::keyPressEvent(event);
}

// Rebuilds the checks from the stored summary and the present limits. It empties the table before
// testing for a summary, so old rows do not outlast their results.
void SummaryWindow::fillChecks() {
    checks_->setRowCount(0);
    if (!summary_) return;
    for (const CheckRow& row : checkRows(*summary_, limits_, za_, zb_, g4)) {
        const QList<QTableWidgetItem*> cells = addRow(checks_, row.cells);
        // The value judged in bold: of bending alone, or with shear.
        QTableWidgetItem* judged = cells[row.judgedWithShear ? 4 : 2];
        QFont strong = judged->font();
        strong.setBold(true);
        judged->setFont(strong);
        if (!row.ok) {
            // Taken from the end, so it does not depend on whether the row has the shear cell.
            QTableWidgetItem* verdict = cells.back();
            verdict->setForeground(kAlarm);
            verdict->setBackground(kAlarmBackground);
            QFont bold = verdict->font();
            bold.setBold(true);
            verdict->setFont(bold);
        }
    }
}

}  // namespace kordel
