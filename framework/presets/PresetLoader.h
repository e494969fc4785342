#pragma once

#include <string>
#include <string_view>

namespace lumaris {

class BinaryDataReader;
class GenericParameterOwner;
class ParameterCollection;

/// Reads a preset file: a tag, a version, a count, and that many plain values. A subclass decides which versions it
/// takes and where each value goes.
///
/// The whole file is read before anything is changed, so a load that fails leaves the sound as it was. A file with too
/// few values gets defaults for the rest, and surplus values are ignored.
class PresetLoader {
public:
    /// In place of an expected version: whichever acceptVersion takes.
    static constexpr int anyVersion = -1;

    PresetLoader(GenericParameterOwner& owner, std::string tag) : owner_(owner), tag_(std::move(tag)) {}
    virtual ~PresetLoader() = default;

    [[nodiscard]] bool load(BinaryDataReader& reader, int expectedVersion = anyVersion,
                            std::string_view tagOverride = {});
    [[nodiscard]] bool loadFile(const std::string& path, int expectedVersion = anyVersion);

protected:
    GenericParameterOwner& owner() const { return owner_; }

    // Asked while the file is read. These must not change any parameter.
    virtual std::string getTag(int /*version*/) const { return tag_; }
    virtual bool acceptVersion(int /*version*/) { return true; }
    virtual int getParameterCount() const = 0;

    // Called in this order, within one update bracket, once the file has proved sound.
    virtual void prepare(int /*version*/) {}
    virtual void setValue(int position, float value) = 0;
    virtual void setDefault(int position) = 0;
    virtual void finish(int /*version*/) {}

private:
    GenericParameterOwner& owner_;
    const std::string tag_;
};

/// Loads a file that lists the parameters of a collection in their order.
class CollectionPresetLoader final : public PresetLoader {
public:
    explicit CollectionPresetLoader(ParameterCollection& collection);

private:
    int getParameterCount() const override;
    void setValue(int position, float value) override;
    void setDefault(int position) override;

    ParameterCollection& collection_;
};

} // namespace lumaris
