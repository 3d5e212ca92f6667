// The imports and exports the main window's menus call. The exchange implements it; tests use a
// recording fake.
#pragma once

namespace zuriplan {

class ExchangeCommands {
 public:
  virtual ~ExchangeCommands() = default;

  // Each import replaces the data set with the partner program's files.
  virtual void MImportarDatosGestionM10Click() = 0;  // administration program, older format
  virtual void MImportardatosGestionClick() = 0;     // administration program, newer format
  virtual void MImportarDatosGrupos0Click() = 0;     // group-organiser program
  virtual void ExportarClick() = 0;
  virtual void Exportar2Click() = 0;
};

}  // namespace zuriplan
