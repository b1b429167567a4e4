// The key filter of the program's numeric fields, one for the entry panels and the element editor
// alike: what a typed character becomes before the field sees it.
#pragma once

#include <QChar>
#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

namespace kordel {

/// The key filter of the numeric fields. `key` is the character being typed, `text` the field's
/// current text; a dropped key is set to the null character. Passes the digits 0 to 9, backspace,
/// the minus sign (anywhere, any number of times) and the locale's decimal separator while `text`
/// holds none. The other separator (the point under a comma locale, the comma under a point
/// locale) is taken as the locale's, so that "12.5" typed under a Russian locale reads 12,5 and
/// never 125. Everything else is dropped.
void eded(QChar& key, const QString& text);

/// Applies a key filter (`eded` unless another judge is given) to every character typed into the
/// QLineEdit objects it watches, before the field sees it; a character the judge changes is typed
/// as changed. Keys that type nothing (arrows, Delete, Tab, Enter, Escape) and shortcuts (Ctrl or
/// Alt held: copy, paste, undo) are editing commands, not typed characters, and pass untouched.
class NumericKeyFilter : public QObject {
public:
    using Judge = std::function<void(QChar& key, const QString& text)>;

    explicit NumericKeyFilter(QObject* parent = nullptr, Judge judge = eded);

    /// Installs this filter on `edit`; the filter must outlive it or be its ancestor's child.
    void watch(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Judge judge_;
};

}  // namespace kordel
