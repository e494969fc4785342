#pragma once

#include "delay/LumarisSettings.h"
#include "delay/ModulationNumbering.h"
#include "delay/parameters/LumarisParameters.h"

namespace lumaris {

class DelayGraph;
class ModulationSources;

/// The sections that have presets of their own.
namespace componentKind {
enum : int { delays, filters, xlfo, envelopeGenerator, envelopeFollower, midiSource };
}

/// The product: two delay lines that feed back through two filters, with a modulation matrix. An instance is ready to
/// process as soon as it is constructed, and starts with the user's default preset.
class LumarisPlugin final : public ModulationMatrixPlugin {
public:
    static constexpr int presetVersion = 5;
    static constexpr int normalEditorWidth = 640;
    static constexpr int wideEditorWidth = 926;
    static constexpr int editorHeight = 510;

    LumarisPlugin();
    ~LumarisPlugin() override;

    LumarisParameters parameters{*this};

    std::string getPluginId() const override { return "KLms"; }
    std::tm getReleaseDate() const override;
    Category getCategory() const override { return Category::delay; }
    bool hasSideChain() const override { return true; }

    bool hasEditor() const override { return true; }
    int getEditorWidth() const override;
    int getEditorHeight() const override { return editorHeight; }
    int getMaximumEditorWidth() const override { return wideEditorWidth; }

    /// A layout is chosen for all instances, but an editor that is open elsewhere keeps its own until it closes.
    /// Main thread only.
    InterfaceLayout interfaceLayout() const;
    void setInterfaceLayout(InterfaceLayout layout);

    ModulationMatrix& getMatrix() override { return *matrix_; }
    /// How far the editor lights a modulation source's lamp, nominally from 0 to 1. Any thread.
    float getSourceDisplayValue(int sourceIndex) const noexcept;

    void reset() override;
    void noteOn(int note, float velocity) override;
    void noteOff(int note, float velocity) override;

private:
    std::unique_ptr<Settings> createSettings() override;
    void setupGlobals(PluginGlobals& globals) override;
    void releaseGlobals() override;

    bool loadPresetFile(const std::string& path) override;
    void parameterApplied(int index) override;
    void transportChanged(float tempoBpm, float positionBeats) override;

    void buildEngine();
    void collectComponents();
    LumarisSettings& productSettings() const;

    std::unique_ptr<ModulationMatrix> matrix_;
    std::unique_ptr<DelayGraph> graph_;
    std::unique_ptr<ModulationSources> sources_;
    mutable InterfaceLayout layout_ = InterfaceLayout::normal;
};

} // namespace lumaris
