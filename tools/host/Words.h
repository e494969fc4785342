#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace lumaris::host {

/// The words of a command line or of one script command, taken one after the other. A word that is missing or does
/// not fit throws `std::runtime_error` with a message for the user.
class Words {
public:
    explicit Words(std::deque<std::string> words) : words_(std::move(words)) {}

    /// A script's commands. They end at a semicolon or with the line, single or double quotes keep blanks and
    /// semicolons within a word, and "#" starts a comment.
    static std::vector<Words> ofScript(std::string_view script);

    bool empty() const { return words_.empty(); }
    std::string take();
    /// The same for what follows an option: a word that begins with "--" is the next option, so this one is missing.
    std::string takeValue();
    double takeNumber(double lowest, double highest);
    int takeInteger(int lowest, int highest) { return static_cast<int>(takeNumber(lowest, highest)); }
    /// One word of two or three hexadecimal bytes, such as "90 3C 7F".
    std::array<std::uint8_t, 3> takeMidiBytes();

private:
    std::deque<std::string> words_;
    std::string previous_;
};

} // namespace lumaris::host
