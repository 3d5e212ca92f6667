// The texts of the shared widgets' dialogs and questions: one set, owned by the main window and
// re-texted from the language file; every widget reads it when it opens, so a change of
// language applies at once. UTF-8, "&" marking the accelerator.
#pragma once

#include <string>

namespace zuriplan {

struct DialogTexts {
  // Search dialog of the look-up boxes and navigators.
  std::string SearchByLabel = "Buscar &por";
  std::string SearchCharLabel = "&Buscar caracteres";
  // Filter dialog.
  std::string FieldsLabel = "&Buscar caracteres";
  std::string AllFieldsLabel = "&Todos";
  std::string SearchedFieldsLabel = "&Buscados";
  std::string FieldOrderLabel = "Orden de los campos";
  std::string AlphabeticLabel = "&Alfabético";
  std::string LogicalLabel = "&Lógico";
  std::string FieldValueLabel = "&Valor del campo";
  std::string SummarySearchLabel = "Tipo de Búsqueda";
  std::string SearchTypeLabel = "Tipo de Búsqueda";
  std::string MatchExactLabel = "coincidencia &Exacta";
  std::string MatchStartLabel = "&Parcial al comienzo";
  std::string MatchAnyLabel = "Parcial &cualquier lugar";
  std::string CaseSensitiveLabel = "Sensible mayúsculas";
  std::string ByValueLabel = "por &Valor";
  std::string ByRangeLabel = "por &Rango";
  std::string StartingRangeLabel = "&Comienzo del intervalo";
  std::string EndingRangeLabel = "&Final del intervalo";
  std::string BtnViewSummary = "Ver resumen";
  std::string BtnViewSummaryHint = "Ver resumen";
  std::string BtnNewSearch = "Otra búsqueda";
  std::string BtnNewSearchHint = "Otra búsqueda";
  std::string BtnClearFilterValue = "Limpiar";
  std::string BtnClearFilterValueHint = "Limpiar";
  std::string BtnClearMax = "Vaciar";
  std::string BtnClearMin = "Vaciar";
  // Navigator hints, in the order of NavigatorButton; a form may give its own per navigator.
  std::string NavigatorHints[13] = {
      "Primer registro",    "Retroceder 10 registros", "Registro anterior",
      "Registro siguiente", "Avanzar 10 registros",    "Último registro",
      "Insertar registro",  "Borrar registro",         "Grabar cambios",
      "Cancelar cambios",   "Marcar registro",         "Ir a registro marcado",
      "Buscar registro"};
  // Questions and messages.
  std::string ConfirmDeleteMessage = "¿Borrar registro actual?";
  std::string FilterDlgNoCriteria = "No ha seleccionado ningún criterio de búsqueda";
  std::string LocateNoMatches = "No se han encontrado coincidencias";
  std::string LocateNoMoreMatches = "No se han encontrado más coincidencias";
};

}  // namespace zuriplan
