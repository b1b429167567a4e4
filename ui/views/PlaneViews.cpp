// The view area: the two plane views, their layout and scale, their paints and the readout.
#include "ui/views/PlaneViews.h"

#include "model/Objects.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/common/Dialogs.h"
#include "ui/views/Diagrams.h"
#include "ui/views/Glyphs.h"
#include "ui/views/ImageCanvas.h"
#include "ui/views/Readout.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

namespace kordel {

namespace {

// The scale box: item text and the pixels per mm it chooses; item 0 is the automatic scale.
struct ScaleItem {
    const char* text;
    long double scale;
};
constexpr ScaleItem kScaleItems[] = {
    {QT_TRANSLATE_NOOP("kordel::PlaneViews", "Авто"), 0.0L},
    {"1 : 1", 1.0L},
    {"1 : 2", 0.5L},
    {"1 : 4", 0.25L},
    {"1 : 8", 0.125L},
    {"2 : 1", 2.0L},
    {"4 : 1", 4.0L},
    {"8 : 1", 8.0L},
};

// Round(mm × scale) + 20, the fixed-scale extent of a paint box, kept within what a widget can be.
int fixedExtent(long double mm, long double scale) {
    const long double v = mm * scale;
    if (!(v < QWIDGETSIZE_MAX - 20)) return QWIDGETSIZE_MAX;
    if (v < -QWIDGETSIZE_MAX) return -QWIDGETSIZE_MAX;
    return static_cast<int>(Round(v)) + 20;
}

void makeWhite(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every paint covers its whole rectangle
}

void PaintBox::paintEvent(QPaintEvent* event) {
    if (onPaint) onPaint(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove) onMouseMove(static_cast<int>(event->position().x()));
}

PlaneViews::PlaneViews(Settings& settings, const WindowModel& model, QWidget* parent)
    : QWidget(parent), settings_(settings), model_(model) {
    setObjectName(QStringLiteral("Panel2"));
    makeWhite(this);

    auto makeView = [this](const QString& scrollName, const QString& boxName,
                           const QString& labelName, const QString& caption, QScrollArea*& scroll,
                           PaintBox*& paintBox, QLabel*& label) {
        scroll = new QScrollArea(this);
        scroll->setObjectName(scrollName);
        makeWhite(scroll);
        makeWhite(scroll->viewport());
        scroll->setWidgetResizable(true);
        paintBox = new PaintBox;
        paintBox->setObjectName(boxName);
        scroll->setWidget(paintBox);
        label = new QLabel(caption, scroll);
        label->setObjectName(labelName);
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);  // the readout works under it
        label->move(40, 8);
        label->adjustSize();
        label->raise();
    };
    makeView(QStringLiteral("ScrollBox1"), QStringLiteral("PaintBox1"), QStringLiteral("Label6"),
             tr("Вертикальная плоскость"), ScrollBox1, PaintBox1, Label6);
    makeView(QStringLiteral("ScrollBox2"), QStringLiteral("PaintBox2"), QStringLiteral("Label7"),
             tr("Горизонтальная плоскость"), ScrollBox2, PaintBox2, Label7);

    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setToolTip(tr("Массштаб"));
    ComboBox3->setFixedWidth(75);
    ComboBox3->setEditable(true);
    ComboBox3->setInsertPolicy(QComboBox::NoInsert);
    // No completion while typing: Qt's would turn a typed "2" into "2 : 1" and apply that scale,
    // though the user chose no item.
    ComboBox3->setCompleter(nullptr);
    for (const ScaleItem& item : kScaleItems) ComboBox3->addItem(tr(item.text));
    ComboBox3->setCurrentIndex(0);
    ComboBox3->hide();  // until the window puts it on its tool bar

    // Wiring, all of it.
    PaintBox1->onPaint = [this](QPaintEvent* e) { paintBoxEvent(/*vertical=*/true, e); };
    PaintBox2->onPaint = [this](QPaintEvent* e) { paintBoxEvent(/*vertical=*/false, e); };
    PaintBox1->onMouseMove = [this](int x) { guarded([&] { PaintBox1MouseMove(true, x); }); };
    PaintBox2->onMouseMove = [this](int x) { guarded([&] { PaintBox1MouseMove(false, x); }); };
    connect(ComboBox3, &QComboBox::currentTextChanged, this,
            [this] { guarded([&] { ComboBox3Change(); }); });

    guarded([&] { FormResize(); });
}

void PlaneViews::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    guarded([&] { FormResize(); });
}

void PlaneViews::FormResize() {
    const int W = width();
    const int H = height();
    const bool first = !ScrollBox1->isHidden();
    const bool second = !ScrollBox2->isHidden();
    if (first && second) {
        const auto half = static_cast<int>(Round(H * 0.5L));
        ScrollBox1->setGeometry(0, 0, W, half);
        ScrollBox2->setGeometry(0, half, W, half);
    } else if (second) {
        ScrollBox2->setGeometry(0, 0, W, H);
    } else {
        ScrollBox1->setGeometry(0, 0, W, H);
    }
    ComboBox3Change();
}

