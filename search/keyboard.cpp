#include "search/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace search {

namespace {

QRect inWindow(const QWidget* w, const QWidget* window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

// Hands the focus from a control that must not have it to the keyword box, or to nothing.
void handOn(QWidget* box, QWidget* from)
{
    if (box && box != from && isOnScreen(box))
        box->setFocus(Qt::OtherFocusReason);
    else if (from && from->hasFocus())
        from->clearFocus();
}

class KeyboardGuard : public QObject {
public:
    KeyboardGuard(QWidget* window, QWidget* keywordBox)
        : QObject(window)
        , window_(window)
        , box_(keywordBox)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusIn
            && type != QEvent::WindowActivate)
            return false;
        if (!window_ || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (type == QEvent::WindowActivate) {
            // Sent before the window's focus comes back: with none to come back to, Qt would take
            // the first control in creation order, a toolbar button.
            if (w == window_) {
                QWidget* focus = window_->focusWidget();
                if (!focus || (focus != window_ && !isOnScreen(focus))) {
                    handOn(box_, focus);
                    // With the keyword box still hidden the window holds the focus itself until
                    // the box is shown again and takes it.
                    if (!window_->focusWidget())
                        window_->setFocus(Qt::ActiveWindowFocusReason);
                }
            }
            return false;
        }
        if (w == window_ || w->window() != window_ || isOnScreen(w))
            return false;
        if (type == QEvent::FocusIn) {
            // Moved on once the change in progress is over.
            QMetaObject::invokeMethod(
                this,
                [this, control = QPointer<QWidget>(w)] {
                    if (window_ && control && control->hasFocus() && !isOnScreen(control))
                        handOn(box_, control);
                },
                Qt::QueuedConnection);
            return false;
        }
        // A key for a control the user cannot see goes to the keyword box, if that can be seen.
        handOn(box_, w);
        if (QWidget* box = box_; box && box->hasFocus()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                           key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                           key->count());
            QCoreApplication::sendEvent(box, &copy);
        }
        return true;
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> box_;
};

} // namespace

bool isOnScreen(const QWidget* control)
{
    if (!control || !control->isVisible())
        return false;
    const QWidget* window = control->window();
    if (control == window)
        return true;
    QRect shown = inWindow(control, window);
    for (const QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= inWindow(p, window);
    shown &= window->rect();
    if (shown.isEmpty())
        return false;
    // The middle first, then the middles of the four quarters: a neighbour may cover a corner.
    const QPoint c = shown.center();
    const int dx = shown.width() / 4, dy = shown.height() / 4;
    for (const QPoint p : {c, c + QPoint(-dx, -dy), c + QPoint(dx, -dy), c + QPoint(-dx, dy), c + QPoint(dx, dy)}) {
        const QWidget* hit = window->childAt(p);
        if (hit && (hit == control || control->isAncestorOf(hit)))
            return true;
    }
    return false;
}

QList<QWidget*> tabOrder(QWidget* window)
{
    struct Item {
        QWidget* widget;
        QRect place;
    };
    QList<Item> items;
    if (!window)
        return {};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !w->isEnabled() || w->focusProxy()
            || w->window() != window || !isOnScreen(w))
            continue;
        items.append({w, inWindow(w, window)});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.place.top() < b.place.top(); });
    // A row is what lies beside its highest control: a control whose middle is below that
    // control's bottom starts the next row.
    QList<QWidget*> order;
    for (qsizetype start = 0; start < items.size();) {
        const int bottom = items[start].place.bottom();
        qsizetype end = start + 1;
        while (end < items.size() && items[end].place.center().y() <= bottom)
            ++end;
        std::stable_sort(items.begin() + start, items.begin() + end,
                         [](const Item& a, const Item& b) { return a.place.left() < b.place.left(); });
        for (qsizetype i = start; i < end; ++i)
            order.append(items[i].widget);
        start = end;
    }
    return order;
}

bool moveFocus(QWidget* window, QWidget* keywordBox, bool next)
{
    if (!window)
        return false;
    QWidget* current = window->focusWidget();
    // Qt asks for the next control when the focused one (or a parent of it) is hidden.
    if (current && current != window && !current->isVisible()) {
        handOn(keywordBox, current);
        return true;
    }
    const QList<QWidget*> order = tabOrder(window);
    if (order.isEmpty())
        return true;
    const qsizetype n = order.size();
    const qsizetype i = order.indexOf(current);
    QWidget* target = i < 0 ? (next ? order.first() : order.last()) : order[(i + (next ? 1 : n - 1)) % n];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void installKeyboardGuard(QWidget* window, QWidget* keywordBox)
{
    if (window && qApp)
        qApp->installEventFilter(new KeyboardGuard(window, keywordBox));
}

void keepKeywordFocus(QWidget* box)
{
    if (!box || !isOnScreen(box))
        return;
    QWidget* window = box->window();
    QWidget* focus = window->focusWidget();
    if (!focus || focus == box || focus == window || !isOnScreen(focus))
        box->setFocus(Qt::OtherFocusReason);
}

} // namespace search
