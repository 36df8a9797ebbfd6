// What each fuzz target defines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelo::fuzz {

// Valid files, from which the fuzzer starts.
std::vector<std::string> Seeds();

// Feeds one input to the code under test. A crash, a hang, a leak or an escaping exception is a finding; so is a call
// of std::abort where a result breaks a promise.
void Run(std::string_view input);

}  // namespace kelo::fuzz
