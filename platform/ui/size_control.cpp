/*
 * Implements a design-time sizing frame laid over one control of a form. The frame copies the
 * target's geometry, draws its border, and lets the mouse and keys move or resize the target; a
 * rubber band shows the drag, and on release the result can snap to a grid. An event filter on
 * every widget of the form lets a press pick another control and sends the form's keys to the
 * frame. Free functions compute zones, dragged rectangles, snapping, key steps and tab order; this
 * code applies their results and reports them through the OnMoving, OnMoved, OnResizing and
 * OnResized callbacks.
 */
#include "platform/ui/size_control.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRubberBand>
#include <stdexcept>

#include "platform/ui/windows_colour.h"

namespace zuriplan {
namespace {

// Colours passed to WindowsColour: the first for the frame's shadowed edges, the second for the
// grid dots.
constexpr std::uint32_t kButtonShadow = 0x80000010;
constexpr std::uint32_t kGridDotColour = 0x808080;
// Dynamic property on a target widget that holds its TAlign as an int; a widget without the
// property reads as 0.
constexpr const char* kAlignProperty = "Align";

// The frame must be owned by a top-level window; a null owner or a child widget throws before the
// QWidget base is built.
QWidget* RequireForm(QWidget* owner) {
  if (owner == nullptr || !owner->isWindow())
    throw std::invalid_argument("TSizeControl.create - Owner must be a TCustomFrom");
  return owner;
}

// Qt's own parts of a widget: they have no name of the form's, or one of Qt's.
bool IsQtPart(const QWidget& widget) {
  // A widget without a name also counts as a part, so a control given no object name is looked
  // through as well.
  const QString name = widget.objectName();
  return name.isEmpty() || name.startsWith("qt_");
}

// The control a widget lies in, looking through Qt's parts; the form at the top.
QWidget* ControlParent(QWidget* widget, QWidget* form) {
  QWidget* parent = widget->parentWidget();
  while (parent != nullptr && parent != form && IsQtPart(*parent)) parent = parent->parentWidget();
  return parent != nullptr ? parent : form;
}

// The form's controls as the tab walk sees them.
struct ControlTree {
  QWidget* form;
  QWidget* Form() const { return form; }
  // Parent and Children give the generic tab-walk functions the form's tree of controls, with Qt's
  // own widgets left out.
  QWidget* Parent(QWidget* control) const { return ControlParent(control, form); }
  std::vector<QWidget*> Children(QWidget* control) const { return ChildControls(control); }
};

Qt::CursorShape ShapeOf(SizingCursor cursor) {
  switch (cursor) {
    case SizingCursor::Move:
      return Qt::SizeAllCursor;
    case SizingCursor::SizeWE:
      return Qt::SizeHorCursor;
    case SizingCursor::SizeNS:
      return Qt::SizeVerCursor;
    case SizingCursor::SizeNWSE:
      return Qt::SizeFDiagCursor;
    case SizingCursor::SizeNESW:
      return Qt::SizeBDiagCursor;
    // Any other cursor value shows the arrow.
    default:
      return Qt::ArrowCursor;
  }
}

// Only the four arrow keys map to a value; any other key gives nothing, and the caller then leaves
// that key unhandled.
std::optional<ArrowKey> ArrowOf(int key) {
  switch (key) {
    case Qt::Key_Left:
      return ArrowKey::Left;
    case Qt::Key_Up:
      return ArrowKey::Up;
    case Qt::Key_Right:
      return ArrowKey::Right;
    case Qt::Key_Down:
      return ArrowKey::Down;
    default:
      return std::nullopt;
  }
}

SizingRect ToSizingRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}
QRect ToQRect(const SizingRect& rect) { return {rect.Left, rect.Top, rect.Width, rect.Height}; }

// Inside the frame of the handles, off its 4-pixel border.
bool InsideBorder(QPoint point, QSize size) {
  // With a border b of 4 and a frame 28 pixels wide, x from 5 to 23 is inside; 0 to 4 and 24 to 27
  // lie on the border.
  const int b = kSizingBorderWidth;
  return point.x() > b && point.y() > b && point.x() <= size.width() - b - 1 &&
         point.y() <= size.height() - b - 1;
}

}  // namespace

