// Message texts that several screens load together: the message-box captions, the day names and
// the words printed on timetables, each with its key in "Otros" and its built-in text.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zuriplan {

class Messages;
struct Settings;

struct MessageText {
  std::string_view Key;
  std::string_view Builtin;  // UTF-8
};

// In the order of MessageCaption: error, question, notice.
inline constexpr std::array<MessageText, 3> kMessageBoxCaptionTexts{{
    {"SAtencion", "Atención"},
    {"SAdvertencia", "Advertencia"},
    {"SInformacion", "Información"},
}};

// Monday first, as Settings::DayNames.
inline constexpr std::array<MessageText, 7> kDayNameTexts{{
    {"SLunes", "Lunes"},
    {"SMartes", "Martes"},
    {"SMiercoles", "Miercoles"},
    {"SJueves", "Jueves"},
    {"SViernes", "Viernes"},
    {"SSabado", "Sabado"},
    {"SDomingo", "Domingo"},
}};

// The words for timetable, teacher, group and room, as Settings::TimetableHeadings.
inline constexpr std::array<MessageText, 4> kHeadingTexts{{
    {"SHorario", "Horario"},
    {"SProfe", "Profesor"},
    {"SGrupo", "Grupo"},
    {"SAula", "Aula"},
}};

// The message-box captions of the current language (UTF-8).
std::array<std::string, 3> LoadMessageBoxCaptions(const Messages& messages);

// DayNames and TimetableHeadings from the current language, each cut to its field.
void LoadDayNames(const Messages& messages, Settings& settings);
void LoadTimetableHeadings(const Messages& messages, Settings& settings);

}  // namespace zuriplan
