#include "platform/widgets/tool_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QToolButton>

namespace platform {

namespace {

// A caption button that marks itself plainly while it has the keyboard focus: a flat button's own
// focus look is hard to see.
class ToolBarButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QToolButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

} // namespace

ToolBar::ToolBar(QWidget* parent)
    : QWidget(parent)
    , layout_(new QHBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(2);
    layout_->addStretch(1);
    // Measuring the captions is the window's first text work (fonts load, shaping starts): the
    // buttons are placed once the window is on the screen, just before its first paint, so that
    // work does not hold the window back.
    layout_->setEnabled(false);
}

void ToolBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!layout_->isEnabled())
        QMetaObject::invokeMethod(this, &ToolBar::placeButtons, Qt::QueuedConnection);
}

void ToolBar::placeButtons()
{
    if (layout_->isEnabled())
        return;
    layout_->setEnabled(true);
    layout_->activate();
}

int ToolBar::addButton(const QString& caption)
{
    const int index = count_++;
    auto* button = new ToolBarButton(this);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setProperty("toolBarIndex", index);
    connect(button, &QToolButton::clicked, this, [this, index] { emit clicked(index); });
    layout_->insertWidget(layout_->count() - 1, button);
    return index;
}

int ToolBar::addSeparator()
{
    const int index = count_++;
    auto* line = new QFrame(this);
    // A press on a separator is an item click too: the handlers number separators as items.
    line->installEventFilter(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setProperty("toolBarIndex", index);
    layout_->insertWidget(layout_->count() - 1, line);
    return index;
}

bool ToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            emit clicked(watched->property("toolBarIndex").toInt());
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* ToolBar::item(int index) const
{
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->property("toolBarIndex").toInt() == index && w->property("toolBarIndex").isValid())
            return w;
    return nullptr;
}

} // namespace platform