// Skips child windows, hidden widgets and sizing frames. A Qt part is not listed itself; its
// children are listed instead, recursively. The result holds the named controls in children()
// order.
std::vector<QWidget*> ChildControls(const QWidget* container) {
  std::vector<QWidget*> controls;
  for (QObject* object : container->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child == nullptr || child->isWindow() || child->isHidden() ||
        qobject_cast<TSizeControl*>(child) != nullptr)
      continue;
    if (IsQtPart(*child)) {
      const std::vector<QWidget*> inner = ChildControls(child);
      controls.insert(controls.end(), inner.begin(), inner.end());
    } else {
      controls.push_back(child);
    }
  }
  return controls;
}

QWidget* ControlAtPoint(QWidget* container, QPoint point) {
  for (QWidget* child : ChildControls(container)) {
    // mapTo gives the child's origin in container coordinates, because a Qt part that was looked
    // through can place it deeper than a direct child.
    const QRect bounds(child->mapTo(container, QPoint(0, 0)), child->size());
    // The first child whose bounds hold the point wins, and the search goes down into it with the
    // point made relative to that child; with no hit, the container itself is the answer.
    if (bounds.contains(point)) return ControlAtPoint(child, point - bounds.topLeft());
  }
  return container;
}

// Starts hidden, 28 by 28 at the origin. It tracks the mouse without a button pressed, so the
// cursor can follow the zone under it. It takes the focus only by a click or by setFocus.
TSizeControl::TSizeControl(QWidget* owner) : QWidget(RequireForm(owner)), owner_(owner) {
  setGeometry(0, 0, 28, 28);
  hide();
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  parent_ = owner_;
  // The rubber band starts as a child of the form; StartDrag moves it into the target's parent.
  band_ = new QRubberBand(QRubberBand::Rectangle, owner_);
  band_->hide();
  // Every widget now in the form gets this frame as its event filter; ChildAdded in eventFilter
  // covers widgets added later.
  Watch(owner_);
}

TSizeControl::~TSizeControl() = default;

// --- Properties.

void TSizeControl::SetControlActions(TControlActions actions) {
  actions_ = actions;
  update();
}

void TSizeControl::SetColor(std::uint32_t colour) {
  colour_ = colour;
  update();
}

void TSizeControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // The frame shows only when it is enabled and has a target. The form is repainted because
  // eventFilter handles the form's paint, and so the grid dots, only while the frame is enabled.
  setVisible(enabled_ && target_ != nullptr);
  if (isVisible()) SetFocus();
  owner_->update();
}

void TSizeControl::SetGridSize(int gridSize) {
  // Sizes below 0 or above 50, and the current size, are ignored. A size of 0 turns the dots off,
  // and snapping on release needs a size above 1.
  if (gridSize < 0 || gridSize > 50 || gridSize == gridSize_) return;
  gridSize_ = gridSize;
  owner_->update();
  update();
}

// With no target, the form's own position and size are given.
int TSizeControl::TargetLeft() const { return target_ ? target_->x() : owner_->x(); }
int TSizeControl::TargetTop() const { return target_ ? target_->y() : owner_->y(); }
int TSizeControl::TargetWidth() const { return target_ ? target_->width() : owner_->width(); }
int TSizeControl::TargetHeight() const { return target_ ? target_->height() : owner_->height(); }

// Each public setter changes one side of the target's geometry through this call, then realigns
// the frame and reports a finished move or resize; with no target, nothing changes.
void TSizeControl::ChangeTargetBounds(const std::function<void(QRect&)>& change, TMouseOp op) {
  if (!target_) return;
  QRect bounds = target_->geometry();
  change(bounds);
  target_->setGeometry(bounds);
  UpdateTargetCoords(op);
}

