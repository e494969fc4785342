/*
 * Turns a host's single callback into one named method for each request. The methods choose the
 * opcode and place their arguments in the slots that it expects, and `call` adds the plug-in's
 * record. Nothing is stored but the two pointers, so both must stay valid for as long as calls are
 * made.
 */
#pragma once

#include "hosts/vst2/Abi.h"

namespace lumaris {

/// The calls that one plug-in instance makes to its VST 2.4 host.
class Vst2Host {
public:
    Vst2Host(vst2::HostCallback callback, vst2::Effect* effect) : callback_(callback), effect_(effect) {}

    std::intptr_t version() const { return call(Opcode::version); }
    vst2::Ability canDo(const char* ability) const {
        return static_cast<vst2::Ability>(call(Opcode::canDo, 0, 0, const_cast<char*>(ability)));
    }

    /// Null unless all the wanted fields are valid. The record is the host's, and must be read at once.
    const vst2::TimeInfo* timeInfo(std::int32_t wanted) const {
        const auto* time = reinterpret_cast<const vst2::TimeInfo*>(call(Opcode::getTime, 0, wanted));
        // All wanted bits must be set: asking for 0x600 and getting 0x400, a tempo without a
        // position, gives null.
        return time && (time->flags & wanted) == wanted ? time : nullptr;
    }

    void beginEdit(int parameter) const { call(Opcode::beginEdit, parameter); }
    void automate(int parameter, float normalized) const { call(Opcode::automate, parameter, 0, nullptr, normalized); }
    void endEdit(int parameter) const { call(Opcode::endEdit, parameter); }

    void wantMidi() const { call(Opcode::wantMidi, 0, 1); }
    void ioChanged() const { call(Opcode::ioChanged); }
    void updateDisplay() const { call(Opcode::updateDisplay); }
    void vendorSpecific() const { call(Opcode::vendorSpecific); }
    // The width travels in the index slot and the height in the value slot.
    bool sizeWindow(int width, int height) const { return call(Opcode::sizeWindow, width, height) != 0; }

private:
    using Opcode = vst2::HostOpcode;

    std::intptr_t call(Opcode opcode, std::int32_t index = 0, std::intptr_t value = 0, void* data = nullptr,
                       float option = 0) const {
        return callback_(effect_, opcode, index, value, data, option);
    }

    vst2::HostCallback callback_;
    vst2::Effect* effect_;
};

} // namespace lumaris
