// Runs the groups of a Qt Test program under one application object:
//   <program>                          every group, one after the other
//   <program> <group> [Qt Test options]  that group alone (one test entry per group)
//   <program> --groups                 the names of the groups
#pragma once

#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

namespace orb {

struct TQtTestGroup {
  const char* Name;
  int (*Run)(int argc, char** argv);
};

// The number of failures; a group that is not known fails with a message.
inline int RunQtTestGroups(std::span<const TQtTestGroup> groups, int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--groups") == 0) {
    for (const TQtTestGroup& group : groups) std::printf("%s\n", group.Name);
    return 0;
  }
  if (argc > 1 && argv[1][0] != '-') {
    for (const TQtTestGroup& group : groups) {
      if (std::strcmp(argv[1], group.Name) != 0) continue;
      std::vector<char*> args(argv, argv + argc);
      args.erase(args.begin() + 1);
      return group.Run(static_cast<int>(args.size()), args.data());
    }
    std::fprintf(stderr, "no test group named %s\n", argv[1]);
    return 1;
  }
  int failures = 0;
  for (const TQtTestGroup& group : groups) failures += group.Run(argc, argv);
  return failures;
}

}  // namespace orb
