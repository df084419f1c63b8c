// quorvane-cli: the calculations and files of the Quorvane window, for
// scripts and batch work. See `quorvane-cli --help`.
#include <algorithm>
#include <clocale>
#include <cstring>
#include <iostream>
#include <langinfo.h>
#include <locale>

#include "Version.h"
#include "cli/CliCommand.h"

using namespace quorvane::cli;

namespace {

const char* kVersion = "quorvane-cli " QUORVANE_VERSION;

// Each line of `text`, indented.
void PrintIndented(std::ostream& os, const std::string& text, const char* indent) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        os << indent << text.substr(start, end - start) << "\n";
        start = end + 1;
    }
}

// A command's usage and, in the help text, what it does and its example.
void PrintCommand(std::ostream& os, const CliCommand& c, const char* indent, bool described) {
    os << indent << "quorvane-cli [--decimal-separator C] " << c.usage << "\n";
    if (!described)
        return;
    PrintIndented(os, c.description, "      ");
    os << "      Example: " << c.example << "\n";
}

// The help text (`described`) or the short usage text of a usage error.
void PrintUsage(std::ostream& os, bool described) {
    os << "usage: quorvane-cli [--decimal-separator C] COMMAND OPTIONS\n\n";
    std::vector<const CliCommand*> sorted;
    for (const auto& c : Commands())
        sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(),
              [](const CliCommand* a, const CliCommand* b) { return a->name < b->name; });
    for (const auto* c : sorted) {
        PrintCommand(os, *c, "  ", described);
        if (described)
            os << "\n";
    }
    os << (described ? "" : "\n")
       << "  T is a text exactly as typed into the matching box of the window.\n"
          "  Exit status: 0 success, 1 refused input or failed calculation, 2 usage error.\n"
          "  --format json prints one JSON object with unrounded numbers; quorvane-cli(1)\n"
          "  names its keys. --help shows this text, --version the version.\n";
}

// The decimal separator of the environment's locale.
char LocaleSeparator() {
    std::setlocale(LC_ALL, "");
    const char* radix = nl_langinfo(RADIXCHAR);
    char sep = (radix && std::strlen(radix) == 1) ? radix[0] : '.';
    std::setlocale(LC_ALL, "C");
    return sep;
}

int Usage(const std::string& message) {
    if (!message.empty())
        std::cerr << "quorvane-cli: " << message << "\n";
    PrintUsage(std::cerr, false);
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    CliArgs args;
    bool separatorGiven = false;
    size_t i = 0;
    for (; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--help" || w == "-h") {
            PrintUsage(std::cout, true);
            return kExitOk;
        }
        if (w == "--version") {
            std::cout << kVersion << "\n";
            return kExitOk;
        }
        if (w == "--decimal-separator") {
            if (i + 1 >= words.size() || words[i + 1].size() != 1)
                return Usage("--decimal-separator takes one character");
            args.separator = words[++i][0];
            separatorGiven = true;
            continue;
        }
        break;
    }
    if (i >= words.size())
        return Usage("no command given");
    const std::string name = words[i++];
    auto it = std::find_if(Commands().begin(), Commands().end(),
                           [&](const CliCommand& c) { return c.name == name; });
    if (it == Commands().end())
        return Usage("unknown command: " + name);
    const CliCommand& cmd = *it;
    for (; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--help" || w == "-h") {
            PrintCommand(std::cout, cmd, "usage: ", true);
            return kExitOk;
        }
        bool takesValue = w == "-o" || std::find(cmd.valueOptions.begin(), cmd.valueOptions.end(),
                                                 w) != cmd.valueOptions.end();
        bool isFlag =
            std::find(cmd.flagOptions.begin(), cmd.flagOptions.end(), w) != cmd.flagOptions.end();
        if (takesValue) {
            if (i + 1 >= words.size())
                return Usage(w + " needs a value");
            if (args.options.count(w))
                return Usage(w + " given twice");
            args.options[w] = words[++i];
        } else if (isFlag) {
            args.options[w] = "";
        } else if (w.size() > 1 && w[0] == '-' && !(w[1] >= '0' && w[1] <= '9')) {
            return Usage("unknown option: " + w);
        } else {
            args.positional.push_back(w);
        }
    }
    if (!separatorGiven)
        args.separator = LocaleSeparator();
    CliIo io{std::cout, std::cerr};
    try {
        return cmd.run(args, io);
    } catch (const UsageError& e) {
        return Usage(e.message);
    }
}
