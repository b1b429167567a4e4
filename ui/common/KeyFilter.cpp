// The numeric key filter and its event filter.
#include "ui/common/KeyFilter.h"

#include "ui/common/DecimalSeparator.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace kordel {

namespace {

constexpr QChar kBackspace = QChar(8);

}  // namespace

void eded(QChar& key, const QString& text) {
    const QChar separator = QChar::fromLatin1(localeDecimalSeparator());
    const QChar other = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    if (key == other) key = separator;
    const bool digit = key >= QLatin1Char('0') && key <= QLatin1Char('9');
    if (!digit && key != kBackspace && key != separator && key != QLatin1Char('-')) {
        key = QChar(0);
        return;
    }
    if (key == separator && text.contains(separator)) key = QChar(0);
}

NumericKeyFilter::NumericKeyFilter(QObject* parent, Judge judge)
    : QObject(parent), judge_(std::move(judge)) {}

void NumericKeyFilter::watch(QLineEdit* edit) {
    // Numbers need no input method; without one every typed character arrives as a key press.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->installEventFilter(this);
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || !judge_) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString typed = press->text();
    const bool typesSomething =
        std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); });
    if (!typesSomething) return false;

    // Usually one character; an input method may deliver several at once. Each is judged with
    // those accepted before it.
    QString accepted;
    for (QChar c : typed) {
        judge_(c, edit->text() + accepted);
        if (!c.isNull()) accepted.append(c);
    }
    if (accepted == typed) return false;
    if (!accepted.isEmpty()) edit->insert(accepted);
    return true;
}

}  // namespace kordel
