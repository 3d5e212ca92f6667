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

// Letters drawn as a glyph, the last resort of a button without a picture.
QIcon LettersGlyph(const QString& letters);

// A new button named name inside group, appended to the group's box layout. Its glyph is the
// picture that glyph names, one of our own (":/...") or a name of the icon theme, or else its
// letters, which are also the button's text (not shown beside a glyph).
QToolButton* AddSpeedButton(QWidget* group, const char* name, const char* hint, const char* glyph,
                            const QString& letters);

}  // namespace zuriplan
