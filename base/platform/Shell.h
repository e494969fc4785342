#pragma once

#include <string>

namespace lumaris {

/// Opens a document or a web address in the program that the user has chosen for it.
void shellOpen(const std::string& target);

} // namespace lumaris
