/*
 * Builds a delay plug-in instance and links it to its framework. The constructor makes the
 * modulation matrix, the delay graph and the modulation sources, files the parameters into
 * component collections and ends with the default preset. Afterwards notes go to the sources, the
 * transport goes to sources and graph, and a new channel mode is passed on to the delay sets. The
 * instances share one set of tables, created and released by the globals hooks.
 */
#include "delay/LumarisPlugin.h"

#include "delay/ModulationSources.h"
#include "delay/SharedTables.h"
#include "delay/graph/DelayGraph.h"
#include "delay/import/LumarisPresetLoader.h"
#include "framework/setup/PluginGlobals.h"

namespace lumaris {
namespace {

constexpr int baseBlockSize = 128;
constexpr int previousMajorVersion = 1;

/// In the order of `componentKind`.
constexpr struct {
    const char* folder;
    const char* extension;
} componentPresets[] = {
    {"Delays", ".delays"}, {"Filters", ".filters"}, {"XLFO", ".xlfo"}, {"EG", ".eg"}, {"EF", ".ef"}, {"MIDI", ".midi"},
};

std::unique_ptr<const SharedTables> sharedTables;

} // namespace

// initInstance comes first because buildEngine reads sharedTables, which setupGlobals must have
// filled by then. The default preset comes last, when engine and collections are there to receive
// it.
LumarisPlugin::LumarisPlugin() {
    initInstance("Lumaris", baseBlockSize);
    buildEngine();
    collectComponents();
    setMidiStateParameter(parameters.receiveMidi);
    nonPresetCollection().addParameter(parameters.dryEnabled);
    layout_ = productSettings().interfaceLayout;

    applyAllParameters();
    loadDefaultPreset();
}

LumarisPlugin::~LumarisPlugin() {
    // The nodes go before the tables they read, which the last instance releases.
    sources_.reset();
    // The sources were built on the graph's detectors, so they go first and the graph second.
    graph_.reset();
    closeInstance();
}

void LumarisPlugin::buildEngine() {
    constexpr ModulationMatrix::Size size{source::count, target::count, targetKind::count, modulationSlotCount};
    // The targets get their kinds before graph and sources are built on the matrix. The graph
    // precedes the sources because it supplies their detectors.
    matrix_ = std::make_unique<ModulationMatrix>(environment(), size);
    setUpTargets(*matrix_);

    graph_ = std::make_unique<DelayGraph>(*this, parameters, *matrix_, sharedTables->filterStyles);
    const ModulationSources::Detectors detectors{graph_->mainInputDetector(), graph_->sideChainDetector()};
    sources_ =
        std::make_unique<ModulationSources>(*this, parameters, *matrix_, detectors, sharedTables->envelopeCurves);
}

void LumarisPlugin::collectComponents() {
    ParameterCollection& delays = addComponentCollections(componentKind::delays, 1).front();
    parameters.delays.addParametersTo(delays);
    delays.addParameter(parameters.feedbackLink);
    delays.addParameter(parameters.delayLink);
    delays.addParameter(parameters.readStyle);

    ParameterCollection& filters = addComponentCollections(componentKind::filters, 1).front();
    parameters.filters.addParametersTo(filters);
    filters.addParameter(parameters.filterRouting);

    const auto collectEachSet = [this](int kind, const AbstractParameterSetList& list) {
        int set = 0;
        // Collections and sets are paired by position: the first collection takes set 0, the next
        // set 1.
        for (ParameterCollection& collection : addComponentCollections(kind, list.getSetCount()))
            list.getSet(set++).addParametersTo(collection);
    };
    collectEachSet(componentKind::xlfo, parameters.xlfos);
    collectEachSet(componentKind::envelopeGenerator, parameters.envelopeGenerators);
    collectEachSet(componentKind::envelopeFollower, parameters.envelopeFollowers);
    collectEachSet(componentKind::midiSource, parameters.midiSources);
}

std::tm LumarisPlugin::getReleaseDate() const {
    constexpr int december = 11;
    constexpr int firstYear = 1900;
    // std::tm counts months from 0 and years from 1900, so December is 11 and 2011 is stored as
    // 111.
    return {.tm_mday = 2, .tm_mon = december, .tm_year = 2011 - firstYear};
}

int LumarisPlugin::getEditorWidth() const {
    return interfaceLayout() == InterfaceLayout::wide ? wideEditorWidth : normalEditorWidth;
}

InterfaceLayout LumarisPlugin::interfaceLayout() const {
    const bool editorIsOpen = listener() != nullptr;
    // The cached layout follows the preference until an editor listens. From then on it holds
    // still, so the width reported for an open window does not change when another instance picks
    // a layout.
    if (!editorIsOpen)
        layout_ = productSettings().interfaceLayout;
    return layout_;
}

void LumarisPlugin::setInterfaceLayout(InterfaceLayout layout) {
    // Both are written because interfaceLayout() does not look at the settings while the editor is
    // open.
    layout_ = layout;
    productSettings().interfaceLayout = layout;
}

float LumarisPlugin::getSourceDisplayValue(int sourceIndex) const noexcept {
    return sources_->displayValue(sourceIndex);
}

void LumarisPlugin::reset() {
    ModulationMatrixPlugin::reset();
    // A count left from before would keep a later note-off from reaching zero, and envelopes would
    // stay open.
    sources_->forgetHeldNotes();
}

void LumarisPlugin::noteOn(int note, float /*velocity*/) {
    sources_->noteOn(note);
}

void LumarisPlugin::noteOff(int note, float /*velocity*/) {
    sources_->noteOff(note);
}

std::unique_ptr<PluginSettings> LumarisPlugin::createSettings() {
    return std::make_unique<LumarisSettings>();
}

LumarisSettings& LumarisPlugin::productSettings() const {
    // The cast relies on createSettings making this very type.
    return static_cast<LumarisSettings&>(settings());
}

void LumarisPlugin::setupGlobals(PluginGlobals& globals) {
    globals.setPresetFileVersion(presetVersion);
    globals.addOlderVersionPresetFolder(previousMajorVersion);
    for (const auto& [folder, extension] : componentPresets)
        globals.addComponentPresetManager(folder, extension);
    sharedTables = std::make_unique<SharedTables>();
}

void LumarisPlugin::releaseGlobals() {
    sharedTables.reset();
}

bool LumarisPlugin::loadPresetFile(const std::string& path) {
    // Loading may overwrite freeze, so its value is saved and put back, also after a failed load.
    // The second loader runs only if the first returns false.
    const float freeze = parameters.freeze.getValue();
    const bool loaded =
        ModulationMatrixPlugin::loadPresetFile(path) || LumarisPresetLoader(*this, parameters).loadFile(path);
    parameters.freeze.setValue(freeze);
    return loaded;
}

void LumarisPlugin::parameterApplied(int index) {
    ModulationMatrixPlugin::parameterApplied(index);
    if (index == parameters.channelMode.getIndex())
        for (DelayParameterSet& delay : parameters.delays)
            delay.showChannelMode(parameters.channelMode.getTypedValue());
}

void LumarisPlugin::transportChanged(float tempoBpm, float positionBeats) {
    sources_->setTransport(tempoBpm, positionBeats);
    graph_->setTempo(tempoBpm);
}

} // namespace lumaris
