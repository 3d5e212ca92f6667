// Code page 437, the OEM code page of American DOS systems, which some partner programs still
// name in their dBase tables. The table is our own: the 128 bytes above 0x7F each name the
// Windows-1252 byte of the same character.
#pragma once

namespace zuriplan {

// The Windows-1252 byte of a code page 437 byte. Bytes below 0x80 are the same in both; a
// character with no Windows-1252 form (box drawing, blocks, most Greek and mathematical signs)
// becomes "?".
char Cp437ToCp1252(char oem);

}  // namespace zuriplan
