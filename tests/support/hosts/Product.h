#pragma once

#include "hosts/vst2/Abi.h"
#include "hosts/vst3/abi/Interfaces.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/base/Sandbox.h"
#include "tools/host/Performance.h"
#include "tools/host/Plugin.h"

#include <gtest/gtest.h>

#include <memory>

namespace lumaris::support {

enum class Format { vst2, vst3 };

/// The plug-in as a host meets it, with every parameter at its default: on Windows the shipped libraries, and in native
/// builds the same adapters linked in. It must outlive the instances made from it.
class Product {
public:
    Product();
    ~Product();

    /// The entry of a VST 2.4 library of that name. Use it before asking for another.
    vst2::Entry vst2Entry(const std::string& fileName = "Lumaris.dll");
    vst3::GetFactory vst3Entry();

    /// With a side chain in either format.
    std::unique_ptr<host::Plugin> create(Format format);

    const Sandbox sandbox;

private:
    /// Saves the parameters' own defaults as the user's default preset, so that no test depends on the factory's.
    static void installNeutralPreset();

    struct Libraries;
    std::unique_ptr<Libraries> libraries_;
};

/// The base of tests that run once for each format; see `IN_BOTH_FORMATS`.
class InBothFormats : public testing::TestWithParam<Format> {
protected:
    std::unique_ptr<host::Plugin> create() { return product.create(GetParam()); }

    Product product;
};

#define IN_BOTH_FORMATS(Suite)                                                                                         \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(support::Format::vst2, support::Format::vst3),                   \
                             [](const auto& run) { return run.param == support::Format::vst2 ? "Vst2" : "Vst3"; })

using Settings = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void set(host::Plugin& plugin, Settings settings);
/// Lets one modulation source turn up the level of an otherwise silent dry signal, and mutes the wet one.
void revealSource(host::Plugin& plugin, std::string_view source);

host::Audio stereo(const Signal& left, const Signal& right, int frames);
/// The plain value of core parameter `index` in a state that the VST 3 processor saved; NaN if the state has none.
float savedValue(const std::string& vst3State, int index);

/// The first frame at which two recordings differ, or -1.
int firstDifference(const host::Audio& a, const host::Audio& b, float tolerance = 0);

} // namespace lumaris::support
