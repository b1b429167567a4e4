// The materials panel: its controls, the record navigator's commands, and the operations on the
// material box.
#include "ui/main/MaterialsPanel.h"

#include "files/MaterialStrength.h"
#include "files/MaterialTableLocation.h"
#include "model/Errors.h"
#include "model/Numbers.h"
#include "model/Objects.h"
#include "ui/common/DecimalSeparator.h"
#include "ui/common/Dialogs.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace kordel {

namespace {

// The table's strings are taken as UTF-8 in both directions, so a Cyrillic grade read with qs()
// and looked up again through utf8() gives the same bytes.
std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// ---- the navigator's glyphs, drawn here so that they need no theme and no files.

enum class Glyph { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

QIcon glyphIcon(Glyph g) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 0, 128);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // `x` is the left edge of a triangle 5 wide and 10 high with its tip at y 8. `left` puts the
    // tip at `x`, otherwise at x + 5.
    auto triangle = [&](qreal x, bool left) {
        QPainterPath path;
        if (left) {
            path.moveTo(x + 5, 3);
            path.lineTo(x, 8);
            path.lineTo(x + 5, 13);
        } else {
            path.moveTo(x, 3);
            path.lineTo(x + 5, 8);
            path.lineTo(x, 13);
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (g) {
        case Glyph::First:
            // The bar covers x 4..6 and the triangle 6.5..11.5, half a pixel apart; Last mirrors
            // this with the triangle at 4.5..9.5 and the bar at 10..12.
            p.drawRect(QRectF(4, 3, 2, 10));
            triangle(6.5, true);
            break;
        case Glyph::Prior:
            triangle(5.5, true);
            break;
        case Glyph::Next:
            triangle(5.5, false);
            break;
        case Glyph::Last:
            triangle(4.5, false);
            p.drawRect(QRectF(10, 3, 2, 10));
            break;
        case Glyph::Insert:
            p.drawRect(QRectF(7, 3, 2, 10));
            p.drawRect(QRectF(3, 7, 10, 2));
            break;
        case Glyph::Delete:
            p.drawRect(QRectF(3, 7, 10, 2));
            break;
        case Glyph::Edit: {
            p.setPen(QPen(ink, 1.6));
            p.drawLine(QPointF(4, 12), QPointF(11, 4));
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(3, 13, 10, 1));
            break;
        }
        case Glyph::Post: {
            p.setPen(QPen(QColor(0, 128, 0), 2));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(6.5, 12), QPointF(13, 4)}));
            break;
        }
        case Glyph::Cancel: {
            p.setPen(QPen(QColor(160, 0, 0), 2));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        }
        case Glyph::Refresh: {
            p.setPen(QPen(ink, 1.6));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock:
            // this one runs from 60° to 340°, and the arrowhead below sits at its 60° end.
            p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPolygon(QPolygonF({QPointF(9, 1.5), QPointF(13, 4), QPointF(9, 6)}));
            break;
        }
    }
    return QIcon(pm);
}

}  // namespace

QString modulusText(Real48 ModulUpr) {
    return qs(formatGeneral(ModulUpr, 4, localeDecimalSeparator()));
}

// ---- the panel
// ------------------------------------------------------------------------------------

