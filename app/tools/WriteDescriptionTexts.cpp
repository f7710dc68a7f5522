// Writes the engine's description table as a source file that lupdate reads, so that the
// translations hold every entry of the table under its name:
//   orb_description_texts <file.cpp>
#include <cstdio>
#include <fstream>
#include <string>

#include "editor/RynDescriptionTranslation.h"
#include "engine/OrbDescriptionStringList.h"

using namespace orb;

namespace {

// `text` as a C++ string literal.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orb_description_texts <file.cpp>\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::trunc);
  out << "// Written by orb_description_texts from the engine's description table.\n";
  TDescriptionStrings strings;
  ForEachDescriptionString(strings, [&out](std::string_view name, std::string& text) {
    if (!IsTranslatedDescriptionEntry(name)) return;
    out << "QT_TRANSLATE_NOOP3(" << Quoted(DescriptionContext) << ", " << Quoted(text) << ", "
        << Quoted(name) << ")\n";
  });
  out.close();
  if (!out) {
    std::fprintf(stderr, "orb_description_texts: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
