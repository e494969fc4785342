/*
 * Declares the VST 3 interfaces as structs of pure virtual methods, through which a host and a
 * plug-in built separately call each other. Inheritance is single and starts at `FUnknown`, so the
 * slots of `queryInterface`, `addRef` and `release` come first in each interface. Each carries its
 * own `id`, and those below the root name their parent as `Base`, so that generic code can follow
 * the chain upwards. The host hands in streams, messages and change lists; the plug-in answers
 * through its factory, component, processor, controller and view.
 */
#pragma once

#include "hosts/vst3/abi/Records.h"

// The order of the methods is the order of their slots. No interface may gain a virtual destructor, an overload or
// data: GCC and the compilers that hosts are built with would lay it out differently.
namespace lumaris::vst3 {

/// The root of every interface. A successful query adds a reference; a failed one stores null.
struct FUnknown {
    // The same id as COM's IUnknown, which has the same three methods in the same order.
    static constexpr Id id = Id::parse("{00000000-0000-0000-C000-000000000046}");

    // The result passes through an untyped pointer, so the compiler cannot check it: the caller
    // must receive it as the very interface whose id it asked for.
    virtual Result queryInterface(const Id* interfaceId, void** object) = 0;
    virtual std::uint32_t addRef() = 0;
    // The object may destroy itself within this call, so the pointer must not be used afterwards.
    // With no virtual destructor here, `delete` on an interface pointer is no substitute.
    virtual std::uint32_t release() = 0;
};

// Declared early because `IPlugFrame` mentions the view before its definition.
struct IPlugView;

// Implemented by the host.

struct IHostApplication : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{58E595CC-DB2D-4969-8B6A-AF8C36A664E5}");

    // No length is passed, so the buffer must have the fixed size that both sides agree on.
    virtual Result getName(char16_t* name) = 0;
    // The first id chooses the class and the second the interface wanted of it. The new object
    // comes with one reference, which the caller must release.
    virtual Result createInstance(const Id* classId, const Id* interfaceId, void** object) = 0;
};

struct IAttributeList : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{1E5F0AEB-CC7F-4533-A254-401138AD5EE4}");

    virtual Result setInt(const char* key, std::int64_t value) = 0;
    virtual Result getInt(const char* key, std::int64_t* value) = 0;
    virtual Result setFloat(const char* key, double value) = 0;
    virtual Result getFloat(const char* key, double* value) = 0;
    virtual Result setString(const char* key, const char16_t* text) = 0;
    // The size counts bytes, not characters: a buffer of 128 units is 256 bytes.
    virtual Result getString(const char* key, char16_t* text, std::uint32_t sizeBytes) = 0;
    virtual Result setBinary(const char* key, const void* data, std::uint32_t sizeBytes) = 0;
    // Lends a pointer to the list's own bytes instead of filling a buffer, so copy what must
    // outlast the message.
    virtual Result getBinary(const char* key, const void** data, std::uint32_t* sizeBytes) = 0;
};

/// The attributes are lent, without a reference.
struct IMessage : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{936F033B-C6C0-47DB-BB08-82F813C1E613}");

    virtual const char* getMessageId() = 0;
    virtual void setMessageId(const char* text) = 0;
    virtual IAttributeList* getAttributes() = 0;
};

struct IBStream : FUnknown {
    using Base = FUnknown;
    // Shows the byte order of `Id::parse`: the text begins C3BF6EA2-3099-4752, and the stored
    // bytes begin A2 6E BF C3 99 30 52 47. From the fourth group on, the bytes follow the text.
    static constexpr Id id = Id::parse("{C3BF6EA2-3099-4752-9B6B-F9901EE33E9B}");

