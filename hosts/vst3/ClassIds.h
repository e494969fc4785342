#pragma once

#include "hosts/vst3/abi/Id.h"

namespace lumaris {

// Saved projects find the plug-in by these, so they must never change.
inline constexpr auto processorClassId = vst3::Id::parse("{2BA46471-300F-45C0-B9A7-13A7FCC346CB}");
inline constexpr auto controllerClassId = vst3::Id::parse("{18324EBD-08D4-4865-AB3B-12C93EF47B6A}");

} // namespace lumaris
