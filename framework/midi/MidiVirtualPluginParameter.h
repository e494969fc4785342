#pragma once

#include <string>
#include <vector>

namespace lumaris {

class AbstractPluginParameter;
class GenericPlugin;

/// Something that a MIDI controller can be bound to, but that is no parameter to hosts or presets.
class MidiVirtualPluginParameter {
public:
    /// Far above any real parameter's index, since the controller map holds both kinds.
    static constexpr int firstIndex = 0x100000;

    /// Registers with the plug-in, so the order of construction fixes the indices.
    MidiVirtualPluginParameter(GenericPlugin& plugin, std::string name);
    virtual ~MidiVirtualPluginParameter() = default;

    MidiVirtualPluginParameter(const MidiVirtualPluginParameter&) = delete;
    MidiVirtualPluginParameter& operator=(const MidiVirtualPluginParameter&) = delete;

    int getIndex() const { return index_; }
    const std::string& getName() const { return name_; }

    /// Audio thread.
    virtual void set(float normalized) = 0;

private:
    const int index_;
    const std::string name_;
};

/// Moves a group of parameters with one controller, which sets their mean position. Each keeps its distance from the
/// mean, and regains it after being held at the end of its range.
class MidiMultiVirtualPluginParameter final : public MidiVirtualPluginParameter {
public:
    using MidiVirtualPluginParameter::MidiVirtualPluginParameter;

    /// These must not run beside the audio thread.
    void addParameter(AbstractPluginParameter& parameter);
    void removeParameter(AbstractPluginParameter& parameter);

    void set(float normalized) override;

private:
    struct Member {
        AbstractPluginParameter* parameter;
        /// The distance from the mean that it should have.
        float offset = 0;
        /// The distance that it was last left at; any other means that something else has moved it.
        float lastDistance = 0;
    };

    float meanPosition() const;

    std::vector<Member> members_;
};

} // namespace lumaris
