// Usage: pack_presets SOURCE-FOLDER ARCHIVE
// Compiles every text below the source folder into the folder of the setup archive that has its path and name.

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

std::string readText(const fs::path& path) {
    std::ifstream stream(path);
    if (!stream)
        throw std::runtime_error("cannot read " + path.generic_string());
    return {std::istreambuf_iterator<char>(stream), {}};
}

void addFolder(SetupArchiveWriter& archive, PresetCompiler& compiler, const fs::path& root, const fs::path& source) {
    const fs::path folder = source.lexically_relative(root).replace_extension();
    try {
        for (const auto& [name, contents] : compiler.compile(folder.filename().string(), readText(source)))
            archive.addFile(replaceAll((folder / name).generic_string(), "/", "\\"), contents);
    } catch (const PresetCompiler::Error& error) {
        throw std::runtime_error(source.generic_string() + ':' + intToString(error.line) + ": " + error.what());
    }
}

} // namespace

int main(int argumentCount, char** arguments) try {
    if (argumentCount != 3)
        throw std::runtime_error("usage: pack_presets SOURCE-FOLDER ARCHIVE");
    const fs::path root = arguments[1];

    PresetCompiler compiler;
    SetupArchiveWriter archive;
    for (const fs::path& path : fs::recursive_directory_iterator(root))
        if (path.extension() == ".txt")
            addFolder(archive, compiler, root, path);

    if (!writeFile(arguments[2], archive.bytes()))
        throw std::runtime_error(std::string("cannot write ") + arguments[2]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
