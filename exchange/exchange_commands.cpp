/*
 * Each DataExchange command passes its stored ExchangeContext to one import or export function and
 * does no work of its own.
 */
#include "exchange/exchange_commands.h"

#include "exchange/exports.h"
#include "exchange/imports.h"

namespace zuriplan {

void DataExchange::MImportarDatosGestionM10Click() { ImportOlderAdministration(context_); }
void DataExchange::MImportardatosGestionClick() { ImportNewerAdministration(context_); }
void DataExchange::MImportarDatosGrupos0Click() { ImportGroupOrganiser(context_); }
void DataExchange::ExportarClick() { ExportOlder(context_); }
void DataExchange::Exportar2Click() { ExportNewer(context_); }

}  // namespace zuriplan
