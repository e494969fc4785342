/*
 * Sets up one filter: its cut-off, the spread of the cut-off between the channels, its peak, and
 * the choices of character, response, slope and on or off. The first three are tied to modulation
 * targets by index.
 */
#include "delay/parameters/FilterParameterSet.h"

#include "base/ValueCurves.h"
#include "delay/ModulationNumbering.h"
#include "delay/parameters/HelpTexts.h"
#include "delay/parameters/Options.h"
#include "delay/parameters/ParameterSetup.h"
#include "framework/modulation/ModulationMatrixPlugin.h"

namespace lumaris {

FilterParameterSet::FilterParameterSet(ModulationMatrixPlugin& plugin, int index)
    : FilterParameterSet(plugin, index, numberedName("Filter", index)) {}

FilterParameterSet::FilterParameterSet(ModulationMatrixPlugin& plugin, int index, const std::string& name)
    : PluginParameterSet(plugin, name), freq(*this, plugin, name + " Freq", target::filterFreq(index)),
      pan(*this, plugin, name + " Pan", target::filterPan(index)),
      peak(*this, plugin, name + " Peak", target::filterPeak(index)), characteristic(*this, name + " Characteristic"),
      response(*this, name + " Response"), slope(*this, name + " Slope"), enabled(*this, name + " Enabled") {}

void FilterParameterSet::setupParameters() {
    constexpr float widestPan = limits::filterPanOctaves.maximum;

    // The default of 1 puts the cut-off at the top of its range. The value runs in octaves, and
    // the display turns it into Hz: 10 shows as 1024 Hz, 11 as 2048 Hz.
    setUpUnipolar(freq, help::filterFreq, 1.0f)
        .setDisplayRange(limits::cutoffLog2Hz.minimum, limits::cutoffLog2Hz.maximum)
        .setDisplayFunction(pow2, log2Value)
        .setUnit("Hz");
    // The engine value is in octaves. The unit scale turns the widest pan into 1, whatever the
    // limit is.
    setUpBipolar(pan, help::filterPan, widestPan).setUnitScale(1.0f / widestPan);
    setUpUnipolar(peak, help::filterPeak);
    // The position in the list is the number that `characteristics` names, so inserting an entry
    // would shift the meaning of those after it.
    setUpOptions(characteristic, "Korvane Unara,Gentle,Raw,Tube,Metal,Easy Going,Smooth,Hard,Hollow,Extreme,Clean",
                 help::filterCharacteristic, characteristics::gentle);
    setUpOptions(response, "LP,HP,BP", help::filterResponse);
    setUpOptions(slope, "12,24,48", help::filterSlope, GenericFilter::Slope::db12, GenericFilter::Slope::db12);
    setUpOptions(enabled, "Disabled,Enabled", help::filterEnabled, true);
}

} // namespace lumaris
