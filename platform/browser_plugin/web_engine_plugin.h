#pragma once
#include "platform/browser_plugin/browser_engine.h"

#include <QObject>

namespace platform {

// BrowserEngine on Qt WebEngine.
class WebEnginePlugin : public QObject, public BrowserEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KESTRUNE_BROWSER_ENGINE_IID)
    Q_INTERFACES(platform::BrowserEngine)
public:
    QWidget* createView(QWidget* parent, std::function<void(bool)> onLoadFinished) override;
    void load(QWidget* view, const QString& address) override;
};

} // namespace platform
