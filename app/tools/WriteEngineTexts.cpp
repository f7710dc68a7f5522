// Writes the engine's description table and messages as a source file that lupdate reads, so
// that the translations hold every one of them under its name:
//   orb_engine_texts <file.cpp>
#include <cstdio>
#include <fstream>
#include <string>

#include "editor/RynEngineTranslation.h"
#include "engine/OrbDescriptionStringList.h"
#include "engine/OrbResources.h"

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

void WriteText(std::ostream& out, const char* context, std::string_view text,
               std::string_view name) {
  out << "QT_TRANSLATE_NOOP3(" << Quoted(context) << ", " << Quoted(text) << ", " << Quoted(name)
      << ")\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orb_engine_texts <file.cpp>\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::trunc);
  out << "// Written by orb_engine_texts from the engine's description table and messages.\n";
  TDescriptionStrings strings;
  ForEachDescriptionString(strings, [&out](std::string_view name, std::string& text) {
    if (IsTranslatedDescriptionEntry(name)) WriteText(out, DescriptionContext, text, name);
  });
  ForEachOrbResourceString([&out](std::string_view key, std::string& text) {
    WriteText(out, MessageContext, text, key);
  });
  out.close();
  if (!out) {
    std::fprintf(stderr, "orb_engine_texts: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
