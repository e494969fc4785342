/*
 * Keeps the chains as doubly linked lists inside one vector indexed by parameter, with a negative
 * index marking either end.
 */
#include "window/generic/EditChains.h"

namespace lumaris {

std::vector<int> EditChains::membersFrom(int parameter) const {
    std::vector<int> members;
    for (int member = parameter; member >= 0; member = links_[member].next)
        members.push_back(member);
    return members;
}

void EditChains::insertAfter(int anchor, int parameter) {
    if (anchor == parameter)
        return;
    // Detaching comes first, since it can change the anchor's successor. In the chain 1, 2, 3,
    // inserting 3 after 1 first leaves 1, 2 and then gives 1, 3, 2.
    remove(parameter);
    const int successor = links_[anchor].next;
    links_[parameter] = {.next = successor, .previous = anchor};
    links_[anchor].next = parameter;
    if (successor >= 0)
        links_[successor].previous = parameter;
}

void EditChains::remove(int parameter) {
    if (isHead(parameter)) {
        // membersFrom returns a copy, so resetting the links does not cut the walk short.
        for (const int member : membersFrom(parameter))
            links_[member] = {};
        return;
    }
    // Not being a head, the parameter has a valid predecessor; only the successor may be absent.
    const auto [next, previous] = links_[parameter];
    links_[previous].next = next;
    if (next >= 0)
        links_[next].previous = previous;
    links_[parameter] = {};
}

} // namespace lumaris