void TSizeControl::SetTargetLeft(int left) {
  ChangeTargetBounds([left](QRect& r) { r.moveLeft(left); }, TMouseOp::moMoving);
}
void TSizeControl::SetTargetTop(int top) {
  ChangeTargetBounds([top](QRect& r) { r.moveTop(top); }, TMouseOp::moMoving);
}
void TSizeControl::SetTargetWidth(int width) {
  ChangeTargetBounds([width](QRect& r) { r.setWidth(width); }, TMouseOp::moResizing);
}
void TSizeControl::SetTargetHeight(int height) {
  ChangeTargetBounds([height](QRect& r) { r.setHeight(height); }, TMouseOp::moResizing);
}

TAlign TSizeControl::TargetAlign() const {
  // With no target, the alignment is alNone.
  return target_ ? static_cast<TAlign>(target_->property(kAlignProperty).toInt()) : TAlign::alNone;
}

void TSizeControl::SetTargetAlign(TAlign align) {
  if (!target_) return;
  // A change of alignment is reported as a finished move. update repaints the frame, because the
  // edges it draws depend on the alignment.
  target_->setProperty(kAlignProperty, static_cast<int>(align));
  UpdateTargetCoords(TMouseOp::moMoving);
  update();
}

// --- Target.

bool TSizeControl::DoTargetChanging(QWidget* control) {
  bool valid = true;
  // The hook may set valid to false to refuse the control; with no hook, every change is allowed.
  if (OnTargetChanging) OnTargetChanging(*this, control, valid);
  return valid;
}

void TSizeControl::SetTarget(QWidget* control) {
  // approved_ means the caller has already asked OnTargetChanging, so the check is skipped this
  // once and the flag is cleared. Otherwise the call ends for the current target, for a sizing
  // frame, or for a refused control.
  if (approved_) {
    approved_ = false;
  } else if (control == target_ || qobject_cast<TSizeControl*>(control) != nullptr ||
             !DoTargetChanging(control)) {
    return;
  }
  // A pick still waiting for its queued CMNewTarget is redirected to this control.
  if (candidate_) candidate_ = control;
  // A control with no parent widget cannot be framed, so it clears the target.
  target_ = control != nullptr && control->parentWidget() != nullptr ? control : nullptr;
  hide();
  // The frame becomes a sibling of the target in the target's parent, so the target's geometry can
  // be copied as it is; with no target, the frame goes back to the form.
  parent_ = target_ ? target_->parentWidget() : owner_;
  if (parentWidget() != parent_) setParent(parent_);
  if (target_) {
    setGeometry(target_->geometry());
    if (enabled_) {
      mouseOp_ = TMouseOp::moNone;
      raise();
      show();
      SetFocus();
    }
  } else {
    // With no target, the form takes the focus, and its keys then reach FilterForm through the
    // filter.
    owner_->setFocus();
  }
  // OnTargetChanged runs later from the event loop, after the current event has been handled, not
  // inside SetTarget.
  QMetaObject::invokeMethod(
      this, [this] { CMChanged(); }, Qt::QueuedConnection);
}

void TSizeControl::CMChanged() {
  if (OnTargetChanged) OnTargetChanged(*this, target_);
}

void TSizeControl::UpdateTargetCoords(TMouseOp op) {
  if (!target_) return;
  PlaceOnTarget();
  // moNone only realigns the frame; any other op is also reported as finished, with the frame's
  // new geometry.
  if (op != TMouseOp::moNone) Report(op, true, geometry());
}

void TSizeControl::PlaceOnTarget() {
  setGeometry(target_->geometry());
  raise();
}

void TSizeControl::Report(TMouseOp op, bool done, QRect rect) {
  // Chooses one of four callbacks, resizing or moving, in progress or done. A report in progress
  // is also kept in dragRect_, which the band shows and EndDrag applies.
  auto& event =
      op == TMouseOp::moResizing ? (done ? OnResized : OnResizing) : (done ? OnMoved : OnMoving);
  if (event) event(*this, rect);
  if (!done) dragRect_ = rect;
}

