/*
 * Builds the about dialog in code. Two stock style icons flank the bold title and the version, the
 * centre name spans the row below, and the accept button sits centred under it. ShowAboutBox
 * creates the box over the main window, translates it from the language file, writes the centre
 * name and runs it modally. The fixed size constraint keeps the window at its layout's size.
 */
#include "shell/about_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "shell/translation.h"

namespace zuriplan {
namespace {

constexpr int kImageSize = 48;

// The object name lets translation find the label. The icon comes from the parent's style, scaled
// to kImageSize square.
QLabel* AddImage(QWidget* parent, const char* name, QStyle::StandardPixmap picture) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  image->setPixmap(parent->style()->standardIcon(picture).pixmap(kImageSize, kImageSize));
  return image;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

TFormAcercade::TFormAcercade(QWidget* parent) : QDialog(parent) {
  setObjectName("FormAcercade");
  setWindowTitle("Acerca de Zuriplan-5");

  Image1 = AddImage(this, "Image1", QStyle::SP_ComputerIcon);
  Image2 = AddImage(this, "Image2", QStyle::SP_FileDialogDetailedView);
  LabGenerador = AddLabel(this, "LabGenerador", "Generador de horarios");
  QFont title = LabGenerador->font();
  title.setBold(true);
  // The title grows four points above the label's default size.
  title.setPointSize(title.pointSize() + 4);
  LabGenerador->setFont(title);
  LabVersion = AddLabel(this, "LabVersion", QString::fromUtf8("Versión: 6.07"));
  OvcLabelNombre = AddLabel(this, "OvcLabelNombre", "nombre del centro");
  BOK = new QPushButton("&Aceptar", this);
  BOK->setObjectName("BOK");
  BOK->setDefault(true);
  // Clicking the button accepts the dialog, so exec returns Accepted.
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });

  auto* layout = new QGridLayout(this);
  layout->addWidget(Image1, 0, 0, 2, 1);
  layout->addWidget(LabGenerador, 0, 1);
  layout->addWidget(LabVersion, 1, 1);
  layout->addWidget(Image2, 0, 2, 2, 1);
  layout->addWidget(OvcLabelNombre, 2, 0, 1, 3);
  layout->addWidget(BOK, 3, 0, 1, 3, Qt::AlignCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormAcercade::ShowCentreName(const std::string& centreName) {
  if (!centreName.empty()) OvcLabelNombre->setText(QString::fromStdString(centreName));
}

void TFormAcercade::BOKClick() { accept(); }

void ShowAboutBox(QWidget* mainWindow, const std::filesystem::path& languageFilePath,
                  const std::string& centreName) {
  TFormAcercade about(mainWindow);
  TranslateForm(about, languageFilePath);
  about.ShowCentreName(centreName);
  about.exec();
}

}  // namespace zuriplan
