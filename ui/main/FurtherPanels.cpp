// The entry panels of the further kinds: further supports, distributed loads, masses, and the
// stiffness of the supports A and B with the shaft's own weight. They stand above the written
// group boxes in a column of their own and are closed until the user opens them, so the panels
// as written look as they did.
#include "model/ElementKinds.h"
#include "model/Numbers.h"
#include "model/Objects.h"
#include "model/Texts.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/common/Dialogs.h"
#include "ui/main/EntryPanels.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kordel {

namespace {

// The rows of a group box are 16 pixels apart, as in the written ones; a check box or a pair of
// radio buttons takes a row of 17.
constexpr int kFieldX = 64;
// One more than the 16 pixel step of the field rows, so whatever follows a check box moves down by
// 17: in the stiffness box the rows start at 16, 33 and 50.
constexpr int kCheckHeight = 17;
// A stiffness field stands where the force panel's value field does: its check box before it
// needs the room.
constexpr int kStiffnessFieldX = 72;

// A stiffness where the user asks for one: N/mm, a stiff rolling bearing's order of magnitude.
const QString kStiffnessText = QStringLiteral("100000");

// Parses with the locale's decimal separator and rounds to Real48 at once, so later checks and
// comparisons see the value the shaft will hold. Text that is not a number, an empty field
// included, throws EConvertError; the callers read into local records first, so nothing has been
// added by then.
Real48 numberOf(const QLineEdit* field) {
    return Real48(strToFloat(field->text().toStdString(), localeDecimalSeparator()));
}

// The control is a child of the box, which deletes it. Coordinates count from the box's top left
// corner, since the boxes place their controls by hand and not through a layout.
QCheckBox* checkBox(QWidget* box, const char* name, const QString& text, int x, int y, int width) {
    auto* c = new QCheckBox(text, box);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y, width, kCheckHeight);
    return c;
}

// Radio buttons with the same parent exclude one another in Qt, so the two planes of a load need
// no button group as long as both are made in the same box.
QRadioButton* radio(QWidget* box, const char* name, const QString& text, int x, int y, int width) {
    auto* r = new QRadioButton(text, box);
    r->setObjectName(QString::fromLatin1(name));
    r->setGeometry(x, y, width, kCheckHeight);
    return r;
}

// A binding may leave out its buttons and items, so null is skipped here and in setCheckMark; the
// callers pass the binding's members on without testing them.
void setPressed(QToolButton* button, bool down) {
    if (button) button->setChecked(down);
}

void setCheckMark(QAction* item, bool checked) {
    if (item) item->setChecked(checked);
}

}  // namespace

