/*
 * Parses the command line and returns 2 on a parse error, otherwise 0. Errors go to stderr and
 * help to stdout.
 */
#include "platform/app/CommandLine.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    engine::CommandLineOptions options;
    std::string error;
    if (!engine::CommandLine::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "inkstride: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(engine::CommandLine::HelpText().c_str(), stdout);
        return 0;
    }
    return 0;
}