void PlaneViews::ComboBox3Change() {
    AutoScale = false;
    // A typed text counts as an item when it is one of them exactly; otherwise none is selected.
    const int item = ComboBox3->findText(ComboBox3->currentText(), Qt::MatchExactly);
    if (item >= 0) {
        ChosenScale = kScaleItems[item].scale;
        if (item == 0) AutoScale = true;
    }
    // The fixed sizes follow the shaft as it stands now, not as the last paint measured it. A
    // shaft whose length is beyond the six-byte real keeps the extent last measured, as in
    // painting: every resize of the window comes here, and none may raise a box.
    try {
        MeasureShaft(model_.shaft, extent);
    } catch (const EMathError&) {
    }
    for (bool vertical : {true, false}) {
        QScrollArea* scroll = scrollBox(vertical);
        if (AutoScale) {
            scroll->setWidgetResizable(true);
        } else {
            scroll->setWidgetResizable(false);
            sizePaintBox(scroll, box(vertical));
        }
    }
    repaintViews();
}

void PlaneViews::sizePaintBox(QScrollArea* scroll, PaintBox* paintBox) const {
    const int w = fixedExtent(extent.ShaftLength, ChosenScale);
    const int h = fixedExtent(extent.MaxDiameter, ChosenScale);
    const int width = w > scroll->width() ? w : scroll->width() - 10;
    const int height = h > scroll->height() ? h : scroll->height() - 10;
    paintBox->resize(std::max(width, 0), std::max(height, 0));
}

void PlaneViews::resetScale() {
    {
        const QSignalBlocker blocker(ComboBox3);
        ComboBox3->setCurrentIndex(0);
    }
    ComboBox3Change();
}

void PlaneViews::repaintViews() {
    PaintBox1->update();
    PaintBox2->update();
}

void PlaneViews::setPlaneShown(bool vertical, bool shown) {
    scrollBox(vertical)->setVisible(shown);
    FormResize();
}

bool PlaneViews::planeShown(bool vertical) const { return !scrollBox(vertical)->isHidden(); }

void PlaneViews::setCaptionsShown(bool shown) {
    Label6->setVisible(shown);
    Label7->setVisible(shown);
}

void PlaneViews::PaintBox1MouseMove(bool vertical, int x) {
    ReadoutTexts texts;
    std::string further;
    if (!cursorReadout(x, PointStep[viewIndex(vertical)], settings_, localeDecimalSeparator(),
                       model_, texts, vertical, &further)) {
        return;
    }
    if (furtherText) furtherText(QString::fromStdString(further));
    if (!statusText) return;
    for (int panel = 0; panel < static_cast<int>(texts.size()); ++panel) {
        statusText(panel, QString::fromStdString(texts[static_cast<std::size_t>(panel)]));
    }
}

void PlaneViews::calculated() { errorReported_ = {}; }

void PlaneViews::PaintBox1Paint(Canvas& canvas) { paintView(canvas, /*vertical=*/true); }
void PlaneViews::PaintBox2Paint(Canvas& canvas) { paintView(canvas, /*vertical=*/false); }

void PlaneViews::paintView(Canvas& canvas, bool vertical) {
    const PaintBox* paintBox = box(vertical);
    paintView(canvas, ViewBox{paintBox->width(), paintBox->height(), vertical});
}

void PlaneViews::paintForPage(Canvas& canvas, bool vertical, QSize size) {
    paintView(canvas, ViewBox{size.width(), size.height(), vertical});
}

void PlaneViews::paintView(Canvas& canvas, const ViewBox& viewBox) {
    const bool vertical = viewBox.vertical;
    if (paintPlaneView(canvas, *this, settings_, viewBox, model_) != DiagramOutcome::EmptyRange) {
        return;
    }
    bool& reported = errorReported_[static_cast<std::size_t>(viewIndex(vertical))];
    if (reported) return;
    reported = true;
    // Never from inside the paint: the box is shown once the paint has finished, and the repaint
    // its closing causes finds the error reported already.
    QMetaObject::invokeMethod(
        this, [vertical] { guarded([&] { dialogs().message(tr(internalErrorText(vertical))); }); },
        Qt::QueuedConnection);
}

void PlaneViews::paintBoxEvent(bool vertical, QPaintEvent* event) {
    PaintBox* paintBox = box(vertical);
    const QRect rect = event->rect();
    if (rect.isEmpty()) return;
    if (buffer_.size() != rect.size()) buffer_ = QImage(rect.size(), QImage::Format_RGB32);
    if (buffer_.isNull()) return;  // no memory for the picture: the box stays as it was
    buffer_.fill(Qt::white);
    {
        ImageCanvas canvas(buffer_, rect.x(), rect.y(), paintBox->font());
        paintView(canvas, vertical);
    }
    QPainter painter(paintBox);
    painter.drawImage(rect.topLeft(), buffer_);
}

QImage PlaneViews::visibleImage(bool vertical) {
    PaintBox* paintBox = box(vertical);
    QWidget* viewport = scrollBox(vertical)->viewport();
    const QRect visible =
        QRect(paintBox->mapFrom(viewport, QPoint(0, 0)), viewport->size()) & paintBox->rect();
    if (visible.isEmpty()) return {};
    QImage image(visible.size(), QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.fill(Qt::white);
    {
        ImageCanvas canvas(image, visible.x(), visible.y(), paintBox->font());
        paintView(canvas, vertical);
    }
    return image;
}

}  // namespace kordel
