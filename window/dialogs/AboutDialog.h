#pragma once

#include "window/dialogs/GenericDialog.h"

namespace lumaris {

/// Tells the product's name, version and maker. A click on it closes it.
class AboutDialog final : public GenericDialog {
public:
    AboutDialog(GenericPluginInterface& window, const Style& style);
};

} // namespace lumaris
