// The three imports that start a new data set from a partner program's tables: the older and
// the newer format of the administration program and the group organiser's. Each confirms
// right after the save question, before anything changes, so that Cancel leaves everything as
// it was; then it replaces the data set, fills the work tables and hands them to the
// data-entry frame, which reads them into the model.
#pragma once

namespace zuriplan {

struct ExchangeContext;

void ImportOlderAdministration(ExchangeContext& context);  // "MImportarDatosGestionM10Click"
void ImportNewerAdministration(ExchangeContext& context);  // "MImportardatosGestionClick"
void ImportGroupOrganiser(ExchangeContext& context);       // "MImportarDatosGrupos0Click"

}  // namespace zuriplan
