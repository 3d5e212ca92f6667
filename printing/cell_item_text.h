// What one line of a timetable cell shows: the nineteen item codes a cell layout places, the text
// each yields for one session, and the availability letter of the "Pref" item. The screen, the
// clipboard and both timetable prints all take their item texts from here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/availability_grid.h"
#include "model/settings.h"
#include "model/timetable_model.h"

namespace zuriplan {

enum class CellItemKind {
  Pref = 1,
  As4,
  As8,
  As40,
  Pr4,
  Pr40,
  Dep,
  Gr,
  Tur,
  Niv,
  Cur,
  Gru,
  Au4,
  Au40,
  Edif,
  Con,
  Hora,
  Dura,
  NAI
};

// One item code with the button and the label the layout editor shows for it (UTF-8).
struct CellItem {
  CellItemKind Kind;
  const char* Code;
  const char* EditorButton;
  const char* EditorLabel;
};

inline constexpr std::array<CellItem, 19> kCellItems{{
    {CellItemKind::Pref, "Pref", "Preferencias", "PREF"},
    {CellItemKind::As4, "As4", "Asignatura (Abrev)", "ASIG"},
    {CellItemKind::As8, "As8", "Asignatura (Abrev. larga)", "ASIGNAT"},
    {CellItemKind::As40, "As40", "Asignatura (nombre)", "ASIGNATURA"},
    {CellItemKind::Pr4, "Pr4", "Profesor (Abrev)", "PROF"},
    {CellItemKind::Pr40, "Pr40", "Profesor (Nombre)", "NOMBRE PROFESOR"},
    {CellItemKind::Dep, "Dep", "Departamento", "DEPARTAMENTO"},
    {CellItemKind::Gr, "Gr", "Grupo (Nombre interno)", "GRUPO"},
    {CellItemKind::Tur, "Tur", "Turno", "TUR"},
    {CellItemKind::Niv, "Niv", "Nivel", "NIV"},
    {CellItemKind::Cur, "Cur", "Curso", "CUR"},
    {CellItemKind::Gru, "Gru", "Grupo", "GRU"},
    {CellItemKind::Au4, "Au4", "Aula (Abrev)", "AULA"},
    {CellItemKind::Au40, "Au40", "Aula (Nombre)", "NOMBRE AULA"},
    {CellItemKind::Edif, "Edif", "Edificio", "EDIFICIO"},
    {CellItemKind::Con, "Con", "Conexión", "CONEXION"},
    {CellItemKind::Hora, "Hora", "Hora de inicio", "HORA DE INICIO"},
    {CellItemKind::Dura, "Dura", "Duración de la sesión", "DURACION DE LA SESION"},
    {CellItemKind::NAI, "NAI", "Número de alumnos", "NUMERO DE ALUMNOS"},
}};

// The kind of a stored code, matched ignoring case; nothing for a code of no item.
std::optional<CellItemKind> CellItemKindOf(std::string_view code);

// Only the all-entity print measures no run for "Dura"; the screen, the clipboard and the single
// print do.
enum class CellMedium { Screen, AllEntityPrint };

// The view a line is written for.
struct CellTextContext {
  const TimetableModel& Model;
  const std::array<HourRow, kHourRows>& HourTable;
  const CellLayout& Layout;
  ResourceKind ViewKind;  // whose timetables the view shows
  CellMedium Medium;
};

// One line of one cell: the session written there (-1 for a half-hour without one), the entity
// whose timetable is shown, the day, the half-hour of the day and the line within the cell (the
// second half-hour's lines follow the first's). Letters is the entity's AvailabilityLetters.
struct CellLine {
  int Session;
  int Entity;
  int Day;
  int HalfHour;
  int Line;
  const AvailabilityGrid& Letters;
};

// The text of one item, Windows-1252; empty when its source is missing.
std::string CellItemText(const CellTextContext& context, CellItemKind kind, const CellLine& line);
// The same for the item in slot 0..9 of the layout; empty for an unused slot or unknown code.
std::string CellItemText(const CellTextContext& context, int itemSlot, const CellLine& line);

// The letters "Pref" shows for the entity over the whole week: its restriction code written into
// a grid of ".", and its own availability code wherever the code left ".". A free grid for an
// index outside the table.
AvailabilityGrid AvailabilityLetters(const TimetableModel& model, ResourceKind kind, int entity);

// The letter of one half-hour of the day.
char AvailabilityLetter(const TimetableModel& model, ResourceKind kind, int entity, int day,
                        int halfHour);

}  // namespace zuriplan
