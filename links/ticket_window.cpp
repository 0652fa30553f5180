/*
 * Tracks the open browser window through a guarded pointer: load sets it, and since closing
 * deletes the window, loaded then returns null without any reset.
 */
#include "links/ticket_window.h"

#include "platform/browser.h"
#include "ui_links_ticket.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace links {

namespace {
QPointer<TicketWindow> instance;
}

TicketWindow::TicketWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ui_(std::make_unique<Ui::TicketWindowForm>())
{
    ui_->setupUi(this);
    setObjectName(u"窗口机票查询"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    move(50, 50);
    setFixedSize(767, 564);
}

TicketWindow::~TicketWindow() = default;

platform::BrowserControl* TicketWindow::browser() const { return ui_->超文本浏览框1; }

TicketWindow* TicketWindow::loaded() { return instance.data(); }

TicketWindow* TicketWindow::load()
{
    // Callers check loaded first; a second load would leave the earlier window open but untracked.
    auto* window = new TicketWindow;
    instance = window;
    return window;
}

} // namespace links