    // Success alone does not promise a full buffer, so compare the count with the size, as
    // `Vst3State` does.
    virtual Result read(void* buffer, std::int32_t sizeBytes, std::int32_t* bytesRead) = 0;
    virtual Result write(const void* buffer, std::int32_t sizeBytes, std::int32_t* bytesWritten) = 0;
    // The new position is an extra answer; `Vst3State` passes null where it has no use for it.
    virtual Result seek(std::int64_t offset, SeekFrom origin, std::int64_t* position) = 0;
    virtual Result tell(std::int64_t* position) = 0;
};

struct IComponentHandler : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{93A0BEA3-0BD0-45DB-8E89-0B0CC1E46AC6}");

    // Opens a gesture such as a knob drag, which `endEdit` closes. The host takes the edits
    // between them as one movement, so the calls must pair up.
    virtual Result beginEdit(ParameterId parameter) = 0;
    // The value runs from 0 to 1, not in the parameter's own unit.
    virtual Result performEdit(ParameterId parameter, double normalized) = 0;
    virtual Result endEdit(ParameterId parameter) = 0;
    // Tells the host to read again what the reason names, since it may otherwise keep using what
    // it read before.
    virtual Result restartComponent(Restart reason) = 0;
};

struct IPlugFrame : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{367FAF01-AFA9-4693-8D4D-A2A0ED0882A3}");

    // The host may call the view's `onSize` before this returns, so the caller's own state must be
    // in order before the call.
    virtual Result resizeView(IPlugView* view, ViewRect* rect) = 0;
};

/// The values of one parameter within a block, sorted by offset.
struct IParamValueQueue : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{01263A18-ED07-4F6F-98C9-D3564686F9BA}");

    virtual ParameterId getParameterId() = 0;
    virtual std::int32_t getPointCount() = 0;
    // Offsets count frames from the start of the block, not of the song.
    virtual Result getPoint(std::int32_t index, std::int32_t* offsetFrames, double* normalized) = 0;
    virtual Result addPoint(std::int32_t offsetFrames, double normalized, std::int32_t* index) = 0;
};

/// The queues are lent, without a reference. Adding a parameter that has a queue answers that queue.
struct IParameterChanges : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{A4779663-0BB6-4A56-B443-84A8466FEB9D}");

    // Counts the queues in this block, not the plug-in's parameters: if 2 of 40 parameters change,
    // the answer is 2. An index below it is therefore no parameter id; ask the queue for that.
    virtual std::int32_t getParameterCount() = 0;
    virtual IParamValueQueue* getParameterData(std::int32_t index) = 0;
    virtual IParamValueQueue* addParameterData(const ParameterId* parameter, std::int32_t* index) = 0;
};

struct IEventList : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{3A2C4214-3463-49FE-B2C4-F397B9695A44}");

    virtual std::int32_t getEventCount() = 0;
    // Fills a record that the caller owns.
    virtual Result getEvent(std::int32_t index, Event* event) = 0;
    virtual Result addEvent(Event* event) = 0;
};

// Implemented by the plug-in.

struct IPluginFactory : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{7A4D811C-5211-4A1F-AED9-D2EE0B43BF9F}");

    virtual Result getFactoryInfo(FactoryInfo* info) = 0;
    virtual std::int32_t countClasses() = 0;
    // Indexes run from 0 to one less than `countClasses`.
    virtual Result getClassInfo(std::int32_t index, ClassInfo* info) = 0;
    // Like its namesake in `IHostApplication`, this hands over one reference with the object.
    virtual Result createInstance(const Id* classId, const Id* interfaceId, void** object) = 0;
};

// Extends the older factory instead of changing it: the inherited slots stay in front, so a host
// that knows only `IPluginFactory` can use the same object.
struct IPluginFactory2 : IPluginFactory {
    using Base = IPluginFactory;
    static constexpr Id id = Id::parse("{0007B650-F24B-4C0B-A464-EDB9F00B2ABB}");

    virtual Result getClassInfo2(std::int32_t index, ClassInfo2* info) = 0;
};

struct IPluginFactory3 : IPluginFactory2 {
    using Base = IPluginFactory2;
    static constexpr Id id = Id::parse("{4555A2AB-C123-4E57-9B12-291036878931}");

