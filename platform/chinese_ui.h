#pragma once
// The program's Chinese UI font and Qt's own texts in Chinese.
#include <QFont>
#include <QRect>
#include <QString>

class QApplication;
class QWidget;

namespace platform {

// The forms were drawn for this character height; a caption that does not fit steps down to the
// least size, never below.
inline constexpr int kUiFontPixels = 12;
inline constexpr int kLeastFontPixels = 9;

// 新宋体 (or 宋体) where installed, else a Chinese font of the system, 12 pixels high.
QFont uiFont();

// Makes uiFont the font of every window, and lets every control whose caption does not fit in it
// step its own font down (when it is shown, resized, restyled or its caption changes).
void useUiFont(QApplication& app);

// Loads Qt's Chinese translations whatever the locale, so Qt's own buttons and menus read Chinese.
void useChineseQtTexts(QApplication& app);

// The caption a control shows (button and label text, group-box title); empty for other controls.
QString shownCaption(const QWidget* control);
// Where the control draws its caption, short of any neighbour stacked above it that starts inside it.
QRect captionRoom(const QWidget* control);
// Whether the control's caption fits its room whole in that font.
bool captionFitsIn(const QWidget* control, const QFont& font);

// The largest size of natural, from its own size down to the least size, at which text is at most
// width pixels wide; the least size when none is.
QFont fittedFont(const QFont& natural, const QString& text, int width);

} // namespace platform
