#pragma once
// Finds a control of the start window by its object name, as the forms name it.
#include "platform/runtime.h"

#include <QString>
#include <QWidget>

template <class T = QWidget>
T* find(const QString& name)
{
    QWidget* window = platform::startWindow();
    if (!window)
        return nullptr;
    if (window->objectName() == name)
        return qobject_cast<T*>(window);
    return window->findChild<T*>(name);
}
