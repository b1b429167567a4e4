// The report layout TQuickReport10: the one A4 page of the printed report, its print preview
// (titled "Предобзор", which also names the print job) and its copy as a PDF file. Like the
// program's other windows it lives for the whole run; it is never shown itself, only its preview.
#pragma once

#include "print/ReportContent.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QPrinter;
class QPrintPreviewDialog;

namespace kordel {

class TQuickReport10 : public QWidget {
    Q_OBJECT

public:
    explicit TQuickReport10(QWidget* parent = nullptr);
    ~TQuickReport10() override;
    TQuickReport10(const TQuickReport10&) = delete;
    TQuickReport10& operator=(const TQuickReport10&) = delete;

    /// The report's title and the print job's name.
    static QString reportTitle() { return tr("Предобзор"); }

    /// What the page's elements show; each build of the report replaces it whole.
    ReportContent content;

    /// The printer the preview paints and prints on: A4 portrait, 10 mm margins, one copy, the
    /// job named after the report. Made at its first use, it lives as long as the report, so the
    /// user's printer choice carries over from one preview to the next.
    QPrinter& printer();

    /// Opens the print preview of the page, modal, and returns when the user has closed it.
    /// Printing, printer setup, zoom and the PDF copy are the preview's own functions.
    void preview();
    /// The preview while it is open, else null.
    QPrintPreviewDialog* previewDialog() const;

    /// Writes the page as a one-page PDF. The old file, if any, is replaced only when the new one
    /// is complete; throws EFileError when it cannot be written.
    void savePdf(const QString& path) const;
    /// The preview's "Сохранить в PDF": asks for the file (the last name offered again) and
    /// writes it.
    void savePdfClick();

private:
    std::unique_ptr<QPrinter> printer_;
    QPointer<QPrintPreviewDialog> preview_;
    QString lastPdfName_;
};

}  // namespace kordel
