// A control's Tag: a number the form keeps on it for its own use (0 unless set).
#pragma once

#include <QWidget>

namespace zuriplan {

inline int Tag(const QWidget& control) { return control.property("Tag").toInt(); }
inline void SetTag(QWidget& control, int tag) { control.setProperty("Tag", tag); }

}  // namespace zuriplan
