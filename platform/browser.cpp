#include "platform/browser.h"

// Placeholder until the engine plugin lands: keeps the address, shows nothing.
namespace platform {

BrowserControl::BrowserControl(QWidget* parent)
    : QWidget(parent)
{
}

BrowserControl::~BrowserControl() = default;

void BrowserControl::setAddress(const QString& address) { address_ = address; }
QString BrowserControl::address() const { return address_; }
bool BrowserControl::engineLoaded() const { return false; }
void BrowserControl::showEvent(QShowEvent* event) { QWidget::showEvent(event); }
void BrowserControl::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }
void BrowserControl::ensureEngine() {}

} // namespace platform
