#pragma once

#include "audio/graph/Component.h"

#include <memory>
#include <vector>

namespace lumaris {

namespace wave {
class Producer;
}

/// Routes modulation sources to targets through a fixed number of slots. The output of a target is its base value
/// plus source times amount for every active slot aimed at it. A slot's amount is itself the output of a target, so
/// slots can modulate slots; one that would close a feedback loop stays inactive.
///
/// The owner describes kinds, sources and slots once, before the first block. From then on the records belong to the
/// audio thread, where editing them allocates nothing.
class ModulationMatrix final : public wave::Component {
public:
    class Controller;
    class SecondaryTarget;
    class Slot;
    class Source;
    class Target;
    struct TargetKind;

    /// Stands for no slot, source, target or kind.
    static constexpr int none = -1;

    struct Size {
        int sources = 0;
        int targets = 0;
        int targetKinds = 0;
        int slots = 0;
    };

    ModulationMatrix(wave::Environment& environment, Size size);
    ~ModulationMatrix();

    int sourceCount() const noexcept { return static_cast<int>(sources_.size()); }
    int targetCount() const noexcept { return static_cast<int>(targets_.size()); }
    int slotCount() const noexcept { return static_cast<int>(slots_.size()); }

    Slot& slot(int index) const noexcept { return *slots_[index]; }
    Source& source(int index) const noexcept { return *sources_[index]; }
    Target& target(int index) const noexcept { return *targets_[index]; }
    TargetKind& targetKind(int index) const noexcept { return *targetKinds_[index]; }

    /// Edits the slot records directly, so it is for the audio thread only.
    Controller& controller() const noexcept;

    /// The producer must live for as long as the matrix is pulled.
    void setSourceProducer(int sourceIndex, wave::Producer& producer) noexcept;
    /// The kind of a source selects its depth in each kind of target. Slots that read the source follow at once.
    void setSourceKind(int sourceIndex, int kind) noexcept;
    /// Gives the target the range and depths of a kind, which must have been filled in.
    void setTargetKind(int targetIndex, int kind) noexcept;
    /// Makes the target's output the amount of the slot. A slot without such a target never becomes active.
    void setAmountTarget(int slotIndex, int targetIndex) noexcept;

    /// The modulated value of a target, for the nodes that use it.
    wave::Producer& getTargetController(int targetIndex) const noexcept;

private:
    class InternalController;

    std::vector<std::unique_ptr<TargetKind>> targetKinds_;
    std::vector<std::unique_ptr<Source>> sources_;
    std::vector<std::unique_ptr<Target>> targets_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::unique_ptr<InternalController> controller_;
};

} // namespace lumaris
