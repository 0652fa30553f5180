#include "platform/default_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {

namespace {

QList<QWidget*> chainUp(QWidget* w)
{
    QList<QWidget*> chain;
    for (; w; w = w->parentWidget())
        chain << w;
    return chain;
}

// Edges between two widgets of one tree, through their nearest common parent; -1 when apart.
int treeDistance(QWidget* a, QWidget* b)
{
    const QList<QWidget*> up = chainUp(a);
    int down = 0;
    for (QWidget* w = b; w; w = w->parentWidget(), ++down) {
        const int i = up.indexOf(w);
        if (i >= 0)
            return i + down;
    }
    return -1;
}

class DefaultButtonFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key press reaches the window itself only when no control inside took it.
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool plain = key->modifiers() == Qt::NoModifier
                           || (key->modifiers() == Qt::KeypadModifier && key->key() == Qt::Key_Enter);
        if (!window || !enter || !plain)
            return false;
        QWidget* from = window->focusWidget() ? window->focusWidget() : window;
        QPushButton* button = defaultButtonFor(from, window);
        if (!button)
            return false;
        button->click();
        return true;
    }
};

} // namespace

QPushButton* defaultButtonFor(QWidget* from, QWidget* window)
{
    if (!window)
        return nullptr;
    if (!from)
        from = window;
    QPushButton* best = nullptr;
    int bestDistance = -1;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isDefault() || !b->isVisible() || !b->isEnabled() || b->window() != window)
            continue;
        const int d = treeDistance(from, b);
        if (d < 0)
            continue;
        if (!best || d < bestDistance) {
            best = b;
            bestDistance = d;
        }
    }
    return best;
}

void installDefaultButtons(QWidget* window)
{
    if (window)
        window->installEventFilter(new DefaultButtonFilter(window));
}

} // namespace platform
