/*
 * Fixes the shape of the data that passes between host and plug-in: codes, constants, and plain
 * records with fixed-width fields and no virtual methods. Factory records describe classes, bus,
 * parameter and unit records describe an instance, and `ProcessData` ties together one block's
 * buffers, changes, events and context by pointer. Both sides read the same bytes, so the order,
 * width and padding of the members are a contract. The assertions at the end compare sizes and
 * offsets with that contract, so a changed layout stops the build instead of corrupting memory at
 * run time.
 */
#pragma once

#include "hosts/vst3/abi/Id.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The part of the VST 3 binary interface that Lumaris uses, as it is laid out on Windows x86-64.
namespace lumaris::vst3 {

/// The codes of COM: success and "true" are both 0.
enum class Result : std::int32_t {
    // Success is 0, so a result has to be compared with `ok`; read as a number, its truth would be
    // the wrong way round.
    ok = 0,
    no = 1,
    // The literal does not fit into 32 signed bits and an enumerator may not narrow, hence the
    // cast. It keeps the bit pattern: 0x80004001 becomes -2147467263, so the failures are negative
    // while `no` is not.
    notImplemented = static_cast<std::int32_t>(0x80004001),
    noInterface = static_cast<std::int32_t>(0x80004002),
    internalError = static_cast<std::int32_t>(0x80004005),
    invalidArgument = static_cast<std::int32_t>(0x80070057),
};

// The number is the reverse of the condition: true gives 0 and false gives 1. A false condition
// yields a plain "no", not one of the negative failure codes.
constexpr Result okIf(bool condition) {
    return condition ? Result::ok : Result::no;
}

/// A truth value as an argument: any byte but 0 is true.
using Flag = std::uint8_t;
using ParameterId = std::uint32_t;

// Counts UTF-16 units, not characters, and includes the terminator. One `Text` therefore takes 256
// bytes, which is the distance between the texts of `ParameterInfo` (4, 260, 516).
inline constexpr std::size_t textSize = 128;
using Text = char16_t[textSize];

// Both categories must fit into `category[32]` with a terminator; the longer one has 26
// characters.
inline constexpr std::string_view processorCategory = "Audio Module Class";
inline constexpr std::string_view controllerCategory = "Component Controller Class";
inline constexpr char editorViewName[] = "editor";
inline constexpr char windowsPlatformType[] = "HWND";

// The largest signed 32-bit number, meant for the `cardinality` of a class that may be created any
// number of times.
inline constexpr std::int32_t manyInstances = 0x7FFFFFFF;
inline constexpr std::int32_t rootUnitId = 0;
// The root unit already has the number 0, so the absence of a parent needs a value outside the
// valid ids.
inline constexpr std::int32_t noParentUnitId = -1;
inline constexpr std::int32_t noProgramListId = -1;
/// A tail length for a processor that may sound for ever after its input fell silent.
inline constexpr std::uint32_t infiniteTail = 0xFFFFFFFF;

/// The numbers under which a host asks for the two MIDI messages that it treats like controllers 0 to 127.
inline constexpr std::int16_t aftertouchController = 128;
inline constexpr std::int16_t pitchBendController = 129;

// The underlying type is spelt out in these enumerations because they are stored in records, where
// each must take exactly four bytes.
enum class Media : std::int32_t { audio = 0, event = 1 };
enum class Direction : std::int32_t { input = 0, output = 1 };
enum class BusType : std::int32_t { main = 0, auxiliary = 1 };
/// One bit for each speaker.
enum class Arrangement : std::uint64_t { empty = 0, stereo = 0x3, mono = 0x80000 };
enum class ProcessMode : std::int32_t { realtime = 0, prefetch = 1, offline = 2 };
enum class SampleSize : std::int32_t { float32 = 0, float64 = 1 };
enum class SeekFrom : std::int32_t { start = 0, current = 1, end = 2 };
// The values are separate bits, so one notification can carry both as 4 + 8 = 12. A scoped
// enumeration needs casts for that.
enum class Restart : std::int32_t { parameterValuesChanged = 4, latencyChanged = 8 };

struct FactoryInfo {
    enum Flags : std::int32_t { unicode = 0x10 };

    char vendor[64];
    char url[256];
    char email[128];
    std::int32_t flags;
};

// Has no padding: 16 + 4 + 32 + 64 = 116 bytes. This holds only while `Id` is 16 bytes long and
// needs no more than four-byte alignment.
struct ClassInfo {
    Id classId;
    std::int32_t cardinality;
    char category[32];
    char name[64];
};

/// The fuller description of a class, which hosts ask for in narrow or in UTF-16 texts.
template <class Character>
struct DetailedClassInfo {
    Id classId;
    std::int32_t cardinality;
    char category[32];
    Character name[64];
    std::uint32_t classFlags;
    // Stays narrow in both variants, like `category`. Only four texts of 64 characters follow
    // `Character`, so the UTF-16 form is 4 * 64 = 256 bytes longer: 696 instead of 440.
    char subCategories[128];
    Character vendor[64];
    Character version[64];
    Character sdkVersion[64];
};
using ClassInfo2 = DetailedClassInfo<char>;
using ClassInfoUnicode = DetailedClassInfo<char16_t>;

struct BusInfo {
    enum Flags : std::uint32_t { activeByDefault = 1 };

