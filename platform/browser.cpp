#include "platform/browser.h"

#include "platform/browser_plugin/browser_engine.h"

#include <QCoreApplication>
#include <QHash>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QShowEvent>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Qt's own setter for the context that QOpenGLContext::globalShareContext() returns.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace platform {

void prepareBrowserSandbox()
{
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

namespace {

QString& configuredPath()
{
    static QString path;
    return path;
}

// One loaded plugin per file for the whole process; a failed file is not tried again. Plugins are
// never unloaded: views made by them may live until the process ends.
// The engine needs the application's shared OpenGL context. Made here, when the first browser
// window opens, and not at start: making it at start loads the whole OpenGL stack (with its
// compiler) into every run, which tripled the start time and the memory of the launcher.
void ensureSharedGlContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto* context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
}

BrowserEngine* engineAt(const QString& path)
{
    static QHash<QString, BrowserEngine*> engines;
    const auto found = engines.constFind(path);
    if (found != engines.cend())
        return found.value();
    ensureSharedGlContext();
    auto* loader = new QPluginLoader(path, qApp);
    BrowserEngine* engine = nullptr;
    if (QObject* root = loader->instance())
        engine = qobject_cast<BrowserEngine*>(root);
    if (!engine)
        qWarning("browser engine unavailable: %s", qUtf8Printable(loader->errorString()));
    engines.insert(path, engine);
    return engine;
}

} // namespace

BrowserControl::BrowserControl(QWidget* parent)
    : QWidget(parent)
{
}

BrowserControl::~BrowserControl() = default;

QString BrowserControl::enginePath()
{
    if (!configuredPath().isEmpty())
        return configuredPath();
    return QCoreApplication::applicationDirPath() + u"/plugins/browser_engine"_s;
}

void BrowserControl::setEnginePath(const QString& path) { configuredPath() = path; }

void BrowserControl::setAddress(const QString& address)
{
    address_ = address;
    if (view_)
        engine_->load(view_, address_);
}

QString BrowserControl::address() const { return address_; }

bool BrowserControl::engineLoaded() const { return view_ != nullptr; }

void BrowserControl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ensureEngine();
}

void BrowserControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (view_)
        view_->setGeometry(rect());
}

void BrowserControl::ensureEngine()
{
    if (triedEngine_)
        return;
    triedEngine_ = true;
    engine_ = engineAt(enginePath());
    if (!engine_)
        return;
    view_ = engine_->createView(this, [this](bool ok) { emit loadFinished(ok); });
    if (!view_)
        return;
    view_->setGeometry(rect());
    view_->show();
    if (!address_.isEmpty())
        engine_->load(view_, address_);
}

} // namespace platform