void TSizeControl::SetFocus() {
  // Does nothing when there is no target, when the form is hidden, or when the target's parent is
  // missing or disabled.
  if (!target_ || !owner_->isVisible() || !parent_ || !parent_->isEnabled()) return;
  // Any other focused widget of the form loses the focus first.
  if (QWidget* active = owner_->focusWidget(); active != nullptr && active != this)
    active->clearFocus();
  setFocus();
}

// --- The mouse.

bool TSizeControl::PickTargetAtMouse(QPoint formPoint) {
  // Picking with the mouse is allowed only when AllowTab is set.
  if (!AllowTab) return false;
  // A press on the visible frame itself belongs to the frame, so it is not a pick.
  if (isVisible() && QRect(mapTo(owner_, QPoint(0, 0)), size()).contains(formPoint)) return false;
  QWidget* candidate = ControlAtPoint(owner_, formPoint);
  // A press on the current target, or on a refused control, is not a pick and goes on as a normal
  // press.
  if (candidate == target_ || !DoTargetChanging(candidate)) return false;
  approved_ = true;
  candidate_ = candidate;
  // The press point relative to the picked control, which the frame will cover exactly once that
  // control is the target.
  const QPoint point = formPoint - candidate->mapTo(owner_, QPoint(0, 0));
  // The pick is finished from the event loop, after the press has been delivered.
  QMetaObject::invokeMethod(
      this, [this, point] { CMNewTarget(point); }, Qt::QueuedConnection);
  // True tells eventFilter that a pick is pending, so it does not give the frame the focus itself.
  return true;
}

// The press that picked the control goes on as a press on the handles, so that it drags.
void TSizeControl::CMNewTarget(QPoint point) {
  // candidate_ is read and cleared before SetTarget, so SetTarget does not redirect it; the
  // approved_ flag set by the pick lets SetTarget skip asking again.
  QWidget* candidate = candidate_;
  candidate_ = nullptr;
  SetTarget(candidate);
  // A mouse grab held by any widget, such as the control that was pressed, is released here.
  if (QWidget* grabber = mouseGrabber()) grabber->releaseMouse();
  CMChanged();
  if (!target_) return;
  UpdateZone(point);
  // Uses the first of left, right and middle allowed by MouseButtons, and drags only while some
  // allowed button is still held when this queued call runs; otherwise the pick only selects the
  // control.
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (!(MouseButtons & button)) continue;
    if (QGuiApplication::mouseButtons() & MouseButtons) StartDrag(point, button);
    break;
  }
}

void TSizeControl::UpdateZone(QPoint point) {
  // While any application override cursor is set, the zone and the cursor are left as they are.
  if (!target_ || QGuiApplication::overrideCursor() != nullptr) return;
  // Tells ZoneAt whether the point lies over a control inside the target.
  const bool overChild = ControlAtPoint(target_, point) != target_;
  const std::optional<SizingZone> zone =
      ZoneAt(point.x(), point.y(), width(), height(), actions_, TargetAlign(), overChild);
  // With no zone, the last zone and cursor stay.
  if (!zone) return;
  zone_ = zone->Border;
  cursor_ = zone->Cursor;
  setCursor(ShapeOf(cursor_));
}