MaterialsPanel::MaterialsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel7"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setFixedSize(225, 345);

    Label12 = new QLabel(tr("Материалы"), this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setTextFormat(Qt::PlainText);
    Label12->move(80, 2);
    Label12->adjustSize();

    model_ = new MaterialTableModel(Table1, this);
    DBGrid1 = new MaterialsGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(8, 16, 209, 265);
    DBGrid1->setModel(model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // The first two columns lie under the caption plates: an indicator column of 12 pixels,
    // then the grade under Panel3 (x 22..86) and the modulus under Panel4 (x 88..198).
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBGrid1->verticalHeader()->setFixedWidth(12);
    DBGrid1->verticalHeader()->setDefaultSectionSize(18);
    DBGrid1->horizontalHeader()->setFixedHeight(19);
    DBGrid1->horizontalHeader()->setDefaultSectionSize(112);
    DBGrid1->setWordWrap(false);

    auto plate = [this](const char* name, const QString& text, int x, int w) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setAutoFillBackground(true);
        l->setGeometry(x, 18, w, 17);
        // The plate's size is fixed; a caption wider than the plate gets a smaller font.
        QFont f = l->font();
        // Shrinks in half-point steps until the text leaves 6 pixels free, so Panel3's 64 pixels
        // hold 58 of text. At 6 points it stops even if the caption is still too wide. A font
        // sized in pixels reports -1 here and is left alone.
        while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(text) > w - 6) {
            f.setPointSizeF(f.pointSizeF() - 0.5);
        }
        l->setFont(f);
        return l;
    };
    Panel3 = plate("Panel3", tr("Марка"), 22, 64);
    Panel4 = plate("Panel4", tr("Модуль упругости"), 88, 110);

    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGeometry(8, 278, 210, 25);
    // `member` points at the panel's own button field, so the loop below both builds the button
    // and fills that field. The hints are only marked for translation here; tr() in the loop
    // translates them.
    struct ButtonDef {
        QToolButton** member;
        const char* name;
        const char* hint;
        Glyph glyph;
    };
    const ButtonDef defs[] = {
        {&firstButton, "firstButton", QT_TR_NOOP("В начало"), Glyph::First},
        {&priorButton, "priorButton", QT_TR_NOOP("Предыдущая"), Glyph::Prior},
        {&nextButton, "nextButton", QT_TR_NOOP("Следующая"), Glyph::Next},
        {&lastButton, "lastButton", QT_TR_NOOP("В конец"), Glyph::Last},
        {&insertButton, "insertButton", QT_TR_NOOP("Вставить"), Glyph::Insert},
        {&deleteButton, "deleteButton", QT_TR_NOOP("Удалить"), Glyph::Delete},
        {&editButton, "editButton", QT_TR_NOOP("Редактировать"), Glyph::Edit},
        {&postButton, "postButton", QT_TR_NOOP("Запомнить изменения"), Glyph::Post},
        {&cancelButton, "cancelButton", QT_TR_NOOP("Отменить изменения"), Glyph::Cancel},
        {&refreshButton, "refreshButton", QT_TR_NOOP("Освежить"), Glyph::Refresh},
    };
    // Ten buttons of 21 pixels fill the navigator's 210 exactly; another button needs a wider
    // navigator or narrower buttons.
    int x = 0;
    for (const ButtonDef& d : defs) {
        auto* b = new QToolButton(DBNavigator1);
        b->setObjectName(QLatin1String(d.name));
        b->setToolTip(tr(d.hint));
        b->setIcon(glyphIcon(d.glyph));
        b->setAutoRaise(false);
        b->setGeometry(x, 0, 21, 25);
        x += 21;
        *d.member = b;
    }

    Button9 = new QPushButton(tr("Закрыть"), this);
    Button9->setObjectName(QStringLiteral("Button9"));
    Button9->setGeometry(72, 312, 81, 25);

    // The plates lie inside the grid's rectangle (y 18..35, the grid starting at y 16), so they
    // have to be above it in the stacking order to be seen.
    Panel3->raise();
    Panel4->raise();
    // Comes after setModel() and the button loop: it connects to the grid's selection model, which
    // setModel() creates, and to the buttons.
    wire();
    updateNavigator();
    hide();
}

// Members such as Table1 are destroyed as soon as this body ends, while the child grid and model
// live on until the base class destructor deletes them. Detaching the model here keeps the grid
// from asking for rows of a table that is gone.
MaterialsPanel::~MaterialsPanel() {
    // The grid goes first: its model's table is a member destroyed after it.
    DBGrid1->setModel(nullptr);
}

