/*
 * Lays out the controls of an envelope follower and binds them to the parameter set of the chosen
 * index. The constructor settles whether the input can be chosen at all, and `setIndex` relies on
 * that through `input_.enabled`.
 */
#include "window/sources/EFSourceInterface.h"

#include "delay/LumarisPlugin.h"

namespace lumaris {
namespace {

constexpr int panelWidth = 123;

} // namespace

EFSourceInterface::EFSourceInterface(SourceController& controller, SourceId id, const EFParameterSetList& sets)
    : LumarisSourceInterface(controller, id, "EF"), sets_(sets), input_(addIconToggle(43, 27, inputIcons)),
      attack_(factory().addKnob(12, 50, KnobStyle::normal)), release_(factory().addKnob(64, 50, KnobStyle::normal)) {
    setWidth(panelWidth);
    sendToBack(factory().addImage(16, 99, "EFLabels.png"));

    gui::Button& sideChain = addIconButton(62, 27, sideChainIcons);
    if (usesSideChain()) {
        input_.addButton(sideChain);
    } else {
        setAvailable(sideChain, false);
        // Fixed to the normal input for display only; no edit is sent.
        input_.on = true;
        input_.enabled = false;
    }
    addPresetButton(componentKind::envelopeFollower);
}

void EFSourceInterface::setIndex(int index) {
    LumarisSourceInterface::setIndex(index);
    const EFParameterSet& set = sets_[index];
    // A disabled toggle stays unbound, so the stored choice can neither change what it shows nor
    // be changed by it.
    if (input_.enabled)
        bindControl(set.input, input_);
    bindControl(set.attack, attack_, set.attack.target());
    bindControl(set.release, release_, set.release.target());
}

} // namespace lumaris
