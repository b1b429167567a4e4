// The report layout's preview and PDF copy; the page itself is painted by ReportPage.
#include "print/Viewing.h"

#include "model/Errors.h"
#include "print/ReportPage.h"
#include "ui/common/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

namespace kordel {

namespace {

// The resolution of the PDF copy, as that of a good printer: the pictures keep their pixels, the
// text is vector text either way.
constexpr int kPdfDotsPerInch = 1200;

}  // namespace

TQuickReport10::TQuickReport10(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("QuickReport10"));
    setWindowTitle(reportTitle());
}

TQuickReport10::~TQuickReport10() = default;

QPrinter& TQuickReport10::printer() {
    // Made when it is first needed, not with the window: a printer loads the print system (CUPS
    // and a score of libraries under it), which was a third of the program's start.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageLayout(reportPageLayout());
        printer_->setFullPage(true);
        printer_->setCopyCount(1);
        printer_->setDocName(reportTitle());
        printer_->setCreator(QStringLiteral("KordelD"));
    }
    return *printer_;
}

void TQuickReport10::preview() {
    // The report's own page every time; what the user changes inside one preview holds there.
    QPrinter& page = printer();
    page.setPageLayout(reportPageLayout());
    page.setFullPage(true);
    page.setCopyCount(1);
    page.setDocName(reportTitle());

    QPrintPreviewDialog dialog(&page, QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("PreviewDialog"));
    dialog.setWindowTitle(reportTitle());
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        dialog.resize(std::min(900, avail.width()), std::min(1000, avail.height()));
    }
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QPainter painter(target);
        paintReportPage(painter, target->pageLayout(), content);
    });
    if (auto* bar = dialog.findChild<QToolBar*>()) {
        bar->addSeparator();
        // Qt's own save picture: the tool bar shows pictures only, and it needs no theme.
        QAction* save = bar->addAction(dialog.style()->standardIcon(QStyle::SP_DialogSaveButton),
                                       tr("Сохранить в PDF"));
        save->setObjectName(QStringLiteral("SavePdfAction"));
        save->setToolTip(tr("Сохранить страницу в файл PDF"));
        connect(save, &QAction::triggered, this, [this] { guarded([this] { savePdfClick(); }); });
    }
    preview_ = &dialog;
    dialog.exec();
    preview_ = nullptr;
}

QPrintPreviewDialog* TQuickReport10::previewDialog() const { return preview_; }

void TQuickReport10::savePdf(const QString& path) const {
    const auto fail = [&path] {
        throw EFileError(tr("Не удалось записать файл %1").arg(path).toStdString());
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) fail();
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDotsPerInch);
        writer.setTitle(reportTitle());
        writer.setCreator(QStringLiteral("KordelD"));
        if (!paintReportPage(writer, content)) fail();
    }
    if (!file.commit()) fail();
}

void TQuickReport10::savePdfClick() {
    FileDialogRequest request;
    request.title = tr("Сохранить в PDF");
    request.filters = {tr("Файлы PDF (*.pdf)"), tr("Все файлы (*)")};
    request.defaultSuffix = QStringLiteral("pdf");
    request.fileName = lastPdfName_;
    request.directory = QDir::currentPath();
    const QString path = dialogs().saveFileName(request);
    if (path.isEmpty()) return;
    lastPdfName_ = path;
    savePdf(path);
}

}  // namespace kordel
