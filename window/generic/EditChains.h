#pragma once

#include <vector>

namespace lumaris {

/// Lists of parameters that are edited together: an edit of one goes to every later member of its chain too. Each
/// parameter starts in a chain of its own.
class EditChains {
public:
    explicit EditChains(int parameterCount) : links_(static_cast<std::size_t>(parameterCount)) {}

    /// The parameter itself and the members after it.
    std::vector<int> membersFrom(int parameter) const;
    bool isHead(int parameter) const { return links_[parameter].previous < 0; }

    void insertAfter(int anchor, int parameter);
    /// Takes a parameter out of its chain. Without its head a chain falls apart.
    void remove(int parameter);

private:
    struct Link {
        int next = -1;
        int previous = -1;
    };

    std::vector<Link> links_;
};

} // namespace lumaris
