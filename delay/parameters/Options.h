#pragma once

// The choices of the product's discrete parameters. Presets store their numbers.

namespace lumaris {

/// A note is one beat.
enum class DelaySync { free, twoNotes, note, halfNote, quarterNote };
enum class FeedbackInvert { normal, inverted };
enum class DelayLinkState { separate, linked };
enum class FilterRouting { serial, parallel, perChannel };
enum class Triggering { normalInput, sideChain, midi };

// These parameters select a route of a Router, so their type is int.

namespace channelModes {
enum : int { leftRight, midSide };
}

namespace auditionSignals {
enum : int { output, input, sideChain };
}

namespace detectorInputs {
enum : int { normal, sideChain };
}

/// The characteristics of a filter: the styles of the design filter, then the plain biquad.
namespace characteristics {
enum : int { unara, gentle, raw, tube, metal, easyGoing, smooth, hard, hollow, extreme, clean };
}

} // namespace lumaris
