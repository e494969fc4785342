#pragma once

#include "window/sections/DynamicInterface.h"

#include <optional>

namespace lumaris {

class ComponentDisplay;

/// A panel that opens beside one section of a `ComponentDisplay`, and that its close button closes again.
class SectionInterface : public DynamicInterface {
public:
    /// It is as wide as its background and as high as the display. Without a background it is black.
    SectionInterface(ComponentDisplay& display, int page, std::optional<SharedImage> background);

    /// Called with -1 as the panel opens, and then for every parameter that changes until it closes.
    virtual void parameterChanged(int /*index*/) {}

protected:
    void removeRequest() override;
    void draw(gui::Canvas& canvas) override;

private:
    ComponentDisplay& display_;
    int page_;
    const gui::Bitmap* background_;
};

} // namespace lumaris