void TSizeControl::StartDrag(QPoint point, Qt::MouseButton button) {
  if (!target_ || !(MouseButtons & button)) return;
  // A press inside the border of a container picks its child under the point, when allowed. The
  // point is then shifted into the child's coordinates, because the frame now covers the child.
  if (AllowTab && InsideBorder(point, size())) {
    QWidget* child = ControlAtPoint(target_, point);
    if (child != target_ && DoTargetChanging(child)) {
      const QPoint offset = child->mapTo(target_, QPoint(0, 0));
      approved_ = true;
      SetTarget(child);
      CMChanged();
      point -= offset;
    }
  }
  UpdateZone(point);
  // A border zone starts a resize. The inside starts a move only for an unaligned target under the
  // move cursor. Anything else starts no drag.
  if (zone_ != TSizingBorder::sbNone)
    mouseOp_ = TMouseOp::moResizing;
  else if (TargetAlign() == TAlign::alNone && cursor_ == SizingCursor::Move)
    mouseOp_ = TMouseOp::moMoving;
  else
    return;
  // grab_ holds the press point in frame coordinates and dragRect_ the starting geometry;
  // mouseMoveEvent reads both.
  grab_ = point;
  dragRect_ = geometry();
  // The band moves into the target's parent, since dragRect_ is in that parent's coordinates.
  if (band_->parentWidget() != parent_) band_->setParent(parent_);
  band_->setGeometry(dragRect_);
  band_->show();
  band_->raise();
  // The grab keeps the moves and the release coming to the frame even outside it.
  grabMouse();
}

void TSizeControl::EndDrag() {
  releaseMouse();
  band_->hide();
  // The op is kept before the reset, to report the finished move or resize.
  const TMouseOp op = mouseOp_;
  mouseOp_ = TMouseOp::moNone;
  if (!target_) return;
  SizingRect rect = ToSizingRect(dragRect_);
  // Snapping needs a grid above 1 and SnapToGrid. The grid dots are drawn from the form's origin,
  // so the parent's offset in the form is passed along.
  if (gridSize_ > 1 && SnapToGrid) {
    const QPoint origin = parent_->mapTo(owner_, QPoint(0, 0));
    rect = SnapRect(rect, gridSize_, origin.x(), origin.y(), MinWidth, MinHeight);
  }
  // The snapped rectangle is applied to the target, then the frame follows it and the op is
  // reported as done.
  target_->setGeometry(ToQRect(rect));
  UpdateTargetCoords(op);
}

void TSizeControl::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // The press is remembered, so that eventFilter does not handle the same press a second time.
  lastPress_ = {event->timestamp(), event->globalPosition()};
  // A press during a drag does not start a new drag.
  if (mouseOp_ == TMouseOp::moNone) StartDrag(event->position().toPoint(), event->button());
}

void TSizeControl::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (mouseOp_ == TMouseOp::moNone) {
    UpdateZone(point);
    return;
  }
  // Adding the frame's position turns the point into parent coordinates; the parent's size and the
  // minimum sizes go to DraggedRect with it.
  const QPoint mouse = point + pos();
  const QSize area = parent_->size();
  const SizingRect rect =
      DraggedRect(mouseOp_, zone_, ToSizingRect(geometry()), grab_.x(), grab_.y(), mouse.x(),
                  mouse.y(), {area.width(), area.height(), MinWidth, MinHeight});
  // The rectangle is only reported and shown in the band; the target itself moves on release.
  Report(mouseOp_, false, ToQRect(rect));
  band_->setGeometry(dragRect_);
}

void TSizeControl::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (mouseOp_ != TMouseOp::moNone) EndDrag();
}

// --- Keys.

bool TSizeControl::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
  // During a drag, every key is swallowed.
  if (mouseOp_ != TMouseOp::moNone) return true;
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    // Shift+Tab may arrive as Backtab or with Shift held; either way it steps backwards.
    if (AllowTab) StepTab(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
    return true;
  }
  if (key == Qt::Key_Escape) {
    // Escape climbs to the target's parent control, and at the form it clears the target. Without
    // AllowTab or a target, the key is left unhandled.
    if (!AllowTab || !target_) return false;
    QWidget* parent = ControlParent(target_, owner_);
    if (!DoTargetChanging(parent)) return false;
    approved_ = true;
    SetTarget(parent == owner_ ? nullptr : parent);
    return true;
  }
  const std::optional<ArrowKey> arrow = ArrowOf(key);
  // Keys that are not arrows, and arrows with no target, are left to others.
  if (!arrow || !target_) return false;
  const std::optional<KeyChange> change =
      KeyMoveOrResize(ToSizingRect(target_->geometry()), *arrow, modifiers & Qt::ShiftModifier,
                      actions_, TargetAlign(), MinWidth, MinHeight);
  // An arrow that changes nothing is still swallowed.
  if (!change) return true;
  target_->setGeometry(ToQRect(change->Rect));
  PlaceOnTarget();
  // Each arrow press reports a change in progress; the finished report comes with the key release,
  // in KeyUp.
  Report(change->Resizing ? TMouseOp::moResizing : TMouseOp::moMoving, false, geometry());
  return true;
}