void MaterialsPanel::wire() {
    connect(firstButton, &QToolButton::clicked, this,
            [this] { guarded([this] { navigateFirst(); }); });
    connect(priorButton, &QToolButton::clicked, this,
            [this] { guarded([this] { navigatePrior(); }); });
    connect(nextButton, &QToolButton::clicked, this,
            [this] { guarded([this] { navigateNext(); }); });
    connect(lastButton, &QToolButton::clicked, this,
            [this] { guarded([this] { navigateLast(); }); });
    connect(insertButton, &QToolButton::clicked, this,
            [this] { guarded([this] { insertRecord(); }); });
    connect(deleteButton, &QToolButton::clicked, this,
            [this] { guarded([this] { deleteRecord(); }); });
    connect(editButton, &QToolButton::clicked, this, [this] { guarded([this] { editRecord(); }); });
    connect(postButton, &QToolButton::clicked, this, [this] { guarded([this] { postRecord(); }); });
    connect(cancelButton, &QToolButton::clicked, this,
            [this] { guarded([this] { cancelRecord(); }); });
    connect(refreshButton, &QToolButton::clicked, this,
            [this] { guarded([this] { refreshTable(); }); });
    connect(model_, &MaterialTableModel::pendingChanged, this, &MaterialsPanel::updateNavigator);
    connect(model_, &QAbstractItemModel::modelReset, this, &MaterialsPanel::updateNavigator);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &MaterialsPanel::updateNavigator);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &MaterialsPanel::updateNavigator);
    connect(DBGrid1, &MaterialsGrid::editorOpened, this, &MaterialsPanel::updateNavigator);
    // The view connected its own closeEditor() slot when the delegate was set, and Qt runs slots
    // in connection order, so the editor is already forgotten when updateNavigator() looks for it.
    connect(DBGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            &MaterialsPanel::updateNavigator);
    // Leaving a record posts its edit, as a data set does.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (model_->hasPendingEdit() && previous.isValid() &&
                    previous.row() == model_->pendingRow() && current.row() != previous.row()) {
                    guarded([this] { model_->post(); });
                }
                // Looked at after the post above, so it sees the state that post() left behind.
                if (model_->hasOpenInsert() && previous.isValid() &&
                    previous.row() == model_->insertedRow() && current.row() != previous.row()) {
                    model_->settleInsert();
                }
                updateNavigator();
            });
}

// Derives each button's state afresh from the table, the current row and the edit state, so it can
// be called at any moment and in any order. With 5 records and row 4 current, First and Prior are
// on, Next and Last off; with no current row (-1) all four are off.
void MaterialsPanel::updateNavigator() {
    const bool open = Table1.isOpen();
    const bool writable = open && !Table1.isReadOnly();
    const int row = currentRow();
    const int count = model_->rowCount();
    // Text still in an open editor has not reached the model, so the editor counts as editing by
    // itself; otherwise Post and Cancel would stay off during the first typing.
    const bool editing =
        model_->hasPendingEdit() || model_->hasOpenInsert() || DBGrid1->openEditor() != nullptr;
    firstButton->setEnabled(row > 0);
    priorButton->setEnabled(row > 0);
    nextButton->setEnabled(row >= 0 && row < count - 1);
    lastButton->setEnabled(row >= 0 && row < count - 1);
    insertButton->setEnabled(writable);
    deleteButton->setEnabled(writable && row >= 0);
    editButton->setEnabled(writable && row >= 0 && !editing);
    postButton->setEnabled(editing);
    cancelButton->setEnabled(editing);
    refreshButton->setEnabled(open);
}

