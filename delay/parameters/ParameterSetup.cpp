/*
 * Gives parameters their common ranges, help texts and display formats. The range functions return
 * the formatter so that callers can chain a curve, unit or display function onto it.
 */
#include "delay/parameters/ParameterSetup.h"

#include "base/ValueCurves.h"

namespace lumaris {

std::string numberedName(std::string_view name, int index) {
    return std::string(name) + " " + intToString(index + 1);
}

ParameterFormatter& setUpUnipolar(FloatPluginParameter& parameter, std::string_view help, float defaultValue) {
    parameter.setRange(0.0f, 1.0f, defaultValue);
    parameter.setHelpText(help);
    return parameter.formatter();
}

ParameterFormatter& setUpBipolar(FloatPluginParameter& parameter, std::string_view help, float limit) {
    parameter.setRange(-limit, limit, 0.0f);
    parameter.setHelpText(help);
    return parameter.formatter();
}

// The default stays at 0, the start of the travel. The curve shapes the position before the
// display range maps it to seconds.
void setUpEnvelopeTime(FloatPluginParameter& parameter, std::string_view help, limits::Range seconds) {
    setUpUnipolar(parameter, help)
        .setCurve(tableCurve14, tableCurve14Inverse)
        .setDisplayRange(seconds.minimum, seconds.maximum)
        .setUnit("sec");
}

// Expects an engine value that is a gain, so 1 reads as 0 dB.
void showGainInDecibels(ParameterFormatter& formatter) {
    formatter.setDisplayFunction(gainToDb, dbToGain).setUnit("dB").setTextFunction(decibelText);
}

} // namespace lumaris
