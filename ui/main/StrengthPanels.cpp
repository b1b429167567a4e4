// The strength check's entry panels: their controls at places in the look of the written boxes,
// the fields each concentrator kind needs, and the three "Добавить".
#include "ui/main/StrengthPanels.h"

#include "model/ElementKinds.h"
#include "model/Numbers.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/common/Dialogs.h"
#include "ui/main/EntryPanels.h"
#include "ui/main/ShaftCommands.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace kordel {

namespace {

// Builds three boxes of entry fields and turns what is typed in them into torques, axial forces
// and stress concentrators of the shaft. A click on a box's button runs its add method, which
// converts the fields, refuses values out of range with a message and hands the rest to the shaft
// commands; when the command answers true, repaintViews runs. The concentrator kind sets which of
// its fields are enabled, and that state in turn decides which values are stored. The support
// buttons work both ways, so showing_ tells a choice of the user from one that showShaft sets.
constexpr int kRow = EntryPanels::kRowHeight;
// Labels start at x = 8 and are 56 wide by default, so they end at 8 + 56 = 64, just where the
// fields begin; a wider label would overlap its field.
constexpr int kFieldX = 64;

// Hands the widget back with its own type, so that it can be created, named and stored in one
// expression.
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A field's number by the locale's separator, or the conversion error the written panels give.
long double readNumber(const QLineEdit* edit) {
    return strToFloat(edit->text().toStdString(), localeDecimalSeparator());
}

// Refuses what the strength check could never take, in words, before the shaft changes: false
// after the message.
bool accepted(bool ok, const QString& why) {
    if (!ok) dialogs().error(why);
    return ok;
}

}  // namespace

