// The recent files of the menu "Файл" and their place in the user's settings.
#include "ui/main/RecentFiles.h"

#include "ui/common/ProgramSettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace kordel {

namespace {

const QString kKey = QStringLiteral("recentFiles");

QString absolute(const QString& name) { return QFileInfo(name).absoluteFilePath(); }

}  // namespace

RecentFiles::RecentFiles(QMenu* menu, QObject* parent) : QObject(parent) {
    separator_ = menu->addSeparator();
    for (int i = 0; i < kCount; ++i) {
        items_[i] = menu->addAction(QString());
        items_[i]->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        connect(items_[i], &QAction::triggered, this, [this, i] {
            // Copied: choosing the file may change the list.
            const QString name = items_[i]->data().toString();
            if (chosen && !name.isEmpty()) chosen(name);
        });
    }
    const QSettings s(kSettingsOrganisation, kSettingsApplication);
    for (const QString& name : s.value(kKey).toStringList()) {
        if (!name.isEmpty() && !files_.contains(name) && files_.size() < kCount) files_ << name;
    }
    show();
}

void RecentFiles::add(const QString& name) {
    const QString path = absolute(name);
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > kCount) files_.removeLast();
    store();
}

void RecentFiles::remove(const QString& name) {
    files_.removeAll(absolute(name));
    store();
}

void RecentFiles::store() {
    QSettings s(kSettingsOrganisation, kSettingsApplication);
    s.setValue(kKey, files_);
    s.sync();
    show();
}

void RecentFiles::show() {
    separator_->setVisible(!files_.isEmpty());
    for (int i = 0; i < kCount; ++i) {
        const bool used = i < files_.size();
        items_[i]->setVisible(used);
        items_[i]->setData(used ? files_[i] : QString());
        // "1 /folder/name.val": the whole path, so equal names in two folders are told apart.
        // No mnemonic: the digits are the sample shafts' letters in this menu.
        QString path = QDir::toNativeSeparators(used ? files_[i] : QString());
        path.replace(QLatin1Char('&'), QStringLiteral("&&"));
        items_[i]->setText(used ? QStringLiteral("%1 %2").arg(i + 1).arg(path) : QString());
    }
}

}  // namespace kordel
