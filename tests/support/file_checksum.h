// A 64-bit FNV-1a checksum of a file's bytes, printed in hexadecimal: the fingerprint by which
// a generation run's written data file is compared with the one recorded for it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace zuriplan {

// None when the file cannot be read.
inline std::optional<std::string> FileChecksum(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  uint64_t hash = 14695981039346656037ull;
  for (auto byte = std::istreambuf_iterator<char>(file); byte != std::istreambuf_iterator<char>();
       ++byte) {
    hash ^= static_cast<unsigned char>(*byte);
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return std::string(text);
}

}  // namespace zuriplan
