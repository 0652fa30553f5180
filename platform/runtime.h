#pragma once
// The program's start window and control look-up by name, as the handlers name their controls.
#include <QObject>
#include <QString>
#include <QWidget>

namespace platform {

void setStartWindow(QWidget* window);
QWidget* startWindow();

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
    return root->findChild<T*>(name);
}

template <class T = QWidget>
T* control(QObject* root, const QString& name)
{
    return root ? root->findChild<T*>(name) : nullptr;
}

} // namespace platform
