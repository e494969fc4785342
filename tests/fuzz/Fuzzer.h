#pragma once

#include "base/Bytes.h"

#include <memory>

namespace lumaris::support {

class Sandbox;

/// One way in which bytes from outside reach the product.
class Fuzzer {
public:
    virtual ~Fuzzer() = default;

    /// Well-formed inputs to start from.
    virtual std::vector<Bytes> seeds() = 0;
    /// Hands the input to the product, and requires whatever must hold afterwards.
    virtual void test(ByteSpan input) = 0;
};

/// Each program defines this.
std::unique_ptr<Fuzzer> createFuzzer(const Sandbox& sandbox);

/// Ends the run, so that libFuzzer saves the input, unless the claim holds.
void require(bool holds, const char* claim);

} // namespace lumaris::support
