#include "platform/widgets/status_bar.h"

#include "platform/chinese_ui.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

namespace {
constexpr int kMargin = 1;
constexpr int kSpacing = 2;
constexpr int kFrame = 1;
constexpr qsizetype kRecentTexts = 8;

// One part as an accessible object: a screen reader reads its text as its name. The parts are no
// widgets, so they are plain interfaces that the bar's own interface hands out as its children.
class StatusPartAccessible : public QAccessibleInterface {
public:
    StatusPartAccessible(StatusBar* bar, int part)
        : bar_(bar)
        , part_(part)
    {
    }
    bool isValid() const override { return bar_ && part_ < bar_->partCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && bar_ ? bar_->partText(part_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!bar_)
            return {};
        const QRect r = bar_->partRect(part_);
        return {bar_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !bar_ || !bar_->isVisible();
        return s;
    }

private:
    QPointer<StatusBar> bar_;
    int part_;
};

class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(StatusBar* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar)
    {
        for (int i = 0; i < bar->partCount(); ++i) {
            auto* part = new StatusPartAccessible(bar, i);
            QAccessible::registerAccessibleInterface(part);
            parts_.append(part);
        }
    }
    ~StatusBarAccessible() override
    {
        for (QAccessibleInterface* part : std::as_const(parts_))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
    }
    int childCount() const override { return int(parts_.size()); }
    QAccessibleInterface* child(int index) const override { return parts_.value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(parts_.indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QAccessibleInterface* part : parts_)
            if (part->rect().contains(x, y))
                return part;
        return nullptr;
    }

private:
    QList<QAccessibleInterface*> parts_;
};

QAccessibleInterface* accessibleStatusBar(const QString& className, QObject* object)
{
    if (className == QLatin1String(StatusBar::staticMetaObject.className()))
        if (auto* bar = qobject_cast<StatusBar*>(object))
            return new StatusBarAccessible(bar);
    return nullptr;
}

} // namespace

// The bar draws its parts itself: their texts change twice a second, and a label per part cost a
// layout, a text layout and a paint of every widget under it at each change.
StatusBar::StatusBar(const QList<int>& partWidths, QWidget* parent)
    : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(accessibleStatusBar), true);
    Q_UNUSED(accessible);
    for (int w : partWidths)
        parts_.append(Part{qMax(0, w), {}, {}});
}

QRect StatusBar::partRect(int part) const
{
    if (part < 0 || part >= parts_.size())
        return {};
    const int h = qMax(0, height() - 2 * kMargin);
    int x = kMargin;
    for (int i = 0; i < part; ++i)
        x += parts_[i].width + kSpacing;
    const int w = part + 1 == parts_.size() ? qMax(0, width() - kMargin - x) : parts_[part].width;
    return {x, kMargin, w, h};
}

void StatusBar::setPartText(int part, const QString& text)
{
    if (part < 0 || part >= parts_.size() || parts_[part].text == text)
        return;
    parts_[part].text = text;
    // The frame stays as it is; only the inside is drawn again.
    update(partRect(part).adjusted(kFrame, kFrame, -kFrame, -kFrame));
    if (QAccessible::isActive())
        if (QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(this))
            if (QAccessibleInterface* item = bar->child(part)) {
                QAccessibleEvent changed(item, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&changed);
            }
}

QString StatusBar::partText(int part) const
{
    return part >= 0 && part < parts_.size() ? parts_[part].text : QString();
}

namespace {
// As a framed label: the text starts half an "x" inside the frame.
int indentIn(const QFont& font) { return QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2; }
} // namespace

const StatusBar::LaidOut& StatusBar::laidOut(int index)
{
    Part& part = parts_[index];
    for (qsizetype i = 0; i < part.recent.size(); ++i) {
        if (part.recent[i].text.text() == part.text) {
            part.recent.move(i, 0);
            return part.recent.first();
        }
    }
    // Measured with the indent of the full-size font, which is never less than the smaller one's.
    const int room = partRect(index).width() - 2 * kFrame - indentIn(font());
    LaidOut text{QStaticText(part.text), fittedFont(font(), part.text, room)};
    text.text.setTextFormat(Qt::PlainText);
    text.text.prepare(QTransform(), text.font);
    part.recent.prepend(text);
    if (part.recent.size() > kRecentTexts)
        part.recent.removeLast();
    return part.recent.first();
}

void StatusBar::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = kFrame;
    frame.midLineWidth = 0;
    frame.frameShape = QFrame::Panel;
    frame.state |= QStyle::State_Sunken;
    p.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < parts_.size(); ++i) {
        const QRect r = partRect(i);
        if (r.isEmpty() || !event->region().intersects(r))
            continue;
        frame.rect = r;
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &p, this);
        if (parts_[i].text.isEmpty())
            continue;
        const QRect inside = r.adjusted(kFrame, kFrame, -kFrame, -kFrame);
        p.save();
        p.setClipRect(inside);
        const LaidOut& text = laidOut(i);
        // Centred from top to bottom.
        const qreal top = inside.top() + (inside.height() - text.text.size().height()) / 2;
        p.setFont(text.font);
        p.drawStaticText(QPointF(inside.left() + indentIn(text.font), top), text.text);
        p.restore();
    }
}

QFont StatusBar::partFont(int part)
{
    if (part < 0 || part >= parts_.size())
        return font();
    return laidOut(part).font;
}

void StatusBar::forgetLayouts()
{
    for (Part& part : parts_)
        part.recent.clear();
}

void StatusBar::changeEvent(QEvent* event)
{
    // Laid-out texts hold the font they were laid out with.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetLayouts();
    QWidget::changeEvent(event);
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    // The last part's room, and with it the font its text fits in, follows the bar's width.
    forgetLayouts();
    QWidget::resizeEvent(event);
}

} // namespace platform
