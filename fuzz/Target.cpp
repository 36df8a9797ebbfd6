// Connects a target to libFuzzer.
#include "Target.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

// Writes the seeds into the folder that KELO_FUZZ_SEEDS names, before libFuzzer reads its corpus.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = std::getenv("KELO_FUZZ_SEEDS")) {
        int number = 0;
        for (const std::string& seed : kelo::fuzz::Seeds()) {
            std::ofstream file(std::string(folder) + "/seed-" + std::to_string(++number), std::ios::binary);
            if (!(file << seed).flush()) std::abort();
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelo::fuzz::Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
