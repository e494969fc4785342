/*
 * Splits a script into commands and hands out the words of a command from the front, checking them
 * on the way. The typed methods all go through `takeValue` and so through `take`, which remembers
 * the word in `previous_`. An error can thus name the word after which something is missing.
 */
#include "tools/host/Words.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace lumaris::host {
namespace {

// The delimiter itself stays in the text. Without one, everything left is taken.
std::string_view takeUntil(std::string_view& text, std::string_view delimiters) {
    const auto taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(taken.size());
    return taken;
}

// The text must begin with the quote. Only the same character closes it, so the other kind may
// stand inside: "it's" is one word.
std::string_view takeQuoted(std::string_view& text) {
    const auto closing = text.find(text.front(), 1);
    if (closing == std::string_view::npos)
        throw std::runtime_error("a quote in the script is never closed");
    const auto quoted = text.substr(1, closing - 1);
    text.remove_prefix(closing + 1);
    return quoted;
}

} // namespace

std::vector<Words> Words::ofScript(std::string_view script) {
    // There is a command from the start, so that `back()` is valid for the first word.
    std::vector<Words> commands(1, Words({}));
    while (!script.empty()) {
        switch (script.front()) {
        // The new command may stay empty, after a blank line for instance. Such commands are
        // removed at the end.
        case '\n':
        case ';': commands.emplace_back(std::deque<std::string>{}); [[fallthrough]];
        case ' ':
        case '\t':
        case '\r': script.remove_prefix(1); break;
        // The line break is left in place, as it still has to end the command.
        case '#': takeUntil(script, "\n"); break;
        case '"':
        case '\'': commands.back().words_.emplace_back(takeQuoted(script)); break;
        default: commands.back().words_.emplace_back(takeUntil(script, " \t\r\n;"));
        }
    }
    std::erase_if(commands, [](const Words& command) { return command.empty(); });
    return commands;
}

std::string Words::take() {
    if (words_.empty())
        throw std::runtime_error("something is missing after \"" + previous_ + "\"");
    previous_ = std::move(words_.front());
    words_.pop_front();
    return previous_;
}

std::string Words::takeValue() {
    if (!words_.empty() && words_.front().starts_with("--"))
        throw std::runtime_error("something is missing after \"" + previous_ + "\"");
    return take();
}

double Words::takeNumber(double lowest, double highest) {
    const std::string word = takeValue();
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // An empty word needs its own test, because `strtod` stops at its terminator as if all had
    // been read. NaN fails the comparisons with the limits.
    if (!word.empty() && *end == '\0' && number >= lowest && number <= highest)
        return number;
    std::ostringstream message;
    message << '"' << word << "\" is not a number from " << lowest << " to " << highest;
    throw std::runtime_error(message.str());
}

std::array<std::uint8_t, 3> Words::takeMidiBytes() {
    std::istringstream text(takeValue());
    std::array<std::uint8_t, 3> bytes{};
    std::size_t count = 0;
    bool fits = true;
    // A fourth byte or one above FF ends the loop with `fits` false. Anything that is not
    // hexadecimal stops the reading before the end of the text, which the `eof` test below
    // notices. "C0 05" passes with a count of 2, and its third byte stays 0.
    for (unsigned byte = 0; fits && text >> std::hex >> byte; ++count)
        if ((fits = count < bytes.size() && byte <= 0xFF))
            bytes[count] = static_cast<std::uint8_t>(byte);
    if (!fits || count < 2 || !text.eof())
        throw std::runtime_error("\"" + previous_ + "\" is not a MIDI message such as \"90 3C 7F\"");
    return bytes;
}

} // namespace lumaris::host
