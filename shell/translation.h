// Translation of a form from the language file: the form's caption and the captions of its
// components, each under its objectName in the section of the form's instance name
// (translation_section.h). A key that is missing keeps the built-in text; a key that is present
// replaces it, even with an empty value.
//
// The components translated are the named objects inside the form, down to any form docked in
// it (which has its own section), of these kinds: a QLabel showing text, a QPushButton, a
// QCheckBox, a radio group (a QGroupBox owning the QButtonGroup of its items; only its title), a
// QMenu (its title), a QAction, and a page of a QTabWidget (its tab text). Everything else keeps
// its text: tool buttons, radio buttons, plain group boxes, panels, edits, grids and hints, and
// components the form makes as it runs (named_component.h); the frames translate their grid
// titles through message keys themselves.
#pragma once

#include <filesystem>
#include <vector>

#include "shell/language_file_lines.h"

class QWidget;

namespace zuriplan {

// Reads the language file at languageFilePath for this call alone, so that every write since
// is seen.
void TranslateForm(QWidget& form, const std::filesystem::path& languageFilePath);

// What TranslateForm would replace, as it stands now: the form's caption under its own name
// first, then the components in creation order. A new language file is written from these.
std::vector<SectionLine> TranslatableTexts(QWidget& form);

}  // namespace zuriplan
