#pragma once
// The program's start window and control look-up by name, as the handlers name their controls.
#include <QObject>
#include <QString>
#include <QWidget>

namespace platform {

void setStartWindow(QWidget* window);
QWidget* startWindow();

// The last control found under that name and type, while it still has that name and still lies
// inside the start window; nullptr otherwise. The timers look controls up several times a second,
// and a search of the whole window each time costs more than everything else they do.
QObject* recalledControl(const QString& name, const QMetaObject* type);
void rememberControl(const QString& name, const QMetaObject* type, QObject* found);

// The control (widget, timer or any other object) of that name inside the start window, or nullptr.
// Call on the user-interface thread.
template <class T = QWidget>
T* control(const QString& name)
{
    QWidget* root = startWindow();
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return qobject_cast<T*>(root);
    if (T* known = qobject_cast<T*>(recalledControl(name, &T::staticMetaObject)))
        return known;
    T* found = root->findChild<T*>(name);
    if (found)
        rememberControl(name, &T::staticMetaObject, found);
    return found;
}

template <class T = QWidget>
T* control(QObject* root, const QString& name)
{
    return root ? root->findChild<T*>(name) : nullptr;
}

} // namespace platform
