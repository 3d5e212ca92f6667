/*
 * Builds the header and detail band that the run-time laid-out list reports share, then lays out
 * their columns from left to right. The constructor sets the report's page, measure and grid font,
 * and measures the grid font's text height and the width of "O". It then places the date and time,
 * the program name, the title and the centre name in the header, with positions moved for the wide
 * and title-at-top variants. Each AddFieldColumn or AddLabelColumn widens itself to fit its title.
 * It puts a two-line memo title in the header and a one-line text in the detail band at the
 * running X, then advances X.
 */
#include "printing/list_report_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/dbf/table.h"

namespace zuriplan {
namespace {

// Header and detail band heights, in the report's units.
constexpr double kTitleBandHeight = 75;
constexpr double kDetailBandHeight = 20;

FontSpec HeaderFont(bool bold) {
  FontSpec font{"Arial", 8, {}, 0};
  font.Style.Bold = bold;
  return font;
}

}  // namespace

ListReportFrame::ListReportFrame(const ListReportContext& context, const PageSetup& page,
                                 ListFrameKind kind)
    : BandaTitulo(QR.PageHeader()),
      QRSysData1(BandaTitulo.AddSystemData()),
      QRLabel7(BandaTitulo.AddLabel()),
      LabelTitulo(BandaTitulo.AddLabel()),
      LabelCentro(BandaTitulo.AddLabel()),
      BandaDetalle(QR.Detail()),
      context_(context) {
  QR.Page = page;
  QR.FirstPageHeader = true;
  QR.LastPageFooter = true;
  QR.PrintIfEmpty = false;
  QR.SetMeasure(context_.Measure);
  QR.SetFont(context_.GridFont);
  // Measured after SetMeasure and SetFont, so the sizes come from the grid font under the report's
  // measure.
  ListTextHeight = QR.TextHeight(context_.GridFont);
  ListCharWidth = QR.TextWidth(context_.GridFont, "O");
  BandaTitulo.Height = kTitleBandHeight;
  BandaDetalle.Height = kDetailBandHeight;

  const bool wide = kind == ListFrameKind::Wide;
  QRSysData1.Data = SystemDataKind::DateTime;
  QRSysData1.SetFont(HeaderFont(false));
  // The wide variant moves the date and time from 227 to 363, and the program name from 342 to
  // 498.
  PlaceText(QRSysData1, wide ? 363 : 227, 2, 110);
  QRLabel7.Caption = "Zuriplan 6";
  QRLabel7.SetFont(HeaderFont(false));
  PlaceText(QRLabel7, wide ? 498 : 342, 1, QR.TextWidth(HeaderFont(false), QRLabel7.Caption) + 2);
  LabelTitulo.SetFont(HeaderFont(true));
  // Width 0 until SetTitle measures the caption.
  PlaceText(LabelTitulo, 0, kind == ListFrameKind::TitleAtTop ? 0 : 3, 0);
  LabelCentro.SetFont(HeaderFont(false));
  LabelCentro.Caption = context_.CentreName;
  PlaceText(LabelCentro, 1, 24, QR.BandWidth() - 1);
}

void ListReportFrame::PlaceText(ReportTextElement& element, double left, double top, double width) {
  element.SetBounds(left, top, width, QR.TextHeight(element.Font()));
}

void ListReportFrame::SetTitle(std::string title) {
  LabelTitulo.Caption = std::move(title);
  // The 2 extra units keep the last character from being clipped by the measured width.
  LabelTitulo.Width = QR.TextWidth(LabelTitulo.Font(), LabelTitulo.Caption) + 2;
}

namespace {

// A title's lines: split at its first "~", as the grids show it.
std::vector<std::string> TitleLines(const std::string& title) {
  const std::size_t tilde = title.find('~');
  if (tilde == std::string::npos) return {title};
  return {title.substr(0, tilde), title.substr(tilde + 1)};
}

}  // namespace

ReportMemo& ListReportFrame::AddColumnTitle(const std::string& title, double left, double width,
                                            std::optional<double> top) {
  ReportMemo& memo = BandaTitulo.AddMemo();
  SetColumnTitle(memo, title);
  // Default lower-line top is the header height minus one text height minus 2. With height 75 and
  // text height 13, lower is 60, and the memo spans 47 to 73.
  const double lower = top.value_or(BandaTitulo.Height - ListTextHeight - 2);
  memo.SetBounds(left, lower - ListTextHeight, width, 2 * ListTextHeight);
  return memo;
}

void ListReportFrame::SetColumnTitle(ReportMemo& memo, const std::string& title) {
  memo.Lines = TitleLines(title);
  // A one-line title gets an empty first line, so it prints on the lower line beside two-line
  // titles.
  if (memo.Lines.size() == 1) memo.Lines.insert(memo.Lines.begin(), "");
}

double ListReportFrame::WidthFor(const std::string& title, double width) const {
  for (const std::string& line : TitleLines(title))
    width = std::max(width, QR.TextWidth(QR.Font(), line) + 2);
  return width;
}

ReportDataText& ListReportFrame::AddFieldColumn(std::string title, double width, dbf::Table& table,
                                                std::string_view field) {
  width = WidthFor(title, width);
  AddColumnTitle(std::move(title), X, width);
  ReportDataText& text = BandaDetalle.AddDataText();
  text.SetField(table, field);
  text.SetBounds(X, 2, width, ListTextHeight);
  // X grows by the truncated width: from 5, a width of 40.7 puts the next column at 45.
  X += std::trunc(width);
  return text;
}

ReportLabel& ListReportFrame::AddLabelColumn(std::string title, double width) {
  width = WidthFor(title, width);
  AddColumnTitle(std::move(title), X, width);
  ReportLabel& label = BandaDetalle.AddLabel();
  label.SetBounds(X, 2, width, ListTextHeight);
  X += std::trunc(width);
  return label;
}

std::string DisplayName(const dbf::FieldDisplay& field) {
  return field.Title.empty() ? field.Name : field.Title;
}

int DisplayWidthOf(dbf::Table& table, const dbf::FieldDisplay& field) {
  // A positive display width wins. Otherwise the field's defined width is used, or 0 when the
  // table has no such field.
  if (field.DisplayWidth > 0) return field.DisplayWidth;
  const std::optional<dbf::Field> own = table.FindField(field.Name);
  return own ? own->Def().Width : 0;
}

std::string WithoutFirstTilde(std::string title) {
  if (const std::size_t tilde = title.find('~'); tilde != std::string::npos) title.erase(tilde, 1);
  return title;
}

}  // namespace zuriplan