// The object is a child of the panels and goes with them; the commands are held by reference and
// have to outlive it. The choice and click signals are connected last, so setting the initial
// states runs no command.
StrengthPanels::StrengthPanels(EntryPanels& panels, ShaftCommands& commands)
    : QObject(&panels), panels_(panels), commands_(commands) {
    setObjectName(QStringLiteral("StrengthPanels"));
    QLabel* lastLabel = nullptr;  // the buddy of the next field, for a screen reader
    const auto label = [&lastLabel](QWidget* box, const QString& text, int x, int y,
                                    int width = 56) {
        auto* l = new QLabel(text, box);
        l->setGeometry(x, y, width, kRow);
        lastLabel = l;
        return l;
    };
    // The field becomes the buddy of the label made last, so label() has to run before edit() for
    // each row; otherwise the field would be announced with the label of the row above.
    const auto edit = [this, &lastLabel](QWidget* box, const char* name, const QString& text,
                                         int y) {
        auto* e = named(new QLineEdit(text, box), name);
        e->setGeometry(kFieldX, y, EntryPanels::kEditWidth, kRow);
        panels_.keyFilter->watch(e);
        if (lastLabel) lastLabel->setBuddy(e);
        return e;
    };
    // Enter in a box's field presses its "Добавить", as in the written boxes; the three are told
    // apart by what they add.
    const auto button = [](QWidget* box, const char* name, const QString& hint, int y) {
        auto* b = named(new QPushButton(tr("Добавить"), box), name);
        b->setGeometry(8, y, 57, EntryPanels::kButtonHeight);
        b->setToolTip(hint);
        b->setAccessibleDescription(hint);
        // Finds just the fields that exist by now, so the button has to be made after all the
        // fields of its box; one added later would not react to Enter.
        for (QLineEdit* field : box->findChildren<QLineEdit*>()) {
            connect(field, &QLineEdit::returnPressed, b, [b] {
                if (b->isVisible() && b->isEnabled()) b->click();
            });
        }
        return b;
    };
    // The box has no parent yet; the constructor hands it to the panels at its end.
    const auto group = [](const char* name, const QString& caption, int height) {
        auto* g = named(new QGroupBox(caption), name);
        g->setFixedHeight(height);
        return g;
    };

    torquesBox = group("TorquesBox", tr("Крутящие моменты"), 80);
    label(torquesBox, tr("T, Н·мм"), 8, 16);
    torqueValue = edit(torquesBox, "TorqueValue", QStringLiteral("100000"), 16);
    label(torquesBox, tr("Z, мм"), 8, 32);
    torqueZ = edit(torquesBox, "TorqueZ", QStringLiteral("40"), 32);
    torqueAdd = button(torquesBox, "TorqueAdd", tr("Создать крутящий момент"), 56);

    axialBox = group("AxialForcesBox", tr("Осевые силы"), 100);
    label(axialBox, tr("Fa, Н"), 8, 16);
    axialValue = edit(axialBox, "AxialForceValue", QStringLiteral("1000"), 16);
    label(axialBox, tr("Z, мм"), 8, 32);
    axialZ = edit(axialBox, "AxialForceZ", QStringLiteral("40"), 32);
    label(axialBox, tr("Опора"), 8, 52);
    axialSupportA = named(new QRadioButton(QStringLiteral("A"), axialBox), "AxialSupportA");
    axialSupportA->setGeometry(kFieldX, 52, 28, EntryPanels::kButtonHeight);
    axialSupportA->setToolTip(tr("Осевые силы воспринимает опора A"));
    // Radio buttons under one parent exclude each other, so checking B later unchecks A. A is a
    // start value until showShaft sets the shaft's own support.
    axialSupportA->setChecked(true);
    axialSupportB = named(new QRadioButton(QStringLiteral("B"), axialBox), "AxialSupportB");
    axialSupportB->setGeometry(kFieldX + 28, 52, 28, EntryPanels::kButtonHeight);
    axialSupportB->setToolTip(tr("Осевые силы воспринимает опора B"));
    axialAdd = button(axialBox, "AxialForceAdd", tr("Создать осевую силу"), 76);

    concentratorsBox = group("ConcentratorsBox", tr("Концентраторы"), 148);
    label(concentratorsBox, tr("Z, мм"), 8, 16);
    concentratorZ = edit(concentratorsBox, "ConcentratorZ", QStringLiteral("40"), 16);
    concentratorKind = named(new QComboBox(concentratorsBox), "ConcentratorKind");
    concentratorKind->setGeometry(8, 34, 111, kRow + 4);
    // The row number is the kind itself: kindChosen casts it to ConcentratorType and
    // addConcentrator stores it, so the texts have to stand in the order of that enumeration.
    for (const Msg kind : kinds::kConcentratorTypeTexts) {
        concentratorKind->addItem(QString::fromStdString(Message(kind).text()));
    }
    label(concentratorsBox, tr("r, мм"), 8, 58);
    concentratorR = edit(concentratorsBox, "ConcentratorR", QStringLiteral("1"), 58);
    label(concentratorsBox, tr("t, мм"), 8, 74);
    concentratorT = edit(concentratorsBox, "ConcentratorT", QStringLiteral("0,5"), 74);
    kSigmaLabel = label(concentratorsBox, QStringLiteral("Kσ"), 8, 90);
    concentratorKSigma = edit(concentratorsBox, "ConcentratorKSigma", QStringLiteral("2"), 90);
    kTauLabel = label(concentratorsBox, QStringLiteral("Kτ"), 8, 106);
    concentratorKTau = edit(concentratorsBox, "ConcentratorKTau", QStringLiteral("1,8"), 106);
    concentratorAdd =
        button(concentratorsBox, "ConcentratorAdd", tr("Создать концентратор напряжений"), 126);
    // Filling the box selected row 0 before its signal was connected, so the fields are set for
    // that row here. Without this call all four value fields would stay enabled and a first
    // concentrator would be stored with values its kind does not use.
    kindChosen(0);

    // Stacked above the written boxes: concentrators lowest, torques on top.
    panels_.addFurtherBox(concentratorsBox);
    panels_.addFurtherBox(axialBox);
    panels_.addFurtherBox(torquesBox);

    connect(concentratorKind, &QComboBox::currentIndexChanged, this,
            [this](int kind) { kindChosen(kind); });
    connect(torqueAdd, &QPushButton::clicked, this, [this] { guarded([this] { addTorque(); }); });
    connect(axialAdd, &QPushButton::clicked, this,
            [this] { guarded([this] { addAxialForce(); }); });
    connect(concentratorAdd, &QPushButton::clicked, this,
            [this] { guarded([this] { addConcentrator(); }); });
    for (QRadioButton* b : {axialSupportA, axialSupportB}) {
        connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
            // A change of support toggles both buttons, one off and one on; dropping the off
            // signal leaves one command for one choice.
            if (!on || showing_) return;
            guarded([&] {
                const AxialSupport support = b == axialSupportA ? AxialSupport::A : AxialSupport::B;
                if (commands_.setAxialSupport(support)) changed();
            });
        });
    }
}

bool StrengthPanels::toggleTorques() { return panels_.toggleFurtherBox(torquesBox); }
bool StrengthPanels::toggleAxialForces() { return panels_.toggleFurtherBox(axialBox); }
bool StrengthPanels::toggleConcentrators() { return panels_.toggleFurtherBox(concentratorsBox); }

void StrengthPanels::showShaft(const Shaft& shaft) {
    // setChecked emits toggled before it returns, so the flag has to be up around it; otherwise
    // merely showing a shaft would issue a support command for it.
    showing_ = true;
    (shaft.axialSupport == AxialSupport::B ? axialSupportB : axialSupportA)->setChecked(true);
    showing_ = false;
}

