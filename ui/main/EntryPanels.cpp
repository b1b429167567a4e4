// The entry panels of the main window: building the controls at their places, switching the group
// boxes and their modes, and the three "Добавить" commands.
#include "ui/main/EntryPanels.h"

#include "model/Numbers.h"
#include "model/Objects.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Settings.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kordel {

namespace {

// Captions that are the modes of GroupBox1 and GroupBox2.
QString segmentsCaption() { return EntryPanels::tr("Цилиндры/Конусы"); }
QString boresCaption() { return EntryPanels::tr("Отверстия"); }
QString forcesCaption() { return EntryPanels::tr("Силы"); }
QString momentsCaption() { return EntryPanels::tr("Изгибающие моменты"); }

// The value caption reads differently when the box is switched (no blank) and when it is opened.
QString forceValueSwitched() { return EntryPanels::tr("Значение,Н"); }
QString forceValueOpened() { return EntryPanels::tr("Значение, Н"); }
QString momentValueSwitched() { return EntryPanels::tr("Значение,Нмм"); }
QString momentValueOpened() { return EntryPanels::tr("Значение, Нмм"); }

constexpr int kPanelWidth = 127;
constexpr int kEditWidth = EntryPanels::kEditWidth;
constexpr int kRowHeight = EntryPanels::kRowHeight;  // the rows of every group box are 16 apart
constexpr int kButtonHeight = EntryPanels::kButtonHeight;

// The legend's text as the user reads it, and the three lines it breaks into beside the bars.
QString legendText() { return EntryPanels::tr("Углы поворотов Прогибы     Эпюра моментов"); }
QStringList legendLines() {
    return {EntryPanels::tr("Углы поворотов"), EntryPanels::tr("Прогибы"),
            EntryPanels::tr("Эпюра моментов")};
}
// Top rows of the bars of the legend picture: slopes, deflections, bending moments.
constexpr int kLegendBarRows[] = {5, 18, 30};
constexpr int kLegendBarThickness = 2;

// The legend label: each of its three lines is centred on its bar of the picture beside it, in
// the window's font or, where a line would not fit the label's width, a smaller size of it. A
// word-wrapping label would break the text by the font's metrics, which differ between the
// fonts that stand in for the window font, and lose the alignment with the bars.
class LegendLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QFont f = font();
        auto widest = [&f] {
            const QFontMetrics m(f);
            int w = 0;
            for (const QString& line : legendLines()) w = std::max(w, m.horizontalAdvance(line));
            return w;
        };
        while (widest() > width() && f.pointSizeF() > 5.0) f.setPointSizeF(f.pointSizeF() - 0.5);
        QPainter p(this);
        p.setFont(f);
        p.setPen(palette().color(QPalette::WindowText));
        const int h = QFontMetrics(f).height();
        const QStringList lines = legendLines();
        for (int i = 0; i < 3; ++i) {
            const int centre = kLegendBarRows[i] + kLegendBarThickness / 2;
            p.drawText(QRect(0, centre - h / 2, width(), h), Qt::AlignLeft | Qt::AlignVCenter,
                       lines[i]);
        }
    }
};

// "Добавить" in its narrow button: the style's side padding would cut the word in the fonts
// that stand in for the window font, so the text is centred on the whole button instead, in a
// smaller size of the font where even that is too narrow.
class CompactButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        QFont f = font();
        while (QFontMetrics(f).horizontalAdvance(caption) > width() - 2 && f.pointSizeF() > 5.0) {
            f.setPointSizeF(f.pointSizeF() - 0.5);
        }
        p.setFont(f);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextDontClip | Qt::TextShowMnemonic, caption);
    }
};

