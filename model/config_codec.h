// The byte image of a ConfigFile: little-endian, every field at its fixed offset. Names and paths
// go in as Windows-1252; one that does not fit its field whole is stored empty, never cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/settings.h"
#include "model/timetable_model.h"

namespace zuriplan {

inline constexpr std::size_t kConfigFileMinimumSize = 12000;
inline constexpr std::size_t kFontFaceBytes = 100;  // a font's face name, with its closing zero
inline constexpr std::size_t kDataConfigFileSize = 12458;
inline constexpr std::size_t kProgramConfigFileSize = 14018;  // with the recent files

// True when bytes are long enough to be read and start with the magic.
bool IsConfigFileImage(std::string_view bytes);

// The whole file of the mode. The layouts' references are written as 0; mode 2 also writes
// LastDataFolder and CurrentLanguage, which only mode 1 reads.
std::string EncodeConfigFile(SettingsMode mode, const Settings& settings,
                             const GeneralParameters& parameters, uint8_t autoReorganize);

// Reads every field that lies wholly inside bytes over the values given; the others keep theirs.
// Every text gets its terminator and every value is brought into its range: LineCount 1..10,
// FirstHour and LastHour 1..20 in order, the interval 1..100000 minutes, the general parameters
// and weights their ranges; the views' run-time state starts at 0; a backup name that is not a
// bare name becomes "RESPALDO", such a CurrentTemplate empty. A font keeps its face when the
// stored one is empty and its size when the stored one is not positive.
void DecodeConfigFile(SettingsMode mode, std::string_view bytes, Settings& settings,
                      GeneralParameters& parameters, uint8_t& autoReorganize);

}  // namespace zuriplan
