#pragma once

#include "gui/widgets/values/Rollover.h"
#include "gui/widgets/values/ValueControl.h"

namespace lumaris::gui {

/// A value control with a hover highlight.
class RolloverValueControl : public ValueControl {
public:
    using ValueControl::ValueControl;

protected:
    Rollover& rollover() { return rollover_; }

private:
    Rollover rollover_{*this};
};

} // namespace lumaris::gui
