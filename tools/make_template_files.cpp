// Writes the course-template files that ship with the program into a data folder: the base
// tables of "Plantillas" and the template "Plantillas/general", in the catalogue's layouts.
#include <exception>
#include <filesystem>
#include <iostream>

#include "database/template_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_template_files <data folder>\n";
    return 2;
  }
  try {
    zuriplan::WriteTemplateFiles(std::filesystem::absolute(argv[1]));
  } catch (const std::exception& error) {
    std::cerr << "make_template_files: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
