// The imports and exports the main window's menus call. The exchange implements it; tests use a
// recording fake.
#pragma once

#include "exchange/exchange_context.h"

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

// The commands over the main window's model, tables and side.
class DataExchange : public ExchangeCommands {
 public:
  explicit DataExchange(ExchangeContext context) : context_(context) {}

  void MImportarDatosGestionM10Click() override;
  void MImportardatosGestionClick() override;
  void MImportarDatosGrupos0Click() override;
  void ExportarClick() override;
  void Exportar2Click() override;

 private:
  ExchangeContext context_;
};

}  // namespace zuriplan
