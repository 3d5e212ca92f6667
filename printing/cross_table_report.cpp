#include "printing/cross_table_report.h"

#include <algorithm>
#include <cmath>

#include "model/records.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

constexpr int32_t kEndOfList = 29999;

int LengthOf(const std::vector<int32_t>& list) {
  return static_cast<int>(std::find(list.begin(), list.end(), kEndOfList) - list.begin());
}

std::string TitleOf(const Messages& texts, char rows, char columns) {
  if (rows == 'P' && columns == 'G')
    return texts.LoadMessage("SAsigProfGrup", "Cuadro de asignaturas por profesor y grupo");
  if (rows == 'P')
    return texts.LoadMessage("SGrupProfAsig", "Cuadro de grupos por profesor y asignatura");
  if (rows == 'G' && columns == 'P')
    return texts.LoadMessage("SAsigGrupProf", "Cuadro de asignaturas por grupo y profesor");
  if (rows == 'G')
    return texts.LoadMessage("SProfGrupAsig", "Cuadro de profesores por grupo y asignatura");
  if (columns == 'P')
    return texts.LoadMessage("SGrupAsigProf", "Cuadro de grupos por asignatura y profesor");
  return texts.LoadMessage("SProfAsigGrup", "Cuadro de profesores por asignatura y grupo");
}

}  // namespace

TFormListasc::TFormListasc(const ListReportContext& context, const PageSetup& page, int tag,
                           const TimetableModel& model, CrossTableInput input)
    : Frame(context, page, ListFrameKind::Wide),
      QR(Frame.QR),
      Tag(tag),
      model_(model),
      input_(std::move(input)) {
  Frame.SetTitle(TitleOf(context.Texts, input_.RowKind, input_.ColumnKind));
  const std::vector<int32_t>& columns = List(input_.ColumnKind);
  RowCount = LengthOf(List(input_.RowKind));
  ColumnCount = LengthOf(columns);
  const double width = std::trunc(4 * Frame.ListCharWidth);
  rowHeading_ = &Frame.BandaDetalle.AddLabel();
  rowHeading_->SetBounds(0, 2, width, Frame.ListTextHeight);
  // A blank title over the row headings, so that an export keeps each cell under its column's.
  Frame.AddColumnTitle("", 0, width);
  double x = std::trunc(5 * Frame.ListCharWidth);
  // Only the columns that fit the band: a wider table would print beyond the sheet.
  for (int c = 0; c < ColumnCount && x + width <= QR.BandWidth(); ++c) {
    Frame.AddColumnTitle(Abbrev(input_.ColumnKind, columns[c]), x, width);
    ReportLabel& cell = Frame.BandaDetalle.AddLabel();
    cell.SetBounds(x, 2, width, Frame.ListTextHeight);
    cells_.push_back(&cell);
    x += width;
  }
  QR.BeforePrint = [this](Report&, bool&) { QRBeforePrint(); };
  QR.OnNeedData = [this](bool& more) { QRNeedData(more); };
  Frame.BandaDetalle.BeforePrint = [this](ReportBand&, bool&) { BandaDetalleBeforePrint(); };
}

const std::vector<int32_t>& TFormListasc::List(char kind) const {
  return kind == 'P' ? input_.Teachers : kind == 'G' ? input_.Groups : input_.Subjects;
}

std::string TFormListasc::Abbrev(char kind, int32_t id) const {
  if (id < 0 || id == kEndOfList) return {};
  if (kind == 'A') {
    if (id >= static_cast<int32_t>(model_.SubjectNames.size())) return {};
    return Cp1252ToUtf8(FieldText(model_.SubjectNames[id].Abbrev));
  }
  const ResourceTable& table = kind == 'P' ? model_.Teachers : model_.Groups;
  if (id >= table.Capacity()) return {};
  return Cp1252ToUtf8(FieldText(table[id].Abbrev));
}

// The line's abbreviation of the kind that is neither the rows' nor the columns'.
std::string TFormListasc::LineText(int32_t line) const {
  const Assignment* assignment = line < 0 || line == kEndOfList ? nullptr : model_.AssignmentAt(line);
  if (assignment == nullptr) return {};
  const auto isShown = [&](char kind) { return input_.RowKind == kind || input_.ColumnKind == kind; };
  if (!isShown('A')) return Cp1252ToUtf8(FieldText(assignment->SubjectAbbrev));
  if (!isShown('G')) return Cp1252ToUtf8(FieldText(assignment->GroupAbbrev));
  return Cp1252ToUtf8(FieldText(assignment->TeacherAbbrev));
}

void TFormListasc::QRNeedData(bool& moreData) {
  moreData = currentRow_ < RowCount - 1;
  if (moreData) ++currentRow_;
}

void TFormListasc::BandaDetalleBeforePrint() {
  rowHeading_->Caption = Abbrev(input_.RowKind, List(input_.RowKind)[currentRow_]);
  for (int c = 0; c < static_cast<int>(cells_.size()); ++c)
    cells_[c]->Caption = input_.CellAssignment ? LineText(input_.CellAssignment(currentRow_ + 1, c + 1)) : "";
}

}  // namespace zuriplan
