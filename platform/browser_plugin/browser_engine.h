#pragma once
// The seam between the browser control and the web engine plugin. Only this header is shared: the
// program never links the engine, it loads the plugin that implements this interface.
#include <QString>
#include <QtPlugin>

#include <functional>

class QWidget;

namespace platform {

class BrowserEngine {
public:
    virtual ~BrowserEngine() = default;

    // A page view as a child of parent; onLoadFinished runs on every finished load (ok false on failure).
    virtual QWidget* createView(QWidget* parent, std::function<void(bool)> onLoadFinished) = 0;
    // Makes the view load that address.
    virtual void load(QWidget* view, const QString& address) = 0;
};

} // namespace platform

#define KESTRUNE_BROWSER_ENGINE_IID "org.kestrune.launcher.BrowserEngine/1.0"
Q_DECLARE_INTERFACE(platform::BrowserEngine, KESTRUNE_BROWSER_ENGINE_IID)