    virtual Result getClassInfoUnicode(std::int32_t index, ClassInfoUnicode* info) = 0;
    // Has no counterpart in the older factories, so a plug-in cannot count on getting the context
    // this way.
    virtual Result setHostContext(FUnknown* context) = 0;
};

struct IPluginBase : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{22888DDB-156E-45AE-8358-B34808190625}");

    // Comes before other use of the object, and `terminate` ends that use. References taken from
    // the context have to be given up by then.
    virtual Result initialize(FUnknown* context) = 0;
    virtual Result terminate() = 0;
};

/// The other end may be a host's proxy, so it must never be cast.
struct IConnectionPoint : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{70A4156F-6E6E-4026-9891-48BFAA60D8D1}");

    // Joins one direction only; the host connects the other end with a call of its own.
    virtual Result connect(IConnectionPoint* other) = 0;
    virtual Result disconnect(IConnectionPoint* other) = 0;
    // The message belongs to the sender, so a receiver that wants to keep it needs its own
    // reference.
    virtual Result notify(IMessage* message) = 0;
};

struct IComponent : IPluginBase {
    using Base = IPluginBase;
    static constexpr Id id = Id::parse("{E831FF31-F2D5-4301-928E-BBEE25697802}");

    virtual Result getControllerClassId(Id* classId) = 0;
    virtual Result setIoMode(std::int32_t mode) = 0;
    virtual std::int32_t getBusCount(Media media, Direction direction) = 0;
    // The index counts within one medium and one direction, so an input and an output can both be
    // bus 0.
    virtual Result getBusInfo(Media media, Direction direction, std::int32_t index, BusInfo* info) = 0;
    virtual Result getRoutingInfo(RoutingInfo* input, RoutingInfo* output) = 0;
    virtual Result activateBus(Media media, Direction direction, std::int32_t index, Flag active) = 0;
    virtual Result setActive(Flag active) = 0;
    // Here `setState` stands before `getState`. Both have the same signature, so swapping them
    // would still compile, but the host would then restore where it means to save.
    virtual Result setState(IBStream* stream) = 0;
    virtual Result getState(IBStream* stream) = 0;
};

struct IAudioProcessor : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{42043F99-B7DA-453C-A569-E79D9AAEC33D}");

    virtual Result setBusArrangements(const Arrangement* inputs, std::int32_t inputCount, const Arrangement* outputs,
                                      std::int32_t outputCount) = 0;
    virtual Result getBusArrangement(Direction direction, std::int32_t index, Arrangement* arrangement) = 0;
    virtual Result canProcessSampleSize(SampleSize size) = 0;
    // The host uses this delay to line the plug-in up with other tracks.
    virtual std::uint32_t getLatencySamples() = 0;
    // Announces the sample rate and the largest block before processing starts, so memory can be
    // obtained here and not in `process`.
    virtual Result setupProcessing(const ProcessSetup* setup) = 0;
    virtual Result setProcessing(Flag processing) = 0;
    // Called on the audio thread, where waiting or allocating can interrupt the sound.
    virtual Result process(ProcessData* data) = 0;
    virtual std::uint32_t getTailSamples() = 0;
};

/// Text buffers hold `textSize` units. A new view comes with one reference.
struct IEditController : IPluginBase {
    using Base = IPluginBase;
    static constexpr Id id = Id::parse("{DCD7BBE3-7742-448D-A874-AACC979C759E}");

