#pragma once

#include "audio/modulation/ModulationMatrix.h"
#include "audio/ramps/ParameterRamp.h"

#include <span>

namespace lumaris {

/// What targets of one sort share: their range, and how far each kind of source moves them at full amount.
struct ModulationMatrix::TargetKind {
    struct SourceKindDepth {
        int sourceKind;
        float depth;
    };

    float minimum = 0.0f;
    float maximum = 1.0f;
    float defaultDepth = 1.0f;
    /// The span that glides of the base value are timed against; 0 stands for the width of the range.
    float rampRange = 0.0f;
    /// Above 0, the base value glides the short way round a circle of this period.
    float wrapPeriod = 0.0f;
    /// An audio-rate target is the plain sum of its slots, without base value or range.
    bool audioRate = false;
    std::vector<SourceKindDepth> depths;

    void addSourceKindDepth(int sourceKind, float depth) { depths.push_back({sourceKind, depth}); }
    float depthFor(int sourceKind) const noexcept;
};

/// Derives values of its own from the base values of targets.
class ModulationMatrix::SecondaryTarget {
public:
    /// The base value or the scale of one of those targets has changed.
    virtual void update() noexcept = 0;

protected:
    ~SecondaryTarget() = default;
};

/// One modulatable value, and the node that outputs it: the gliding base value plus what the active slots add, held
/// within the range of its kind. Audio thread only, but for its kind, which is fixed once the matrix is set up.
class ModulationMatrix::Target final : public wave::Producer {
public:
    Target(wave::Environment& environment, int slotCount);

    /// Null until the target is bound to a kind.
    const TargetKind* kind() const noexcept { return kind_; }
    /// The slots aimed at this target, active or not, in the order they were attached.
    std::span<Slot* const> slots() const noexcept { return slots_; }

    /// The base value before scaling.
    float value() const noexcept { return value_; }
    void setValue(float value) noexcept;

    /// Multiplies the base value and the range. It is 1, except in a slot's amount, where it is the slot's depth.
    float scale() const noexcept { return scale_; }
    /// Takes effect without a glide.
    void setScale(float scale) noexcept;

    /// How far a source of the given kind moves this target at full amount.
    float depthFor(int sourceKind) const noexcept;

    /// A target has at most one; null removes it.
    void setSecondaryTarget(SecondaryTarget* secondary) noexcept { secondary_ = secondary; }

private:
    friend class ModulationMatrix;
    friend class Slot;

    wave::Block produce(wave::Buffer& output, int samples, wave::Mode mode) noexcept override;

    void setKind(const TargetKind& kind) noexcept;
    void updateRange() noexcept;
    void moveBase(float glideMs) noexcept;

    const TargetKind* kind_ = nullptr;
    std::vector<Slot*> slots_;
    Slot* ownerSlot_ = nullptr; ///< The slot whose amount this is.
    SecondaryTarget* secondary_ = nullptr;
    float value_ = 0.0f;
    float scale_ = 1.0f;
    ParameterRamp base_;
};

} // namespace lumaris
