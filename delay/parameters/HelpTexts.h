/*
 * Holds the help strings as compile-time constants, which the set-up code of the parameter classes
 * hands over together with ranges and options. As `inline constexpr` views of literals they can be
 * included in many source files without clashing, and their text lives as long as the program. The
 * strings quote ranges, option names and defaults that are set elsewhere. Nothing ties the two
 * together, so a change to a limit, an option list or a default has to be carried over here by
 * hand.
 */
#pragma once

#include <string_view>

/// What the editor's interactive help says about each parameter. A blank line separates paragraphs.
namespace lumaris::help {

// Delay lines.

inline constexpr std::string_view delayTime =
    "The Delay Time knob sets how long it takes for the echo to arrive, from 5 milliseconds to 5 seconds. Short times "
    "thicken and color the sound, longer ones give distinct repeats. When the delay line is synchronized to the host "
    "tempo, the Offset knob takes its place.\n\n"
    "Tip: Hold down the Alt key to adjust both delay times together.";

inline constexpr std::string_view delayOffset =
    "The Offset knob stretches or shortens a synchronized delay time, from half to twice the selected note length. "
    "Set it to 1.5 or 0.75 for dotted notes and to 0.667 or 1.333 for triplets, or nudge it a little to make the "
    "echoes push or drag. It has no effect while Sync is set to Free.\n\n"
    "Tip: Hold down the Alt key to adjust both offsets together.";

// At 120 beats per minute the settings give 1000, 500, 250 and 125 ms, before the offset is
// applied. The names must match the option list in `DelayParameterSet`.
inline constexpr std::string_view delaySync =
    "The Sync button locks the delay time to the tempo of your host. Note is one beat; the other settings are two "
    "beats, half a beat and a quarter of a beat. Choose Free to set the time in milliseconds instead.";

// At 0.5 each repeat is half as strong as the last, about 6 dB down; at 1.0 it keeps its level.
// The knob's display goes on to 2.0, which is why the text speaks of settings above 1.0.
inline constexpr std::string_view delayFeedback =
    "The Feedback knob sets how much of each echo is sent back into the same delay line, and so how long the repeats "
    "go on. At 1.0 and above they never fade. The feedback signal is taken from the output of the filter section. "
    "Every repeat is therefore filtered a little more than the one before.\n\n"
    "Tip: Hold down the Alt key to adjust both feedback knobs together.";

// With both lines set alike, a feedback of 0.6 and a cross feedback of 0.6 add up to 1.2 per pass.
// That is above the 1.0 at which repeats stop fading, although neither knob is.
inline constexpr std::string_view delayCrossFeedback =
    "The Cross Feedback knob sets how much of the other delay line is fed into this one. Turn it up on both lines to "
    "make the echoes bounce from side to side, and give the lines different times to weave them into a rhythm.\n\n"
    "Cross feedback adds to the normal feedback, so high settings of both can make the echoes grow very loud.\n\n"
    "Tip: Hold down the Alt key to adjust both cross-feedback knobs together.";

// The octave follows from the delay time. A 5 ms loop rings at 200, 400 and 600 Hz; with the sign
// flipped, a wave must go round twice to repeat itself, so the loop rings at 100, 300 and 500 Hz.
inline constexpr std::string_view delayFeedbackInvert =
    "The Feedback Invert switch flips the polarity of everything this delay line feeds back, both to itself and to "
    "the other line. You will hear it best with very short delay times, where it turns a full, ringing tone into a "
    "hollow one an octave lower.";

// Full level on both sides in the center means that panning turns one side down and does not raise
// the other.
inline constexpr std::string_view delayPan =
    "The Pan knob places the echoes of this delay line in the stereo image. In the center they sound at full level on "
    "both sides. By default, the left delay line is panned all the way to the left, and the right delay line to the "
    "right.";

// Covers feedback and cross feedback but not the time, which has its own link below.
inline constexpr std::string_view feedbackLink =
    "When active, the Feedback Link switch synchronizes the left and right feedback and cross-feedback settings. In "
    "this case, the feedback controls for the right delay line are dimmed and the controls for the left delay line "
    "are used for both delay lines.";

inline constexpr std::string_view delayLink =
    "When active, the Delay Link switch synchronizes the delay time of the left and right delay lines. In this case, "
    "the right delay line controls are dimmed and the controls for the left delay line are used for both delay lines.";

// In Tape mode the pitch depends on how fast the time moves, not on how far. Shortening the delay
// by 100 ms over one second plays the sound 1.1 times as fast for that second.
inline constexpr std::string_view readStyle =
    "The Delay Style switch toggles between classic tape delay behavior, and time-stretching behavior. In Tape mode, "
    "the pitch changes when you change the delay time, for example enabling scratch effects. In Stretch mode, the "
    "pitch is kept constant and Lumaris will slow down or speed up the delayed sound instead.";

// As the feedback no longer enters the buffer, repeats do not get darker with each pass while
// frozen; the filters act on the output alone.
inline constexpr std::string_view freeze =
    "When the Delay Freeze button is active, the delay lines keep repeating the sound that is currently in the "
    "buffer. No new sound will be added via the input or feedback lines as long as Freeze is active. You can still "
    "vary the delay time, which will alter the sound in the buffer, and of course you can filter the output signal.";

// Filters.

inline constexpr std::string_view filterFreq =
    "The Frequency knob sets the cut-off frequency of the filter: the point where it starts to take sound away, and "
    "where the peak rings. The filters are also in the feedback loop, so even a mild setting makes each repeat darker "
    "or thinner than the last.\n\n"
    "Tip: Hold down the Alt key to adjust the frequencies of both filters together.";

// Three and a half octaves are a factor of about 11.3. A cut-off of 1000 Hz would be spread to
// about 11300 Hz on one channel and 88 Hz on the other. The figure has to agree with
// `limits::filterPanOctaves`.
inline constexpr std::string_view filterPan =
    "The Pan ring gives the left and the right channel different cut-off frequencies, raising one and lowering the "
    "other by up to three and a half octaves. Modulate it slowly for a wide, swirling filter sound.\n\n"
    "Tip: Hold down the Alt key to adjust the panning of both filters together.";

// The self-oscillation described here is what the Auto Mute switch silences when there is no
// input.
inline constexpr std::string_view filterPeak =
    "The Peak knob adds resonance at the cut-off frequency. A little makes the echoes more vocal, a lot makes them "
    "ring and whistle. Near the top, several characteristics start to oscillate by themselves.\n\n"
    "Tip: Hold down the Alt key to adjust the peaks of both filters together.";

// Names each of the eleven options in the list of `FilterParameterSet`, sorted by sound and not by
// number. A new or renamed characteristic has to be placed in one of the groups.
inline constexpr std::string_view filterCharacteristic =
    "The Characteristic menu selects how the filter resonates and distorts. Gentle, Easy Going and Smooth stay "
    "polite; Korvane Unara, Tube and Hollow add warmth and color; Raw, Metal, Hard and Extreme bite and scream. Clean "
    "does not distort at all, but has nothing to tame a high peak either, so mind your ears.\n\n"
    "Tip: Use the Input Gain knob to drive the filters harder.";

inline constexpr std::string_view filterResponse =
    "The Response buttons select what the filter lets through: everything below the cut-off frequency (LP, low-pass), "
    "everything above it (HP, high-pass), or only a band around it (BP, band-pass).";

// The option list shows bare numbers, so the unit is given here. One octave past the cut-off, the
// slopes leave roughly 1/4, 1/16 and 1/250 of the signal.
inline constexpr std::string_view filterSlope =
    "The Slope buttons select how steeply the filter cuts: 12, 24 or 48 dB per octave. The gentlest slope sounds the "
    "most natural, and the steepest the most dramatic, especially with some peak.";

inline constexpr std::string_view filterEnabled =
    "The Enable switch turns this filter on or off. A filter that is off passes the echoes untouched, without any "
    "distortion.";

// In serial mode the cuts add up: two low-pass filters of 24 dB at the same cut-off fall by 48 dB
// per octave. In parallel, whatever one filter lets through is still heard.
inline constexpr std::string_view filterRouting =
    "The Filter Routing button sets the internal routing of the two filters. They can be routed in serial mode (one "
    "after another), parallel (input signal to both filters and then added), or per channel (left delay line to "
    "filter 1 and right delay line to filter 2).";

// Levels and global switches.

inline constexpr std::string_view inputLevel =
    "The Input Gain knob controls the level of the incoming signal before it is fed to the left and right delay "
    "lines. Because the filters have a clipping level (depending on the characteristic), this controls the amount of "
    "distortion. For example, to get maximum distortion, select the Raw filter characteristic, set Input Gain to +36 "
    "dB and adjust the Wet Level knob accordingly.";

// One text serves both the ring and the inner knob, so it has to stay true for level and pan
// alike.
inline constexpr std::string_view dryLevelAndPan =
    "The combined Dry Level/Pan knobs are used to adjust the amount of the dry signal that passes through. The outer "
    "ring sets the panning, the inner knob the overall level. Both are modulation targets.\n\n"
    "The dry signal is only passed through when the Dry Enabled switch is active.";

inline constexpr std::string_view wetLevelAndPan =
    "The combined Wet Level/Pan knobs are used to adjust the amount of the delayed (wet) signal that passes through. "
    "The outer ring sets the panning, the inner knob the overall level. Both are modulation targets.";

// Mid is what both sides share and side is their difference, so a mono input sends nothing into
// the side line. The editor's letters change from L and R to M and S with this mode.
inline constexpr std::string_view channelMode =
    "The Channel Mode option selects how the two channels in Lumaris 2 are used: in normal stereo mode (Left/Right) "
    "or in Mid/Side mode. Mid/Side mode lets you create a wide variety of stereo effects that are otherwise not "
    "possible.";

inline constexpr std::string_view autoMute =
    "The Auto Mute Self-Oscillation switch controls if self-oscillation is muted when there is no input signal. "
    "Depending on the selected filter characteristic, the filters can self-oscillate with extreme peak settings, even "
    "when there is no input signal. If Auto Mute Self-Oscillation is set to On, the self-oscillation is muted in "
    "that case, to make sure Lumaris 2 only produces sound when there is an input signal.";

// The side-chain choice lets the user hear what the "Side Chain" options of the envelope
// generators and followers react to.
inline constexpr std::string_view audition =
    "The Audition button selects the signal you listen to: either the output signal (normal operation), the input "
    "signal (in effect bypassing the plug-in), or the side-chain signal. The side-chain signal can be used as a "
    "trigger signal by the EG and EF modulation sources.";

// The advice holds only as long as loading a preset leaves this switch alone.
inline constexpr std::string_view dryEnabled =
    "The Dry Enabled switch enables or disables the dry signal altogether. Disabling the dry signal is useful when "
    "you use Lumaris 2 as a send effect. Because the Dry Enabled switch is not saved or loaded with presets, you can "
    "then try different presets (each with their own dry settings) while still hearing only the wet signal.";

// XY controllers.

inline constexpr std::string_view xyPosition =
    "The XY controller offers two modulation sources in one pad: the horizontal and the vertical position. In the "
    "center, both leave their targets alone. Connect them to as many knobs as you like to reshape the whole sound "
    "with one movement.\n\n"
    "Tip: Both directions can be automated in your host, or assigned to a MIDI controller with MIDI Learn.";

// Step oscillators.

inline constexpr std::string_view xlfoFrequency =
    "The Frequency knob sets how many times per second the XLFO runs through all of its steps, from one cycle in 50 "
    "seconds up to audio rates. When the XLFO is synchronized to the host tempo, the Frequency Offset knob takes its "
    "place.";

// A factor on the rate, while the Offset of a delay line is a factor on the time. The values are
// therefore swapped: dotted is 0.667 here and 1.5 there. `OldLfo::convertTo` uses the same two
// factors for old presets.
inline constexpr std::string_view xlfoFrequencyOffset =
    "The Frequency Offset knob speeds up or slows down a synchronized XLFO, from half to twice the selected rate. Set "
    "it to 1.5 for triplets and to 0.667 for dotted notes. It has no effect while the sync mode is Free.";

// With two steps each half is a single step, so one gets longer as the other gets shorter, and the
// length of the cycle stays the same.
inline constexpr std::string_view xlfoBalance =
    "The Balance knob shares the time of one cycle between the first and the second half of the steps. Away from the "
    "center, it changes the pulse width of a square wave, leans a triangle towards a saw, or gives a pattern some "
    "swing.";

// For instance, a quarter of a cycle makes a pattern of four equal steps start at its second step,
// and half a cycle sets two equal waves against each other.
inline constexpr std::string_view xlfoPhaseOffset =
    "The Phase Offset slider shifts the point in the cycle at which the XLFO starts. Use it to line a pattern up with "
    "the beat, or to let two XLFOs with the same rate chase each other.";

// The knob's value is added to the glide of each step. With full glide as 1, a step of 0.3 and a
// knob at 1 make 1.3, which still means sliding for the whole step.
inline constexpr std::string_view xlfoGlide =
    "The Glide knob adds to, or takes away from, the glide of all steps at once. All the way to the left every step "
    "jumps to the next; all the way to the right every step slides.";

// The length is that of the cycle, not of a step: a pattern of 16 equal steps with a cycle of one
// bar plays sixteenth notes. Free has to stay the first option, since `OldLfo::convertTo` stores 0
// for it and counts the divisions from 1.
inline constexpr std::string_view xlfoSyncMode =
    "The Sync menu locks the XLFO to the tempo and song position of your host. It sets the length of one whole cycle, "
    "from 16 bars down to a 64th note. Choose Free to set the rate with the Frequency knob instead.";

inline constexpr std::string_view xlfoMidiTrigger =
    "When the MIDI Trigger switch is on, every MIDI note that you play restarts the XLFO at the beginning of its "
    "cycle, or wherever the phase offset puts it.";

// Over a range of -1 to 1, 25 levels lie 1/12 apart, with 12 on either side of zero; a value of
// 0.3 becomes 4/12. The tip needs a slot at maximum to move the cut-off by one octave for a step
// value of 1, so a change to that depth or to the number of levels would make it untrue.
inline constexpr std::string_view xlfoSnap =
    "The Snap switch rounds the value of every step to one of 25 levels, like the keys of a two-octave keyboard.\n\n"
    "Tip: Connect a snapped XLFO to a filter frequency with the slot level at maximum and turn up the peak. Each "
    "level is then exactly one semitone, so the filter plays a melody.";

inline constexpr std::string_view stepValue =
    "The step value is what the XLFO sends out during this step. Above the center line it turns its targets up, below "
    "the line it turns them down.";

// A share of the step, not a time: at one quarter, a step of 400 ms slides for 100 ms, and it
// slides for less when the rate goes up.
inline constexpr std::string_view stepGlide =
    "The step's Glide knob sets how much of this step is spent sliding to the value of the next one. At zero the "
    "value jumps; at maximum it slides for the whole step. The Glide knob of the XLFO is added to this.";

// Halfway through the slide, Linear and Sine have covered 0.5 of the way, Sqr 0.25 and Sqrt about
// 0.71. The tip is how `OldLfo` rebuilds its sine: steps at -1 and 1 with Sine curves.
inline constexpr std::string_view stepGlideFunction =
    "The Glide Function selects the shape of the slide to the next step: a straight line (Linear), a slow start "
    "(Sqr), a fast start (Sqrt), or a smooth S-curve (Sine).\n\n"
    "Tip: Two steps with full Sine glide make a pure sine wave.";

// The random value takes the place of the one set for the step. `OldLfo` switches this on in both
// steps for its two random waveforms.
inline constexpr std::string_view stepRandom =
    "When the Random switch is on, this step takes a new random value each time it comes round, always clearly "
    "different from the step before it.";

// Envelope generators.

inline constexpr std::string_view egHold =
    "The Hold time keeps the envelope going after the trigger has ended, before the release begins. Use it to let a "
    "short hit play the whole attack and decay.";

inline constexpr std::string_view egDelay =
    "The Delay time is how long the envelope waits after it has been triggered before the attack begins.";

// The gap between the two levels keeps a signal that hovers near the threshold from triggering
// again and again. With a threshold level of 0.4, the envelope starts at 0.4 and is released at
// 0.2.
inline constexpr std::string_view egThreshold =
    "The Threshold sets how loud the signal must get to trigger the envelope. The envelope is released when the "
    "signal has fallen to half that level. It has no effect when the envelope is triggered by MIDI.";

// With two keys held, letting go of one does not release the envelope; that takes the last one.
inline constexpr std::string_view egTriggering =
    "The trigger buttons select what starts the envelope: the normal input signal, the side-chain signal, or MIDI "
    "notes. With MIDI, every new note restarts the envelope, and it is released when you let go of the last key.";

// Starting from the present level avoids a jump down to zero, which could be heard as a click on a
// level.
inline constexpr std::string_view egAttack =
    "The Attack time is how long the envelope takes to rise to its full level. If it is triggered again before it has "
    "died away, it rises from where it is.";

// With Sustain at full level, its default, this time has no audible effect.
inline constexpr std::string_view egDecay =
    "The Decay time is how long the envelope takes to fall from its full level to the sustain level.";

inline constexpr std::string_view egSustain =
    "The Sustain level is where the envelope stays after the decay, for as long as the trigger lasts. Turn it all the "
    "way down for a short, percussive shape.";

// The two waits add up: a trigger of 100 ms with a hold of 200 ms starts the release after 300 ms.
inline constexpr std::string_view egRelease =
    "The Release time is how long the envelope takes to fall back to zero after the trigger and the hold time have "
    "ended.";

// Envelope followers.

inline constexpr std::string_view efInput =
    "The input buttons select the signal whose loudness the envelope follower tracks: the normal input or the side "
    "chain.\n\n"
    "Tip: Connect the follower to the Wet Level knob and invert the slot to duck the echoes while you play.";

inline constexpr std::string_view efAttack =
    "The Attack knob sets how quickly the envelope follower responds when the signal gets louder. Short times catch "
    "every transient, longer times swell smoothly.";

// A very short release lets the follower ripple with the wave itself. A 50 Hz tone peaks every 10
// ms, counting both directions, and a release much shorter than that falls back between the peaks.
inline constexpr std::string_view efRelease =
    "The Release knob sets how quickly the envelope follower falls back when the signal gets softer. Short times "
    "follow every note, longer times follow whole phrases.";

// MIDI sources.

inline constexpr std::string_view midiInput =
    "The Input menu selects what this MIDI source follows: the modulation wheel, the pitch bend wheel, the velocity "
    "of the last note, aftertouch, the position of the last note on the keyboard (KB Track), or any MIDI controller.";

// The two examples are controller numbers from the MIDI standard, where numbers run from 0 to 127.
inline constexpr std::string_view midiControllerNumber =
    "The Controller Number selects the MIDI controller that this source follows when its input is set to Controller. "
    "For example, 2 is the breath controller and 11 is the expression pedal.";

// The curves agree at both ends and differ in between: for an input of 0.5, Sqr gives 0.25 and
// Sqrt about 0.71.
inline constexpr std::string_view midiResponseCurve =
    "The Response Curve shapes how the source reacts to what you play. Linear follows it exactly. Exp and Sqr start "
    "gently and save most of the effect for the end; Log and Sqrt respond strongly right away; Sine is gentle at both "
    "ends.";

} // namespace lumaris::help