// Cheap to call again: an open table is left as it is, along with any column widths the user has
// dragged. An empty tablePath_ is resolved at each opening, not stored.
void MaterialsPanel::openTable() {
    if (Table1.isOpen()) return;
    const std::string path = tablePath_.empty() ? findMaterialTable() : tablePath_;
    try {
        Table1.open(path);
    } catch (const ETableError& e) {
        // The box of a table that cannot be used (at start-up above all) names the file, so the
        // user knows which one to mend or move away.
        const std::string text = e.what();
        // A message that already contains the path goes on unchanged, so the file is not named
        // twice.
        if (text.find(path) != std::string::npos) throw;
        throw ETableError(kordel::text(Msg::TableFileNamed, {text, path}));
    }
    model_->reload();
    for (int c = 0; c < model_->columnCount(); ++c) {
        DBGrid1->setColumnWidth(c, c == 0 ? 66 : 112);
    }
}

int MaterialsPanel::currentRow() const {
    const QModelIndex current = DBGrid1->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// A row out of range clears the current cell instead of failing. Callers rely on this: for an
// empty table they pass rowCount() - 1, which is -1. Moving to another row also fires the handler
// in wire() that posts the row being left.
void MaterialsPanel::setCurrentRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        DBGrid1->setCurrentIndex({});
        return;
    }
    // Keeps the column the user was in; an invalid index reports column -1, which becomes 0.
    const int column = std::max(0, DBGrid1->currentIndex().column());
    DBGrid1->setCurrentIndex(model_->index(row, column));
    DBGrid1->scrollTo(DBGrid1->currentIndex());
}

// The order matters: committing the editor turns its text into a pending edit of the model, which
// post() then writes. The other way round, the text typed last would stay pending.
void MaterialsPanel::postPendingEdit() {
    DBGrid1->commitOpenEditor();
    model_->post();
    // The grid closes the editor by a direct call, without the delegate's closeEditor signal, so
    // the buttons are refreshed here.
    updateNavigator();
}

// Posting comes before the grades are read, so that a grade just typed is in the list. If opening
// or posting throws, the box still has its old items.
void MaterialsPanel::FillMaterials(QComboBox* box) {
    openTable();
    postPendingEdit();
    const QSignalBlocker blocker(box);
    box->clear();
    const int n = Table1.recordCount();
    for (int row = 0; row < n; ++row) box->addItem(qs(Table1.grade(row)));
    // A combo box selects item 0 by itself when the first item is added to an empty list, hence
    // the explicit reset.
    box->setCurrentIndex(-1);
}

// Expects a box filled by FillMaterials(), where item 0 is record 0. Modulus and density are set
// together in both branches, so neither keeps a value from an earlier grade.
QString MaterialsPanel::chooseFirstGrade(QComboBox* box) {
    {
        const QSignalBlocker blocker(box);
        if (box->count() > 0) box->setCurrentIndex(0);
    }
    openTable();
    if (Table1.recordCount() > 0) {
        setCurrentRow(0);
        *modulus_ = Real48(static_cast<long double>(Table1.modulus(0)));
        takeDensity(0);
    } else {
        *modulus_ = Real48(0);
        density_.reset();
    }
    return modulusText(*modulus_);
}

// When no record matches, the current row, the modulus and the density all stay those of the
// earlier choice, and the text returned is that of the old modulus.
QString MaterialsPanel::chooseGrade(const QString& grade) {
    openTable();
    postPendingEdit();
    const int row = Table1.locate(utf8(grade));
    if (row >= 0) {
        setCurrentRow(row);
        *modulus_ = Real48(static_cast<long double>(Table1.modulus(row)));
        takeDensity(row);
    }
    return modulusText(*modulus_);
}

void MaterialsPanel::takeDensity(int row) {
    // Cleared first, so each way out below that finds no usable value leaves the density empty and
    // not that of the previous grade.
    density_.reset();
    const char* wanted = strengthFields()[static_cast<std::size_t>(GradeValue::Density)].name;
    for (int field = 2; field < Table1.fieldCount(); ++field) {
        if (QString::fromStdString(Table1.fieldName(field))
                .compare(QLatin1String(wanted), Qt::CaseInsensitive) != 0) {
            continue;
        }
        // A field of blanks means no value and is not handed to number().
        if (Table1.text(row, field).find_first_not_of(' ') == std::string::npos) return;
        try {
            const double density = Table1.number(row, field);
            // Zero and negative values are dropped, and so is a NaN, for which the comparison is
            // false.
            if (density > 0) density_ = density;
        } catch (const KordelError&) {
            // Not a number: the grade has no density the calculation could take.
        }
        // The first field with the wanted name decides, even if its value was unusable.
        return;
    }
}

