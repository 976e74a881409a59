// Byte fixtures written by hand as hex text ("63000000 0a000000 ...";
// spaces and line breaks are ignored).
#pragma once
#include <string>

inline std::string HexBytes(const char* hex) {
  std::string out;
  int nibbles = 0, value = 0;
  for (const char* p = hex; *p; ++p) {
    int v;
    if (*p >= '0' && *p <= '9') v = *p - '0';
    else if (*p >= 'a' && *p <= 'f') v = *p - 'a' + 10;
    else if (*p >= 'A' && *p <= 'F') v = *p - 'A' + 10;
    else continue;
    value = value * 16 + v;
    if (++nibbles == 2) {
      out.push_back(static_cast<char>(value));
      nibbles = value = 0;
    }
  }
  return out;
}
