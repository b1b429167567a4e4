// The white view area of the main window (Panel2): the vertical-plane view above the horizontal
// one, each a paint box in a scroll box with its caption, the scale box, and the readout.
#pragma once

#include "ui/common/Settings.h"
#include "ui/views/Canvas.h"
#include "ui/views/ViewState.h"
#include "ui/views/WindowModel.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>

#include <array>
#include <functional>

namespace kordel {

/// A paint box: a plain widget whose painting and mouse moves its owner handles. Mouse tracking is
/// on, so moves arrive without a pressed button.
class PaintBox final : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    std::function<void(QPaintEvent*)> onPaint;
    std::function<void(int x)> onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

/// The two plane views and their shared view state. Paints draw from the window's shaft and
/// results (`model`), the view state and `settings` (the window's, read at each paint and mouse
/// move).
class PlaneViews final : public QWidget, public ViewState {
    Q_OBJECT
public:
    PlaneViews(Settings& settings, const WindowModel& model, QWidget* parent = nullptr);

    QScrollArea* ScrollBox1;  // vertical-plane view
    PaintBox* PaintBox1;
    QLabel* Label6;           // "Вертикальная плоскость" at 40, 8
    QScrollArea* ScrollBox2;  // horizontal-plane view
    PaintBox* PaintBox2;
    QLabel* Label7;  // "Горизонтальная плоскость" at 40, 8
    /// The scale box ("Массштаб", 75 pixels, editable): created here, placed on the window's tool
    /// bar by the window, which then owns it.
    QComboBox* ComboBox3;

    /// Receives the readout: StatusBar2 panel (0..4) and its text.
    std::function<void(int panel, const QString& text)> statusText;
    /// The values of the further diagrams shown under the pointer, beside the readout (empty
    /// when none is shown).
    std::function<void(const QString& text)> furtherText;

    /// Places the visible scroll boxes in the panel (both: halves, the vertical view on top; one:
    /// the whole panel), then applies the scale selection.
    void FormResize();
    /// Applies the scale box: ChosenScale and AutoScale by the selected item (typed text that is
    /// no item leaves ChosenScale and clears AutoScale), sizes both paint boxes, repaints.
    void ComboBox3Change();
    /// Selects "Авто" and applies it (with "Удалить все").
    void resetScale();
    /// Repaints both views (at the next paint event).
    void repaintViews();
    /// Shows or hides a view's scroll box and lays the panel out again.
    void setPlaneShown(bool vertical, bool shown);
    bool planeShown(bool vertical) const;
    /// Shows or hides both view captions.
    void setCaptionsShown(bool shown);

    /// The readout for the pointer at x (paint-box pixels) over the given view: writes the five
    /// panel texts through statusText, or nothing when the pointer is outside the scheme.
    void PaintBox1MouseMove(bool vertical, int x);

    /// A new calculation succeeded: the internal error of a view may be reported once more.
    void calculated();

    /// One paint of the vertical-plane (PaintBox1) or horizontal-plane view onto `canvas`, at the
    /// paint box's present size. An empty diagram range queues the internal error box, shown
    /// after the paint, once per calculation and view.
    void PaintBox1Paint(Canvas& canvas);
    void PaintBox2Paint(Canvas& canvas);

    /// Paints a view at once and answers the part of it visible in its scroll box (printing).
    QImage visibleImage(bool vertical);
    /// Paints a view onto `canvas` as a paint box of `size` would show it, by the view state as it
    /// stands (the report's pictures, drawn at the page's resolution).
    void paintForPage(Canvas& canvas, bool vertical, QSize size);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintView(Canvas& canvas, bool vertical);
    void paintView(Canvas& canvas, const ViewBox& viewBox);
    void paintBoxEvent(bool vertical, QPaintEvent* event);
    void sizePaintBox(QScrollArea* scroll, PaintBox* box) const;
    PaintBox* box(bool vertical) const { return vertical ? PaintBox1 : PaintBox2; }
    QScrollArea* scrollBox(bool vertical) const { return vertical ? ScrollBox1 : ScrollBox2; }

    Settings& settings_;
    const WindowModel& model_;
    std::array<bool, 2> errorReported_{};  // per view, since the last calculation
    QImage buffer_;                        // reused by paint events, redrawn whole each time
};

}  // namespace kordel
