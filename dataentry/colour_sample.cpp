/*
 * Shows a colour sample in two shapes and keeps it in step with a table row. ReadRowColours reads
 * COLORFONDO, ESTILOFOND and COLORFUENT from the current row on top of fallback colours.
 * ColourSample::Show passes those colours to both ColourShapes. Each ColourShape stores its brush
 * and schedules a repaint, where paintEvent lays a white ground and an outlined rectangle in the
 * brush; the text colour reaches its label through the label's palette.
 */
#include "dataentry/colour_sample.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "database/transfer_fields.h"
#include "platform/dbf/table.h"
#include "platform/ui/windows_colour.h"

namespace zuriplan {

ColourShape::ColourShape(const char* shapeName, const char* labelName, QWidget* parent)
    : QWidget(parent), label_(new QLabel(QStringLiteral("Texto"), this)) {
  setObjectName(shapeName);
  label_->setObjectName(labelName);
  label_->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  setMinimumSize(64, 32);
  // Puts the default text colour into the label's palette, so the label matches textColour_ before
  // any caller sets one.
  SetTextColour(textColour_);
}

void ColourShape::SetBrush(int32_t colour, int style) {
  brushColour_ = colour;
  brushStyle_ = style;
  // Only a repaint is scheduled; paintEvent reads the stored values when it runs.
  update();
}

void ColourShape::SetBrushColour(int32_t colour) { SetBrush(colour, brushStyle_); }

void ColourShape::SetTextColour(int32_t colour) {
  textColour_ = colour;
  QPalette colours = label_->palette();
  colours.setColor(QPalette::WindowText, WindowsColour(static_cast<uint32_t>(colour)));
  label_->setPalette(colours);
}

void ColourShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Shrinks the rectangle by one pixel at the right and bottom, because a one-pixel outline from
  // drawRect reaches one pixel past a QRect's right and bottom edges.
  const QRect area = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(area, Qt::white);
  painter.setBrush(
      QBrush(WindowsColour(static_cast<uint32_t>(brushColour_)), WindowsFillStyle(brushStyle_)));
  painter.setPen(Qt::black);
  painter.drawRect(area);
}

RowColours ReadRowColours(dbf::Table& table, RowColours colours) {
  auto given = [&table](const char* field) {
    // A field counts as given when its text holds any character other than a space.
    return table.FieldByName(field).AsString().find_first_not_of(' ') != std::string::npos;
  };
  if (given("COLORFONDO")) colours.Background = ReadColour(table.FieldByName("COLORFONDO"));
  // The style is read even when it is blank, so it always replaces the fallback style.
  colours.Style = static_cast<int32_t>(ReadWhole(table.FieldByName("ESTILOFOND")));
  if (given("COLORFUENT")) colours.Text = ReadColour(table.FieldByName("COLORFUENT"));
  return colours;
}

void ColourSample::Show(const RowColours& colours) {
  Styled->SetBrush(colours.Background, colours.Style);
  // The second shape always gets style 0, whatever the row's style.
  Solid->SetBrush(colours.Background, 0);
  Styled->SetTextColour(colours.Text);
  Solid->SetTextColour(colours.Text);
}

void ColourSample::ShowRow(dbf::Table& table) {
  if (!table.Active() || table.IsEmpty()) return;
  // The shapes' present colours are the fallback, so a blank colour field keeps what the sample
  // already shows.
  Show(ReadRowColours(table, {Styled->BrushColour(), Styled->BrushStyle(), Styled->TextColour()}));
}

ColourSample MakeColourSample(QWidget& container) {
  auto* layout = new QHBoxLayout(&container);
  ColourSample sample{new ColourShape("ShapeMuestra", "LabelMuestra", &container),
                      new ColourShape("ShapeMuestraSolido", "LabelMuestraSolido", &container)};
  layout->addWidget(sample.Styled);
  layout->addWidget(sample.Solid);
  return sample;
}

}  // namespace zuriplan
