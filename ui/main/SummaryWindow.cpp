// The summary window: its tables are filled from the summary of the solver, numbers in the general
// format with 4 significant digits and the locale's separator, deflections in micrometres.
#include "ui/main/SummaryWindow.h"

#include "model/Numbers.h"
#include "model/Objects.h"
#include "ui/common/DecimalSeparator.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kordel {

namespace {

QString g4(long double v) {
    return QString::fromStdString(formatGeneral(v, 4, localeDecimalSeparator()));
}

QString percent(const std::optional<long double>& v) {
    return v ? QString::fromStdString(formatGeneral(*v * 100, 3, localeDecimalSeparator())) +
                   QStringLiteral(" %")
             : QStringLiteral("нет");
}

QTableWidget* table(QWidget* parent, const char* name, const QStringList& headers) {
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return t;
}

void addRow(QTableWidget* t, const QStringList& cells) {
    const int row = t->rowCount();
    t->insertRow(row);
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(row, c, item);
    }
}

long double readNumber(const QLineEdit* e, long double fallback) {
    long double v = 0;
    if (tryStrToFloat(e->text().toStdString(), localeDecimalSeparator(), v) && v > 0) return v;
    return fallback;
}

}  // namespace

SummaryWindow::SummaryWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("SummaryWindow"));
    setWindowTitle(QStringLiteral("Сводка результатов"));
    resize(720, 640);
    auto* layout = new QVBoxLayout(this);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("StateLabel"));
    state_->setWordWrap(true);
    errorX_ = new QLabel(this);
    errorX_->setObjectName(QStringLiteral("StepErrorX"));
    errorY_ = new QLabel(this);
    errorY_->setObjectName(QStringLiteral("StepErrorY"));
    table_ = table(this, "SummaryTable",
                   {QStringLiteral("Величина"), QStringLiteral("z, мм"), QStringLiteral("По шагу"),
                    QStringLiteral("Точно")});
    layout->addWidget(state_);
    layout->addWidget(errorX_);
    layout->addWidget(errorY_);
    layout->addWidget(table_, 3);

    auto* group = new QGroupBox(QStringLiteral("Проверка жесткости"), this);
    group->setObjectName(QStringLiteral("StiffnessGroup"));
    auto* form = new QFormLayout;
    const auto edit = [this](const char* name, long double v) {
        auto* e = new QLineEdit(g4(v), this);
        e->setObjectName(QString::fromLatin1(name));
        connect(e, &QLineEdit::editingFinished, this, [this] {
            readLimits();
            fillChecks();
        });
        return e;
    };
    span_ = edit("SpanFraction", limits_.spanFraction);
    force_ = edit("UnderForce", limits_.underForce);
    form->addRow(QStringLiteral("Наибольший прогиб в пролете, доля пролета:"), span_);
    form->addRow(QStringLiteral("Прогиб под силой (зубчатым колесом), мм:"), force_);
    const char* bearingNames[2] = {"BearingA", "BearingB"};
    const char* freeNames[2] = {"FreeSlopeA", "FreeSlopeB"};
    for (int k = 0; k < 2; ++k) {
        bearing_[k] = new QComboBox(this);
        bearing_[k]->setObjectName(QString::fromLatin1(bearingNames[k]));
        for (int kind = 0; kind < kBearingKinds; ++kind) {
            const auto b = static_cast<BearingKind>(kind);
            const std::optional<long double> slope = handbookSlope(b);
            bearing_[k]->addItem(
                QString::fromUtf8(bearingName(b)) +
                (slope ? QStringLiteral(", ") + g4(*slope) + QStringLiteral(" рад") : QString()));
        }
        free_[k] = edit(freeNames[k], k == 0 ? limits_.freeSlopeA : limits_.freeSlopeB);
        free_[k]->setEnabled(false);
        connect(bearing_[k], &QComboBox::currentIndexChanged, this, [this, k](int index) {
            free_[k]->setEnabled(static_cast<BearingKind>(index) == BearingKind::Free);
            readLimits();
            fillChecks();
        });
        form->addRow(
            k == 0 ? QStringLiteral("Подшипник опоры A:") : QStringLiteral("Подшипник опоры B:"),
            bearing_[k]);
        form->addRow(QStringLiteral("    свой допускаемый угол, рад:"), free_[k]);
    }
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(form);
    checks_ = table(group, "StiffnessTable",
                    {QStringLiteral("Проверка"), QStringLiteral("z, мм"), QStringLiteral("Точно"),
                     QStringLiteral("По шагу"), QStringLiteral("Допускается"),
                     QStringLiteral("Запас"), QStringLiteral("Итог")});
    groupLayout->addWidget(checks_);
    layout->addWidget(group, 2);
    showNoResults(QStringLiteral("Результатов нет: проведите расчет."));
}

