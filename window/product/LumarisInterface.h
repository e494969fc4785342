#pragma once

#include "delay/LumarisPlugin.h"
#include "window/modulation/ModulationMatrixPluginInterface.h"

#include <memory>

namespace lumaris {

class DelayDisplay;
class FooterBar;
class ModulationArea;

/// The product's window. From top to bottom: the header, the delays and filters, the modulation area and the footer.
class LumarisInterface final : public ModulationMatrixPluginInterface {
public:
    /// `ui` must have the size that the core asks for. Throws `EResource` or `gui::EBitmap` if an image is missing or
    /// broken.
    LumarisInterface(std::unique_ptr<gui::UserInterface> ui, LumarisPlugin& plugin, InterfaceListener* host);
    ~LumarisInterface() override;

    LumarisPlugin& plugin() const { return plugin_; }
    LumarisParameters& parameters() const { return plugin_.parameters; }
    ModulationArea& modulationArea() const { return *modulationArea_; }
    DelayDisplay& delayDisplay() const { return *delayDisplay_; }

    /// Stores the layout, and changes to it if the host can resize the window.
    void layoutSelected(InterfaceLayout layout);
    void showAbout() override;

private:
    void build();
    void buildModulationArea();
    void buildComponentDisplay();
    void buildLogo();
    void buildFooter();
    void buildHintArea();
    void applyLayout();

    void parameterChanged(int index) override;
    void presetChanged() override;
    void midiReceived() override;
    std::unique_ptr<gui::DragStage> createDragStage() override;
    std::unique_ptr<AbstractMidiLearnController> createMidiLearnOverlay() override;

    LumarisPlugin& plugin_;
    std::unique_ptr<ModulationArea> modulationArea_;
    std::unique_ptr<DelayDisplay> delayDisplay_;
    std::unique_ptr<FooterBar> footer_;
    gui::Control* hintDisplay_ = nullptr;
};

} // namespace lumaris