// Makes the boxes with their controls, stacks them in the column, then wires the "Добавить" and
// "Задать" buttons. Each box's height equals its button's top plus kButtonHeight plus 6, for
// instance 72 + 17 + 6 = 95 and 104 + 17 + 6 = 127; a row added to a box has to move the button
// and raise the height by the same amount.
void EntryPanels::buildFurtherPanels() {
    FurtherPanels = new QScrollArea(this);
    FurtherPanels->setObjectName(QStringLiteral("FurtherPanels"));
    FurtherPanels->setFrameShape(QFrame::NoFrame);
    FurtherPanels->setFocusPolicy(Qt::NoFocus);
    // Lets the column grow to the full height of the scroll area, which gives the stretch above
    // the boxes its room; when the open boxes need more than that height, the column keeps its
    // minimum and the area scrolls.
    FurtherPanels->setWidgetResizable(true);
    FurtherPanels->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FurtherPanels->viewport()->setAutoFillBackground(false);
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("FurtherPanelsColumn"));
    column->setAutoFillBackground(false);

    ExtraSupportBox = makeGroup(column, "ExtraSupportBox", tr("Промежуточные опоры"), 95);
    makeLabel(ExtraSupportBox, "ExtraSupportZLabel", tr("Z, мм"), 8, 16);
    ExtraSupportZ = makeEdit(ExtraSupportBox, "ExtraSupportZ", QStringLiteral("10"), kFieldX, 16);
    ExtraSupportElastic =
        checkBox(ExtraSupportBox, "ExtraSupportElastic", tr("Упругая"), 8, 32, 105);
    makeLabel(ExtraSupportBox, "ExtraSupportStiffnessLabel", tr("c, Н/мм"), 8, 50);
    ExtraSupportStiffness =
        makeEdit(ExtraSupportBox, "ExtraSupportStiffness", kStiffnessText, kFieldX, 50);
    // The check box starts unchecked and sends no toggled signal for that, so the field's first
    // state has to be set by hand to agree with it.
    ExtraSupportStiffness->setEnabled(false);
    ExtraSupportAdd = makeButton(ExtraSupportBox, "ExtraSupportAdd", tr("Добавить"),
                                 tr("Создать промежуточную опору"), 8, 72, 57);
    connect(ExtraSupportElastic, &QCheckBox::toggled, ExtraSupportStiffness,
            &QLineEdit::setEnabled);

    DistributedLoadBox = makeGroup(column, "DistributedLoadBox", tr("Распред. нагрузка"), 127);
    makeLabel(DistributedLoadBox, "DistributedLoadZLabel", tr("Z, мм"), 8, 16);
    makeLabel(DistributedLoadBox, "DistributedLoadLLabel", tr("L, мм"), 8, 32);
    makeLabel(DistributedLoadBox, "DistributedLoadQ1Label", tr("q1, Н/мм"), 8, 48);
    makeLabel(DistributedLoadBox, "DistributedLoadQ2Label", tr("q2, Н/мм"), 8, 64);
    DistributedLoadZ =
        makeEdit(DistributedLoadBox, "DistributedLoadZ", QStringLiteral("40"), kFieldX, 16);
    DistributedLoadL =
        makeEdit(DistributedLoadBox, "DistributedLoadL", QStringLiteral("20"), kFieldX, 32);
    DistributedLoadQ1 =
        makeEdit(DistributedLoadBox, "DistributedLoadQ1", QStringLiteral("-1"), kFieldX, 48);
    DistributedLoadQ2 =
        makeEdit(DistributedLoadBox, "DistributedLoadQ2", QStringLiteral("-1"), kFieldX, 64);
    DistributedLoadVertical =
        radio(DistributedLoadBox, "DistributedLoadVertical", tr("Вер"), 8, 82, 57);
    // Set at the start so that a plane is always chosen; distributedLoadAddClick tests the other
    // button alone and takes anything else as vertical.
    DistributedLoadVertical->setChecked(true);
    DistributedLoadHorizontal =
        radio(DistributedLoadBox, "DistributedLoadHorizontal", tr("Гор"), 72, 82, 49);
    DistributedLoadAdd = makeButton(DistributedLoadBox, "DistributedLoadAdd", tr("Добавить"),
                                    tr("Создать распределенную нагрузку"), 8, 104, 57);

    MassBox = makeGroup(column, "MassBox", tr("Массы"), 79);
    makeLabel(MassBox, "MassZLabel", tr("Z, мм"), 8, 16);
    makeLabel(MassBox, "MassMLabel", tr("m, кг"), 8, 32);
    MassZ = makeEdit(MassBox, "MassZ", QStringLiteral("40"), kFieldX, 16);
    MassM = makeEdit(MassBox, "MassM", QStringLiteral("1"), kFieldX, 32);
    MassAdd = makeButton(MassBox, "MassAdd", tr("Добавить"), tr("Создать массу"), 8, 56, 57);

    SupportStiffnessBox = makeGroup(column, "SupportStiffnessBox", tr("Жесткость опор и вес"), 95);
    StiffnessAElastic = checkBox(SupportStiffnessBox, "StiffnessAElastic", tr("A, Н/мм"), 8, 16,
                                 kStiffnessFieldX - 8);
    StiffnessA = makeEdit(SupportStiffnessBox, "StiffnessA", kStiffnessText, kStiffnessFieldX, 16);
    StiffnessBElastic = checkBox(SupportStiffnessBox, "StiffnessBElastic", tr("B, Н/мм"), 8, 33,
                                 kStiffnessFieldX - 8);
    StiffnessB = makeEdit(SupportStiffnessBox, "StiffnessB", kStiffnessText, kStiffnessFieldX, 33);
    SelfWeight = checkBox(SupportStiffnessBox, "SelfWeight", tr("Собственный вес"), 8, 50, 113);
    SupportStiffnessApply =
        makeButton(SupportStiffnessBox, "SupportStiffnessApply", tr("Задать"),
                   tr("Задать жесткость опор A и B и собственный вес вала"), 8, 72, 57);
    StiffnessA->setEnabled(false);
    StiffnessB->setEnabled(false);
    // toggled is also sent when code changes the box, so showSupportsAndWeight enables or disables
    // these fields merely by setting the check marks.
    connect(StiffnessAElastic, &QCheckBox::toggled, StiffnessA, &QLineEdit::setEnabled);
    connect(StiffnessBElastic, &QCheckBox::toggled, StiffnessB, &QLineEdit::setEnabled);

    // Bottom-aligned and stacked upward, the first one nearest the written boxes.
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // The stretch takes the spare height and presses the boxes to the bottom. The layout leaves
    // hidden widgets out, so a closed box takes no room and those above it move down.
    stack->addStretch(1);
    stack->addWidget(SupportStiffnessBox);
    stack->addWidget(MassBox);
    stack->addWidget(DistributedLoadBox);
    stack->addWidget(ExtraSupportBox);
    // The scroll area takes ownership of the column, which had no parent until now. The layout has
    // to be in place before this call, or Qt would not show the column.
    FurtherPanels->setWidget(column);

    // Handlers run inside guarded, because numberOf may throw and an exception must not travel
    // through Qt's signal delivery. Calling a handler directly, without its button, lets the
    // EConvertError reach the caller.
    const auto on = [this](QPushButton* button, void (EntryPanels::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    on(ExtraSupportAdd, &EntryPanels::extraSupportAddClick);
    on(DistributedLoadAdd, &EntryPanels::distributedLoadAddClick);
    on(MassAdd, &EntryPanels::massAddClick);
    on(SupportStiffnessApply, &EntryPanels::supportStiffnessApplyClick);
}

// Qt ignores setChecked on a button or action that is not checkable, so without this step
// toggleBox could not show which boxes are open.
void EntryPanels::bindFurtherPanels() {
    for (QToolButton* b : {binding_.ExtraSupportButton, binding_.DistributedLoadButton,
                           binding_.MassButton, binding_.SupportStiffnessButton}) {
        if (b) b->setCheckable(true);
    }
    for (QAction* a : {binding_.ExtraSupportItem, binding_.DistributedLoadItem, binding_.MassItem,
                       binding_.SupportStiffnessItem}) {
        if (a) a->setCheckable(true);
    }
}

// Asks isHidden, not isVisible: a box that is open inside a hidden parent is not visible, yet
// still counts as open here. A new built-in box has to join this list, or the panel would pass for
// empty while that box is open. With no further boxes registered, all_of answers true and the list
// alone decides.
bool EntryPanels::allBoxesHidden() const {
    for (const QGroupBox* box : {GroupBox1, GroupBox2, GroupBox3, GroupBox6, ExtraSupportBox,
                                 DistributedLoadBox, MassBox, SupportStiffnessBox}) {
        if (!box->isHidden()) return false;
    }
    return std::all_of(furtherBoxes_.begin(), furtherBoxes_.end(),
                       [](const QGroupBox* b) { return b->isHidden(); });
}

// Goes by the state of the box, not by the check marks, and then sets both marks to match. Button
// and menu item therefore agree whichever was used, even though a checkable one has already
// flipped itself when clicked.
void EntryPanels::toggleBox(QGroupBox* box, QAction* item, QToolButton* button) {
    if (!box->isHidden()) {
        closeBox(box);
        setCheckMark(item, false);
        setPressed(button, false);
        return;
    }
    openPanel();
    box->show();
    setCheckMark(item, true);
    setPressed(button, true);
}

void EntryPanels::extraSupportPanelClick() {
    toggleBox(ExtraSupportBox, binding_.ExtraSupportItem, binding_.ExtraSupportButton);
}

void EntryPanels::distributedLoadPanelClick() {
    toggleBox(DistributedLoadBox, binding_.DistributedLoadItem, binding_.DistributedLoadButton);
}

void EntryPanels::massPanelClick() { toggleBox(MassBox, binding_.MassItem, binding_.MassButton); }

void EntryPanels::supportStiffnessPanelClick() {
    // Has to be tested before toggleBox, which changes the hidden state. On closing, the fields
    // are left alone.
    if (SupportStiffnessBox->isHidden()) {
        // Opened on the shaft as it is, whatever was typed there before.
        const Shaft& shaft = commands().model().shaft;
        showSupportsAndWeight(shaft.supportStiffness, shaft.selfWeight);
    }
    toggleBox(SupportStiffnessBox, binding_.SupportStiffnessItem, binding_.SupportStiffnessButton);
}

// The stiffness is read only when the support is elastic, so unusable text in the disabled field
// does not stop a rigid support from being added. Position 0 is accepted, while stiffness 0 is
// refused.
void EntryPanels::extraSupportAddClick() {
    ExtraSupportRec support;
    support.z = numberOf(ExtraSupportZ);
    if (support.z < 0) {
        dialogs().message(tr("Координата Z не может быть отрицательной"));
        return;
    }
    if (ExtraSupportElastic->isChecked()) {
        support.stiffness = numberOf(ExtraSupportStiffness);
        if (!(support.stiffness > 0)) {
            dialogs().message(tr("Жесткость опоры должна быть больше нуля"));
            return;
        }
        support.elastic = 1;
    }
    commands().addElement(kExtraSupportKind, support);
    repaintViews();
}

// With the starting values Z 40, L 20 and q1 = q2 = -1 the load runs from 40 to 60 mm and totals
// 20 N downward.
void EntryPanels::distributedLoadAddClick() {
    DistributedLoadRec load;
    load.z = numberOf(DistributedLoadZ);
    if (load.z < 0) {
        dialogs().message(tr("Координата Z не может быть отрицательной"));
        return;
    }
    load.length = numberOf(DistributedLoadL);
    if (!(load.length > 0)) {
        dialogs().message(tr("Длина нагрузки должна быть больше нуля"));
        return;
    }
    load.q1 = numberOf(DistributedLoadQ1);  // signed as a force: negative acts downward
    load.q2 = numberOf(DistributedLoadQ2);
    // Refused only when both ends are zero: q1 = 0 with q2 = -1 is a valid load growing along its
    // length, and ends of opposite sign pass as well.
    if (load.q1.isZero() && load.q2.isZero()) {
        dialogs().message(tr("Нагрузка не задана: q1 и q2 равны нулю"));
        return;
    }
    load.plane = DistributedLoadHorizontal->isChecked() ? kHorizontal : kVertical;
    commands().addElement(kDistributedLoadKind, load);
    repaintViews();
}

void EntryPanels::massAddClick() {
    MassRec mass;
    mass.z = numberOf(MassZ);
    if (mass.z < 0) {
        dialogs().message(tr("Координата Z не может быть отрицательной"));
        return;
    }
    mass.mass = numberOf(MassM);
    if (!(mass.mass > 0)) {
        dialogs().message(tr("Масса должна быть больше нуля"));
        return;
    }
    commands().addElement(kMassKind, mass);
    repaintViews();
}

// All or nothing: both stiffnesses are gathered in a local record and handed over together after
// both have passed. If A is 50000 and B is 0, the message names B and A is not applied either. An
// unchecked box leaves its support at the record's defaults, and its text is not read.
void EntryPanels::supportStiffnessApplyClick() {
    SupportStiffness stiffness;
    // A and B as the calculation takes them: A the first two supports' smaller position.
    const std::pair<QCheckBox*, QLineEdit*> fields[] = {{StiffnessAElastic, StiffnessA},
                                                        {StiffnessBElastic, StiffnessB}};
    // These arrays run parallel to fields: index 0 is A and index 1 is B in all four, so their
    // order has to change together.
    std::uint8_t* elastic[] = {&stiffness.elasticA, &stiffness.elasticB};
    Real48* value[] = {&stiffness.a, &stiffness.b};
    const char* letter[] = {"A", "B"};
    for (int k = 0; k < 2; ++k) {
        if (!fields[k].first->isChecked()) continue;
        const Real48 c = numberOf(fields[k].second);
        if (!(c > 0)) {
            dialogs().message(QString::fromStdString(
                Message(Msg::SupportStiffnessNotPositive, {letter[k]}).text()));
            return;
        }
        *elastic[k] = 1;
        *value[k] = c;
    }
    commands().setSupportsAndWeight(stiffness, SelfWeight->isChecked());
    // Remembers what was just applied, so that followShaft finds no difference and does not
    // reformat the text the user typed.
    shownStiffness_ = stiffness;
    shownSelfWeight_ = SelfWeight->isChecked();
    repaintViews();
}

// A rigid support clears its check mark but keeps the field's text, which stays as a suggestion
// for the next time. The number is written with the same separator that numberOf expects, so it
// can be read back unchanged in form. The values shown are remembered last, for followShaft to
// compare with.
void EntryPanels::showSupportsAndWeight(const SupportStiffness& stiffness, bool selfWeight) {
    const char sep = localeDecimalSeparator();
    const auto show = [sep](QCheckBox* box, QLineEdit* field, bool elastic, Real48 c) {
        box->setChecked(elastic);
        if (elastic) field->setText(QString::fromStdString(formatGeneral(c, 12, sep)));
    };
    show(StiffnessAElastic, StiffnessA, stiffness.elasticA != 0, stiffness.a);
    show(StiffnessBElastic, StiffnessB, stiffness.elasticB != 0, stiffness.b);
    SelfWeight->setChecked(selfWeight);
    shownStiffness_ = stiffness;
    shownSelfWeight_ = selfWeight;
}

// Compares the shaft with what was last shown, not with the fields. If the user checks A and types
// 50000 without pressing "Задать", the shaft still equals the remembered values and the typing
// stays; once the shaft itself changes, its values replace that typing.
void EntryPanels::followShaft() {
    const Shaft& shaft = commands().model().shaft;
    if (shaft.supportStiffness == shownStiffness_ && shaft.selfWeight == shownSelfWeight_) return;
    showSupportsAndWeight(shaft.supportStiffness, shaft.selfWeight);
}

}  // namespace kordel
