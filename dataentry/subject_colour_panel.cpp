/*
 * The subject-colour side panel holds a colour sample and a "Color" button. The button opens the
 * colour dialog on the current row of whatever table the currentTable callback returns. A colour
 * is only shown in the sample once the row has been posted. The panel keeps a reference to the
 * services, so they must outlive it.
 */
#include "dataentry/subject_colour_panel.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuriplan {

TFormColorNomAsg::TFormColorNomAsg(const ColourDialogServices& services,
                                   std::function<dbf::Table*()> currentTable, QWidget* parent)
    : QWidget(parent), services_(services), currentTable_(std::move(currentTable)) {
  setObjectName("FormColorNomAsg");
  auto* layout = new QVBoxLayout(this);
  auto* samplePanel = new QWidget(this);
  samplePanel->setObjectName("PanelMuestra");
  Sample = MakeColourSample(*samplePanel);
  layout->addWidget(samplePanel);
  BColorAsig = new QPushButton(QStringLiteral("Color"), this);
  BColorAsig->setObjectName("BColorAsig");
  layout->addWidget(BColorAsig);
  layout->addStretch();
  connect(BColorAsig, &QPushButton::clicked, this, [this] { BColorAsigClick(); });
}

void TFormColorNomAsg::BColorAsigClick() {
  // An empty callback and a null result are treated alike, as "no current table", and the click
  // then does nothing.
  dbf::Table* table = currentTable_ ? currentTable_() : nullptr;
  if (table == nullptr) return;
  // The sample changes only when EditRowColours returns colours, which happens only after OK and a
  // successful post, so it never shows unsaved colours.
  if (const std::optional<RowColours> chosen =
          EditRowColours(*table, kSubjectColourCaption, services_))
    Sample.Show(*chosen);
}

}  // namespace zuriplan
