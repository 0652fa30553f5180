#include "windows/music_window.h"

#include "config/hosts.h"
#include "ui_leisure_music_window.h"

using namespace Qt::StringLiterals;

namespace windows {

MusicWindow::MusicWindow(QWidget* parent)
    : FormWindow(parent)
{
    // The address belongs to the form; only its host is a setting.
    ui_->超文本浏览框1->setAddress(u"http://"_s + config::host(u"music_widget"_s) + u"/html/widget_music.htm"_s);
}

MusicWindow::~MusicWindow() = default;

} // namespace windows
