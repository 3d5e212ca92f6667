#include "platform/text/cp437.h"

namespace zuriplan {
namespace {

// The Windows-1252 bytes of code page 437's 0x80..0xFF, in rows of eight; '?' where the
// character has none.
constexpr unsigned char kUpperHalf[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7,  // 0x80 Ç ü é â ä à å ç
    0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,  // 0x88 ê ë è ï î ì Ä Å
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9,  // 0x90 É æ Æ ô ö ò û ù
    0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5, '?',  0x83,  // 0x98 ÿ Ö Ü ¢ £ ¥ peseta ƒ
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA,  // 0xA0 á í ó ú ñ Ñ ª º
    0xBF, '?',  0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,  // 0xA8 ¿ reversed not ¬ ½ ¼ ¡ « »
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',   // 0xB0 shades and lines
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',   // 0xB8 lines
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',   // 0xC0 lines
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',   // 0xC8 lines
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',   // 0xD0 lines
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',   // 0xD8 lines and blocks
    '?',  0xDF, '?',  '?',  '?',  '?',  0xB5, '?',   // 0xE0 alpha ß Gamma pi Sigma sigma µ tau
    '?',  '?',  '?',  '?',  '?',  '?',  '?',  '?',   // 0xE8 Greek letters, infinity, intersection
    '?',  0xB1, '?',  '?',  '?',  '?',  0xF7, '?',  // 0xF0 identical ± >= <= integral halves ÷ ≈
    0xB0, '?',  0xB7, '?',  '?',  0xB2, '?',  0xA0,  // 0xF8 ° bullet · root n ² square nbsp
};

}  // namespace

char Cp437ToCp1252(char oem) {
  const auto byte = static_cast<unsigned char>(oem);
  return static_cast<char>(byte < 0x80 ? byte : kUpperHalf[byte - 0x80]);
}

}  // namespace zuriplan
