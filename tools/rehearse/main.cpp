/*
 * Turns the command line into Options, then feeds a script to one Rehearsal line by line, printing
 * an answer for each command. The script comes from the named file, or from standard input when
 * none is given. Answers go to standard output and diagnostics to standard error. The exit status
 * is 0 for success, 1 for a run with failures and 2 when an exception ends it.
 */
#include "tools/rehearse/Commands.h"

#include <chrono>
#include <fstream>
#include <iostream>

namespace {

using namespace rehearse;

constexpr const char* usage = "usage: rehearse [--seed N] [--date YYYY-MM-DD] [--locale CODE] [--fps N] [--size WxH] "
                              "[--data-dir DIR] [--check-frames] [SCRIPT]";

Date parseDate(std::string_view text) {
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        const Date date{parseNumber(text.substr(0, 4), 1971, 9999), parseNumber(text.substr(5, 2), 1, 12),
                        parseNumber(text.substr(8, 2), 1, 31)};
        // The range checks treat each part alone, so 2023-02-30 gets this far; the calendar check
        // rejects it but accepts 2024-02-29.
        if ((std::chrono::year(date.year) / date.month / date.day).ok())
            return date;
    }
    throw std::invalid_argument(fmt::format("'{}' is not a date", text));
}

void parseOption(Options& options, std::string_view name, std::string_view value) {
    if (name == "--seed") {
        options.seed = parseNumber<std::uint64_t>(value, 0, UINT64_MAX);
    } else if (name == "--date") {
        options.date = parseDate(value);
    } else if (name == "--locale") {
        options.locale = value;
    } else if (name == "--fps") {
        options.fps = parseNumber(value, 20, 60);
    } else if (name == "--size") {
        const auto x = value.find('x');
        options.width = parseNumber(value.substr(0, x), 16, 8192);
        // For "1280x720", x is 4. Without an 'x', npos + 1 would wrap to 0 and reuse the whole
        // text as height, hence the empty string.
        options.height = parseNumber(x == value.npos ? "" : value.substr(x + 1), 16, 8192);
    } else if (name == "--data-dir") {
        options.dataDirectory = value;
    } else {
        throw std::invalid_argument(fmt::format("unknown option {}", name));
    }
}

int play(const Options& options, std::istream& script) {
    Rehearsal rehearsal(options, engine::logToStandardError);
    bool failed = false;
    for (std::string line; std::getline(script, line);) {
        // Counting '\r' as blank lets empty lines of CRLF scripts be skipped too.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == line.npos || line[first] == '#')
            continue;
        const std::string answer = runCommand(rehearsal, line);
        // An error is remembered but doesn't stop the script; later commands still run.
        failed |= answer.starts_with("error:");
        // The flush lets a program driving this through pipes read each answer before sending its
        // next command.
        std::cout << answer << std::endl;
    }
    for (const std::string& frame : rehearsal.staleFrames())
        std::cerr << "rehearse: stale pixels in " << frame << '\n';
    return failed || !rehearsal.missing().empty() || !rehearsal.staleFrames().empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    std::ifstream script;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::cout << usage << '\n';
            return 0;
        }
        if (argument == "--check-frames") {
            options.checksFrames = true;
        } else if (argument.starts_with("-")) {
            // Consumes the following argument as the value, even one starting with '-'; a trailing
            // option gets an empty value.
            parseOption(options, argument, ++i < argc ? argv[i] : "");
        } else if (script.open(argv[i]); !script) {
            throw std::invalid_argument(fmt::format("cannot read {}", argument));
        }
    }
    return play(options, script.is_open() ? script : std::cin);
} catch (const std::exception& failure) {
    std::cerr << "rehearse: " << failure.what() << '\n';
    return 2;
}
