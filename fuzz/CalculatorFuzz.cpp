// Any expression gives a finite number or a message.
#include <cmath>
#include <cstdlib>

#include "Target.h"
#include "tools/paths/scripts/Calculator.h"

namespace kelo::fuzz {

std::vector<std::string> Seeds() {
    return {"10-2*3+4", "-(2.5e-3 / size)^-2", "(7)mod(+2)"};
}

void Run(std::string_view input) try {
    if (!std::isfinite(scripts::NewCalculator(input).Evaluate())) std::abort();
} catch (const scripts::ECalc&) {
}

}  // namespace kelo::fuzz
