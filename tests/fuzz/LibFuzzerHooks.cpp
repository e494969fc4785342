#include "base/files/FileSystem.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/base/Sandbox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

namespace lumaris::support {
namespace {

struct Run {
    const Sandbox sandbox;
    const std::unique_ptr<Fuzzer> fuzzer = createFuzzer(sandbox);
};

Run& run() {
    static Run instance;
    return instance;
}

std::string writeSeeds() {
    const std::string folder = run().sandbox.path("Seeds\\");
    for (int number = 0; const Bytes& seed : run().fuzzer->seeds())
        putFile(folder + std::to_string(++number), seed);
    return toSystemPath(folder);
}

/// Flipping bits hardly ever makes a float that means something, such as the number of a source or a knob's position.
float plausibleValue(std::minstd_rand& random) {
    constexpr float extremes[] = {-1.0f, 1e-30f, 1e30f, -1e30f, INFINITY, -INFINITY, NAN};
    switch (random() % 4) {
    case 0: return static_cast<float>(random() % 4);
    case 1: return static_cast<float>(random() % 110);
    case 2: return std::uniform_real_distribution<float>()(random);
    default: return extremes[random() % std::size(extremes)];
    }
}

} // namespace

void require(bool holds, const char* claim) {
    if (holds)
        return;
    std::fprintf(stderr, "It is not true that %s.\n", claim);
    std::abort();
}

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maximumSize);

/// Adds the seeds as a corpus of their own, unless the program is only to repeat saved inputs.
int LLVMFuzzerInitialize(int* argumentCount, char*** argumentValues) {
    static std::string seedFolder = writeSeeds();
    static std::vector<char*> arguments(*argumentValues, *argumentValues + *argumentCount);
    const auto isFile = [](const char* argument) { return std::filesystem::is_regular_file(argument); };
    if (std::none_of(arguments.begin() + 1, arguments.end(), isFile))
        arguments.push_back(seedFolder.data());

    *argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    *argumentValues = arguments.data();
    return 0;
}

/// Our files end in their values, so counting back from the end finds a float whatever the length of the header.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maximumSize, unsigned seed) {
    std::minstd_rand random(seed);
    const std::size_t floats = size / sizeof(float);
    if (floats == 0 || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maximumSize);

    for (auto changes = 1 + random() % 8; changes > 0; --changes) {
        const float value = plausibleValue(random);
        std::memcpy(data + size - sizeof(float) * (1 + random() % floats), &value, sizeof(float));
    }
    return size;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    run().fuzzer->test({data, size});
    return 0;
}

} // extern "C"

} // namespace lumaris::support
