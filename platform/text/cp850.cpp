/*
 * Converts each byte through the shared OEM table for code page 850, in place.
 */
#include "platform/text/cp850.h"

#include "platform/text/oem_code_page.h"

namespace zuriplan {

char Cp850ToCp1252(char oem) { return OemToCp1252(OemCodePage::Cp850, oem); }

void Cp850ToCp1252InPlace(char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) bytes[i] = Cp850ToCp1252(bytes[i]);
}

}  // namespace zuriplan
