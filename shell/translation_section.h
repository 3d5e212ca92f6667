// Which section of the language file holds the texts of a form, found from the form's instance
// name alone, so that every copy of a form shares the section of the first.
#pragma once

#include <string>
#include <string_view>

namespace zuriplan {

// The name up to its first "_" (the run-time copies of the solution frame are "MarcoSoluc_1",
// "MarcoSoluc_2", ...), without a leading "Form" or "Marco" and cut to 20 characters; "Soluc"
// becomes "Soluciones", and the main window "MainForm" uses "Menu".
std::string TranslationSection(std::string_view formName);

// True for the instance name of a form: "MainForm", or "Form" or "Marco" followed by a capital
// letter. A form docked inside another keeps its own section, so translating the outer form
// leaves it alone.
bool IsFormInstanceName(std::string_view name);

}  // namespace zuriplan
