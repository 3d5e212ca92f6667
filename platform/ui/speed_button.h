// Tool-bar buttons as the forms lay them out: flat, 25 x 25, glyph only. A hint holds a short
// text, a vertical bar and a long text: the short text is the tool tip, the long text goes to the
// status line while the mouse is over the button.
#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace zuriplan {

// Sets the tool tip and the status-line text of widget from hint; a hint without a bar gives
// both the whole text.
void SetHint(QWidget* widget, const QString& hint);

// A new button named name inside group, appended to the group's box layout. Its glyph is the
// program's own picture that glyph names (":/..."), never one of the desktop's icon theme, which
// differs from desktop to desktop; letters are the button's text, which only a reader of the
// widget sees.
QToolButton* AddSpeedButton(QWidget* group, const char* name, const char* hint, const char* glyph,
                            const QString& letters);

}  // namespace zuriplan
