// Texts of the oldest data files were written in code page 850, the OEM code page of western DOS
// systems; everything else holds Windows-1252. The conversion is the OEM code pages' own
// (oem_code_page.h).
#pragma once

#include <cstddef>

namespace zuriplan {

// The Windows-1252 byte of a code page 850 byte. Bytes below 0x80 are the same in both; a
// character with no Windows-1252 form (the box-drawing and block characters, the dotless i, the
// double low line) becomes "?".
char Cp850ToCp1252(char oem);

// Converts size bytes in place, zero bytes included (they stay zero), so that a fixed field is
// converted whole and exactly once.
void Cp850ToCp1252InPlace(char* bytes, std::size_t size);

template <std::size_t N>
void Cp850ToCp1252InPlace(char (&field)[N]) {
  Cp850ToCp1252InPlace(field, N);
}

}  // namespace zuriplan
