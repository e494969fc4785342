#pragma once

#include "gui/widgets/buttons/Button.h"
#include "window/modulation/IndexRange.h"
#include "window/sections/DynamicInterface.h"

#include <string>
#include <vector>

namespace lumaris {

class SourceController;

/// One instance of one kind of modulation source, such as the second envelope generator.
struct SourceId {
    int kind = -1;
    int index = -1;

    /// In the row of sources.
    constexpr bool comesBefore(SourceId other) const {
        return kind != other.kind ? kind < other.kind : index < other.index;
    }
    friend constexpr bool operator==(SourceId, SourceId) = default;
};

/// The panel of one source instance, with a remove button and a drag button for each of its outputs. A subclass places
/// those and adds the controls. When an earlier instance is removed, the panel is told its new index.
class SourceInterface : public DynamicInterface {
public:
    SourceInterface(SourceController& controller, SourceId id, const gui::Button::Style& dragButtonStyle,
                    const gui::Button::Style& removeButtonStyle);

    int slotColumnStart; ///< The x of the first column of slot panels above this panel.

    SourceController& controller() const { return controller_; }
    SourceId id() const { return id_; }
    /// The instance's outputs, in the numbering of the matrix.
    IndexRange sources() const;
    gui::Button& dragButton(int output) const { return *dragButtons_[static_cast<std::size_t>(output)]; }
    gui::Button& removeButton() const { return removeButton_; }

    /// As shown on the selection bar.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name);

    /// Releases all bindings; an override then binds its controls to the parameters of that instance.
    virtual void setIndex(int index);
    /// Called after `setIndex`, and after any parameter of any source changed.
    virtual void refresh() {}
    void removeRequest() override;

protected:
    void draw(gui::Canvas& canvas) override;

private:
    SourceController& controller_;
    SourceId id_;
    gui::Button& removeButton_;
    std::vector<gui::Button*> dragButtons_;
    std::string name_;
};

} // namespace lumaris
