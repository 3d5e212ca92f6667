// A form's component: a widget made inside its parent and named like the component, so that
// translation and tests find it by name.
#pragma once

#include <QWidget>
#include <utility>

namespace zuriplan {

// Widget(args..., parent) with objectName name.
template <class Widget, class... Args>
Widget* NamedComponent(QWidget* parent, const char* name, Args&&... args) {
  auto* component = new Widget(std::forward<Args>(args)..., parent);
  component->setObjectName(name);
  return component;
}

}  // namespace zuriplan
