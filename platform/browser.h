#pragma once
// The HTML browser control. The web engine lives in a plugin that is loaded when the first control
// is shown, so the program does not pay for it until a browser window opens.
#include <QString>
#include <QWidget>

namespace platform {

class BrowserEngine;

// Before the application object is made. Chromium's sandbox cannot run as root; only then is it
// switched off, for this process only.
void prepareBrowserSandbox();

class BrowserControl : public QWidget {
    Q_OBJECT
public:
    explicit BrowserControl(QWidget* parent = nullptr);
    ~BrowserControl() override;

    // The address property: setting it loads that page. Without the engine the control keeps the
    // address and shows nothing.
    void setAddress(const QString& address);
    QString address() const;

    // True once the engine plugin is loaded and shows the page.
    bool engineLoaded() const;

    // The engine plugin file, without its suffix. By default "plugins/browser_engine" in the
    // executable's folder; tests point it elsewhere.
    static QString enginePath();
    static void setEnginePath(const QString& path);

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
    BrowserEngine* engine_ = nullptr;
    bool triedEngine_ = false;
};

} // namespace platform
