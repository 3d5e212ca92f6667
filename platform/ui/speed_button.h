// Tool-bar buttons as the forms lay them out: flat, 25 x 25, glyph only. A hint holds a short
// text, a vertical bar and a long text: the short text is the tool tip, the long text goes to the
// status line while the mouse is over the button.
#pragma once

#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

namespace zuriplan {

// Sets the tool tip and the status-line text of widget from hint; a hint without a bar gives
// both the whole text.
void SetHint(QWidget* widget, const QString& hint);

// The icon theme's glyph of that name, or else the letters drawn as a glyph.
QIcon ThemeGlyph(const char* themeName, const QString& letters);

// A new button named name inside group, appended to the group's box layout.
QToolButton* AddSpeedButton(QWidget* group, const char* name, const char* hint, const QIcon& glyph);

}  // namespace zuriplan
