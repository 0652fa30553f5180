#pragma once
#include <QFont>
#include <QList>
#include <QStaticText>
#include <QWidget>

namespace platform {

// A status bar of sunken parts with fixed widths in pixels; the last part takes what is left of
// the bar, never more. A text too wide for its part is drawn in a smaller font, down to the least
// UI size. Each part is an accessible object named by its text.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(const QList<int>& partWidths, QWidget* parent = nullptr);

    void setPartText(int part, const QString& text);
    QString partText(int part) const;
    int partCount() const { return int(parts_.size()); }
    // Where a part stands in the bar, frame included.
    QRect partRect(int part) const;
    // The font a part's text is drawn in.
    QFont partFont(int part);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct LaidOut {
        QStaticText text;
        QFont font;
    };
    struct Part {
        int width = 0;
        QString text;
        // The texts shown last, laid out: the load and memory figures come back often.
        QList<LaidOut> recent;
    };
    const LaidOut& laidOut(int part);
    void forgetLayouts();

    QList<Part> parts_;
};

} // namespace platform
