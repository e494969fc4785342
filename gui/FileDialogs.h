#pragma once

#include <string>

namespace lumaris::gui {

/// The system's dialog for choosing a file to open or to save. Made by `UserInterface::createOpenDialog` or
/// `createSaveDialog` for one showing.
class OpenSaveDialog {
public:
    virtual ~OpenSaveDialog() = default;

    /// Runs the dialog modally and answers whether the user chose a file. Timers and events go on meanwhile.
    virtual bool show() = 0;

    std::string path;             ///< The chosen file; unchanged when the user cancels.
    std::string defaultExtension; ///< Without the dot; added to a typed name that has none.
    std::string filter;           ///< Names and patterns in turn, such as "Text (*.txt)|*.txt|All Files (*.*)|*.*".
    std::string initialFolder;
};

/// The system's dialog for choosing a folder. Made by `UserInterface::createSelectFolderDialog` for one showing.
class SelectFolderDialog {
public:
    virtual ~SelectFolderDialog() = default;

    /// Runs the dialog modally and answers whether the user chose a folder. Timers and events go on meanwhile.
    virtual bool show() = 0;

    std::string path;  ///< The folder to start in, and afterwards the chosen one.
    std::string title; ///< Shown above the folder tree.
};

} // namespace lumaris::gui
