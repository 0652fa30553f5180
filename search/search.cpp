/*
 * Builds the search area of the main window and switches between its five panels. install makes
 * the widgets and timers and connects them. A toolbar click then runs switchPanel, which collapses
 * the other open panels, hides the keyword box and starts the chosen panel's timer; that timer's
 * tick runs expand, which opens the panel and shows the box again. Open and collapsed are told
 * apart by size alone, so resizing a panel elsewhere changes what the switch and shownPanel
 * conclude. The free functions reach the last install through one shared pointer.
 */
#include "search/search.h"

#include "config/globals.h"
#include "platform/default_button.h"
#include "platform/threads.h"
#include "platform/widgets/balloon_tip.h"
#include "platform/widgets/shape_box.h"
#include "platform/widgets/super_button.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/tool_bar.h"
#include "search/contents.h"
#include "search/keyboard.h"
#include "ui_search_lookup.h"
#include "ui_search_shopping.h"
#include "ui_search_tools.h"
#include "ui_search_video.h"
#include "ui_search_web.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace search {

namespace {

constexpr int kOpenHeight = 112;

// A panel's toolbar item and its expand timer's name.
struct PanelItem {
    int toolbarItem;
    QStringView timer;
};

// Indexed by Panel, not in toolbar order. Toolbar items count the separators, so the buttons are
// 0, 2, 4, 6 and 8: the third button, film search, is item 4 but panel 1.
constexpr std::array<PanelItem, kPanelCount> kPanels{{
    {0, u"时钟1"},
    {4, u"时钟2"},
    {2, u"时钟3"},
    {6, u"时钟5"},
    {8, u"时钟6"},
}};

// Turns null by itself when the Panels object dies with its window. A second install overwrites it
// and leaves the earlier object to its own window.
QPointer<Panels> installed;

// For each toolbar item, the other panels in the order the switch tests them.
QList<int> othersInOrder(int item)
{
    // Each list leaves out the item's own panel: item 4 is panel 1, so its list holds 0, 2, 3 and
    // 4.
    switch (item) {
    case 0: return {1, 2, 4, 3};
    case 4: return {0, 2, 3, 4};
    case 2: return {1, 0, 3, 4};
    case 6: return {1, 0, 2, 4};
    case 8: return {1, 0, 2, 3};
    default: return {};
    }
}

// Shrinks instead of hiding: expand only resizes a panel and never calls show on it, so a panel
// hidden here would not come back.
void collapse(QWidget* p)
{
    if (p)
        p->resize(0, 0);
}

using SearchButtons = std::array<QPointer<QPushButton>, kPanelCount>;

// Tick of 时钟8: the current panel's search button is the one Enter clicks. The buttons are held,
// not looked up: the tick runs nine times a second.
void markDefaultButton(const SearchButtons& buttons)
{
    const int current = config::当前面板;
    // With no valid current panel the buttons keep the default state they had.
    if (current < 0 || current >= kPanelCount)
        return;
    for (int index = 0; index < kPanelCount; ++index)
        if (QPushButton* b = buttons[index])
            b->setDefault(index == current);
}

template <class Form>
platform::ShapeBox* buildPanel(QWidget* client, Form& form, QPoint place)
{
    auto* box = new platform::ShapeBox(client);
    // Opaque: two panels open at one place show the one on top, not both drawn through each other.
    box->setAutoFillBackground(true);
    form.setupUi(box);
    // Placed after setupUi so that the position given by the caller is the one that holds; move
    // leaves the form's size alone.
    box->move(place);
    return box;
}

void styleGroupBuyButtons(const Ui::ShoppingPanel& shopping)
{
    const QColor grey(233, 233, 233);
    for (platform::SuperButton* b : {shopping.超级按钮QQ团购, shopping.超级按钮拉手团购})
        b->setColors(grey, Qt::white, grey);
    shopping.超级按钮360团购->setColors(QColor(212, 208, 200), QColor(244, 240, 232), QColor(212, 208, 200));
}

} // namespace

Panels::Panels(QWidget* mainWindow)
    : QObject(mainWindow)
{
}

QWidget* Panels::panel(int index) const { return index >= 0 && index < kPanelCount ? panels_[index] : nullptr; }
QWidget* Panels::toolbarFrame() const { return frame_; }
Panels::ToolsButtons Panels::toolsButtons() const { return tools_; }
QLineEdit* Panels::keywordBox() const { return keyword_; }