    Media media;
    Direction direction;
    std::int32_t channelCount;
    Text name;
    BusType type;
    std::uint32_t flags;
};

struct RoutingInfo {
    Media media;
    std::int32_t busIndex;
    std::int32_t channel;
};

struct ProcessSetup {
    ProcessMode mode;
    SampleSize sampleSize;
    // The upper limit for `ProcessData::frames`, not the length of each block. Four bytes of
    // padding follow, because `sampleRate` must start at a multiple of 8.
    std::int32_t maximumFrames;
    double sampleRate;
};

struct AudioBusBuffers {
    std::int32_t channelCount;
    std::uint64_t silenceFlags; ///< Bit n marks channel n as silent.
    // One pointer for each channel. The type fits `SampleSize::float32` only; with `float64` the
    // same place holds pointers to doubles.
    float** channels;
};

struct ProcessContext {
    // The bits tell which fields may be relied on: `positionValid` stands for `positionBeats` and
    // `tempoValid` for `tempo`. Without its bit a field may hold anything.
    enum State : std::uint32_t { playing = 0x2, positionValid = 0x200, tempoValid = 0x400 };

    std::uint32_t state;
    double sampleRate;
    std::int64_t positionSamples;
    std::int64_t systemTime;
    std::int64_t continuousSamples;
    double positionBeats;
    double barStartBeats;
    double cycleStartBeats;
    double cycleEndBeats;
    double tempo;
    std::int32_t timeSignatureNumerator;
    std::int32_t timeSignatureDenominator;
    // Kept as raw bytes that hold the place of a small record, as `frameRate` does below. They put
    // `smpteOffsetSubframes` at 92, `frameRate` at 96 and `samplesToNextClock` at 104; four bytes
    // of tail padding then make 112.
    std::uint8_t chord[4];
    std::int32_t smpteOffsetSubframes;
    std::uint32_t frameRate[2];
    std::int32_t samplesToNextClock;
};

// `ProcessData` holds only pointers to these, so their names are enough here.
struct IParameterChanges;
struct IEventList;

/// One block. Every pointer may be null.
struct ProcessData {
    ProcessMode mode;
    SampleSize sampleSize;
    std::int32_t frames;
    std::int32_t inputBusCount;
    std::int32_t outputBusCount;
    // Points to `inputBusCount` elements, as `outputs` does to `outputBusCount`. The five numbers
    // before it take 20 bytes, and padding moves the pointers to 24.
    AudioBusBuffers* inputs;
    AudioBusBuffers* outputs;
    IParameterChanges* inputChanges;
    IParameterChanges* outputChanges;
    IEventList* inputEvents;
    IEventList* outputEvents;
    ProcessContext* context;
};

struct NoteOn {
    std::int16_t channel;
    std::int16_t pitch;
    float tuning;
    float velocity;
    std::int32_t length;
    std::int32_t noteId;
};

// Not a shortened `NoteOn`: velocity lies at 4 instead of 8, the note id at 8 instead of 16, and
// tuning comes last. The two must be copied field by field.
struct NoteOff {
    std::int16_t channel;
    std::int16_t pitch;
    float velocity;
    std::int32_t noteId;
    float tuning;
};

struct Event {
    enum class Type : std::uint16_t { noteOn = 0, noteOff = 1, data = 2, polyPressure = 3 };

    std::int32_t busIndex;
    std::int32_t offsetFrames;
    double positionBeats;
    std::uint16_t flags;
    // Decides which member of the union may be read. `data` and `polyPressure` have no member
    // here, so for them neither note record is meaningful.
    Type type;
    union {
        // Without this member the union would start at 20 and the event would be 40 bytes long;
        // with it they are 24 and 48, and stepping through an array of events stays right.
        std::uint64_t anyPayload[3]; ///< Gives the union the size and alignment of the event types not declared here.
        NoteOn noteOn;
        NoteOff noteOff;
    };
};

struct ParameterInfo {
    enum Flags : std::int32_t { canAutomate = 0x1, isBypass = 0x10000 };