// A fillet takes r, a groove r and t, and the other kinds take the two factors instead. Disabled
// fields keep their text, so it is there again when the user returns to the kind.
void StrengthPanels::kindChosen(int kind) {
    const auto type = static_cast<ConcentratorType>(kind);
    const bool radius = type == ConcentratorType::Fillet || type == ConcentratorType::Groove;
    const bool factors = !radius;
    concentratorR->setEnabled(radius);
    concentratorT->setEnabled(type == ConcentratorType::Groove);
    concentratorKSigma->setEnabled(factors);
    concentratorKTau->setEnabled(factors);
    // A press fit's factors include the size factor: the ratios are given.
    const bool ratios = type == ConcentratorType::PressFit;
    kSigmaLabel->setText(ratios ? QStringLiteral("Kσ/Kdσ") : QStringLiteral("Kσ"));
    kTauLabel->setText(ratios ? QStringLiteral("Kτ/Kdτ") : QStringLiteral("Kτ"));
}

void StrengthPanels::changed() {
    // The callback is optional: calling an empty std::function would throw.
    if (repaintViews) repaintViews();
}

void StrengthPanels::addTorque() {
    // Both fields are converted before either is judged, so unreadable text in Z is reported ahead
    // of a zero torque. Z = 0 passes, and the shaft's far end is not tested here.
    const Real48 value(readNumber(torqueValue));
    const Real48 z(readNumber(torqueZ));
    if (!accepted(!(z < 0), tr("Координата крутящего момента Z = %1 мм не может быть отрицательной")
                                .arg(torqueZ->text())))
        return;
    // Tested after the conversion, on the six-byte value that would be stored. Negative torques
    // pass, since the sign gives the direction.
    if (!accepted(!value.isZero(), tr("Крутящий момент T должен быть отличен от нуля"))) return;
    if (commands_.addTorque(z, value)) changed();
}

// Takes the same steps as addTorque: a negative force is accepted, while a zero force or a
// negative Z returns before the command is reached.
void StrengthPanels::addAxialForce() {
    const Real48 value(readNumber(axialValue));
    const Real48 z(readNumber(axialZ));
    if (!accepted(
            !(z < 0),
            tr("Координата осевой силы Z = %1 мм не может быть отрицательной").arg(axialZ->text())))
        return;
    if (!accepted(!value.isZero(), tr("Осевая сила Fa должна быть отлична от нуля"))) return;
    if (commands_.addAxialForce(z, value)) changed();
}

void StrengthPanels::addConcentrator() {
    ConcentratorRec c;
    c.z = Real48(readNumber(concentratorZ));
    if (!accepted(!(c.z < 0), tr("Координата концентратора Z = %1 мм не может быть отрицательной")
                                  .arg(concentratorZ->text())))
        return;
    c.kind = static_cast<std::uint8_t>(concentratorKind->currentIndex());
    // Only the values its kind needs are kept, each checked as the check would take it.
    if (concentratorR->isEnabled()) {
        // The record is local until the command at the end, so a refusal here or further down
        // leaves the shaft untouched even though some fields are already filled. r = 0 is refused
        // too.
        c.r = Real48(readNumber(concentratorR));
        c.hasR = 1;
        if (!accepted(c.r > 0,
                      tr("Радиус r = %1 мм должен быть больше нуля").arg(concentratorR->text())))
            return;
    }
    if (concentratorT->isEnabled()) {
        c.t = Real48(readNumber(concentratorT));
        c.hasT = 1;
        if (!accepted(
                c.t > 0,
                tr("Глубина канавки t = %1 мм должна быть больше нуля").arg(concentratorT->text())))
            return;
    }
    // The two factors are one pair: both are read, flagged and judged together, and one bad value
    // refuses the concentrator.
    if (concentratorKSigma->isEnabled()) {
        c.kSigma = Real48(readNumber(concentratorKSigma));
        c.kTau = Real48(readNumber(concentratorKTau));
        c.hasKSigma = c.hasKTau = 1;
        const bool ratios = c.type() == ConcentratorType::PressFit;
        // Ratios above zero; factors of their own at least 1 (a concentrator does not strengthen).
        const long double least = ratios ? 0 : 1;
        // For a press fit 0.9 passes and 0 does not; for the other kinds with factors 1 passes and
        // 0.9 does not.
        const auto fits = [&](Real48 v) { return ratios ? v > 0 : !(v < least); };
        if (!accepted(fits(c.kSigma) && fits(c.kTau),
                      ratios ? tr("Отношения Kσ/Kdσ и Kτ/Kdτ должны быть больше нуля")
                             : tr("Коэффициенты Kσ и Kτ должны быть не меньше 1")))
            return;
    }
    if (commands_.addConcentrator(c)) changed();
}

}  // namespace kordel
