#pragma once

#include "audio/sources/MidiModSource.h"
#include "delay/ModulationNumbering.h"
#include "delay/import/OldLfo.h"
#include "framework/modulation/ModulationPresetLoader.h"

#include <array>

namespace lumaris {

class PluginParameterSet;
struct LumarisParameters;

/// Imports the presets of versions 1 to 4. It maps their order of values onto today's parameters, then converts those
/// whose meaning has changed, so that the preset sounds as it did. Made for one load.
class LumarisPresetLoader final : public ModulationPresetLoader {
public:
    LumarisPresetLoader(ModulationMatrixPlugin& plugin, LumarisParameters& parameters);

private:
    /// Version 1 had one feedback control for both lines, with a balance between them.
    struct SharedAmount {
        float amount = 0;
        float balance = 0;

        float shareOf(int delay) const;
    };

    std::string getTag(int version) const override;
    bool acceptVersion(int version) override;
    void prepare(int version) override;
    void finish(int version) override;

    void mapVersion1();
    void mapVersion2();
    void mapTodaysOrderWithout(const AbstractPluginParameter* missing);
    void addParameters(std::initializer_list<AbstractPluginParameter*> parameters);
    void addFilters();
    void addLevels();
    void addSlots(int count);
    void addSet(const PluginParameterSet& set);
    void addLfo(OldLfo& lfo);

    void convertVersion1();
    void convertVersion2();
    void convertTimes(limits::Range oldRangeMs);
    void convertLfos();
    void setMidiSources(std::span<const MidiModSource::MidiInput> inputs);
    void dropUnusedSources(int oldSlotCount);
    void splitFeedbackSlots();
    void correctMidiDepths();
    void correctFollowerAndSnapDepths();

    LumarisParameters& parameters_;
    SharedAmount feedback_;
    SharedAmount crossFeedback_;
    std::array<OldLfo, 2> lfos_;
};

} // namespace lumaris
