#include "platform/runtime.h"

#include <QHash>
#include <QPointer>

#include <utility>

namespace platform {

namespace {
QPointer<QWidget> start;
}

void setStartWindow(QWidget* window) { start = window; }
QWidget* startWindow() { return start.data(); }

namespace {
using ControlKey = std::pair<QString, const QMetaObject*>;
QHash<ControlKey, QPointer<QObject>>& knownControls()
{
    static QHash<ControlKey, QPointer<QObject>> known;
    return known;
}
} // namespace

QObject* recalledControl(const QString& name, const QMetaObject* type)
{
    QWidget* root = start.data();
    const auto it = knownControls().constFind({name, type});
    if (!root || it == knownControls().cend())
        return nullptr;
    QObject* known = it->data();
    if (!known || known->objectName() != name)
        return nullptr;
    // Still inside the start window: a control moved to another window is not one of its own.
    for (QObject* up = known->parent(); up; up = up->parent())
        if (up == root)
            return known;
    return nullptr;
}

void rememberControl(const QString& name, const QMetaObject* type, QObject* found)
{
    knownControls().insert({name, type}, found);
}

} // namespace platform
