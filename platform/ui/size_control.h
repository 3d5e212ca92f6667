// Sizing handles: a frame over one control of a form (its Target) with which the user moves and
// resizes the control by mouse or keys while the program runs, snapping to a grid; a click on
// another control of the form, or Tab, puts the handles on that one.
//
// The handles are a child of the target's parent, raised above it, and paint only their frame.
// They watch the form and every widget in it (also those made later), so that a press anywhere
// picks the control under it and keys that reach the form move the target. The controls of a
// form are its named widgets: Qt's own parts (unnamed or named "qt_...", such as a scroll area's
// viewport) are looked through to the controls inside them, and the handles are never a control.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/sizing_rules.h"

class QRubberBand;

namespace zuriplan {

class TSizeControl : public QWidget {
  Q_OBJECT

 public:
  // Owner must be a window (std::invalid_argument otherwise); it becomes the form the handles
  // work on.
  explicit TSizeControl(QWidget* owner);
  ~TSizeControl() override;

  // --- Properties.
  TControlActions ControlActions() const { return actions_; }
  void SetControlActions(TControlActions actions);
  bool AllowTab = true;  // clicks, Tab, Shift+Tab and Esc may change the target
  // The frame's colour, a Windows colour value (0x00BBGGRR or a system colour).
  std::uint32_t Color() const { return colour_; }
  void SetColor(std::uint32_t colour);
  int MinHeight = 5;
  int MinWidth = 5;
  Qt::MouseButtons MouseButtons = Qt::LeftButton | Qt::RightButton;
  bool Enabled() const { return enabled_; }
  // Disabled, the handles are hidden and the form behaves as without them.
  void SetEnabled(bool enabled);
  int GridSize() const { return gridSize_; }
  // Kept only for 0..50 and a change.
  void SetGridSize(int gridSize);
  bool SnapToGrid = false;
  QWidget* Target() const { return target_; }
  // The target's bounds in its parent, or the form's without target; writing reports a move for
  // left and top and a resize for width and height.
  int TargetLeft() const;
  int TargetTop() const;
  int TargetWidth() const;
  int TargetHeight() const;
  void SetTargetLeft(int left);
  void SetTargetTop(int top);
  void SetTargetWidth(int width);
  void SetTargetHeight(int height);
  TAlign TargetAlign() const;
  void SetTargetAlign(TAlign align);

  // --- Events.
  std::function<void(TSizeControl& sender, QRect& rect)> OnMoving;
  std::function<void(TSizeControl& sender, QRect& rect)> OnResizing;
  std::function<void(TSizeControl& sender, QRect& rect)> OnMoved;
  std::function<void(TSizeControl& sender, QRect& rect)> OnResized;
  std::function<void(TSizeControl& sender, QWidget* newTarget)> OnTargetChanged;
  std::function<void(TSizeControl& sender, QWidget* newTarget, bool& isValidTarget)>
      OnTargetChanging;

  // --- Operations.
  // The handles on control (none: they leave their target), unless it is the target already, is
  // a handle itself or OnTargetChanging refuses it. OnTargetChanged follows after the current
  // event.
  void SetTarget(QWidget* control);
  // The handles on the target's bounds, reporting a resize or a move with them.
  void UpdateTargetCoords(TMouseOp op);
  bool DoTargetChanging(QWidget* control);
  // The handles take the focus, with a target on a visible form.
  void SetFocus();
  // The control a press at point of the form picks: it becomes the target after the current
  // event, with the press starting a drag. False when nothing is picked.
  bool PickTargetAtMouse(QPoint formPoint);
  // Tab and Shift+Tab: the next or previous control that OnTargetChanging accepts.
  void NextTabTarget();
  void PreviousTabTarget();
  // True when the handles used the key.
  bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
  bool KeyUp(int key, Qt::KeyboardModifiers modifiers);

  TMouseOp MouseOp() const { return mouseOp_; }
  TSizingBorder Zone() const { return zone_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Watch(QWidget* widget);
  bool FilterForm(QEvent* event);
  void PaintGridDots(const QRect& area);
  void StartDrag(QPoint point, Qt::MouseButton button);
  void EndDrag();
  void UpdateZone(QPoint point);
  void CMNewTarget(QPoint point);
  void CMChanged();
  void StepTab(bool forward);
  void Report(TMouseOp op, bool done, QRect rect);
  void PlaceOnTarget();
  void ChangeTargetBounds(const std::function<void(QRect&)>& change, TMouseOp op);

  QWidget* owner_;
  QPointer<QWidget> parent_;  // the target's parent, or the form
  QPointer<QWidget> target_;
  QPointer<QWidget> candidate_;  // picked by a press, made the target after it
  TControlActions actions_ = TControlActions::caSizeMove;
  std::uint32_t colour_ = 0x3366FF;
  bool enabled_ = true;
  int gridSize_ = 8;
  TMouseOp mouseOp_ = TMouseOp::moNone;
  TSizingBorder zone_ = TSizingBorder::sbNone;
  SizingCursor cursor_ = SizingCursor::Default;
  QPoint grab_;     // where the drag's press fell inside the handles
  QRect dragRect_;  // the dragged rectangle in the parent's coordinates
  bool approved_ = false;
  QRubberBand* band_ = nullptr;
  // A press travels up from the widget under the mouse to the form: it picks only once.
  struct PressStamp {
    quint64 Time = 0;
    QPointF Global;
  } lastPress_;
};

// The first visible control of container whose bounds hold point (in container's coordinates),
// descending into it; the container itself when none does.
QWidget* ControlAtPoint(QWidget* container, QPoint point);

// The visible child controls of container in creation order, looking through Qt's own parts.
std::vector<QWidget*> ChildControls(const QWidget* container);

}  // namespace zuriplan
