/*
 * Reads resources and replaces saved files. `Files` looks a name up in the resource directory,
 * first as written and then without regard to case, and reports each failing name once. The free
 * functions below work on plain paths and report nothing themselves.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool writeThrough(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // The order matters: `fflush` hands the buffered bytes to the system, and only then can
    // `fsync` push them to the disk. Any failure makes the result false.
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    const File file(std::fopen(path.c_str(), "rb"));
    std::string bytes(size, '\0');
    // Fewer bytes than the size measured before count as a failure, so a partial file is never
    // returned.
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    // The draft lies beside the target, hence on the same file system, where `rename` swaps it in
    // as one step. Until then the old file is untouched, and a failed draft is deleted.
    const std::string draft = path + ".new";
    if (writeThrough(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

Files::Files(std::string resourceDirectory, std::string writableDirectory)
    : resourceDirectory_(std::move(resourceDirectory)) {
    std::error_code error;
    // Made absolute, so that a later change of the working directory does not move it. A failure
    // here is only logged, and the object remains usable for resources.
    writableDirectory_ = fs::absolute(writableDirectory, error);
    if (!error)
        fs::create_directories(writableDirectory_, error);
    if (error)
        logWarning("cannot create {}: {}", writableDirectory, error.message());
}

std::optional<std::string> Files::find(std::string_view name) const {
    // Joining with an absolute name discards the directory.
    const fs::path exact = fs::path(resourceDirectory_) / name;
    std::error_code error;
    if (fs::is_regular_file(exact, error))
        return exact;

    // Names that differ only in case share one file, so that a checkout works on any disk.
    const std::string wanted(name);
    // Looks at the directory's own entries, not at those of subdirectories. With `error` passed
    // in, a directory that cannot be read ends the loop without an exception.
    for (fs::directory_iterator entry(resourceDirectory_, error), end; entry != end; entry.increment(error)) {
        if (strcasecmp(entry->path().filename().c_str(), wanted.c_str()) == 0)
            return entry->path();
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto path = find(name);
    auto bytes = path ? readFile(*path) : std::nullopt;
    // A name without a file and a file that cannot be read are reported alike.
    if (!bytes)
        reportMissing(name);
    return bytes;
}

std::string Files::writablePath(std::string_view name) const {
    // Only joins the path; nothing is created or checked.
    return fs::path(writableDirectory_) / name;
}

void Files::reportMissing(std::string_view name, std::string_view reason) {
    // The set holds names without reasons, so a second report of the same name stays silent even
    // if its reason differs.
    if (reported_.emplace(name).second)
        logLine(LogLevel::missing, fmt::format("missing: {} ({})", name, reason));
}

} // namespace engine
