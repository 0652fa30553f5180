#pragma once
#include <QWidget>

class QHBoxLayout;

namespace platform {

// A row of caption buttons and separators. clicked reports the item's index with the separators
// counted, the way the handlers number the items.
class ToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr);

    // Each returns the new item's index.
    int addButton(const QString& caption);
    int addSeparator();
    int count() const { return count_; }
    // The widget of item i (a QToolButton for a button, a line for a separator), for tests.
    QWidget* item(int index) const;

signals:
    void clicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeButtons();

    QHBoxLayout* layout_;
    int count_ = 0;
};

} // namespace platform