// `font`, or a smaller size of it where the widest of `texts` would not fit `room` pixels, so that
// a caption in its written place and size is read whole in any of the window font's stand-ins.
QFont fittedFont(QFont font, const QStringList& texts, int room) {
    auto widest = [&texts](const QFont& f) {
        const QFontMetrics m(f);
        int w = 0;
        for (const QString& t : texts) w = std::max(w, m.horizontalAdvance(t));
        return w;
    };
    while (widest(font) > room && font.pointSizeF() > 5.0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return font;
}

// The value field of the force panel stands at this x; the value caption left of it ends there.
constexpr int kLoadFieldX = 72;

template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

void setPressed(QToolButton* button, bool down) {
    if (button) button->setChecked(down);
}

void setCheckMark(QAction* item, bool checked) {
    if (item) item->setChecked(checked);
}

// A field's number by the locale's separator; "'<text>' is not a valid floating point value" when
// it is none. Stored as a six-byte real before it is tested, as the model will hold it.
Real48 readNumber(const QLineEdit* edit) {
    return Real48(strToFloat(edit->text().toStdString(), localeDecimalSeparator()));
}

}  // namespace

QPixmap legendPicture() {
    QPixmap picture(9, 37);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(QRect(1, 5, 7, 2), QColor(255, 0, 0));     // slopes
    painter.fillRect(QRect(1, 18, 7, 2), QColor(0, 0, 255));    // deflections
    painter.fillRect(QRect(1, 30, 7, 2), QColor(0, 255, 255));  // bending moments
    return picture;
}

