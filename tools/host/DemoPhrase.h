#pragma once

#include "tools/host/Audio.h"

namespace lumaris::host {

/// Two bars of plucked notes at 120 beats per minute, with rests in which echoes can be heard.
Audio demoPhrase();

} // namespace lumaris::host
