// The five shaft files last opened or saved, at the end of the menu "Файл", kept between runs in
// the user's settings (the only thing the program remembers).
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <iterator>

class QAction;
class QMenu;

namespace kordel {

class RecentFiles : public QObject {
public:
    static constexpr int kCount = 5;

    /// Adds a separator and the items "RecentFile1".."RecentFile5" to the end of `menu`, filled
    /// from the settings; items without a file are hidden.
    RecentFiles(QMenu* menu, QObject* parent = nullptr);

    /// The files, the latest first, as absolute paths.
    QStringList files() const { return files_; }
    /// Puts `name` first (once) and keeps the list and the settings at five.
    void add(const QString& name);
    /// Takes `name` off the list and the settings.
    void remove(const QString& name);

    /// The five items, shown or hidden, in menu order.
    QList<QAction*> items() const { return {std::begin(items_), std::end(items_)}; }

    /// Runs when the user chooses an item, with its file.
    std::function<void(const QString&)> chosen;

private:
    void store();
    void show();

    QStringList files_;
    QAction* separator_;
    QAction* items_[kCount];
};

}  // namespace kordel