bool TSizeControl::KeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (!ArrowOf(key) || !target_) return false;
  // KeyReleaseReport decides, from Shift, the allowed actions and the alignment, whether the
  // release finishes a resize, a move, or nothing.
  const std::optional<bool> resized =
      KeyReleaseReport(modifiers & Qt::ShiftModifier, actions_, TargetAlign());
  if (resized) Report(*resized ? TMouseOp::moResizing : TMouseOp::moMoving, true, geometry());
  return true;
}

void TSizeControl::StepTab(bool forward) {
  const ControlTree tree{owner_};
  const auto accept = [this](QWidget* control) { return DoTargetChanging(control); };
  const auto next = [](const ControlTree& t, QWidget* c) { return zuriplan::NextTabTarget(t, c); };
  const auto previous = [](const ControlTree& t, QWidget* c) {
    return zuriplan::PreviousTabTarget(t, c);
  };
  // Each candidate is offered to OnTargetChanging. With no target, the walk starts from the form,
  // so Backtab also goes forward there.
  const std::optional<QWidget*> found =
      target_ == nullptr ? AcceptedTabTarget(tree, owner_, next, accept)
      : forward          ? AcceptedTabTarget(tree, target_.data(), next, accept)
                         : AcceptedTabTarget(tree, target_.data(), previous, accept);
  // When no control is accepted, or the walk returns the current target, the target stays.
  if (!found || *found == target_) return;
  // The control was already accepted during the walk, so SetTarget does not ask again.
  approved_ = true;
  SetTarget(*found);
}

void TSizeControl::NextTabTarget() { StepTab(true); }
void TSizeControl::PreviousTabTarget() { StepTab(false); }

bool TSizeControl::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Backtab are handled here, because QWidget::event would otherwise use them to move
    // the focus before keyPressEvent sees them.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      KeyDown(key->key(), key->modifiers());
      return true;
    }
  }
  return QWidget::event(event);
}

void TSizeControl::keyPressEvent(QKeyEvent* event) {
  event->setAccepted(KeyDown(event->key(), event->modifiers()));
}

void TSizeControl::keyReleaseEvent(QKeyEvent* event) {
  event->setAccepted(KeyUp(event->key(), event->modifiers()));
}

// --- The watched form.

void TSizeControl::Watch(QWidget* widget) {
  if (widget == this || widget == band_) return;
  // Each watched widget sends its events to eventFilter first.
  widget->installEventFilter(this);
  for (QObject* child : widget->children())
    if (child->isWidgetType()) Watch(static_cast<QWidget*>(child));
}

