// Finds a widget or action of a window by its objectName; a wrong name fails the test with the
// names that do exist, so a renamed control is found at once.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTest>

namespace kordel::test {

/// The child of `root` (at any depth) named `name` and of type T; null, after a failed check
/// listing the names of root's children of that type, when there is none.
template <class T>
T* findByName(QObject* root, const QString& name) {
    if (root == nullptr) {
        QTest::qFail("findByName: no root object", __FILE__, __LINE__);
        return nullptr;
    }
    if (T* found = root->findChild<T*>(name)) return found;
    QStringList names;
    for (T* child : root->findChildren<T*>()) {
        if (!child->objectName().isEmpty()) names << child->objectName();
    }
    names.sort();
    const QByteArray message = QStringLiteral("no %1 named \"%2\"; there are: %3")
                                   .arg(QString::fromLatin1(T::staticMetaObject.className()), name,
                                        names.join(QStringLiteral(", ")))
                                   .toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    return nullptr;
}

}  // namespace kordel::test