    // Receives the bytes that the component's `getState` wrote, so that the controller can show
    // the same values. The next two methods deal with the controller's own separate state.
    virtual Result setComponentState(IBStream* stream) = 0;
    virtual Result setState(IBStream* stream) = 0;
    virtual Result getState(IBStream* stream) = 0;
    virtual std::int32_t getParameterCount() = 0;
    virtual Result getParameterInfo(std::int32_t index, ParameterInfo* info) = 0;
    virtual Result getParamStringByValue(ParameterId parameter, double normalized, char16_t* text) = 0;
    virtual Result getParamValueByString(ParameterId parameter, const char16_t* text, double* normalized) = 0;
    // This and the next method are inverses: on a linear range from 0 to 200, 0.5 becomes 100 and
    // 100 becomes 0.5.
    virtual double normalizedParamToPlain(ParameterId parameter, double normalized) = 0;
    virtual double plainParamToNormalized(ParameterId parameter, double plain) = 0;
    virtual double getParamNormalized(ParameterId parameter) = 0;
    virtual Result setParamNormalized(ParameterId parameter, double normalized) = 0;
    virtual Result setComponentHandler(IComponentHandler* handler) = 0;
    virtual IPlugView* createView(const char* name) = 0;
};

struct IMidiMapping : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{DF0FF9F7-49B7-4669-B63A-B7327ADBF5E5}");

    // VST 3 delivers MIDI controllers as parameter changes, so the host asks here which parameter
    // stands for a controller on a given bus and channel.
    virtual Result getMidiControllerAssignment(std::int32_t bus, std::int16_t channel, std::int16_t controller,
                                               ParameterId* parameter) = 0;
};

// Units here are groups of parameters with their program lists, unrelated to `Vst3PluginUnit`.
struct IUnitInfo : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{3D4BD6B5-913A-4FD2-A886-E768A5EB92C1}");

    virtual std::int32_t getUnitCount() = 0;
    virtual Result getUnitInfo(std::int32_t index, UnitInfo* info) = 0;
    virtual std::int32_t getProgramListCount() = 0;
    virtual Result getProgramListInfo(std::int32_t index, ProgramListInfo* info) = 0;
    // The list is named by the id found in its `ProgramListInfo`, not by its index; the program is
    // an index within that list.
    virtual Result getProgramName(std::int32_t list, std::int32_t program, char16_t* name) = 0;
    virtual Result getProgramInfo(std::int32_t list, std::int32_t program, const char* key, char16_t* value) = 0;
    virtual Result hasProgramPitchNames(std::int32_t list, std::int32_t program) = 0;
    virtual Result getProgramPitchName(std::int32_t list, std::int32_t program, std::int16_t pitch, char16_t* name) = 0;
    virtual std::int32_t getSelectedUnit() = 0;
    virtual Result selectUnit(std::int32_t unit) = 0;
    virtual Result getUnitByBus(Media media, Direction direction, std::int32_t bus, std::int32_t channel,
                                std::int32_t* unit) = 0;
    virtual Result setUnitProgramData(std::int32_t listOrUnit, std::int32_t program, IBStream* data) = 0;
};

struct IPlugView : FUnknown {
    using Base = FUnknown;
    static constexpr Id id = Id::parse("{5BC32507-D060-49EA-A615-1B522B755B29}");

    virtual Result isPlatformTypeSupported(const char* type) = 0;
    // The parent is a native window handle and the type says of which kind, which is why it
    // arrives as an untyped pointer.
    virtual Result attached(void* parent, const char* type) = 0;
    virtual Result removed() = 0;
    virtual Result onWheel(float distance) = 0;
    virtual Result onKeyDown(char16_t key, std::int16_t code, std::int16_t modifiers) = 0;
    virtual Result onKeyUp(char16_t key, std::int16_t code, std::int16_t modifiers) = 0;
    virtual Result getSize(ViewRect* rect) = 0;
    // Tells the view a size that the host has set, whereas `getSize` asks for the view's own.
    virtual Result onSize(ViewRect* rect) = 0;
    virtual Result onFocus(Flag focused) = 0;
    virtual Result setFrame(IPlugFrame* frame) = 0;
    virtual Result canResize() = 0;
    // The rectangle goes both ways: a view that can be resized may change it to the nearest size
    // it accepts.
    virtual Result checkSizeConstraint(ViewRect* rect) = 0;
};

using GetFactory = IPluginFactory* (*)();

} // namespace lumaris::vst3
