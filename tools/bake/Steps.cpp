/*
 * Cutting and gathering meet on disk alone. cutSheet leaves a folder with the sheet's PNG files,
 * its faults as text and a make rule; gather walks the source tree, finds each sheet's folder by
 * the same relative path and copies what it finds into one flat folder. Since cutSheet returns
 * nothing, a sheet's faults travel through that text file and come back from gather with the
 * sheet's path in front. The folder of every sheet must exist before gather runs, as listing a
 * missing folder throws. previewSheet stands apart and hands its faults straight back.
 */
#include "Steps.h"

#include "Cut.h"
#include "Files.h"

#include <filesystem>
#include <sstream>

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr auto faultsFile = "faults";

struct Resource {
    fs::path file;
    std::string source; ///< Where it is defined, for messages.
};
using Resources = std::map<std::string, Resource>; // By the name that the game asks for.

// The comparison is exact, so "song.MP3" does not count.
bool isUsedAsItIs(const fs::path& file) {
    const fs::path type = file.extension();
    return type == ".plist" || type == ".mp3" || type == ".m4a" || type == ".wav";
}

bool isPicture(const fs::path& file) {
    return file.extension() == ".png";
}

std::string escapedForMake(const std::string& path) {
    std::string escaped;
    for (const char c : path) {
        if (c == ' ' || c == '#' || c == '$')
            escaped += c == '$' ? '$' : '\\';
        escaped += c;
    }
    return escaped;
}

// The set is sorted, which keeps the order of faults and the winner of a name clash the same on
// every file system. It is also complete before the caller's loop begins, so the loop may delete
// files as it goes.
std::set<fs::path> filesUnder(const fs::path& folder) {
    return {fs::recursive_directory_iterator(folder), {}};
}

// The key is the bare file name: a/x.mp3 and b/x.mp3 both claim "x.mp3". The first in path order
// keeps it, and the second becomes a fault.
Resources findResources(const fs::path& sources, const fs::path& cuts, Faults& faults) {
    Resources resources;
    const auto add = [&](const fs::path& file, const std::string& source) {
        const auto [entry, isNew] = resources.try_emplace(file.filename(), Resource{file, source});
        if (!isNew)
            faults.push_back(
                fmt::format("\"{}\" is defined twice: in {} and in {}", entry->first, entry->second.source, source));
    };
    for (const fs::path& file : filesUnder(sources)) {
        const std::string source = file.lexically_relative(sources);
        if (isUsedAsItIs(file))
            add(file, source);
        if (file.extension() != ".svg")
            continue;
        std::istringstream sheetFaults(readFile(cuts / source / faultsFile));
        for (std::string fault; std::getline(sheetFaults, fault);)
            faults.push_back(fmt::format("{}: {}", source, fault));
        for (const fs::path& cut : filesUnder(cuts / source))
            if (isPicture(cut))
                add(cut, source);
    }
    return resources;
}

/// A copy carries its original's time, so that an older file taking over a name is noticed too.
void refreshCopy(const fs::path& original, const fs::path& copy) {
    // Time and size must both match for the copy to be left alone.
    const auto time = fs::last_write_time(original);
    if (fs::exists(copy) && fs::last_write_time(copy) == time && fs::file_size(copy) == fs::file_size(original))
        return;
    // copy_file refuses to overwrite, so the old copy goes first; removing one that does not exist
    // is no error.
    fs::remove(copy);
    fs::copy_file(original, copy);
    // Copying gives the file a new time. Without this line the next run would find the times
    // unequal and copy again.
    fs::last_write_time(copy, time);
}

} // namespace

void cutSheet(const std::string& path, const std::string& folder) {
    fs::create_directories(folder);
    // A picture since renamed or dropped from the sheet would otherwise stay here and be gathered.
    for (const fs::path& file : filesUnder(folder))
        if (isPicture(file))
            fs::remove(file);

    Faults faults;
    const Sheet sheet(path, faults);
    cutPictures(sheet, faults, [&](const Picture& picture, const Image& image) {
        writeFile(fs::path(folder) / picture.name, encodePng(image, picture.box.width, picture.box.height));
    });

    const std::string report = fs::path(folder) / faultsFile;
    std::string rule = escapedForMake(report) + ':';
    for (const std::string& source : sheet.sources())
        rule += ' ' + escapedForMake(source);
    writeFile(report + ".d", rule + '\n');

    std::string lines;
    for (const std::string& fault : faults)
        lines += fault + '\n';
    // Written last, since this file is the target of the rule above: if a step before it throws,
    // the target is not renewed. It is written even when there are no faults, so the target exists
    // then too.
    writeFile(report, lines);
}

Faults gather(const std::string& sources, const std::string& cuts, const std::string& output) {
    Faults faults;
    const Resources resources = findResources(sources, cuts, faults);
    fs::create_directories(output);
    // Other kinds of file in the output folder are left alone.
    for (const fs::path& file : filesUnder(output))
        if ((isPicture(file) || isUsedAsItIs(file)) && !resources.contains(file.filename()))
            fs::remove(file);
    for (const auto& [name, resource] : resources)
        refreshCopy(resource.file, fs::path(output) / name);
    return faults;
}

Faults previewSheet(const std::string& path, const std::string& output, bool outlineBoxes) {
    Faults faults;
    const Sheet sheet(path, faults);
    if (!sheet.root())
        return faults;
    // The images are dropped; the call is made for the faults it finds.
    cutPictures(sheet, faults, [](const Picture&, const Image&) {});
    // A failed drawing becomes one more fault, so those already found still reach the caller.
    try {
        const Image image = preview(sheet, outlineBoxes);
        writeFile(output, encodePng(image, image.width, image.height));
    } catch (const std::runtime_error& error) {
        faults.push_back(fmt::format("no preview: {}", error.what()));
    }
    return faults;
}

} // namespace bake
