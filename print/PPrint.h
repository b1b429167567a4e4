// The print window TForm9 "Печатаемые элементы": what the report contains and the shaft positions
// at which it prints results. "Просмотр" builds the report and shows its preview.
#pragma once

#include "print/ReportContent.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kordel {

class TForm3;
class TQuickReport10;

class TForm9 : public QWidget {
    Q_OBJECT

public:
    explicit TForm9(QWidget* parent = nullptr);
    ~TForm9() override;
    TForm9(const TForm9&) = delete;
    TForm9& operator=(const TForm9&) = delete;

    QGroupBox* GroupBox1;  // "Печатать:"
    QCheckBox* CheckBox1;  // "Геометрическую схему": the two pictures
    QCheckBox* CheckBox2;  // "геометрические элементы": the segments
    QCheckBox* CheckBox3;  // "Нагрузки": forces, moments and reactions
    QCheckBox* CheckBox4;  // "Сводку результатов": the second page, unchecked at start
    QCheckBox* CheckBox5;  // "Проверку прочности": the page after it, unchecked at start
    QPushButton* Button1;   // "Просмотр"
    QPushButton* Button2;   // "Закрыть"
    QLabel* Label1;         // "Список точек (не более 11), мм"
    QPlainTextEdit* Memo1;  // the point list, one position per line, plain text

    /// Hides this window, builds the report into the report layout (pictures through the
    /// capture), opens the preview and, once it is closed, restores the views. The window stays
    /// hidden; without a report layout it only hides.
    void Button1Click();
    /// Hides this window; its choices and point list stay for the next use.
    void Button2Click();

    /// The check boxes and the point list as they stand.
    PrintSelection selection() const;

    /// The main window whose plane views the report copies and whose summary's allowable values
    /// it prints (not owned; set at start-up, the only way this window reaches it).
    void setMainWindow(TForm3* mainWindow);
    /// The report layout that "Просмотр" fills and previews (not owned; set at start-up).
    void setReport(TQuickReport10* report);
    /// The plane views the report copies. Null (the default) means those of the main window,
    /// when there is one; `capture` is not owned.
    void setCapture(ViewCapture* capture) { capture_ = capture; }

private:
    ViewCapture* viewCapture();

    QPointer<TForm3> mainWindow_;
    QPointer<TQuickReport10> report_;
    ViewCapture* capture_ = nullptr;
    std::unique_ptr<ViewCapture> mainCapture_;
};

}  // namespace kordel
