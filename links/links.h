#pragma once
// The link menus, the top bar and the train-times bar, built into the main window beside the panels.
#include <QList>

class QAbstractButton;
class QWidget;

namespace platform {
class ShapeBox;
}

namespace search {
class Panels;
}

namespace links {

// What links serves in the controls of the folders around it.
struct Surroundings {
    QWidget* client = nullptr;
    // A press on one of these boxes' own surface closes the link menus.
    QList<QWidget*> menuClosers;
    // The tools panel's buttons that show the train-times bar and open the two browser pages.
    QAbstractButton* trainTimes = nullptr;
    QAbstractButton* airTickets = nullptr;
    QAbstractButton* virusScan = nullptr;
    // A toolbar click closes the menus, a panel's item hides the train-times bar; may be null.
    const search::Panels* panels = nullptr;
};

// The controls of the top bar and the menus that other folders put to use.
struct Built {
    QAbstractButton* leisure = nullptr;
    QAbstractButton* feedback = nullptr;
    QAbstractButton* settings = nullptr;
    platform::ShapeBox* categoryMenu = nullptr;
    platform::ShapeBox* siteMenu = nullptr;
};

// Builds the link menus, the top bar and the train-times bar into the client area.
Built install(QWidget* mainWindow, const Surroundings& around);

// Hides the category menu, then the site menu; the link-menu mode and the site buttons stay.
// Acts on the menus of the last install; without one it does nothing.
void closeMenus();

} // namespace links
