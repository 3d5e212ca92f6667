// The commands that show a dialog: the general parameters, the saved states, the backup and the
// grid font.
#include <QFontDialog>

#include "model/saved_states.h"
#include "platform/report/qt_font.h"
#include "platform/text/done.h"
#include "shell/backup_form.h"
#include "shell/main_form.h"
#include "shell/main_form_data_files.h"
#include "shell/para_gen_form.h"
#include "shell/states_form.h"
#include "shell/translation.h"

namespace zuriplan {

bool TMainForm::ShowGeneralParameters() {
  TFormParaGen dialog(model_, settings_, *host_, messages_, this);
  TranslateForm(dialog, CurrentLanguageFilePath(*this));
  return services_.ExecDialog(dialog) == static_cast<int>(GeneralParametersResult::Ok);
}

// The frames show the week's shape: they are made again for the new one.
void TMainForm::MParametrosGeneralesClick() {
  if (!ShowGeneralParameters()) return;
  model_.Flags.ChecksEnabled = 0;
  CloseAllFrames();
  model_.Flags.ChecksEnabled = 1;
  OpenSolutionFrame();
}

void TMainForm::MSalvarestadoactualClick() {
  MainFormDataFiles files(*this);
  // The command ends here either way; a state not written was told why.
  NothingToStop(SaveNextState({model_, CurrentDataPath(), files, *host_, messages_}));
}

void TMainForm::MRecuperarEstadosAnterioresClick() {
  MainFormDataFiles files(*this);
  TFormEstados dialog({model_, CurrentDataPath(), files, *host_, messages_},
                      {[this](const std::string& source, const std::function<bool()>& bringIn) {
                         return ReplaceDataSetBy(source, bringIn);
                       },
                       [this] {
                         ShowDataFrame(0);
                         OpenSolutionFrame();
                       }},
                      this);
  TranslateForm(dialog, CurrentLanguageFilePath(*this));
  services_.ExecDialog(dialog);
  // The frames that had the keys were made anew behind the dialog: the window takes the keys back
  // itself, also where no window manager activates it.
  activateWindow();
}

void TMainForm::MCopiaSeguridadClick() {
  TFormRespaldo dialog(settings_, *host_, messages_, this);
  TranslateForm(dialog, CurrentLanguageFilePath(*this));
  services_.ExecDialog(dialog);
}

void TMainForm::MFuenteClick() {
  QFontDialog FontDialog1(ToQFont(settings_.GridFont), this);
  FontDialog1.setObjectName("FontDialog1");
  FontDialog1.setOption(QFontDialog::DontUseNativeDialog);
  if (services_.ExecDialog(FontDialog1) == QDialog::Accepted)
    settings_.GridFont = ToFontSpec(FontDialog1.currentFont(), settings_.GridFont.Colour);
  ShowGridFontInBoxes();
  ApplyGridFont();
}

}  // namespace zuriplan
