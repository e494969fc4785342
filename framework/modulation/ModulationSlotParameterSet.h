#pragma once

#include "audio/modulation/ModulationSlot.h"
#include "framework/modulation/ModulationMatrixOwner.h"
#include "framework/modulation/ModulationTargetParameter.h"
#include "framework/parameters/IndexedPluginParameter.h"
#include "framework/parameters/PluginParameterSet.h"

namespace lumaris {

/// The five parameters that hold the settings of one modulation slot.
class ModulationSlotParameterSet final : public PluginParameterSet {
public:
    /// The option texts of the Source and Target parameters, the one for "none" first.
    struct OptionTexts {
        std::vector<std::string> sources;
        std::vector<std::string> targets;
    };

    /// A discrete setting, handed to the slot's record through the given setter.
    template <typename T, void (ModulationMatrix::Slot::*Apply)(T), int Offset = 0>
    class Parameter final : public IndexedPluginParameter<T> {
    public:
        Parameter(ModulationSlotParameterSet& set, const std::string& shortName)
            : IndexedPluginParameter<T>(set, nameOf(set.slot_) + " " + shortName), set_(set) {}

        /// The setting as the matrix has it. For a source or target that is its index, one less than the option.
        T getSetting() const { return static_cast<T>(this->getStep() - Offset); }
        void setSetting(T setting) { this->setTypedValue(static_cast<T>(setting + Offset)); }

        void applyValue(float value) override {
            auto& record = set_.matrixOwner_.getMatrix().slot(set_.slot_);
            (record.*Apply)(static_cast<T>(this->toStep(value) - Offset));
        }

    private:
        ModulationSlotParameterSet& set_;
    };

    using SourceParameter = Parameter<int, &ModulationMatrix::Slot::setSource, 1>;
    using TargetParameter = Parameter<int, &ModulationMatrix::Slot::setTarget, 1>;
    using BypassParameter = Parameter<bool, &ModulationMatrix::Slot::setBypassed>;
    using InvertParameter = Parameter<bool, &ModulationMatrix::Slot::setInverted>;

    /// The option texts must outlive the set.
    ModulationSlotParameterSet(GenericParameterOwner& owner, ModulationMatrixOwner& matrixOwner, int slot,
                               int amountTarget, const OptionTexts& optionTexts);

    void setupParameters() override;

private:
    static std::string nameOf(int slot);

    ModulationMatrixOwner& matrixOwner_;
    const int slot_;
    const OptionTexts& optionTexts_;

public:
    SourceParameter source;
    /// Its engine value is the slot's amount.
    ModulationTargetParameter level;
    BypassParameter bypassed;
    InvertParameter inverted;
    TargetParameter target;
};

} // namespace lumaris