// Clicked handler of 工具条1.
void Panels::switchPanel(int item)
{
    emit toolbarClicked(item);
    int target = -1;
    for (int index = 0; index < kPanelCount; ++index)
        if (kPanels[index].toolbarItem == item)
            target = index;
    // A separator ends here: item 1 matches no row, so toolbarClicked is its only effect.
    if (target < 0)
        return;
    emit panelChosen(target);
    for (int other : othersInOrder(item)) {
        QWidget* p = panel(other);
        // An open panel is at least 446 wide and a collapsed one 0, so 440 separates the two.
        if (p && p->width() >= 440)
            collapse(p);
    }
    QWidget* t = panel(target);
    // The target is already open. The others have been collapsed by now, but the keyword box and
    // 当前面板 stay as they were, and no timer starts.
    if (!t || t->width() > 440)
        return;
    beginExpansion(target);
    if (keyword_)
        keyword_->hide();
    // markDefaultButton reads this on its next tick and moves the default to the new panel's
    // search button.
    config::当前面板 = target;
}

void Panels::beginExpansion(int index)
{
    if (platform::Timer* timer = timers_[index])
        timer->setInterval(1);
}

// Tick of a panel's expand timer: one tick opens a collapsed panel; on an open one it adds
// another 446 to the width, as the expansion is defined.
void Panels::expand(int index)
{
    QLineEdit* box = keyword_;
    if (box)
        box->show();
    if (QWidget* p = panel(index)) {
        // From 0 by 0 the steps give 0 by 112, 446 by 112, 446 by 224, and at last 446 by 112. A
        // panel already 446 wide ends at 892 by 112.
        p->resize(p->width(), kOpenHeight);
        p->resize(int(std::trunc(double(p->width()) + 446.0)), p->height());
        p->resize(p->width(), int(std::trunc(double(p->height()) + 112.0)));
        // Stops the timer in the same tick, since any width plus 446 passes 445. Left running, it
        // would widen the panel again at each tick.
        if (p->width() >= 445) {
            if (platform::Timer* timer = timers_[index])
                timer->setInterval(0);
            p->resize(p->width(), kOpenHeight);
        }
    }
    // The box is back: it takes the focus again unless the user had put it on something in view.
    if (box)
        keepKeywordFocus(box);
    emit expandTicked(index);
}

bool Panels::expanding() const
{
    // Interval 0 stands for a stopped timer; install creates the expand timers that way and expand
    // puts them back to it.
    for (const QPointer<platform::Timer>& timer : timers_)
        if (timer && timer->interval() != 0)
            return true;
    return false;
}

