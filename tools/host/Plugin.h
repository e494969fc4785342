#pragma once

#include "tools/host/Block.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lumaris::host {

struct Size {
    int width = 0;
    int height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

/// Something a plug-in told its host about its parameters.
struct Edit {
    enum class Kind { begin, perform, end, allChanged };

    Kind kind;
    int parameter = -1;
    float normalized = 0;

    friend bool operator==(const Edit&, const Edit&) = default;
};

/// One plug-in instance as a well-behaved host drives it, whichever interface it came through. `process` may run on
/// a thread of its own; everything else belongs to the main thread. Failures throw `std::runtime_error`.
class Plugin {
public:
    virtual ~Plugin() = default;

    virtual int parameterCount() = 0;
    virtual std::string parameterName(int parameter) = 0;
    virtual float value(int parameter) = 0;
    virtual void setValue(int parameter, float normalized) = 0;
    /// How the plug-in would show that value.
    virtual std::string textOf(int parameter, float normalized) = 0;

    virtual void start(double sampleRate, int maximumFrames) = 0;
    virtual void stop() = 0;
    virtual void process(const Block& block) = 0;
    /// The main thread's periodic work.
    virtual void idle() = 0;

    virtual Size editorSize() = 0;
    virtual bool openEditor(void* parentWindow) = 0;
    virtual void closeEditor() = 0;

    int find(std::string_view name);
    /// The value of the named parameter as the plug-in shows it.
    std::string text(std::string_view name);
    /// The normalized value for an option ("Stretch"), a number as shown ("350 ms", "350") or a share ("50%").
    float valueFor(int parameter, std::string_view text);
    void set(std::string_view name, std::string_view text);

    /// What the plug-in has reported since the last call.
    std::vector<Edit> takeEdits();

    /// Resizes the window around the editor. Without it, the host tells the plug-in that it cannot resize.
    std::function<void(Size)> resizeWindow;

protected:
    void record(const Edit& edit);

private:
    float valueShownAs(int parameter, double number);

    std::mutex editsMutex_;
    std::vector<Edit> edits_;
};

} // namespace lumaris::host
