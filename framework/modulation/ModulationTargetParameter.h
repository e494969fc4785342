#pragma once

#include "framework/parameters/FloatPluginParameter.h"

namespace lumaris {

class ModulationMatrixOwner;

/// A continuous parameter whose engine value is the base value of a modulation target.
class ModulationTargetParameter final : public FloatPluginParameter {
public:
    ModulationTargetParameter(GenericParameterOwner& owner, ModulationMatrixOwner& matrixOwner, std::string name,
                              int target);

    int target() const { return target_; }
    void applyValue(float value) override;

private:
    ModulationMatrixOwner& matrixOwner_;
    const int target_;
};

} // namespace lumaris
