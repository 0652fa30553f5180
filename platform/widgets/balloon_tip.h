#pragma once
#include <QPainterPath>
#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace platform {

// A balloon tip that pops up at a screen point with a text and an optional title, then goes away
// by itself after a while or at the next press of a mouse button. It takes neither clicks, which go
// to what lies below, nor the focus.
class BalloonTip : public QWidget {
    Q_OBJECT
public:
    explicit BalloonTip(QWidget* owner = nullptr);

    void showAt(const QPoint& screenPos, const QString& text, const QString& title = QString());
    QString text() const;
    QString title() const;
    QPoint shownAt() const { return shownAt_; }
    // The balloon with its tail, in the tip's own coordinates.
    QPainterPath shape() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* title_;
    QLabel* text_;
    QTimer* hideTimer_;
    QPoint shownAt_;
    bool masked_ = false;
};

} // namespace platform