    ParameterId id;
    Text title;
    Text shortTitle;
    Text units;
    // The number of steps between states, not of states: 0 is continuous, 1 is a switch and 3
    // gives four states.
    std::int32_t stepCount;
    double defaultNormalized;
    std::int32_t unitId;
    std::int32_t flags;
};

struct UnitInfo {
    std::int32_t id;
    std::int32_t parentId;
    Text name;
    std::int32_t programListId;
};

struct ProgramListInfo {
    std::int32_t id;
    Text name;
    std::int32_t programCount;
};

// Holds edges, not a size: the width is `right - left` and the height is `bottom - top`.
struct ViewRect {
    std::int32_t left, top, right, bottom;
};

// The offsets are checked besides the size because two members of equal size could change places
// without altering the total.
static_assert(sizeof(FactoryInfo) == 452 && offsetof(FactoryInfo, url) == 64 && offsetof(FactoryInfo, email) == 320 &&
              offsetof(FactoryInfo, flags) == 448);
static_assert(sizeof(ClassInfo) == 116 && offsetof(ClassInfo, cardinality) == 16 &&
              offsetof(ClassInfo, category) == 20 && offsetof(ClassInfo, name) == 52);
static_assert(sizeof(ClassInfo2) == 440 && offsetof(ClassInfo2, name) == 52 &&
              offsetof(ClassInfo2, classFlags) == 116 && offsetof(ClassInfo2, subCategories) == 120 &&
              offsetof(ClassInfo2, vendor) == 248 && offsetof(ClassInfo2, version) == 312 &&
              offsetof(ClassInfo2, sdkVersion) == 376);
static_assert(sizeof(ClassInfoUnicode) == 696 && offsetof(ClassInfoUnicode, name) == 52 &&
              offsetof(ClassInfoUnicode, classFlags) == 180 && offsetof(ClassInfoUnicode, subCategories) == 184 &&
              offsetof(ClassInfoUnicode, vendor) == 312 && offsetof(ClassInfoUnicode, version) == 440 &&
              offsetof(ClassInfoUnicode, sdkVersion) == 568);
static_assert(sizeof(BusInfo) == 276 && offsetof(BusInfo, direction) == 4 && offsetof(BusInfo, channelCount) == 8 &&
              offsetof(BusInfo, name) == 12 && offsetof(BusInfo, type) == 268 && offsetof(BusInfo, flags) == 272);
static_assert(sizeof(RoutingInfo) == 12 && offsetof(RoutingInfo, channel) == 8);
static_assert(sizeof(ProcessSetup) == 24 && offsetof(ProcessSetup, sampleSize) == 4 &&
              offsetof(ProcessSetup, maximumFrames) == 8 && offsetof(ProcessSetup, sampleRate) == 16);
static_assert(sizeof(AudioBusBuffers) == 24 && offsetof(AudioBusBuffers, silenceFlags) == 8 &&
              offsetof(AudioBusBuffers, channels) == 16);
static_assert(sizeof(ProcessContext) == 112 && offsetof(ProcessContext, sampleRate) == 8 &&
              offsetof(ProcessContext, positionSamples) == 16 && offsetof(ProcessContext, positionBeats) == 40 &&
              offsetof(ProcessContext, tempo) == 72 && offsetof(ProcessContext, chord) == 88 &&
              offsetof(ProcessContext, samplesToNextClock) == 104);
// The gap from 16 to 24 is the padding before the first pointer; seven pointers of 8 bytes then
// end at 80. A 32-bit build would fail here.
static_assert(sizeof(ProcessData) == 80 && offsetof(ProcessData, sampleSize) == 4 &&
              offsetof(ProcessData, frames) == 8 && offsetof(ProcessData, inputBusCount) == 12 &&
              offsetof(ProcessData, outputBusCount) == 16 && offsetof(ProcessData, inputs) == 24 &&
              offsetof(ProcessData, outputs) == 32 && offsetof(ProcessData, inputChanges) == 40 &&
              offsetof(ProcessData, outputChanges) == 48 && offsetof(ProcessData, inputEvents) == 56 &&
              offsetof(ProcessData, outputEvents) == 64 && offsetof(ProcessData, context) == 72);
static_assert(sizeof(NoteOn) == 20 && offsetof(NoteOn, pitch) == 2 && offsetof(NoteOn, velocity) == 8 &&
              offsetof(NoteOn, noteId) == 16);
static_assert(sizeof(NoteOff) == 16 && offsetof(NoteOff, pitch) == 2 && offsetof(NoteOff, velocity) == 4 &&
              offsetof(NoteOff, noteId) == 8);
// Both notes must begin at 24, where the aligned payload starts, although `type` already ends at
// 20.
static_assert(sizeof(Event) == 48 && offsetof(Event, offsetFrames) == 4 && offsetof(Event, flags) == 16 &&
              offsetof(Event, type) == 18 && offsetof(Event, noteOn) == 24 && offsetof(Event, noteOff) == 24);
static_assert(sizeof(ParameterInfo) == 792 && offsetof(ParameterInfo, title) == 4 &&
              offsetof(ParameterInfo, shortTitle) == 260 && offsetof(ParameterInfo, units) == 516 &&
              offsetof(ParameterInfo, stepCount) == 772 && offsetof(ParameterInfo, defaultNormalized) == 776 &&
              offsetof(ParameterInfo, unitId) == 784 && offsetof(ParameterInfo, flags) == 788);
static_assert(sizeof(UnitInfo) == 268 && offsetof(UnitInfo, parentId) == 4 && offsetof(UnitInfo, name) == 8 &&
              offsetof(UnitInfo, programListId) == 264);
static_assert(sizeof(ProgramListInfo) == 264 && offsetof(ProgramListInfo, programCount) == 260);
static_assert(sizeof(ViewRect) == 16 && offsetof(ViewRect, top) == 4 && offsetof(ViewRect, right) == 8);

} // namespace lumaris::vst3
