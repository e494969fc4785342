/*
 * Declares the codes, records and function types that a VST 2.4 host and a plug-in exchange as raw
 * memory. The host calls the function pointers in an Effect, and the plug-in calls the one
 * HostCallback that it was given. Both directions share the same argument slots, and the opcode
 * decides which of them count and what they mean. Order, width and padding of the fields are thus
 * part of the contract, and the assertions at the end stop the build if they shift.
 */
#pragma once

#include <cstddef>
#include <cstdint>

/// The part of the VST 2.4 binary interface that Lumaris uses, as it is laid out on x86-64.
namespace lumaris::vst2 {

/// A four-character code: the first letter goes into the top byte.
constexpr std::int32_t fourCharacterCode(char first, char second, char third, char fourth) {
    // For ASCII letters the four bytes do not overlap: 'V', 's', 't', 'P' are 0x56, 0x73, 0x74 and
    // 0x50, and give 0x56737450.
    return first << 24 | second << 16 | third << 8 | fourth;
}

inline constexpr std::int32_t effectMagic = fourCharacterCode('V', 's', 't', 'P');
// What a plug-in returns for Opcode::identify.
inline constexpr std::int32_t identifyAnswer = fourCharacterCode('N', 'v', 'E', 'f');
inline constexpr std::int32_t interfaceVersion = 2400;

/// What a host asks of a plug-in.
enum class Opcode : std::int32_t {
    // The interface fixes these numbers, so an entry must keep its value whatever is added around
    // it.
    open = 0,
    close = 1,
    setProgram = 2,
    getProgram = 3,
    setProgramName = 4,
    getProgramName = 5,
    getParameterLabel = 6,
    getParameterDisplay = 7,
    getParameterName = 8,
    // The rate comes in `option`, whereas the block size below comes in `value`.
    setSampleRate = 10,
    setBlockSize = 11,
    // A nonzero `value` switches processing on, and 0 switches it off.
    mainsChanged = 12,
    // Here `data` points to a pointer, which the plug-in aims at an EditorRect of its own. That
    // record has to outlive the call.
    getEditorRect = 13,
    // The host's native parent window comes in `data`.
    openEditor = 14,
    closeEditor = 15,
    editorIdle = 19,
    identify = 22,
    // An EventList comes in `data`, ahead of the process call that its events belong to.
    processEvents = 25,
    canBeAutomated = 26,
    getProgramNameIndexed = 29,
    getInputProperties = 33,
    getOutputProperties = 34,
    getCategory = 35,
    getEffectName = 45,
    getVendorString = 47,
    getProductString = 48,
    getVendorVersion = 49,
    vendorSpecific = 50,
    canDo = 51,
    getInterfaceVersion = 58,
    getCurrentMidiProgram = 63,
    // Together with endSetProgram this encloses the parameter values of one program being loaded.
    beginSetProgram = 67,
    endSetProgram = 68,
    startProcess = 71,
    stopProcess = 72,
    setTotalSamplesToProcess = 73,
};

/// What a plug-in asks of its host.
enum class HostOpcode : std::int32_t {
    // Takes the parameter in `index` and its normalized value in `option`.
    automate = 0,
    version = 1,
    wantMidi = 6,
    // Takes the wanted TimeInfo flags as a mask in `value` and returns the record's address as an
    // integer.
    getTime = 7,
    ioChanged = 13,
    sizeWindow = 15,
    vendorSpecific = 35,
    canDo = 37,
    updateDisplay = 42,
    // Opens a gesture on one parameter; the automate calls follow, and endEdit closes it.
    beginEdit = 43,
    endEdit = 44,
};

/// The answer of either side to `canDo`.
enum class Ability : std::intptr_t { no = -1, unknown = 0, yes = 1 };

enum class Category : std::intptr_t { unknown = 0, effect = 1, synth = 2, analysis = 3, mastering = 4, roomEffect = 6 };

/// Sizes of the text buffers that a host passes, terminator included.
inline constexpr std::size_t programNameSize = 24;
inline constexpr std::size_t effectNameSize = 32;
inline constexpr std::size_t vendorStringSize = 64;
inline constexpr std::size_t productStringSize = 64;

// Declared ahead because the function types below take an Effect, whose own fields use those
// types.
struct Effect;

using Dispatcher = std::intptr_t (*)(Effect*, Opcode, std::int32_t index, std::intptr_t value, void* data,
                                     float option);
using HostCallback = std::intptr_t (*)(Effect*, HostOpcode, std::int32_t index, std::intptr_t value, void* data,
                                       float option);
using Entry = Effect* (*)(HostCallback);

/// The record through which a host knows one instance of a plug-in.
struct Effect {
    enum Flags : std::int32_t { hasEditor = 0x1, canReplace = 0x10, isSynth = 0x100 };