// The panel is hidden last: if filling the box or choosing the grade throws, it stays on screen.
QString MaterialsPanel::closePanel(QComboBox* box) {
    FillMaterials(box);
    const QString text = chooseFirstGrade(box);
    hide();
    return text;
}

// The edit is posted while the table is still open; if that throws, the table is not closed. The
// reload afterwards brings the model in line with the closed table.
void MaterialsPanel::closeTable() {
    if (!Table1.isOpen()) return;
    postPendingEdit();
    Table1.close();
    model_->reload();
}

void MaterialsPanel::navigateFirst() { setCurrentRow(0); }

// From row 0 it stays at 0; with no current row, -1 - 1 is raised to 0, the first record.
void MaterialsPanel::navigatePrior() { setCurrentRow(std::max(0, currentRow() - 1)); }

// With 5 records, row 4 gives min(4, 5) = 4 and stays put. In an empty table it is min(-1, 0) =
// -1, which clears the current cell.
void MaterialsPanel::navigateNext() {
    setCurrentRow(std::min(model_->rowCount() - 1, currentRow() + 1));
}

void MaterialsPanel::navigateLast() { setCurrentRow(model_->rowCount() - 1); }

void MaterialsPanel::insertRecord() {
    postPendingEdit();
    const int row = model_->insertRecord();
    // Always column 0, the grade, whatever column was current. With the focus set below, typing
    // opens the editor at once through the AnyKeyPressed trigger.
    DBGrid1->setCurrentIndex(model_->index(row, 0));
    DBGrid1->scrollTo(DBGrid1->currentIndex());
    DBGrid1->setFocus();
}

void MaterialsPanel::deleteRecord() {
    const int row = currentRow();
    if (row < 0) return;
    if (!dialogs().confirm(tr("Удалить запись?"))) return;
    // Discarded and not committed, since the text belongs to the record about to go. It happens
    // after the confirmation, so a refusal changes nothing here.
    DBGrid1->discardOpenEditor();
    model_->deleteRecord(row);
    // The same row number now means the record that followed. If row 4 was the last of 5 and 4
    // remain, min(4, 3) selects row 3; with none left, -1 clears the current cell.
    setCurrentRow(std::min(row, model_->rowCount() - 1));
}

void MaterialsPanel::editRecord() {
    const QModelIndex current = DBGrid1->currentIndex();
    if (current.isValid()) DBGrid1->edit(current);
}

void MaterialsPanel::postRecord() { postPendingEdit(); }

// The editor is dropped first, so its text cannot become a new pending edit after the cancel. The
// row is noted before cancel(), which may change the number of rows; the clamp then keeps it in
// range.
void MaterialsPanel::cancelRecord() {
    DBGrid1->discardOpenEditor();
    const int row = currentRow();
    model_->cancel();
    setCurrentRow(std::min(row, model_->rowCount() - 1));
}

// Typed changes are posted before the reread, which would otherwise bring back the file's older
// values under them.
void MaterialsPanel::refreshTable() {
    postPendingEdit();
    const int row = currentRow();
    Table1.reread();
    afterReload(row);
}

// The row is read before afterReload() starts, because a model reset drops the grid's current
// index.
void MaterialsPanel::refreshGrid() { afterReload(currentRow()); }

// Restores the position by row number, not by record: if rows were added or removed before it,
// another record becomes current. With fewer rows the last one is taken, and -1 stays -1, no
// current record.
void MaterialsPanel::afterReload(int row) {
    model_->reload();
    setCurrentRow(std::min(row, model_->rowCount() - 1));
}

}  // namespace kordel
