// Colours as the tables and settings keep them: Windows colour values 0x00BBGGRR (red in the low
// byte), or a system colour with the top byte 0x80 and the system colour's number in the low
// byte; and the eight fill styles of a subject's or connection's colour.
#pragma once

#include <QColor>
#include <Qt>
#include <cstdint>

namespace zuriplan {

// The colour of value. A system colour takes the application palette's colour for that role;
// one with an unknown number gives black, as does any other top byte.
QColor WindowsColour(std::uint32_t value);

// Fill styles 0..7: solid, clear, horizontal, vertical, diagonal ("\"), inverse diagonal ("/"),
// cross, diagonal cross. Any other style fills solid.
Qt::BrushStyle WindowsFillStyle(int style);

// Pen styles 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none; any other draws solid.
Qt::PenStyle WindowsPenStyle(int style);

}  // namespace zuriplan