    // Four bytes of padding follow, since the pointer after it must lie at a multiple of 8.
    std::int32_t magic;
    Dispatcher dispatcher;
    void (*processAccumulating)(Effect*, float** inputs, float** outputs, std::int32_t frames);
    void (*setParameter)(Effect*, std::int32_t index, float normalized);
    float (*getParameter)(Effect*, std::int32_t index);
    std::int32_t programCount;
    std::int32_t parameterCount;
    std::int32_t inputCount;
    std::int32_t outputCount;
    std::int32_t flags;
    std::intptr_t reservedForHost[2];
    // A host learns of a change here through HostOpcode::ioChanged.
    std::int32_t latencySamples;
    std::int32_t unused[2];
    float ioRatio;
    // Leads from the plain function pointers, which receive nothing but the record, back to the
    // C++ object.
    void* pluginObject;
    void* hostObject;
    std::int32_t uniqueId;
    std::int32_t version;
    void (*processReplacing)(Effect*, float** inputs, float** outputs, std::int32_t frames);
    void (*processDoubleReplacing)(Effect*, double** inputs, double** outputs, std::int32_t frames);
    // Fills the record from offset 136 up to its full 192 bytes.
    std::uint8_t future[56];
};

// The host fills this in, and `flags` says which parts are valid, so a field counts only if its
// flag is set.
struct TimeInfo {
    enum Flags : std::int32_t { playing = 0x2, positionValid = 0x200, tempoValid = 0x400 };

    double positionSamples;
    double sampleRate;
    double systemNanoseconds;
    // Counted in quarter notes.
    double positionBeats;
    double tempo;
    double barStartBeats;
    double cycleStartBeats;
    double cycleEndBeats;
    std::int32_t timeSignatureNumerator;
    std::int32_t timeSignatureDenominator;
    std::int32_t smpteOffset;
    std::int32_t smpteFrameRate;
    std::int32_t samplesToNextClock;
    std::int32_t flags;
};

enum class EventType : std::int32_t { midi = 1, systemExclusive = 6 };

/// Events of every type begin with the first four fields; the rest is valid for `EventType::midi` only.
struct MidiEvent {
    EventType type;
    std::int32_t byteSize;
    // Counted from the start of the block that the event belongs to.
    std::int32_t offsetFrames;
    std::int32_t flags;
    std::int32_t noteLength;
    std::int32_t noteOffset;
    // A short MIDI message: the status byte, then up to two data bytes.
    std::uint8_t bytes[4];
    std::int8_t detune;
    std::uint8_t noteOffVelocity;
    std::uint8_t reserved[2];
};

/// The list really holds `count` pointers, however many that are.
struct EventList {
    std::int32_t count;
    std::intptr_t reserved;
    MidiEvent* events[2];
};

/// A host's record goes on for another 48 bytes, which are not the plug-in's to write.
struct PinProperties {
    enum Flags : std::int32_t { isActive = 1, isStereo = 2 };
    enum class Arrangement : std::int32_t { mono = 0, stereo = 1 };

    char label[64];
    std::int32_t flags;
    Arrangement arrangement;
    char shortLabel[8];
};

// The order differs from that of a Windows RECT, which begins with the left edge.
struct EditorRect {
    std::int16_t top, left, bottom, right;
};

// The offsets assume pointers of 8 bytes, so a 32-bit build would fail here.
static_assert(sizeof(Effect) == 192 && offsetof(Effect, dispatcher) == 8 &&
              offsetof(Effect, processAccumulating) == 16 && offsetof(Effect, setParameter) == 24 &&
              offsetof(Effect, getParameter) == 32 && offsetof(Effect, programCount) == 40 &&
              offsetof(Effect, parameterCount) == 44 && offsetof(Effect, inputCount) == 48 &&
              offsetof(Effect, outputCount) == 52 && offsetof(Effect, flags) == 56 &&
              offsetof(Effect, reservedForHost) == 64 && offsetof(Effect, latencySamples) == 80 &&
              offsetof(Effect, ioRatio) == 92 && offsetof(Effect, pluginObject) == 96 &&
              offsetof(Effect, hostObject) == 104 && offsetof(Effect, uniqueId) == 112 &&
              offsetof(Effect, version) == 116 && offsetof(Effect, processReplacing) == 120 &&
              offsetof(Effect, processDoubleReplacing) == 128 && offsetof(Effect, future) == 136);
static_assert(sizeof(TimeInfo) == 88 && offsetof(TimeInfo, sampleRate) == 8 &&
              offsetof(TimeInfo, positionBeats) == 24 && offsetof(TimeInfo, tempo) == 32 &&
              offsetof(TimeInfo, timeSignatureNumerator) == 64 && offsetof(TimeInfo, flags) == 84);
static_assert(sizeof(MidiEvent) == 32 && offsetof(MidiEvent, byteSize) == 4 && offsetof(MidiEvent, offsetFrames) == 8 &&
              offsetof(MidiEvent, flags) == 12 && offsetof(MidiEvent, bytes) == 24 &&
              offsetof(MidiEvent, detune) == 28);
static_assert(sizeof(EventList) == 32 && offsetof(EventList, events) == 16);
static_assert(sizeof(PinProperties) == 80 && offsetof(PinProperties, flags) == 64 &&
              offsetof(PinProperties, arrangement) == 68 && offsetof(PinProperties, shortLabel) == 72);
static_assert(sizeof(EditorRect) == 8 && offsetof(EditorRect, left) == 2 && offsetof(EditorRect, bottom) == 4 &&
              offsetof(EditorRect, right) == 6);
// Guards the byte order of fourCharacterCode.
static_assert(effectMagic == 0x56737450 && identifyAnswer == 0x4E764566);

} // namespace lumaris::vst2