void SummaryWindow::showNoResults(const QString& why) {
    summary_.reset();
    shown_ = nullptr;
    state_->setText(why);
    errorX_->clear();
    errorY_->clear();
    table_->setRowCount(0);
    checks_->setRowCount(0);
}

void SummaryWindow::calculated(const CalculationSummary& result) {
    if (!Shem) {
        showNoResults(QStringLiteral("Результатов нет: проведите расчет."));
        return;
    }
    if (!result.summary) {
        showNoResults(QStringLiteral("Точное решение не найдено: ") +
                      QString::fromStdString(result.refusals.empty() ? "" : result.refusals[0]));
        return;
    }
    summary_ = result.summary;
    za_ = result.za;
    zb_ = result.zb;
    shown_ = Shem.get();
    state_->setText(QStringLiteral("Расчет с шагом ") + g4(Shem->step) +
                    QStringLiteral(" мм: значения по шагу (в точке схемы, как их показывает "
                                   "строка состояния) и точные. Прогибы в мкм."));
    fillSummary();
    fillChecks();
}

void SummaryWindow::follow() {
    if (!Shem && shown_) {
        showNoResults(QStringLiteral(
            "Результатов нет: они сброшены после изменения вала. Проведите расчет."));
    }
}

void SummaryWindow::fillSummary() {
    const ResultsSummary& s = *summary_;
    errorX_->setText(QStringLiteral("Вертикальная плоскость. Погрешность шага: прогиб ") +
                     percent(s.errorX.Fi) + QStringLiteral(", угол ") + percent(s.errorX.Teta) +
                     QStringLiteral(", момент ") + percent(s.errorX.M));
    errorY_->setText(QStringLiteral("Горизонтальная плоскость. Погрешность шага: прогиб ") +
                     percent(s.errorY.Fi) + QStringLiteral(", угол ") + percent(s.errorY.Teta) +
                     QStringLiteral(", момент ") + percent(s.errorY.M));
    table_->setRowCount(0);
    const auto row = [this](const QString& name, const SummaryEntry& e, long double scale) {
        addRow(table_, {name, g4(e.z), g4(e.value * scale), g4(e.exact * scale)});
    };
    const std::pair<QString, const PlaneSummary*> planes[] = {
        {QStringLiteral("X"), &s.x}, {QStringLiteral("Y"), &s.y}, {QStringLiteral(""), &s.total}};
    for (const auto& [letter, p] : planes) {
        const bool total = p == &s.total;
        const QString suffix =
            total ? QStringLiteral(" (результирующий)") : QStringLiteral(" ") + letter;
        row(QStringLiteral("Наибольший прогиб") + suffix + QStringLiteral(", мкм"),
            p->maxDeflection, 1000);
        if (!total)
            row(QStringLiteral("Наибольший момент ") + letter + QStringLiteral(", Н·мм"),
                p->maxMoment, 1);
        row(QStringLiteral("Угол в опоре A") + suffix + QStringLiteral(", рад"), p->slopeA, 1);
        row(QStringLiteral("Угол в опоре B") + suffix + QStringLiteral(", рад"), p->slopeB, 1);
        for (const ForceEntry& f : p->atForces) {
            const QString n = QString::number(f.force);
            row(QStringLiteral("Прогиб под силой ") + n + suffix + QStringLiteral(", мкм"),
                f.deflection, 1000);
            row(QStringLiteral("Угол под силой ") + n + suffix + QStringLiteral(", рад"), f.slope,
                1);
        }
    }
    table_->resizeColumnsToContents();
}

void SummaryWindow::readLimits() {
    limits_.spanFraction = readNumber(span_, limits_.spanFraction);
    limits_.underForce = readNumber(force_, limits_.underForce);
    limits_.bearingA = static_cast<BearingKind>(bearing_[0]->currentIndex());
    limits_.bearingB = static_cast<BearingKind>(bearing_[1]->currentIndex());
    limits_.freeSlopeA = readNumber(free_[0], limits_.freeSlopeA);
    limits_.freeSlopeB = readNumber(free_[1], limits_.freeSlopeB);
}

void SummaryWindow::fillChecks() {
    checks_->setRowCount(0);
    if (!summary_) return;
    for (const StiffnessCheck& c : checkStiffness(*summary_, limits_, za_, zb_)) {
        addRow(checks_,
               {QString::fromStdString(c.name + ", " + c.unit), g4(c.z), g4(c.exact),
                g4(c.stepwise), g4(c.allowable), c.margin ? g4(*c.margin) : QStringLiteral("-"),
                QString::fromUtf8(c.verdict())});
    }
    checks_->resizeColumnsToContents();
}

}  // namespace kordel
