#pragma once

#include <string_view>

namespace lumaris {

class AbstractPluginParameter;

/// Who set a value. The host is told of every change but its own.
enum class ChangeSource { plugin, host };

/// Anything that parameters can belong to: the plug-in core, or a parameter set that passes everything up to it.
class GenericParameterOwner {
public:
    virtual ~GenericParameterOwner() = default;

    /// Between these two, changes are reported to host and editor as one. Brackets nest; see ScopedUpdate.
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;

    /// `index` counts this owner's own parameters and must be valid.
    virtual AbstractPluginParameter& getParameter(int index) const = 0;
    virtual int getParameterCount() const = 0;

    /// The group under which hosts list this owner's parameters.
    virtual int getGroup() const = 0;

    /// Called by a parameter, on any thread, once it has stored a new value.
    virtual void parameterChanged(int globalIndex, float value, ChangeSource source) = 0;

    /// Returns the parameter's global index.
    virtual int addParameter(AbstractPluginParameter& parameter) = 0;

    /// Returns the index of the group of that name, creating it if need be.
    virtual int addGroup(std::string_view name) = 0;
};

/// Holds an owner's update bracket open for a scope.
class ScopedUpdate {
public:
    explicit ScopedUpdate(GenericParameterOwner& owner) : owner_(owner) { owner_.beginUpdate(); }
    ~ScopedUpdate() { owner_.endUpdate(); }

    ScopedUpdate(const ScopedUpdate&) = delete;
    ScopedUpdate& operator=(const ScopedUpdate&) = delete;

private:
    GenericParameterOwner& owner_;
};

} // namespace lumaris
