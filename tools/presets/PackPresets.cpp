// Usage: pack_presets SOURCE-FOLDER ARCHIVE [ARCHIVE-PATH FILE]...
// Compiles every text below the source folder into the folder of the setup archive that has its path and name, and
// adds each further file as it is under its path in the archive, such as "ApplicationData/Guide.html".

#include "base/Text.h"
#include "base/files/Files.h"
#include "tools/presets/PresetCompiler.h"
#include "tools/presets/SetupArchiveWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace lumaris;

// Opened as text, which on Windows turns each CR LF into LF.
std::string readText(const fs::path& path) {
    std::ifstream stream(path);
    if (!stream)
        throw std::runtime_error("cannot read " + path.generic_string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Makes one archive folder from one text: below the root "Presets", "Presets/Components/XLFO.txt"
// becomes "Components\XLFO\" with a file for each preset. The last part, "XLFO", also tells the
// compiler the kind of preset.
void addFolder(SetupArchiveWriter& archive, PresetCompiler& compiler, const fs::path& root, const fs::path& source) {
    const fs::path folder = source.lexically_relative(root).replace_extension();
    try {
        for (const auto& [name, contents] : compiler.compile(folder.filename().string(), readText(source)))
            archive.addFile(replaceAll((folder / name).generic_string(), "/", "\\"), contents);
    } catch (const PresetCompiler::Error& error) {
        // Puts path and line before the message, as in "Presets/XLFO.txt:12: ...", since the
        // compiler knows only the line.
        throw std::runtime_error(source.generic_string() + ':' + intToString(error.line) + ": " + error.what());
    }
}

void addFileAsItIs(SetupArchiveWriter& archive, const std::string& archivePath, const fs::path& source) {
    // Binary mode keeps line ends and every other byte unchanged.
    std::ifstream stream(source, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + source.generic_string());
    // The braces of the second iterator keep this from being read as a function declaration.
    const Bytes contents(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>{});
    archive.addFile(replaceAll(archivePath, "/", "\\"), contents);
}

} // namespace

int main(int argumentCount, char** arguments) try {
    // With the program's name, two fixed arguments and pairs after them, the count is odd: 3, 5,
    // 7. An even count means half a pair.
    if (argumentCount < 3 || argumentCount % 2 == 0)
        throw std::runtime_error("usage: pack_presets SOURCE-FOLDER ARCHIVE [ARCHIVE-PATH FILE]...");
    const fs::path root = arguments[1];

    PresetCompiler compiler;
    SetupArchiveWriter archive;
    for (const fs::path& path : fs::recursive_directory_iterator(root))
        if (path.extension() == ".txt")
            addFolder(archive, compiler, root, path);
    for (int argument = 3; argument + 1 < argumentCount; argument += 2)
        addFileAsItIs(archive, arguments[argument], arguments[argument + 1]);

    // Written only after everything has been compiled and read, so an error in a text leaves an
    // existing archive as it was.
    if (!writeFile(arguments[2], archive.bytes()))
        throw std::runtime_error(std::string("cannot write ") + arguments[2]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
