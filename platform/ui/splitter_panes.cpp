/*
 * Reads and sets the size of a splitter's first or last pane; setting a size gives the other side
 * whatever room is left.
 */
#include "platform/ui/splitter_panes.h"

#include <QSplitter>
#include <algorithm>
#include <numeric>

namespace zuriplan {
namespace {

// The room the panes share; before the splitter was laid out the panes have no sizes yet.
int PaneRoom(const QSplitter* splitter) {
  const QList<int> sizes = splitter->sizes();
  const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
  if (total > 0) return total;
  const int extent =
      splitter->orientation() == Qt::Vertical ? splitter->height() : splitter->width();
  // Before layout the room is the splitter's length less the handles between panes: 400 wide with
  // two panes and 5-pixel handles leaves 395.
  return std::max(0, extent - splitter->handleWidth() * (splitter->count() - 1));
}

void SetPaneSize(QSplitter* splitter, int size, bool first) {
  const int room = PaneRoom(splitter);
  // A size beyond the room gives this pane all of it and the other 0; a negative size gives this
  // pane 0.
  const int kept = std::clamp(size, 0, room);
  splitter->setSizes(first ? QList<int>{kept, room - kept} : QList<int>{room - kept, kept});
}

}  // namespace

// value(0) returns 0 when there are no panes.
int FirstPaneSize(const QSplitter* splitter) { return splitter->sizes().value(0); }

int LastPaneSize(const QSplitter* splitter) {
  const QList<int> sizes = splitter->sizes();
  return sizes.isEmpty() ? 0 : sizes.last();
}

void SetFirstPaneSize(QSplitter* splitter, int size) { SetPaneSize(splitter, size, true); }

void SetLastPaneSize(QSplitter* splitter, int size) { SetPaneSize(splitter, size, false); }

}  // namespace zuriplan
