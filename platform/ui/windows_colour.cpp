#include "platform/ui/windows_colour.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <optional>

namespace zuriplan {

namespace {

constexpr std::uint32_t kSystemColourFlag = 0x80000000u;

// The palette role that stands for each Windows system colour number; a group and role per
// number, or none where Qt has no like colour.
struct SystemRole {
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

std::optional<SystemRole> SystemColourRole(std::uint32_t number) {
  using G = QPalette::ColorGroup;
  using R = QPalette::ColorRole;
  switch (number) {
    case 0:
      return SystemRole{G::Active, R::Button};  // scroll bar
    case 1:
      return SystemRole{G::Active, R::Dark};  // desktop
    case 2:
      return SystemRole{G::Active, R::Highlight};  // active caption
    case 3:
      return SystemRole{G::Inactive, R::Mid};  // inactive caption
    case 4:
      return SystemRole{G::Active, R::Window};  // menu
    case 5:
      return SystemRole{G::Active, R::Base};  // window
    case 6:
      return SystemRole{G::Active, R::Shadow};  // window frame
    case 7:
      return SystemRole{G::Active, R::WindowText};  // menu text
    case 8:
      return SystemRole{G::Active, R::Text};  // window text
    case 9:
      return SystemRole{G::Active, R::HighlightedText};  // caption text
    case 10:
      return SystemRole{G::Active, R::Window};  // active border
    case 11:
      return SystemRole{G::Inactive, R::Window};  // inactive border
    case 12:
      return SystemRole{G::Active, R::Dark};  // application workspace
    case 13:
      return SystemRole{G::Active, R::Highlight};  // highlight
    case 14:
      return SystemRole{G::Active, R::HighlightedText};  // highlighted text
    case 15:
      return SystemRole{G::Active, R::Button};  // button face
    case 16:
      return SystemRole{G::Active, R::Mid};  // button shadow
    case 17:
      return SystemRole{G::Disabled, R::Text};  // grey text
    case 18:
      return SystemRole{G::Active, R::ButtonText};  // button text
    case 19:
      return SystemRole{G::Inactive, R::HighlightedText};  // inactive caption text
    case 20:
      return SystemRole{G::Active, R::Light};  // button highlight
    case 21:
      return SystemRole{G::Active, R::Shadow};  // 3D dark shadow
    case 22:
      return SystemRole{G::Active, R::Midlight};  // 3D light
    case 23:
      return SystemRole{G::Active, R::ToolTipText};  // info text
    case 24:
      return SystemRole{G::Active, R::ToolTipBase};  // info background
    case 26:
      return SystemRole{G::Active, R::Link};  // hot light
    case 27:
      return SystemRole{G::Active, R::Highlight};  // gradient active caption
    case 28:
      return SystemRole{G::Inactive, R::Mid};  // gradient inactive caption
    case 29:
      return SystemRole{G::Active, R::Highlight};  // menu highlight
    case 30:
      return SystemRole{G::Active, R::Window};  // menu bar
    default:
      return std::nullopt;
  }
}

}  // namespace

QColor WindowsColour(std::uint32_t value) {
  if ((value & 0xFF000000u) == kSystemColourFlag) {
    const std::optional<SystemRole> role = SystemColourRole(value & 0x00FFFFFFu);
    if (!role) return QColor(Qt::black);
    return QApplication::palette().color(role->Group, role->Role);
  }
  if ((value & 0xFF000000u) != 0) return QColor(Qt::black);
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

Qt::BrushStyle WindowsFillStyle(int style) {
  static constexpr std::array<Qt::BrushStyle, 8> kStyles = {
      Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
      Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
  };
  if (style < 0 || style >= static_cast<int>(kStyles.size())) return Qt::SolidPattern;
  return kStyles[static_cast<std::size_t>(style)];
}

Qt::PenStyle WindowsPenStyle(int style) {
  static constexpr std::array<Qt::PenStyle, 6> kStyles = {
      Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
  };
  if (style < 0 || style >= static_cast<int>(kStyles.size())) return Qt::SolidLine;
  return kStyles[static_cast<std::size_t>(style)];
}

}  // namespace zuriplan
