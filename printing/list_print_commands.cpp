// The list reports of the print command: each asks the page dialog, is laid out whatever the
// answer, and previewed only when the user confirmed. A table that cannot be read shows its
// error and previews nothing; every form gives its tables back when it goes.
#include "database/data_module.h"
#include "database/dbf_reason.h"
#include "model/centre_name.h"
#include "platform/dbf/dbf_error.h"
#include "printing/conf_imp_form.h"
#include "printing/connections_report.h"
#include "printing/solution_list_reports.h"
#include "printing/structure_report.h"
#include "printing/table_listing_report.h"
#include "printing/timetable_print_commands.h"

namespace zuriplan {

// Fills page from the dialog and returns its tag, 1 meaning confirmed. Events are pumped once the
// dialog closes, before the caller lays out a form.
int TimetablePrintCommands::AskListPage(PageSetup& page) {
  const int tag = AskListPageSetup(context_.Owner, page, context_.Translate, context_.ExecDialog);
  context_.UserHost.PumpEvents();
  return tag;
}

// Built afresh on each call, so the centre name is read from the texts at that moment.
ListReportContext TimetablePrintCommands::ListContext() const {
  return {context_.Texts, context_.Measure, context_.Options.GridFont, CentreName(context_.Texts)};
}

// The short-circuit means any tag other than 1 never opens the preview. With tag 1, the result is
// whatever Preview returns.
bool TimetablePrintCommands::PreviewWhenConfirmed(int tag, Report& report) {
  return tag == 1 && context_.Preview.Preview(report);
}

bool TimetablePrintCommands::PreviewListReport(ListReport report, ListedTable table) {
  return PreviewShowingErrors(report, table, {});
}

bool TimetablePrintCommands::PreviewSolutionList(ListReport report, const std::string& listName) {
  return PreviewShowingErrors(report, ListedTable::None, listName);
}

// Only DbfError and ReportError are turned into a message and false; any other exception passes
// on. The form, a local of PreviewList, is destroyed during unwinding, so its tables are given
// back before the message shows.
bool TimetablePrintCommands::PreviewShowingErrors(ListReport report, ListedTable table,
                                                  const std::string& listName) {
  try {
    return PreviewList(report, table, listName);
  } catch (const dbf::DbfError& error) {
    context_.UserHost.ShowMessage(MessageCaption::Attention,
                                  DbfReasonText(context_.Texts, error, ""), MessageIcon::Stop,
                                  MessageButtons::Ok);
    return false;
  } catch (const ReportError& error) {  // a report's own field or expression, worded in Spanish
    context_.UserHost.ShowMessage(MessageCaption::Attention, error.what(), MessageIcon::Stop,
                                  MessageButtons::Ok);
    return false;
  }
}

bool TimetablePrintCommands::PreviewList(ListReport report, ListedTable table,
                                         const std::string& listName) {
  PageSetup page;
  switch (report) {
    case ListReport::Listas: {
      // A table listing with nothing to list returns before the page dialog is shown.
      if (table == ListedTable::None) return false;
      const int tag = AskListPage(page);
      // The form is laid out whatever the tag; its own Tag, not the local one, decides the
      // preview.
      TFormListas form(ListContext(), page, tag, context_.DataMod, table);
      return PreviewWhenConfirmed(form.Tag, form.QR);
    }
    case ListReport::EstructPr: {
      const int tag = AskListPage(page);
      TFormEstructPr form(context_.Texts, context_.Measure, CentreName(context_.Texts), page, tag,
                          context_.DataMod, table);
      return PreviewWhenConfirmed(form.Tag, form.QR);
    }
    case ListReport::ConexPrint: {
      const int tag = AskListPage(page);
      TFormConexPrint form(context_.Model, context_.Texts, context_.Measure,
                           CentreName(context_.Texts), page, tag, context_.DataMod);
      // The connections list opens its tables only after a confirmed dialog. A DbfError from
      // OpenTables reaches PreviewShowingErrors.
      if (form.Tag != 1) return false;
      form.OpenTables();
      return PreviewWhenConfirmed(form.Tag, form.QR);
    }
    case ListReport::Listasb: {
      std::optional<PreferenceSummaryCells> cells;
      // A missing callback and an empty result both end here with false, again before any dialog.
      if (context_.PreferenceSummary) cells = context_.PreferenceSummary();
      if (!cells) return false;
      const int tag = AskListPage(page);
      TFormListasb form(ListContext(), page, tag, std::move(*cells));
      return PreviewWhenConfirmed(form.Tag, form.QR);
    }
    case ListReport::Listasc: {
      std::optional<CrossTableInput> input;
      if (context_.CrossTable) input = context_.CrossTable();
      if (!input) return false;
      const int tag = AskListPage(page);
      TFormListasc form(ListContext(), page, tag, context_.Model, std::move(*input));
      return PreviewWhenConfirmed(form.Tag, form.QR);
    }
    case ListReport::Listasd: {
      const int tag = AskListPage(page);
      TFormListasd form(ListContext(), page, tag, context_.DataMod, listName);
      return PreviewWhenConfirmed(form.Tag, form.QR);
    }
    case ListReport::ListasE: {
      const int tag = AskListPage(page);
      TFormListasE form(ListContext(), page, tag, context_.DataMod, context_.Model.Parameters,
                        listName);
      return PreviewWhenConfirmed(form.Tag, form.QR);
    }
  }
  // Reached only for a ListReport value outside the listed cases.
  return false;
}

}  // namespace zuriplan
