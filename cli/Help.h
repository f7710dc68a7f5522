// The text of `orbsched --help`.
#pragma once

#include <string_view>

std::string_view HelpText();
