/*
 * Reads and writes whole files as raw bytes, turning a failure to open or write into an exception
 * that names the path.
 */
#include "Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bake {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const std::string& path, std::string_view content) {
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise surface only in the
    // destructor, unseen.
    if (!(file << content << std::flush))
        throw std::runtime_error("cannot write " + path);
}

} // namespace bake
