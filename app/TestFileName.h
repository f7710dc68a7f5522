// Where the test form writes its file: "c:\test.txt" where a drive c: exists, otherwise
// test.txt in the current working directory.
#pragma once

#include <string>

namespace orb {

std::string DefaultTestFileName();

}  // namespace orb
