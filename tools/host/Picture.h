#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumaris::host {

/// A screenshot: rows from the top down, each pixel 0xRRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Picture part(int left, int top, int partWidth, int partHeight) const;

    friend bool operator==(const Picture&, const Picture&) = default;
};

std::string encodePng(const Picture& picture);

} // namespace lumaris::host