Panels* install(QWidget* mainWindow, QWidget* client)
{
    if (!mainWindow)
        return nullptr;
    if (!client)
        client = mainWindow;
    // A child of the main window, so Qt deletes it with the window; nobody else may delete it.
    auto* panels = new Panels(mainWindow);
    installed = panels;

    auto* frame = new QGroupBox(client);
    frame->setObjectName(u"分组框2"_s);
    frame->setGeometry(1, 40, 445, 40);
    panels->frame_ = frame;

    auto* bar = new platform::ToolBar(client);
    bar->setObjectName(u"工具条1"_s);
    bar->setGeometry(20, 53, 410, 19);
    QFont font(u"新宋体"_s);
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    bar->setFont(font);
    bar->addButton(u"主流搜索"_s);
    bar->addSeparator();
    bar->addButton(u"购物搜索"_s);
    bar->addSeparator();
    bar->addButton(u"电影搜索"_s);
    bar->addSeparator();
    bar->addButton(u"实用查询"_s);
    bar->addSeparator();
    bar->addButton(u"实用工具"_s);
    QObject::connect(bar, &platform::ToolBar::clicked, panels, &Panels::switchPanel);

    // Form places; the start-up routines stack them all on the web-search panel's place.
    Ui::WebSearchPanel web;
    Ui::VideoPanel video;
    Ui::ShoppingPanel shopping;
    Ui::LookupPanel lookup;
    Ui::ToolsPanel tools;
    const PanelForms forms{
        {buildPanel(client, web, {1, 81}), web},
        {buildPanel(client, video, {3, 216}), video},
        {buildPanel(client, shopping, {3, 316}), shopping},
        {buildPanel(client, lookup, {3, 440}), lookup},
        {buildPanel(client, tools, {504, 48}), tools},
    };
    styleGroupBuyButtons(shopping);
    // Must keep the order of Panel, because panel, expand and the timers all use the same index.
    panels->panels_ = {forms.web.panel, forms.video.panel, forms.shopping.panel, forms.lookup.panel, forms.tools.panel};
    panels->tools_ = {tools.按钮1, tools.按钮机票查询, tools.按钮网页杀毒};

    // The keyword box serves every panel and lies in front of the open one.
    auto* keyword = new QLineEdit(client);
    keyword->setObjectName(u"编辑框_搜索"_s);
    keyword->setGeometry(8, 120, 352, 24);
    keyword->raise();
    panels->keyword_ = keyword;

    auto* tip = new platform::BalloonTip(mainWindow);
    tip->setObjectName(u"气球提示框1"_s);

    for (int index = 0; index < kPanelCount; ++index) {
        auto* timer = new platform::Timer(kPanels[index].timer.toString(), 0, mainWindow);
        panels->timers_[index] = timer;
        // The index is captured by value, as the loop variable is gone when the timer ticks. With
        // panels as context, the connection ends when that object does.
        QObject::connect(timer, &platform::Timer::tick, panels, [panels, index] { panels->expand(index); });
    }
    auto* defaultTimer = new platform::Timer(u"时钟8"_s, 110, mainWindow);
    // In Panel order again, since markDefaultButton compares positions with 当前面板. The form structs
    // are locals of install; the lambda keeps its own guarded pointers, and one whose button was
    // deleted reads null and is skipped.
    const SearchButtons buttons{web.按钮_网页搜索, video.按钮_视频搜索, shopping.按钮_购物搜索, lookup.按钮_实用查询,
                                tools.按钮_实用查询2};
    QObject::connect(defaultTimer, &platform::Timer::tick, defaultTimer, [buttons] { markDefaultButton(buttons); });

    connectPanelContents(forms, tip, keyword);
    platform::installDefaultButtons(mainWindow);
    installKeyboardGuard(mainWindow, keyword);
    return panels;
}

Panels* panels() { return installed.data(); }

void startExpansion(int index)
{
    if (Panels* p = panels(); p && index >= 0 && index < kPanelCount)
        p->beginExpansion(index);
}

bool expanding()
{
    const Panels* p = panels();
    return p && p->expanding();
}

int shownPanel()
{
    const Panels* p = panels();
    int shown = -1;
    qsizetype top = -1;
    for (int index = 0; p && index < kPanelCount; ++index) {
        QWidget* panel = p->panel(index);
        // Zero width or zero height is enough to count as collapsed.
        if (!panel || panel->size().isEmpty() || !panel->parentWidget())
            continue;
        // Later among its siblings is drawn later, on top.
        const qsizetype place = panel->parentWidget()->children().indexOf(panel);
        // If web search is child 3 and video child 5 and both are open, video wins with index 1.
        // Calling raise on a panel moves it to the end of that list and so changes the answer.
        if (place > top) {
            top = place;
            shown = index;
        }
    }
    return shown;
}

void parkToolsPanel()
{
    const Panels* p = panels();
    QWidget* tools = p ? p->panel(Tools) : nullptr;
    QWidget* web = p ? p->panel(WebSearch) : nullptr;
    if (!tools || !web)
        return;
    tools->move(tools->x(), web->y());
    tools->move(web->x(), tools->y());
    tools->resize(0, tools->height());
    // Only place and size change: a running expand timer would open the panel again from here.
    tools->resize(0, 0);
}

void 初始化面板()
{
    platform::onUi([] {
        // It stays hidden until the first tick of the web-search timer, where expand shows it.
        // Each step asks for panels() afresh, so a window that has gone in between is skipped.
        if (const Panels* p = panels(); p && p->keywordBox())
            p->keywordBox()->hide();
    });
    platform::onUi([] {
        const Panels* p = panels();
        QWidget* web = p ? p->panel(WebSearch) : nullptr;
        if (!web)
            return;
        // The tools panel is not in this list or the next one; parkToolsPanel places and collapses
        // it.
        for (int i : {Video, Shopping, Lookup})
            if (QWidget* other = p->panel(i))
                other->move(web->x(), web->y());
    });
    // Collapsed whole before the expand timer starts, so its tick sees 0 by 0.
    platform::onUi([] {
        if (const Panels* p = panels())
            for (int i : {WebSearch, Video, Shopping, Lookup})
                collapse(p->panel(i));
    });
    platform::onUi([] { startExpansion(WebSearch); });
}

} // namespace search
