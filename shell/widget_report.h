// A report of the windows on screen for the desktop test suite, which drives the program through
// the X server and must find widgets whatever font or screen size moves them.
//
// When $ZURIPLAN_WIDGET_REPORT names a file, the program writes that file whenever it is missing
// (a test deletes it to ask for a fresh one) and no long piece of work is under way unless that
// work is asking something: JSON with the active window, the focus widget and,
// for every visible named widget, its path of object names, class, screen rectangle, enabled and
// focus state, its text or check state where it has one, whether a tool button's icon is null, and
// for a grid its counts of rows and columns, the screen columns and rows of its visible cells and
// the texts its columns cut. Read once at start; unset, nothing runs.
#pragma once

#include <QByteArray>

class QObject;

namespace zuriplan {

// The report of every top-level window now.
QByteArray WidgetReport();

// Starts writing the report when the variable is set; the timer belongs to owner.
void StartWidgetReportWhenAsked(QObject& owner);

}  // namespace zuriplan