bool TSizeControl::eventFilter(QObject* watched, QEvent* event) {
  // ChildAdded is handled before any other check, so widgets added while the frame is disabled are
  // watched too.
  if (event->type() == QEvent::ChildAdded) {
    QObject* child = static_cast<QChildEvent*>(event)->child();
    if (child->isWidgetType()) Watch(static_cast<QWidget*>(child));
  }
  if (!enabled_ || watched == this || watched == band_ || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // Events of the form itself go to FilterForm first; when it returns true, the event is
  // swallowed.
  if (widget == owner_ && FilterForm(event)) return true;
  // Only presses inside the form's own window go on to picking.
  if (event->type() != QEvent::MouseButtonPress || widget->window() != owner_) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (!(MouseButtons & mouse->button())) return false;
  // The same press delivered again, to a parent or after mousePressEvent has seen it, is
  // recognised by its time and global position and passed on.
  if (mouse->timestamp() == lastPress_.Time && mouse->globalPosition() == lastPress_.Global)
    return false;
  lastPress_ = {mouse->timestamp(), mouse->globalPosition()};
  // A press on a control that takes the focus itself leaves it there, so that it can be typed in.
  if (!PickTargetAtMouse(widget->mapTo(owner_, mouse->position().toPoint())) &&
      !(widget->focusPolicy() & Qt::ClickFocus))
    SetFocus();
  return false;
}

bool TSizeControl::FilterForm(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      return KeyDown(key->key(), key->modifiers());
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      return KeyUp(key->key(), key->modifiers());
    }
    case QEvent::Show:
      raise();
      return false;
    case QEvent::WindowActivate:
      SetFocus();
      return false;
    case QEvent::Resize:
      // When the form resizes and the target's geometry no longer matches the frame, the frame is
      // realigned and a resize is reported.
      if (target_ && target_->geometry() != geometry()) UpdateTargetCoords(TMouseOp::moResizing);
      return false;
    case QEvent::Paint:
      if (gridSize_ <= 0) return false;
      // The form paints itself first; the dots go on its background, under its children.
      static_cast<QObject*>(owner_)->event(event);
      PaintGridDots(static_cast<QPaintEvent*>(event)->rect());
      // True keeps the form from handling the same paint a second time.
      return true;
    default:
      return false;
  }
}

void TSizeControl::PaintGridDots(const QRect& area) {
  QPainter painter(owner_);
  painter.setPen(WindowsColour(kGridDotColour));
  QPolygon dots;
  // The first dot is rounded down to a grid multiple: with a grid of 8 and an area that starts at
  // 13, dots start at 8, so they stay aligned to the form's origin whatever part is repainted.
  const int left = area.left() / gridSize_ * gridSize_;
  const int top = area.top() / gridSize_ * gridSize_;
  for (int y = top; y <= area.bottom(); y += gridSize_)
    for (int x = left; x <= area.right(); x += gridSize_) dots << QPoint(x, y);
  painter.drawPoints(dots);
}

// --- Painting: the frame only; an aligned target shows just its free edge.

void TSizeControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor frame = WindowsColour(colour_);
  const QColor shadow = WindowsColour(kButtonShadow);
  // A 4-pixel pen drawn along lines set 2 pixels in covers the outer 4 pixels of the frame, the
  // same border that InsideBorder leaves out.
  QPen pen(frame, 4);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
  const QLineF top(r.topLeft(), r.topRight());
  const QLineF bottom(r.bottomLeft(), r.bottomRight());
  const QLineF left(r.topLeft(), r.bottomLeft());
  const QLineF right(r.topRight(), r.bottomRight());
  const auto draw = [&](const QLineF& line, const QColor& colour) {
    pen.setColor(colour);
    painter.setPen(pen);
    painter.drawLine(line);
  };
  // A move-only frame draws the single edge of an aligned target in the shadow colour.
  const QColor edgeColour = actions_ == TControlActions::caMoveOnly ? shadow : frame;
  // An aligned target gets only the edge on the side away from its aligned side; alClient draws
  // nothing.
  switch (TargetAlign()) {
    case TAlign::alTop:
      draw(bottom, edgeColour);
      return;
    case TAlign::alBottom:
      draw(top, edgeColour);
      return;
    case TAlign::alLeft:
      draw(right, edgeColour);
      return;
    case TAlign::alRight:
      draw(left, edgeColour);
      return;
    case TAlign::alClient:
      return;
    default:
      break;
  }
  // A size-only frame draws its top and left edges in the shadow colour and its right and bottom
  // edges in the frame colour.
  if (actions_ == TControlActions::caSizeOnly) {
    draw(top, shadow);
    draw(left, shadow);
    draw(right, frame);
    draw(bottom, frame);
    return;
  }
  // Any other case draws the whole frame, unfilled, in the frame colour.
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(r);
}

}  // namespace zuriplan
