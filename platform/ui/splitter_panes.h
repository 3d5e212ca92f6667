// Panel sizes on two-pane splitters: the docking panels and the frames' error lists are sized
// by the pane at one end, and the other pane takes what is left.
#pragma once

class QSplitter;

namespace zuriplan {

int FirstPaneSize(const QSplitter* splitter);
int LastPaneSize(const QSplitter* splitter);
// Sizes below 0 count as 0 and sizes beyond the room there is take all of it.
void SetFirstPaneSize(QSplitter* splitter, int size);
void SetLastPaneSize(QSplitter* splitter, int size);

}  // namespace zuriplan
