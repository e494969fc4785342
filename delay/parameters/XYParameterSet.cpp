/*
 * Creates the horizontal and vertical parameters of a controller and centres both at 0.
 */
#include "delay/parameters/XYParameterSet.h"

#include "delay/parameters/HelpTexts.h"
#include "delay/parameters/ParameterSetup.h"

namespace lumaris {

XYParameterSet::XYParameterSet(GenericParameterOwner& owner, int index)
    : XYParameterSet(owner, numberedName("XY Controller", index)) {}

// Receives the finished name, such as "XY Controller 1", so both axes share it as their prefix.
XYParameterSet::XYParameterSet(GenericParameterOwner& owner, const std::string& name)
    : PluginParameterSet(owner, name), horizontal(*this, name + " Hor"), vertical(*this, name + " Ver") {}

void XYParameterSet::setupParameters() {
    setUpBipolar(horizontal, help::xyPosition);
    setUpBipolar(vertical, help::xyPosition);
}

} // namespace lumaris