EntryPanels::EntryPanels(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel1"));
    setFixedWidth(kPanelWidth);
    setAutoFillBackground(true);
    keyFilter = named(new NumericKeyFilter(this), "keyFilter");

    auto label = [this](QWidget* box, const char* name, const QString& text, int x, int y) {
        return makeLabel(box, name, text, x, y);
    };
    auto edit = [this](QWidget* box, const char* name, const QString& text, int x, int y,
                       int width = kEditWidth) { return makeEdit(box, name, text, x, y, width); };
    auto button = [this](QWidget* box, const char* name, const QString& hint, int x, int y,
                         int width) {
        return makeButton(box, name, EntryPanels::tr("Добавить"), hint, x, y, width);
    };
    auto group = [this](const char* name, const QString& caption, int height) {
        return makeGroup(this, name, caption, height);
    };

    // Labels are created before the fields beside them, so that a caption longer than its room
    // ("Значение, Нмм") runs under the field instead of over it.
    GroupBox1 = group("GroupBox1", segmentsCaption(), 110);
    Label1 = label(GroupBox1, "Label1", tr("L, мм"), 8, 16);
    Label2 = label(GroupBox1, "Label2", tr("D1, мм"), 8, 32);
    Label3 = label(GroupBox1, "Label3", tr("D2, мм"), 8, 48);
    Label13 = label(GroupBox1, "Label13", tr("Z, мм"), 8, 64);
    Edit1 = edit(GroupBox1, "Edit1", QStringLiteral("80"), 64, 16);
    Edit2 = edit(GroupBox1, "Edit2", QStringLiteral("10"), 64, 32);
    Edit3 = edit(GroupBox1, "Edit3", QStringLiteral("10"), 64, 48);
    Edit13 = edit(GroupBox1, "Edit13", QStringLiteral("0"), 64, 64);
    Button1 = button(GroupBox1, "Button1", tr("Создать цилиндр/конус"), 8, 88, 57);
    Label13->hide();
    Edit13->hide();

    GroupBox2 = group("GroupBox2", forcesCaption(), 117);
    Label4 = label(GroupBox2, "Label4", forceValueOpened(), 0, 16);
    Label5 = label(GroupBox2, "Label5", tr("Z, мм"), 8, 32);
    Label26 = label(GroupBox2, "Label26", tr("Угол"), 8, 48);
    Edit5 = edit(GroupBox2, "Edit5", QStringLiteral("10"), 72, 16);
    Edit6 = edit(GroupBox2, "Edit6", QStringLiteral("40"), 72, 32);
    Edit22 = edit(GroupBox2, "Edit22", QStringLiteral("40"), 72, 48, 47);
    RadioButton4 = named(new QRadioButton(tr("Вер"), GroupBox2), "RadioButton4");
    RadioButton4->setGeometry(8, 72, 57, kButtonHeight);
    RadioButton4->setChecked(true);
    RadioButton3 = named(new QRadioButton(tr("Гор"), GroupBox2), "RadioButton3");
    RadioButton3->setGeometry(72, 72, 49, kButtonHeight);
    Button3 = button(GroupBox2, "Button3", tr("Создать нагрузку"), 8, 96, 57);

    GroupBox3 = group("GroupBox3", tr("Опоры"), 63);
    Label8 = label(GroupBox3, "Label8", tr("Z, мм"), 8, 16);
    Edit4 = edit(GroupBox3, "Edit4", QStringLiteral("10"), 64, 16);
    Button5 = button(GroupBox3, "Button5", tr("Создать опору"), 8, 40, 49);

    GroupBox6 = group("GroupBox6", tr("Легенда"), 66);
    Image1 = named(new QLabel(GroupBox6), "Image1");
    Image1->setGeometry(8, 16, 9, 37);
    Image1->setPixmap(legendPicture());
    Label9 = named(new LegendLabel(legendText(), GroupBox6), "Label9");
    Label9->setWordWrap(true);
    Label9->setGeometry(24, 16, 87, 39);
    buildFurtherPanels();
    fitCaptions();

    // Bottom-aligned and stacked upward in the order GroupBox1, 2, 3, 6; the column of the
    // further kinds above them takes what is left, and is empty (and so shows nothing) while none
    // of them is open. A hidden box takes no room.
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(FurtherPanels, 1);
    stack->addWidget(GroupBox6);
    stack->addWidget(GroupBox3);
    stack->addWidget(GroupBox2);
    stack->addWidget(GroupBox1);

    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { guarded([this] { Button3Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { guarded([this] { Button5Click(); }); });

    hide();
}

void EntryPanels::bind(const EntryPanelsBinding& binding) {
    binding_ = binding;
    for (QToolButton* b : {binding_.ToolButton1, binding_.ToolButton10, binding_.ToolButton8,
                           binding_.ToolButton2, binding_.ToolButton4}) {
        if (b) b->setCheckable(true);
    }
    for (QAction* a :
         {binding_.N13, binding_.N39, binding_.N14, binding_.N15, binding_.N16, binding_.N45}) {
        if (a) a->setCheckable(true);
    }
    bindFurtherPanels();
}

bool EntryPanels::boreMode() const { return GroupBox1->title() == boresCaption(); }

bool EntryPanels::momentMode() const { return GroupBox2->title() == momentsCaption(); }

void EntryPanels::ToolButton1Click() { switchSegmentPanel(/*bores=*/false); }

void EntryPanels::ToolButton10Click() { switchSegmentPanel(/*bores=*/true); }

void EntryPanels::ToolButton2Click() { switchLoadPanel(/*moments=*/false); }

void EntryPanels::ToolButton4Click() { switchLoadPanel(/*moments=*/true); }

// Segment and bore mode share GroupBox1 and its fields; only Label13 and Edit13 belong to bores.
void EntryPanels::switchSegmentPanel(bool bores) {
    QAction* item = bores ? binding_.N39 : binding_.N13;
    QAction* otherItem = bores ? binding_.N13 : binding_.N39;
    QToolButton* button = bores ? binding_.ToolButton10 : binding_.ToolButton1;
    QToolButton* otherButton = bores ? binding_.ToolButton1 : binding_.ToolButton10;
    const QString caption = bores ? boresCaption() : segmentsCaption();

    if (!GroupBox1->isHidden() && boreMode() != bores) {
        setCheckMark(item, true);
        setCheckMark(otherItem, false);
        GroupBox1->setTitle(caption);
        setPressed(button, true);
        setPressed(otherButton, false);
        Label13->setVisible(bores);
        Edit13->setVisible(bores);
    } else if (!GroupBox1->isHidden()) {
        closeBox(GroupBox1);
        setCheckMark(item, false);
        setPressed(button, false);
    } else {
        setCheckMark(item, true);
        GroupBox1->setTitle(caption);
        setPressed(button, true);
        if (!bores) {
            Label13->hide();
            Edit13->hide();
        }
        openPanel();
        GroupBox1->show();
        if (bores) {
            Label13->show();
            Edit13->show();
        }
    }
}

void EntryPanels::switchLoadPanel(bool moments) {
    QAction* item = moments ? binding_.N15 : binding_.N14;
    QAction* otherItem = moments ? binding_.N14 : binding_.N15;
    QToolButton* button = moments ? binding_.ToolButton4 : binding_.ToolButton2;
    QToolButton* otherButton = moments ? binding_.ToolButton2 : binding_.ToolButton4;
    const QString caption = moments ? momentsCaption() : forcesCaption();

    if (!GroupBox2->isHidden() && momentMode() != moments) {
        setCheckMark(item, true);
        setCheckMark(otherItem, false);
        GroupBox2->setTitle(caption);
        Label4->setText(moments ? momentValueSwitched() : forceValueSwitched());
        placeLabel(Label4, 0, 16);
        setPressed(button, true);
        setPressed(otherButton, false);
    } else if (!GroupBox2->isHidden()) {
        closeBox(GroupBox2);
        setCheckMark(item, false);
        setPressed(button, false);
    } else {
        setCheckMark(item, true);
        GroupBox2->setTitle(caption);
        Label4->setText(moments ? momentValueOpened() : forceValueOpened());
        placeLabel(Label4, 0, 16);
        setPressed(button, true);
        openPanel();
        GroupBox2->show();
    }
}

void EntryPanels::ToolButton8Click() {
    if (!GroupBox3->isHidden()) {
        closeBox(GroupBox3);
        setCheckMark(binding_.N16, false);
        setPressed(binding_.ToolButton8, false);
    } else {
        openPanel();
        GroupBox3->show();
        setCheckMark(binding_.N16, true);
        setPressed(binding_.ToolButton8, true);
    }
}

void EntryPanels::N45Click() {
    const bool show = GroupBox6->isHidden();
    if (show) {
        setCheckMark(binding_.N45, true);
        openPanel();
        GroupBox6->show();
    } else {
        closeBox(GroupBox6);
        setCheckMark(binding_.N45, false);
    }
    if (binding_.settings) binding_.settings->legend = show;
}

void EntryPanels::addFurtherBox(QGroupBox* box) {
    QWidget* column = FurtherPanels->widget();
    box->setParent(column);
    box->hide();
    furtherBoxes_.append(box);
    // Above the further kinds' boxes, the first one added lowest: after the column's stretch at
    // index 0.
    static_cast<QVBoxLayout*>(column->layout())->insertWidget(1, box);
}

bool EntryPanels::toggleFurtherBox(QGroupBox* box) {
    if (box->isHidden()) {
        openPanel();
        box->show();
        return true;
    }
    closeBox(box);
    return false;
}

void EntryPanels::openPanel() {
    show();
    if (binding_.relayout) binding_.relayout();
}

void EntryPanels::closeBox(QGroupBox* box) {
    // The focus in the closing box would pass on to the next control of the window, the step or
    // scale box, where a stray key changes the results: it goes to the plane views instead.
    if (box->isAncestorOf(QApplication::focusWidget())) {
        QWidget* views = window()->findChild<QWidget*>(QStringLiteral("Panel2"));
        (views ? views : window())->setFocus(Qt::OtherFocusReason);
    }
    box->hide();
    if (allBoxesHidden()) {
        hide();
        if (binding_.relayout) binding_.relayout();
    }
}

void EntryPanels::Button1Click() {
    const Real48 L = readNumber(Edit1);
    if (L.value() <= 0) return;
    const Real48 D1 = readNumber(Edit2);
    if (D1.value() <= 0) return;
    const Real48 D2 = readNumber(Edit3);
    if (D2.value() <= 0) return;
    if (!boreMode()) {
        // Edit13 is hidden here: what it holds from bore mode is stored, anything else is 0.
        long double z = 0.0L;
        if (!tryStrToFloat(Edit13->text().toStdString(), localeDecimalSeparator(), z)) z = 0.0L;
        commands().addSegment(L, D1, D2, z);
    } else {
        const Real48 Z = readNumber(Edit13);
        if (Z.value() < 0) return;
        commands().addBore(L, D1, D2, Z);
    }
    repaintViews();
}

void EntryPanels::Button3Click() {
    const Real48 Z = readNumber(Edit6);
    if (Z.value() >= 0) {
        const Real48 value = readNumber(Edit5);  // signed: a negative load acts the other way
        if (!value.isZero()) {
            const std::uint8_t plane = RadioButton3->isChecked() ? kHorizontal : kVertical;
            if (momentMode()) {
                commands().addMoment(plane, value, Z);
            } else {
                commands().addForce(plane, value, Z);
            }
        }
    }
    repaintViews();
}

void EntryPanels::Button5Click() {
    const Real48 Z = readNumber(Edit4);
    if (Z.value() < 0) return;
    commands().addSupport(Z);  // a third one is refused there, with its message
    repaintViews();
}

QLabel* EntryPanels::makeLabel(QWidget* box, const char* name, const QString& text, int x, int y) {
    auto* l = named(new QLabel(text, box), name);
    placeLabel(l, x, y);
    return l;
}

QLineEdit* EntryPanels::makeEdit(QWidget* box, const char* name, const QString& text, int x, int y,
                                 int width) {
    auto* e = named(new QLineEdit(text, box), name);
    e->setGeometry(x, y, width, kRowHeight);
    keyFilter->watch(e);
    return e;
}

QPushButton* EntryPanels::makeButton(QWidget* box, const char* name, const QString& text,
                                     const QString& hint, int x, int y, int width) {
    QPushButton* b = named(new CompactButton(text, box), name);
    b->setGeometry(x, y, width, kButtonHeight);
    b->setToolTip(hint);
    return b;
}

QGroupBox* EntryPanels::makeGroup(QWidget* parent, const char* name, const QString& caption,
                                  int height) {
    auto* g = named(new QGroupBox(caption, parent), name);
    g->setFixedHeight(height);
    g->hide();
    return g;
}

void EntryPanels::placeLabel(QLabel* label, int x, int y) {
    // The value caption has the room up to its field ("Значение, Нмм" is wider in some fonts).
    if (label == Label4) label->setFont(fittedFont(font(), {label->text()}, kLoadFieldX - x));
    label->setGeometry(x, y, label->sizeHint().width(), kRowHeight);
}

void EntryPanels::fitCaptions() {
    // "Добавить" keeps off the button's frame; the legend's three lines fit its label.
    for (QPushButton* b : {Button1, Button3, Button5, ExtraSupportAdd, DistributedLoadAdd, MassAdd,
                           SupportStiffnessApply}) {
        b->setFont(fittedFont(font(), {b->text()}, b->width() - 4));
    }
    Label9->setFont(fittedFont(font(), legendLines(), Label9->width()));
}

void EntryPanels::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // The captions are as wide as their text in the window's font.
    for (QLabel* l : {Label1, Label2, Label3, Label13, Label4, Label5, Label26, Label8}) {
        placeLabel(l, l->x(), l->y());
    }
    for (QLabel* l : FurtherPanels->widget()->findChildren<QLabel*>())
        placeLabel(l, l->x(), l->y());
    fitCaptions();
}

void EntryPanels::repaintViews() {
    if (binding_.repaintViews) binding_.repaintViews();
}

ShaftCommands& EntryPanels::commands() {
    return binding_.commands ? *binding_.commands : ownCommands_;
}

}  // namespace kordel
