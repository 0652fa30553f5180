#pragma once
// The HTML browser control. The web engine lives in a plugin that is loaded when the first control
// is shown, so the program does not pay for it until a browser window opens.
#include <QString>
#include <QWidget>

namespace platform {

class BrowserControl : public QWidget {
    Q_OBJECT
public:
    explicit BrowserControl(QWidget* parent = nullptr);
    ~BrowserControl() override;

    // The address property: setting it loads that page.
    void setAddress(const QString& address);
    QString address() const;

    // True once the engine plugin is loaded and shows the page.
    bool engineLoaded() const;

signals:
    // A page finished loading (ok false when it failed).
    void loadFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureEngine();
    QString address_;
    QWidget* view_ = nullptr;
    QObject* engine_ = nullptr;
};

} // namespace platform
