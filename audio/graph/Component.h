#pragma once

#include "audio/graph/Environment.h"

namespace lumaris::wave {

/// The base of every node of the graph. Nodes refer to each other by address, so they neither copy nor move.
class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Environment& environment() const noexcept { return environment_; }

protected:
    explicit Component(Environment& environment) noexcept : environment_(environment) {}
    ~Component() = default;

private:
    Environment& environment_;
};

} // namespace lumaris::wave
