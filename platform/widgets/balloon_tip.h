#pragma once
#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace platform {

// A balloon tip that pops up at a screen point with a text and an optional title, then goes away
// by itself after a while or at a click.
class BalloonTip : public QWidget {
    Q_OBJECT
public:
    explicit BalloonTip(QWidget* owner = nullptr);

    void showAt(const QPoint& screenPos, const QString& text, const QString& title = QString());
    QString text() const;
    QString title() const;
    QPoint shownAt() const { return shownAt_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* title_;
    QLabel* text_;
    QTimer* hideTimer_;
    QPoint shownAt_;
};

} // namespace platform
