#pragma once

#include "framework/modulation/SourceParameterSetList.h"

namespace lumaris {

/// The position of one XY controller: two modulation sources from -1 to 1.
class XYParameterSet final : public PluginParameterSet {
public:
    XYParameterSet(GenericParameterOwner& owner, int index);

    void setupParameters() override;

    FloatParamPluginParameter horizontal;
    FloatParamPluginParameter vertical;

private:
    XYParameterSet(GenericParameterOwner& owner, const std::string& name);
};

using XYParameterSetList = SourceParameterSetList<XYParameterSet>;

} // namespace lumaris
