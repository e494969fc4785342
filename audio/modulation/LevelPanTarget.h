#pragma once

#include "audio/graph/MultiProducer.h"
#include "audio/modulation/ModulationTarget.h"
#include "audio/ramps/FloatParameterSource.h"

namespace lumaris {

/// Turns a level target and a pan target into a value for the left channel, output 0, and one for the right, output 1.
/// The matrix must outlive it. Audio thread only.
class LevelPanTarget final : public wave::MultiProducer, private ModulationMatrix::SecondaryTarget {
public:
    enum class Law {
        balance,       ///< Panning turns the far side down; in the centre both sides have the full level.
        sumDifference, ///< The pan is added on the left and subtracted on the right.
    };

    /// Both targets must have been bound to their kinds.
    LevelPanTarget(ModulationMatrix& matrix, int levelTarget, int panTarget, Law law);
    ~LevelPanTarget() override;

private:
    Blocks produce(Buffers& outputs, int samples, wave::Mode mode) noexcept override;
    void update() noexcept override;

    ModulationMatrix::Target& level_;
    ModulationMatrix::Target& pan_;
    const Law law_;
    /// What the base values alone give, held within the range of the level.
    FloatParameterSource left_;
    FloatParameterSource right_;
};

} // namespace lumaris
