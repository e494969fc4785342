#pragma once

#include "tests/support/gui/WindowlessInterface.h"
#include "tests/support/window/RecordingHost.h"
#include "window/product/LumarisInterface.h"

#include <memory>
#include <vector>

namespace lumaris::support {

/// The product's window on a windowless interface, in a recording host. It is open from the start.
class Editor {
public:
    explicit Editor(LumarisPlugin& core);
    ~Editor() { close(); }

    RecordingHost host;

    void open();
    /// Fails the test if the host is left waiting for the end of a gesture.
    void close();
    bool isOpen() const { return window_ != nullptr; }
    void reopen();

    LumarisInterface& window() const { return *window_; }
    WindowlessInterface& ui() const { return *ui_; }

    /// These throw if there is no such control.
    gui::ValueControl& controlOf(const AbstractPluginParameter& parameter) const;
    gui::Button& button(HeaderButton role) const { return *window_->headerButtons().button(role); }
    /// The first control, visible or not, whose hint begins like that.
    gui::Control& withHint(std::string_view beginning) const;

    /// The controls of a class below `parent`, or in the whole window, in the order in which they are painted.
    template <typename T>
    std::vector<T*> all(const gui::Control* parent = nullptr) const {
        std::vector<T*> found;
        for (gui::Control* control : descendantsOf(parent ? *parent : window_->root()))
            if (auto* match = dynamic_cast<T*>(control))
                found.push_back(match);
        return found;
    }

    /// Clicks a button and picks an item of its menu, by its captions from the top level down.
    void choose(Spot button, std::vector<std::string> captions);
    /// Opens a button's menu and answers its items as `WindowlessInterface::lastMenu` lists them.
    std::vector<std::string> menuOf(Spot button);

    /// Writes what the window shows as a PNG file, for looking into a failure. `systemPath` is outside the sandbox.
    void savePicture(const std::string& systemPath) const;

private:
    static std::vector<gui::Control*> descendantsOf(const gui::Control& parent);

    LumarisPlugin& core_;
    WindowlessInterface* ui_ = nullptr;
    std::unique_ptr<LumarisInterface> window_;
};

} // namespace lumaris::support
