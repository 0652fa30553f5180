#include "platform/browser_plugin/web_engine_plugin.h"

#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// A page may ask for a download at any time; nothing is saved to disk behind the user's back.
void refuseDownloads(QWebEngineProfile* profile)
{
    static QList<QWebEngineProfile*> guarded;
    if (guarded.contains(profile))
        return;
    guarded.append(profile);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest* request) { request->cancel(); });
}

} // namespace

QWidget* WebEnginePlugin::createView(QWidget* parent, std::function<void(bool)> onLoadFinished)
{
    auto* view = new QWebEngineView(parent);
    refuseDownloads(view->page()->profile());
    if (onLoadFinished)
        QObject::connect(view, &QWebEngineView::loadFinished, view, std::move(onLoadFinished));
    return view;
}

void WebEnginePlugin::load(QWidget* view, const QString& address)
{
    auto* web = qobject_cast<QWebEngineView*>(view);
    if (!web)
        return;
    // An address is text as the handlers compose it (Chinese characters included); the engine
    // sends such characters as UTF-8.
    web->setUrl(address.isEmpty() ? QUrl(u"about:blank"_s) : QUrl(address, QUrl::TolerantMode));
}

} // namespace platform
