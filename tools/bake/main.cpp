/*
 * Picks one step by its option and the number of arguments, then turns the faults that come back
 * into lines on stderr and a failing exit code. An exception that reaches main is reported in the
 * same form.
 */
#include "Steps.h"

#include <cstdlib>
#include <exception>

#include <fmt/core.h>

namespace {

constexpr auto usage = "usage: bake --preview SHEET.svg OUT.png [--boxes]\n"
                       "       bake --cut SHEET.svg FOLDER\n"
                       "       bake --gather SOURCES CUTS OUTPUT\n";

int report(const bake::Faults& faults) {
    for (const std::string& fault : faults)
        fmt::print(stderr, "error: {}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(std::vector<std::string> args) {
    // Taken out first, wherever it stands, so that the counts below need not allow for it.
    const bool outlineBoxes = std::erase(args, "--boxes") > 0;
    if (args.size() == 3 && args[0] == "--preview")
        return report(bake::previewSheet(args[1], args[2], outlineBoxes));
    if (args.size() == 4 && args[0] == "--gather")
        return report(bake::gather(args[1], args[2], args[3]));
    if (args.size() == 3 && args[0] == "--cut") {
        // Succeeds even if the sheet has faults: they wait in the folder until gather reports
        // them.
        bake::cutSheet(args[1], args[2]);
        return EXIT_SUCCESS;
    }
    fmt::print(stderr, usage);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        return report({error.what()});
    }
}
